/*
 * Shows the six ZP10 output records in a grid and, beside it, what triggers the selected output:
 * everything, zones or inputs. The grid and the two small bit grids have separate bindings; the
 * slots of the second set are computed from selected_, so changing rows only needs a reload.
 * load() and selectOutput() lead to refreshTriggers(), which derives the trigger kind from the
 * stored bits, while chooseTrigger() clears the bits that do not belong to the chosen kind.
 */
#include "editors/ui/dn_outputs_tab.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/ui/dn_inputs_tab.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;


DnOutputsTab::DnOutputsTab(DnContext ctx, QWidget* parent)
    : DnTab(ctx, QStringLiteral("TS_Wyjscia"), parent), triggerBindings_(new Bindings(ctx.data, this)) {
    grid_ = makeGrid(this, QStringLiteral("SG_wy"), 6, zp10::outputGridHeadings());
    bindings_->bind(this, zp10::outputGridRows());
    grid_->setColumnWidth(0, 150);
    grid_->setColumnWidth(1, 200);
    for (int c = 3; c <= 6; ++c) grid_->setColumnWidth(c, 60);
    grid_->setColumnWidth(7, 200);

    trigger_ = new RadioGroup(QStringLiteral("RG_wyzw"), tr("Wyzwalanie"), {tr("Wszystko"), tr("Strefy"), tr("Wejscia")}, this);
    zones_ = makeGrid(this, QStringLiteral("SG_wyStr"), 1,
                      {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    inputs_ = makeGrid(this, QStringLiteral("SG_wyWe"), 4, {QString(), QString(), QString(), QString()});
    // The selected output's zone bits 0..3, and its 16 input bits four a row.
    triggerBindings_->bind(this, {bitRow(QStringLiteral("SG_wyStr"), 0, 0, 4, selected(4)),
                                  {.name = QStringLiteral("SG_wyWe"), .place = selected(1, 2), .codec = codec::bitSet(),
                                   .cells = {.rows = 4, .columns = 4, .rowBits = 4, .columnBits = 1}}});
    for (QTableWidget* t : {zones_, inputs_}) {
        t->horizontalHeader()->setDefaultSectionSize(30);
        t->setMaximumHeight(t == zones_ ? 50 : 110);
    }

    auto* g = new QGridLayout(this);
    g->addWidget(grid_, 0, 0, 3, 1);
    g->addWidget(trigger_, 0, 1);
    g->addWidget(zones_, 1, 1);
    g->addWidget(inputs_, 2, 1);
    g->setColumnStretch(0, 1);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) selectOutput(row);
    });
    connect(trigger_, &RadioGroup::itemClicked, this, &DnOutputsTab::chooseTrigger);
    connect(bindings_, &Bindings::changed, this, [this] { load(); });
    connect(triggerBindings_, &Bindings::changed, this, [this] {
        load();
        emit changed();
    });
}

// The lambda reads selected_ whenever the slot is resolved, so a slot bound once follows the
// selection; it captures this and must not outlive the tab. Address -1 marks an unusable field,
// and callers test for empty bytes.
FieldSlot DnOutputsTab::selected(int byte, int size) const {
    return FieldSlot::computed(
        [this, byte](const PanelDataSet& d) {
            return d.fieldMap().usable(typ_wy1) ? typ_wy1.a + zp10::kOutputRecordSize * selected_ + byte : -1;
        },
        size);
}

QString DnOutputsTab::triggerText(int output) const {
    const auto list = zp10::outputRecord(output, 1, 2).bytes(std::as_const(ctx_.data));
    const auto opt = zp10::outputRecord(output, 4).bytes(std::as_const(ctx_.data));
    if (list.empty() || opt.empty()) return {};
    // Low byte first: 0x05, 0x01 give 0x0105, that is bits 0, 2 and 8.
    return zp10::triggerText(static_cast<std::uint16_t>(list[0] | list[1] << 8), opt[0], 4);
}

void DnOutputsTab::selectOutput(int index) {
    // Moving between columns of one row also arrives here and needs no refresh.
    if (index == selected_ && trigger_->itemIndex() >= 0) return;
    selected_ = index;
    refreshTriggers();
}

void DnOutputsTab::refreshTriggers() {
    const auto list = selected(1, 2).bytes(std::as_const(data()));
    const auto opt = selected(4).bytes(std::as_const(data()));
    const auto fn = selected(0).bytes(std::as_const(data()));
    const bool present = !list.empty();
    int item = 0;
    // Input bits win over zone bits: list 0x10 0x00 with zone nibble 3 still gives item 2.
    if (present && (list[0] || list[1])) item = 2;
    else if (present && (opt[0] & 0x0F)) item = 1;
    const zp10::TriggerKinds admits = zp10::outputTriggers(present ? enc::numberFromBcd(fn[0]) : 0);
    trigger_->setEnabled(present);
    trigger_->button(1)->setEnabled(admits.zones);
    trigger_->button(2)->setEnabled(admits.inputs);
    // A freshly chosen kind has no bits set yet, so the memory alone would read as item 0 and the
    // bit grid would stay hidden. For the third output with zones just chosen, pending_ is {2, 1}
    // and item becomes 1.
    if (item == 0 && pending_.first == selected_) item = pending_.second;
    trigger_->setItemIndex(item);
    triggerBindings_->load();
    zones_->setVisible(item == 1);
    inputs_->setVisible(item == 2);
}

void DnOutputsTab::chooseTrigger(int item) {
    auto list = selected(1, 2).bytes(data());
    auto opt = selected(4).bytes(data());
    if (list.empty() || opt.empty()) return;
    if (item != 2) list[0] = list[1] = 0;
    // The upper four bits are kept: 0xA5 becomes 0xA0.
    if (item != 1) opt[0] = static_cast<std::uint8_t>(opt[0] & 0xF0);
    // Must be set before load(), which consults it through refreshTriggers().
    pending_ = {selected_, item};
    load();
    emit changed();
}

void DnOutputsTab::load() {
    for (int n = 1; n <= 6; ++n) {
        setFixedCell(grid_, n - 1, 0, numberedName(data(), n, zp10::lcd::kOutputNames));
        setFixedCell(grid_, n - 1, 7, triggerText(n - 1));
    }
    DnTab::load();
    refreshTriggers();
}

}  // namespace varnika::ui
