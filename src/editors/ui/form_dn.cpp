/*
 * Hosts the eight ZP10 pages in a tab widget and keeps the visible one in step with the panel data
 * set. Reload fills the active page alone; it runs when the window is shown, when the page is
 * switched and when the kind changes, so a page in the background may hold old values until it is
 * opened. What the pages signal is passed on as signals of the form.
 */
#include "editors/ui/form_dn.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/ui/dn_info_tab.h"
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
    : QWidget(parent), data_(data), host_(host), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("FormDn"));
    setWindowTitle(tr("Dane centrali ZP10"));
    pages_->setObjectName(QStringLiteral("PageControl1"));
    const DnContext ctx{data, host};
    info_ = new DnInfoTab(ctx, pages_);
    options_ = new DnOptionsTab(ctx, pages_);
    lcd_ = new DnLcdTab(ctx, pages_);
    inputs_ = new DnInputsTab(ctx, pages_);
    zones_ = new DnZonesTab(ctx, pages_);
    outputs_ = new DnOutputsTab(ctx, pages_);
    monitoring_ = new DnMonitoringTab(ctx, pages_);
    notify_ = new DnNotifyTab(ctx, pages_);
    // The order must match the enum Tab, whose values serve as page indexes: tab(Wejscia) asks for
    // index 3, the fourth page added here.
    pages_->addTab(info_, tr("Informacje"));
    pages_->addTab(options_, tr("Opcje"));
    pages_->addTab(lcd_, tr("Manipulatory LCD"));
    pages_->addTab(inputs_, tr("Wejscia"));
    pages_->addTab(zones_, tr("Strefy"));
    pages_->addTab(outputs_, tr("Wyjścia"));
    pages_->addTab(monitoring_, tr("Monitoring"));
    pages_->addTab(notify_, tr("Powiadamianie"));
    // The pages scroll when the window is smaller than they need.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollPages"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(pages_);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(scroll);
    resize(980, 600);

    // Holds only while each page added above derives from DnTab, since the static_cast checks
    // nothing.
    for (int i = 0; i < pages_->count(); ++i)
        connect(static_cast<DnTab*>(pages_->widget(i)), &DnTab::changed, this, &TFormDn::dataChanged);
    // Connected after the pages are in place: adding the first page already emits currentChanged,
    // which would run Reload on a half-built form.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { Reload(); });
    connect(lcd_, &DnLcdTab::lcdReadRequested, this, &TFormDn::lcdReadRequested);
    connect(lcd_, &DnLcdTab::lcdWriteRequested, this, &TFormDn::lcdWriteRequested);
    connect(lcd_, &DnLcdTab::lcdStopRequested, this, &TFormDn::lcdStopRequested);
    connect(lcd_, &DnLcdTab::inputDisplayRequested, this, &TFormDn::inputDisplayRequested);
    connect(notify_, &DnNotifyTab::pagerRequested, this, &TFormDn::pagerRequested);
    // A new kind within the family: kind rules and lists follow at once.
    connect(&data_, &PanelDataSet::kindRefreshRequested, this, [this] {
        if (isVisible() && isZp10(data_.kind()) && data_.kind() != lastKind_) Reload();
    });
}

DnTab* TFormDn::tab(Tab which) const { return static_cast<DnTab*>(pages_->widget(which)); }

void TFormDn::showTab(Tab which) {
    // setCurrentIndex emits nothing for the page already shown, so the reload has to be asked for
    // here.
    if (pages_->currentIndex() == which) Reload();
    else pages_->setCurrentIndex(which);
}

void TFormDn::Reload() {
    if (auto* t = static_cast<DnTab*>(pages_->currentWidget())) t->load();
    // Remembered so that a refresh request for the kind already loaded does not load the page
    // again.
    lastKind_ = data_.kind();
}

void TFormDn::refreshHostState() {
    lcd_->updateTransferButtons();
    // The options page needs this only while it is open; opening it later loads it through
    // currentChanged.
    if (pages_->currentWidget() == options_) options_->load();
}

void TFormDn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Reload();
}

// The next show reloads the active page, so the notes have to be stored before the window goes.
void TFormDn::closeEvent(QCloseEvent* event) {
    // Closing only hides: the window keeps no data and is shown again later.
    if (pages_->currentWidget() == info_) info_->storeNotes();
    hideInsteadOfClosing(this, event);
}

}  // namespace varnika::ui
