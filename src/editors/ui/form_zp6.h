#pragma once
// TFormZP6, "Dane centrali ZP6": the editor of the ZP6 kinds. An MDI child
// of the main window; every change goes straight into the Panel data set.

#include "editors/ui/editor_form.h"

namespace varnika::ui {

class TFormZP6 : public EditorForm {
    Q_OBJECT
public:
    enum Tab { Informacje, Opcje, Nazwy, Wejscia, Strefy, Wyjscia, Monitoring, Powiadamianie };

    TFormZP6(PanelDataSet& data, EditorHost* host, QWidget* parent = nullptr);

private:
    EditorTab* buildOptions();
    EditorTab* buildNames();
    EditorTab* buildInputs();
    EditorTab* buildZones();
    EditorTab* buildOutputs();
    EditorTab* buildMonitoring();
    EditorTab* buildNotify();
};

}  // namespace varnika::ui
