#pragma once
// TFormDn, "Dane centrali ZP10": the editor of the ZP10 kinds. An MDI child
// of the main window; every change goes straight into the Panel data set.

#include "editors/ui/editor_form.h"

namespace varnika::ui {

class DnOptionsTab;
class DnLcdTab;
class DnInputsTab;
class DnZonesTab;
class DnOutputsTab;
class DnMonitoringTab;
class DnNotifyTab;

class TFormDn : public EditorForm {
    Q_OBJECT
public:
    enum Tab { Informacje, Opcje, ManipulatoryLcd, Wejscia, Strefy, Wyjscia, Monitoring, Powiadamianie };

    TFormDn(PanelDataSet& data, EditorHost* host, QWidget* parent = nullptr);

    // The Link state or the user changed: transfer buttons and password fields follow.
    void refreshHostState();

    DnMonitoringTab* monitoringTab() const { return monitoring_; }
    DnLcdTab* lcdTab() const { return lcd_; }

signals:
    // Transfer requests of the LCD tab (keypad 1..4) and the stop button.
    void lcdReadRequested(int keypad);
    void lcdWriteRequested(int keypad);
    void lcdStopRequested();
    // The "Wyświetlanie wejść" button (input display dialog for the keypad).
    void inputDisplayRequested(int keypad);

private:
    DnOptionsTab* options_;
    DnLcdTab* lcd_;
    DnInputsTab* inputs_;
    DnZonesTab* zones_;
    DnOutputsTab* outputs_;
    DnMonitoringTab* monitoring_;
    DnNotifyTab* notify_;
};

}  // namespace varnika::ui
