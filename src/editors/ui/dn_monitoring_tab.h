#pragma once
// Tab "Monitoring": stations and options, the code tables, the Telim
// messages, and the import of another file's monitoring settings.

#include "editors/ui/dn_tab.h"

class QComboBox;
class QTabWidget;

namespace varnika::ui {

class DnMonitoringTab : public DnTab {
    Q_OBJECT
public:
    DnMonitoringTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;
    // Imports the monitoring settings of the data file at `path` (after the
    // question and the file dialog of the button); reports through the host's prompts.
    bool importFrom(const QString& path);

private:
    QWidget* buildStations();
    QWidget* buildInputCodes();
    QWidget* buildZoneCodes();
    QWidget* buildSystemCodes();
    QWidget* buildTelim();
    void askImport();
    void fillFormatList(QComboBox* combo);
    // The code beside each Telim choice.
    void showTelimCodes();

    QTabWidget* pages_ = nullptr;
    QComboBox* format_[2] = {nullptr, nullptr};
    QList<QComboBox*> telim_;
    QList<QLabel*> telimCodes_;
};

}  // namespace varnika::ui
