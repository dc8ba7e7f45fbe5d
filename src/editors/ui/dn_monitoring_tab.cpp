/*
 * Edits the monitoring setup: two stations with their formats and identifiers, the code tables for
 * inputs, zones and system events, and the Telim messages. The constructor builds five pages and
 * then binds them with one combined row list. Each load() first fits the format lists and the
 * visible parts to the panel kind, then loads the bound controls, then derives the code labels
 * beside the Telim choices. A page change or an edit through the bindings runs the whole load()
 * again. Importing from another file is handed to shared helpers that receive this tab.
 */
#include "editors/ui/dn_monitoring_tab.h"
#include "editors/ui/monitoring_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/editor_host.h"
#include "editors/monitoring_import.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "base/user_prompts.h"

namespace varnika::ui {

using namespace fields;
namespace block3 = zp10::block3;

namespace {

// The tab's rows: its controls, the identifiers and the code grids.
std::vector<ControlRow> monitoringRows() {
    // The grid rows come from the same table functions that the page builders pass to makeGrid(),
    // which keeps bound cells and visible grids in agreement. A new code grid has to be added in
    // both places.
    std::vector<ControlRow> rows = zp10::monitoringControls();
    const std::vector<ControlRow> ids = zp10::stationIdRows();
    rows.insert(rows.end(), ids.begin(), ids.end());
    for (const GridTable& g : {zp10::inputCodesGrid(), zp10::zoneCodesGrid(), zp10::systemCodesGrid(),
                               zp10::systemCodesGrid2()})
        rows.insert(rows.end(), g.rows.begin(), g.rows.end());
    return rows;
}

}  // namespace

DnMonitoringTab::DnMonitoringTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Monitoring"), parent) {
    auto* v = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PC_Mon"));
    // The page order matters: load() shows or hides the Telim page by its index, 4. The pages are
    // also complete before bind() and the connections, so no load() runs on a half-built tab.
    pages_->addTab(buildStations(), tr("Stacje i opcje"));
    pages_->addTab(buildInputCodes(), tr("Kody  - wejścia"));
    pages_->addTab(buildZoneCodes(), tr("Kody - strefy"));
    pages_->addTab(buildSystemCodes(), tr("Kody - system"));
    pages_->addTab(buildTelim(), tr("Telim"));
    v->addWidget(pages_);
    bindings_->bind(this, monitoringRows());
    connect(pages_, &QTabWidget::currentChanged, this, [this] { load(); });
    // Formats and radio monitoring change how identifiers and codes read.
    connect(bindings_, &Bindings::changed, this, [this] { load(); });
}

void DnMonitoringTab::fillFormatList(QComboBox* combo) {
    // The list and the wording of its entries both depend on the kind, and kinds 6 to 15 get a
    // different selection from the rest. Each item carries its format value as data, so a format
    // can be identified without relying on its position in the list.
    const int k = kind();
    combo->clear();
    for (int value : vocab::reportingFormatList(k >= 6 && k <= 15)) combo->addItem(vocab::reportingFormat(value, k), value);
}

