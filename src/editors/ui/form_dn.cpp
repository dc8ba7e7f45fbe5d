/*
 * Puts together the ZP10 editor window: it creates the seven tabs over one shared context, adds
 * them as pages and passes the requests of the LCD and notification tabs on as signals of the
 * window, so that its owner deals with them.
 */
#include "editors/ui/form_dn.h"

#include <QTabWidget>

#include "editors/ui/dn_inputs_tab.h"
#include "editors/ui/dn_lcd_tab.h"
#include "editors/ui/dn_monitoring_tab.h"
#include "editors/ui/dn_notify_tab.h"
#include "editors/ui/dn_options_tab.h"
#include "editors/ui/dn_outputs_tab.h"
#include "editors/ui/dn_zones_tab.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

TFormDn::TFormDn(PanelDataSet& data, EditorHost* host, QWidget* parent)
    : EditorForm(data, host, QStringLiteral("FormDn"), tr("Dane centrali ZP10"), isZp10, parent) {
    const DnContext ctx = context();
    options_ = new DnOptionsTab(ctx, pages_);
    lcd_ = new DnLcdTab(ctx, pages_);
    inputs_ = new DnInputsTab(ctx, pages_);
    zones_ = new DnZonesTab(ctx, pages_);
    outputs_ = new DnOutputsTab(ctx, pages_);
    monitoring_ = new DnMonitoringTab(ctx, pages_);
    notify_ = new DnNotifyTab(ctx, pages_);
    // Keep this order in step with enum Tab, where Opcje to Powiadamianie run in the same
    // sequence; a page inserted here alone would shift the later numbers.
    addTab(options_, tr("Opcje"));
    addTab(lcd_, tr("Manipulatory LCD"));
    addTab(inputs_, tr("Wejscia"));
    addTab(zones_, tr("Strefy"));
    addTab(outputs_, tr("Wyjścia"));
    addTab(monitoring_, tr("Monitoring"));
    addTab(notify_, tr("Powiadamianie"));
    connect(lcd_, &DnLcdTab::lcdReadRequested, this, &TFormDn::lcdReadRequested);
    connect(lcd_, &DnLcdTab::lcdWriteRequested, this, &TFormDn::lcdWriteRequested);
    connect(lcd_, &DnLcdTab::lcdStopRequested, this, &TFormDn::lcdStopRequested);
    connect(lcd_, &DnLcdTab::inputDisplayRequested, this, &TFormDn::inputDisplayRequested);
    connect(notify_, &DnNotifyTab::pagerRequested, this, &TFormDn::pagerRequested);
}

// Hides the EditorForm function of the same name, which is not virtual: a call through an
// EditorForm pointer runs Reload() instead.
void TFormDn::refreshHostState() {
    lcd_->updateTransferButtons();
    if (pages_->currentWidget() == options_) options_->load();
}

}  // namespace varnika::ui
