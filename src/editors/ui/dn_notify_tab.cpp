/*
 * Edits the notification settings: the call queue limits, eight telephone numbers with their zone
 * assignment and message, and the pager messages. The rows handed to the bindings include a
 * callback to the text check box, which decides how the pager messages are read. Toggling that box
 * therefore reloads the tab. The pager button only passes a request on as a signal.
 */
#include "editors/ui/dn_notify_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;

std::vector<ControlRow> DnNotifyTab::rows() const {
    std::vector<ControlRow> rows = zp10::notifyControls();
    const std::vector<ControlRow> tel = zp10::telephoneGridRows();
    rows.insert(rows.end(), tel.begin(), tel.end());
    // The callback asks the box each time it is called, so rows bound once follow later toggling.
    // It dereferences text_, which must exist before anything calls it.
    const GridTable messages = zp10::pagerMessagesGrid(4, [this] { return text_->isChecked(); });
    rows.insert(rows.end(), messages.rows.begin(), messages.rows.end());
    return rows;
}

DnNotifyTab::DnNotifyTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Powiadamianie"), parent) {
    auto* g = new QGridLayout(this);
    auto* kol = new QSpinBox(this);
    kol->setObjectName(QStringLiteral("SE_kol"));
    auto* powt = new QSpinBox(this);
    powt->setObjectName(QStringLiteral("SE_powt"));
    g->addWidget(makeLabel(this, tr("Ilość kolejek:")), 0, 0);
    g->addWidget(kol, 0, 1);
    g->addWidget(makeLabel(this, tr("Max. powtarzania telefonowania w jednej kolejce:")), 1, 0);
    g->addWidget(powt, 1, 1);

    g->addWidget(makeLabel(this, tr("Przydział do strefy")), 2, 0);
    auto* tel = makeGrid(this, QStringLiteral("SG_tel"), 8,
                         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                          tr("Numer telefonu"), tr("Komunikat")},
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    for (int c = 0; c < 4; ++c) tel->setColumnWidth(c, 26);
    tel->setColumnWidth(4, 160);
    tel->setColumnWidth(5, 140);
    g->addWidget(tel, 3, 0, 1, 3);

    text_ = new QCheckBox(tr("Tekst"), this);
    text_->setObjectName(QStringLiteral("CB_tekst"));
    // Checked before the toggled connection is made, so setting the starting state does not
    // trigger a load().
    text_->setChecked(true);
    auto* pager = new QPushButton(tr("Pager"), this);
    pager->setObjectName(QStringLiteral("BB_pager"));
    connect(pager, &QPushButton::clicked, this, &DnNotifyTab::pagerRequested);
    g->addWidget(text_, 4, 0);
    g->addWidget(pager, 4, 1);

    // This table only shapes the visible grid, so its callback is left empty; the bound rows come
    // from rows(). Both calls must ask for the same size, 4.
    messages_ = makeGrid(this, zp10::pagerMessagesGrid(4, {}));
    messages_->setColumnWidth(0, 100);
    messages_->setColumnWidth(1, 520);
    g->addWidget(messages_, 5, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(6, 1);

    // Runs after text_ and both grids have been created, since the rows refer to them.
    bindings_->bind(this, rows());
    connect(text_, &QCheckBox::toggled, this, [this] { load(); });
}

void DnNotifyTab::load() { DnTab::load(); }

}  // namespace varnika::ui