QWidget* DnMonitoringTab::buildStations() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_MonStacje"));
    auto* g = new QGridLayout(w);
    // Index 0 is station 1, so the object names end in S1 and S2. The format boxes stay empty here
    // because load() fills them for the current kind.
    for (int s = 0; s < 2; ++s) {
        auto* box = new QGroupBox(tr("Stacja %1").arg(s + 1), w);
        auto* bl = new QGridLayout(box);
        auto* tel = makeEdit(box, QStringLiteral("E_nrTelS%1").arg(s + 1), 16);
        format_[s] = new QComboBox(box);
        format_[s]->setObjectName(QStringLiteral("CBx_formatS%1").arg(s + 1));
        bl->addWidget(makeLabel(box, tr("Numer telefonu:")), 0, 0);
        bl->addWidget(tel, 0, 1);
        bl->addWidget(makeLabel(box, tr("Format transmisji:")), 1, 0);
        bl->addWidget(format_[s], 1, 1);
        g->addWidget(box, s, 0);
    }
    g->addWidget(new RadioGroup(QStringLiteral("RGStacje"), tr("Stacje"),
                                zp10::stationChoices(),
                                w, 2),
                 2, 0);

    auto* opts = new QGroupBox(tr("Opcje"), w);
    auto* ov = new QVBoxLayout(opts);
    QStringList options;
    // Yields the names CB_Mb2 to CB_Mb7, in the order in which the boxes appear.
    for (int bit = 2; bit <= 7; ++bit) options << QStringLiteral("CB_Mb%1").arg(bit);
    bindings_->checkBoxes(opts, zp10::monitoringOptionBoxes(), options, ov);
    // CheckBox20 here and CB_vis below come from the option table that the options tab also uses.
    // That tab omits both from its own lists, so each has one control.
    bindings_->checkBoxes(opts, zp10::optionBoxes(), {QStringLiteral("CheckBox20")}, ov);
    g->addWidget(opts, 3, 0);

    auto* ids = makeGrid(w, QStringLiteral("SG_ID"), 6, zp10::stationIdHeadings());
    const QStringList rows = zp10::stationIdRowCaptions();
    // The captions in column 0 are fixed text and are set once, since they do not depend on the
    // loaded data.
    for (int r = 0; r < 6; ++r) setFixedCell(ids, r, 0, rows[r]);
    ids->setColumnWidth(0, 90);
    ids->setColumnWidth(1, 80);
    ids->setColumnWidth(2, 80);
    fitHeight(ids);
    auto* idBox = new QVBoxLayout;
    idBox->addWidget(makeLabel(w, tr("Ident. zdarzeń")));
    idBox->addWidget(ids);
    idBox->addStretch();
    g->addLayout(idBox, 0, 1, 3, 1);

    auto* telim = new QGroupBox(tr("Prefiksy dla formatu Telim"), w);
    auto* tl = new QGridLayout(telim);
    for (int s = 0; s < 2; ++s) {
        tl->addWidget(makeLabel(telim, tr("Stacja %1").arg(s + 1)), s, 0);
        tl->addWidget(makeEdit(telim, QStringLiteral("E_prefS%1").arg(s + 1), 2), s, 1);
    }
    g->addWidget(telim, 3, 1);

    auto* radio = new QGroupBox(tr("Monitorowanie radiowe"), w);
    radio->setObjectName(QStringLiteral("GB_radio"));
    auto* rl = new QGridLayout(radio);
    // No layout is passed to this call, so the returned box is placed by hand across both columns
    // of the radio grid.
    for (QCheckBox* cb : bindings_->checkBoxes(radio, zp10::optionBoxes(), {QStringLiteral("CB_vis")}))
        rl->addWidget(cb, 0, 0, 1, 2);
    rl->addWidget(makeLabel(radio, tr("Adres:")), 1, 0);
    rl->addWidget(makeSpin(radio, QStringLiteral("SpinEdit1")), 1, 1);
    rl->addWidget(makeLabel(radio, tr("Okres testu:")), 2, 0);
    // In a Qt input mask, 9 demands a digit, while d and n are mask characters too. The
    // backslashes keep the d in "godz." and the n in "min." as plain text, leaving two groups of
    // two digits to type.
    rl->addWidget(makeEdit(radio, QStringLiteral("MaskEdit2"), 0, QStringLiteral("99 go\\dz. 99 mi\\n.")), 2, 1);
    g->addWidget(radio, 4, 1);

    auto* import = new QPushButton(tr("Wczytaj dane monitorowania"), w);
    import->setObjectName(QStringLiteral("BB_wczytajMon"));
    connect(import, &QPushButton::clicked, this, &DnMonitoringTab::askImport);
    g->addWidget(import, 4, 0);
    g->setColumnStretch(2, 1);
    g->setRowStretch(5, 1);
    return w;
}

QWidget* DnMonitoringTab::buildInputCodes() {
    auto* grid = makeGrid(this, zp10::inputCodesGrid());
    grid->setColumnWidth(0, 130);
    // The column count comes from the grid, so the narrow width applies to however many code
    // columns the table defines.
    for (int c = 1; c < grid->columnCount(); ++c) grid->setColumnWidth(c, 34);
    return grid;
}

QWidget* DnMonitoringTab::buildZoneCodes() {
    auto* grid = makeGrid(this, zp10::zoneCodesGrid());
    for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnWidth(c, 40);
    return grid;
}

