#pragma once
// TFormLVLST, the signal level chart: one chart per device slot from the
// controller's history (line or bar chart, ten-minute ticks and labels, the
// jamming measurements as reference lines), the live raw stream on the first
// tab, and the history saved to and loaded from ".log" files.

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QSettings;
class QSpinBox;
class QTabBar;

namespace varnika {

class UserPrompts;
class Wlk100Controller;
namespace wlk {
class SignalHistory;
}

// Draws `channel` of `history` into `area` with the newest shown sample at
// `position` (-1: the newest); returns the number of samples drawn.
int drawSignalChart(QPainter& painter, const QRect& area, const wlk::SignalHistory& history,
                    int channel, bool bars, int position, bool stream, bool serviceMode);

class SignalChartBox : public QWidget {
    Q_OBJECT
public:
    explicit SignalChartBox(QWidget* parent = nullptr) : QWidget(parent) {}
    const wlk::SignalHistory* history = nullptr;
    int channel = 0;
    bool bars = false;
    int position = -1;
    bool stream = false;
    bool serviceMode = false;
    int drawn = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TFormLVLST : public QDialog {
    Q_OBJECT
public:
    TFormLVLST(Wlk100Controller& controller, UserPrompts& prompts, QWidget* parent = nullptr);
    ~TFormLVLST() override;

    // Tabs, scroll range and chart again (after a sample or a read).
    void refresh();
    bool fromFile() const;
    // "Zapisz": false on a write failure; `report` shows the information box.
    bool save(bool report);
    QString lastSavedPath() const { return lastSaved_; }
    // "Otwórz" with a chosen file.
    bool load(const QString& path);
    // The tab of `channel` (-1: the stream tab).
    void selectChannel(int channel);
    int channel() const;
    SignalChartBox* chartBox() const { return box_; }
    // Where the window's position is kept (the edition's key); none: not kept.
    void setLayoutStore(QSettings* settings);
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuildTabs();
    void tabChanged();
    void streamBytes(const QByteArray& bytes);
    void updateStatus();

    Wlk100Controller& c_;
    UserPrompts& prompts_;
    QTabBar* tabs_ = nullptr;
    SignalChartBox* box_ = nullptr;
    QRadioButton* line_ = nullptr;
    QRadioButton* bar_ = nullptr;
    QCheckBox* file_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLabel* status_ = nullptr;
    QSpinBox* interval_ = nullptr;
    QString lastSaved_;
    QSettings* layout_ = nullptr;
    bool rebuilding_ = false;
};

}  // namespace varnika
