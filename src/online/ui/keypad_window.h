#pragma once
// The common frame of the three keypad windows: the painted keypad, the
// detail view beside it, the hidden diagnostic grid below, the buttons, the
// 128 ms LED timer and the 500 ms refresh timer, and key entry by mouse and
// PC keyboard. The windows show the On-line state; the pollers fill it.

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "online/online_state.h"
#include "online/ui/keypad_detail.h"
#include "online/ui/keypad_face.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace varnika::ui {

class KeypadWindow : public QWidget {
    Q_OBJECT
public:
    struct Sizes {
        int narrow, wide, normalHeight, tallHeight;
    };

    KeypadWindow(OnlineState& state, Sizes sizes, QWidget* parent = nullptr);

    OnlineState& state() const { return state_; }
    KeypadFace* face() const { return face_; }
    DetailView* detailView() const { return detail_; }
    QTableWidget* diagnosticGrid() const { return grid_; }

    // Names and "used" flags of the data set (read when the window is shown).
    void setPanelInfoSource(std::function<KeypadPanelInfo()> source) { infoSource_ = std::move(source); }
    const KeypadPanelInfo& panelInfo() const { return info_; }

    // "&Szczegóły" and the double click.
    bool detailsShown() const { return width() > sizes_.narrow; }
    void toggleDetails();
    bool tall() const { return height() > sizes_.normalHeight; }
    void toggleTall();

    // One tick of each timer (the timers call them; tests call them directly).
    void tickLeds();
    void tick500();

    // A key of the emulated keypad (mouse or keyboard): false when not queued.
    virtual bool enterKey(std::uint8_t code) = 0;
    // The queue shown under the keys.
    virtual const KeyQueue& shownQueue() const = 0;

signals:
    void troublesRequested();
    void clockRequested();
    // "Zam&knij" or the window's close: the owner restores the connection.
    void closing();

protected:
    // A typed character (after "0".."9", "#", "*"): true when taken.
    virtual bool typeChar(QChar c);
    // The 500 ms timer's part for the window (detail view and the like).
    virtual void refreshDetails() = 0;
    // After the 128 ms tick (LED overrides of the window).
    virtual void ledTicked() {}
    // Window shown: the subclass resets its state.
    virtual void shown() {}

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Places the common controls: the face at `faceRect`, the rest below it from `belowY`.
    void placeControls(const QRect& faceRect, int belowY);
    void setIndicator(const QString& text);
    void fillGridRow(int row, int column, const QString& text);

    OnlineState& state_;
    Sizes sizes_;
    KeypadPanelInfo info_;
    std::function<KeypadPanelInfo()> infoSource_;
    KeypadFace* face_;
    DetailView* detail_;
    QTableWidget* grid_;
    QLineEdit* maskEdit_;
    QLineEdit* hiddenEdit_;
    QLabel* indicator_;
    QPushButton* close_;
    QPushButton* troubles_;
    QPushButton* clock_;
    QPushButton* details_;
    QTimer ledTimer_;
    QTimer refreshTimer_;
};

}  // namespace varnika::ui
