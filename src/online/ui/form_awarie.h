#pragma once
// The troubles window ("Awarie"): asks the panel for its trouble flags (the
// poller sends the request instead of its next poll) and lists them.

#include <QStringList>
#include <QWidget>

#include <cstdint>

#include "online/online_state.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace varnika::ui {

class TFormAwarie : public QWidget {
    Q_OBJECT
public:
    TFormAwarie(OnlineState& state, QWidget* parent = nullptr);

    // Panel kind (decides texts and ZP5) and the "/serw" bit line.
    void setKind(int kind, int zp5SubVersion = 8) {
        kind_ = kind;
        zp5SubVersion_ = zp5SubVersion;
    }
    void setServiceLine(bool shown) { serviceLine_ = shown; }

    // Lists the troubles of the On-line state (after a troubles reply).
    void showTroubles();
    QTextEdit* memo() const { return memo_; }
    // The colour the memo's text is shown in.
    QColor textColour() const;

signals:
    // Closed: focus back to the keypad window.
    void closedByUser();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setLines(const QStringList& lines, const QColor& colour);

    OnlineState& state_;
    int kind_ = 4;
    int zp5SubVersion_ = 8;
    bool serviceLine_ = false;
    QTextEdit* memo_;
    QLabel* bits_;
    QPushButton* ok_;
};

}  // namespace varnika::ui