QWidget* DnMonitoringTab::buildSystemCodes() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_MonSys"));
    auto* g = new QGridLayout(w);
    // Two grids share the system codes. Both must have their rows in monitoringRows() to be filled
    // and stored.
    auto* sys1 = makeGrid(w, zp10::systemCodesGrid());
    auto* sys2 = makeGrid(w, zp10::systemCodesGrid2());
    for (QTableWidget* t : {sys1, sys2}) t->setColumnWidth(0, 200);
    g->addWidget(sys1, 0, 0, 3, 1);
    g->addWidget(sys2, 0, 1);

    auto* test = new QGroupBox(tr("Transmisja testowa"), w);
    auto* tl = new QGridLayout(test);
    addTestTransmissionEdits(tl, test);
    g->addWidget(test, 1, 1);

    auto* acRow = new QHBoxLayout;
    acRow->addWidget(makeLabel(w, tr("Opóźnienie zgłoszenia awarii zasilania AC:")));
    acRow->addWidget(makeSpin(w, QStringLiteral("SE_ACdel")));
    acRow->addWidget(makeLabel(w, tr("min.")));
    g->addLayout(acRow, 2, 1);
    g->setColumnStretch(2, 1);
    return w;
}

QWidget* DnMonitoringTab::buildTelim() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_MonTelim"));
    auto* g = new QGridLayout(w);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    for (int slot = 0; slot < block3::kTelimMessages.size; ++slot) {
        // The slot number is written as a hexadecimal digit, so slot 10 uses the names CBx_TelimA
        // and L_TelimA and shows the label A.
        const QString digit = QString::number(slot, 16).toUpper();
        auto* combo = new QComboBox(w);
        combo->setObjectName(QStringLiteral("CBx_Telim") + digit);
        combo->setFont(mono);
        combo->addItems(vocab::telimMessages());
        combo->setPlaceholderText(QStringLiteral("???"));  // shown for a code not in the list
        auto* code = makeLabel(w, QString());
        code->setObjectName(QStringLiteral("L_Telim") + digit);
        telim_ << combo;
        telimCodes_ << code;
        // Slots run down in blocks of eight, and each block takes three columns for digit, choice
        // and code. Slot 10 lands in row 2 with its digit in column 3, its choice in column 4 and
        // its code in column 5.
        const int col = (slot / 8) * 3;
        g->addWidget(makeLabel(w, digit), slot % 8, col);
        g->addWidget(combo, slot % 8, col + 1);
        g->addWidget(code, slot % 8, col + 2);
    }
    g->setColumnStretch(6, 1);
    g->setRowStretch(8, 1);
    return w;
}

void DnMonitoringTab::showTelimCodes() {
    for (int slot = 0; slot < telim_.size(); ++slot) {
        // An inactive choice is skipped, so its label keeps the text it had.
        if (!bindings_->active(telim_[slot])) continue;
        const std::uint8_t b = block3::kTelimMessages.byte(slot).bytes(std::as_const(data()))[0];
        // The stored byte has its two half-bytes swapped before display. A stored 0x21 shifts to
        // 0x210 and 0x02, which combine to 0x212; the cast keeps the low eight bits, 0x12.
        telimCodes_[slot]->setText(enc::bcdText(static_cast<std::uint8_t>((b << 4) | (b >> 4))));
    }
}

void DnMonitoringTab::askImport() { askMonitoringImport(this, QStringLiteral("ZP10|*.c0?;*.prd")); }

bool DnMonitoringTab::importFrom(const QString& path) { return importMonitoringFile(this, path); }

void DnMonitoringTab::load() {
    // Refilling clears each box's selection, so it has to happen before the base load puts the
    // stored format back.
    for (QComboBox* c : format_) fillFormatList(c);
    // The Telim page needs kind 6 to 15, but the radio group only a kind above 5. Kind 16, for
    // example, would show the radio group without the Telim page.
    pages_->setTabVisible(4, kind() >= 6 && kind() <= 15);
    if (auto* radio = findChild<QWidget*>(QStringLiteral("GB_radio"))) radio->setVisible(kind() > 5);
    DnTab::load();
    // Comes after the base load because it depends on which choices are active, and it reads the
    // bytes straight from the data.
    showTelimCodes();
}

}  // namespace varnika::ui
