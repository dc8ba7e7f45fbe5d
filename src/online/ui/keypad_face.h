#pragma once
// The painted parts of the keypad windows: the keypad face (black plate,
// LEDs, key shapes) and the detail view (rows of state circles). Both hold a
// plain model the windows fill; painting only reads it.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "online/led_patterns.h"

namespace varnika::ui {

namespace keypadcolour {
inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kLime{0x00, 0xFF, 0x00};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kAqua{0x00, 0xFF, 0xFF};
inline const QColor kFuchsia{0xFF, 0x00, 0xFF};
inline const QColor kBlue{0x00, 0x00, 0xFF};
inline const QColor kOlive{0x80, 0x80, 0x00};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kPurple{0x80, 0x00, 0x80};
inline const QColor kGrey{0x80, 0x80, 0x80};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
// An unlit LED on the black plate.
inline const QColor kLedOff{0x30, 0x30, 0x30};
}  // namespace keypadcolour

// The keypad plate: LEDs with a pattern each, twelve keys, a few labels.
class KeypadFace : public QWidget {
    Q_OBJECT
public:
    struct Led {
        QString name;  // "1".."16", "A".."D", "ALARM", ...
        QRectF rect;
        QColor colour;  // lit colour
        std::uint8_t pattern = leds::Off;
        bool round = true;
    };
    struct Key {
        std::uint8_t code = 0;
        QString text;
        QRectF rect;
    };
    struct Label {
        QString name;
        QString text;
        QPointF at;
        QColor colour;
        bool visible = true;
    };

    explicit KeypadFace(QWidget* parent = nullptr);

    int addLed(const QString& name, const QRectF& rect, const QColor& colour, bool round = true);
    void addKey(std::uint8_t code, const QString& text, const QRectF& rect);
    void addLabel(const QString& name, const QString& text, QPointF at, const QColor& colour = Qt::white);
    // The twelve keys in the usual 4 x 3 block from `topLeft`.
    void addKeyBlock(QPointF topLeft, qreal keyWidth, qreal keyHeight, qreal gap);

    // LED patterns by name (unknown names are ignored / read as Off).
    void setPattern(const QString& name, std::uint8_t pattern);
    std::uint8_t pattern(const QString& name) const;
    void setLabelVisible(const QString& name, bool visible);
    bool labelVisible(const QString& name) const;

    // The phase: one 128 ms tick and repaint; "all lit" paints every LED with a
    // pattern lit once (until the next tick).
    void tick();
    void resetPhase();
    void showAllLit();
    std::uint8_t phaseBit() const { return phase_.bit(); }
    bool lit(const QString& name) const;
    // The colour the LED is painted with now.
    QColor shownColour(const QString& name) const;

    const std::vector<Led>& ledList() const { return leds_; }
    const std::vector<Key>& keys() const { return keys_; }
    // The key under the mouse press (-1 none) as painted silver.
    int pressedKey() const { return pressed_; }
    QRectF keyRect(std::uint8_t code) const;

signals:
    void keyPressed(std::uint8_t code);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const Led* find(const QString& name) const;
    Led* find(const QString& name);

    std::vector<Led> leds_;
    std::vector<Key> keys_;
    std::vector<Label> labels_;
    leds::LedPhase phase_;
    bool allLit_ = false;
    int pressed_ = -1;
};

// The detail view: groups of rows, each a number circle and state circles
// under column labels, optionally a text box.
class DetailView : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString number;  // "1", "A", "OUT1"
        QColor numberFill;
        QColor numberText = Qt::black;
        QColor outline = Qt::black;
        bool bold = false;
        std::vector<QColor> circles;
        QString hint;
        QString text;  // outputs: the state text
        QColor textFill;
        QColor textColour = Qt::black;
    };
    struct Group {
        QString title;
        QStringList columns;
        std::vector<QColor> columnColours;  // the label colour (black while unlit)
        std::vector<Row> rows;
        bool textColumn = false;
        QPointF at;               // top left of the group's title
        qreal columnWidth = 34;
    };

    explicit DetailView(QWidget* parent = nullptr);
    void setGroups(std::vector<Group> groups);
    const std::vector<Group>& groups() const { return groups_; }
    // The row under a point (hints), or nullptr.
    const Row* rowAt(QPointF p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    struct Place {
        const Row* row;
        QRectF rect;
    };
    std::vector<Place> layout() const;
    std::vector<Group> groups_;
};

}  // namespace varnika::ui
