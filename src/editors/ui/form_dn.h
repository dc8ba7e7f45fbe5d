#pragma once
// TFormDn, "Dane centrali ZP10": the editor of the ZP10 kinds. An MDI child
// of the main window; every change goes straight into the Panel data set.

#include <QWidget>

class QTabWidget;

namespace varnika {
class EditorHost;
class PanelDataSet;
}  // namespace varnika

namespace varnika::ui {

class DnInfoTab;
class DnOptionsTab;
class DnLcdTab;
class DnInputsTab;
class DnZonesTab;
class DnOutputsTab;
class DnMonitoringTab;
class DnNotifyTab;
class DnTab;

class TFormDn : public QWidget {
    Q_OBJECT
public:
    enum Tab { Informacje, Opcje, ManipulatoryLcd, Wejscia, Strefy, Wyjscia, Monitoring, Powiadamianie };

    TFormDn(PanelDataSet& data, EditorHost* host, QWidget* parent = nullptr);

    // The design size; the MDI area bounds it by its own, the pages scroll.
    QSize sizeHint() const override { return {980, 600}; }

    // Reload: reloads the active tab (after Open, New, a conversion, a read).
    void Reload();
    // The Link state or the user changed: transfer buttons and password fields follow.
    void refreshHostState();

    QTabWidget* pages() const { return pages_; }
    DnTab* tab(Tab which) const;
    void showTab(Tab which);
    DnMonitoringTab* monitoringTab() const { return monitoring_; }
    DnLcdTab* lcdTab() const { return lcd_; }
    DnInfoTab* infoTab() const { return info_; }

signals:
    // A value of the panel memory or the notes changed.
    void dataChanged();
    // Transfer requests of the LCD tab (keypad 1..4) and the stop button.
    void lcdReadRequested(int keypad);
    void lcdWriteRequested(int keypad);
    void lcdStopRequested();
    // The "Wyświetlanie wejść" button (input display dialog for the keypad).
    void inputDisplayRequested(int keypad);
    // The "Pager" button (pager settings window).
    void pagerRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PanelDataSet& data_;
    EditorHost* host_;
    QTabWidget* pages_;
    DnInfoTab* info_;
    DnOptionsTab* options_;
    DnLcdTab* lcd_;
    DnInputsTab* inputs_;
    DnZonesTab* zones_;
    DnOutputsTab* outputs_;
    DnMonitoringTab* monitoring_;
    DnNotifyTab* notify_;
    int lastKind_ = -1;
};

}  // namespace varnika::ui
