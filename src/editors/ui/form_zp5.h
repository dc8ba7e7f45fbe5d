#pragma once
// TFormZP5, "Dane centrali ZP5": the editor of the ZP5 kind. An MDI child of
// the main window; every change goes straight into the Panel data set.
// Several controls follow the ZP5 sub-version of the data set.

#include "editors/ui/editor_form.h"

namespace varnika::ui {

class TFormZP5 : public EditorForm {
    Q_OBJECT
public:
    enum Tab { Informacje, Opcje, WejsciaWyjscia, Monitorowanie };

    TFormZP5(PanelDataSet& data, EditorHost* host, QWidget* parent = nullptr);

private:
    EditorTab* buildOptions();
    EditorTab* buildInputsOutputs();
    EditorTab* buildMonitoring();
};

}  // namespace varnika::ui
