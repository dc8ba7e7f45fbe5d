/*
 * Builds the seven ZP6 pages of the panel editor from row and grid tables in the zp6 and zp10
 * namespaces. The builders create named controls first and then bind the ControlRow entries that
 * tie those names to places in the data set. Values the tables do not cover are handled by
 * beforeLoad and afterLoad hooks, which run around the loading of the bound controls. Where one
 * setting changes how others read, its change signal calls load() again, so the screen is rebuilt
 * from the data set. The outputs page has its own class because its trigger controls follow the
 * output selected in the grid.
 */
#include "editors/ui/form_zp6.h"
#include "editors/ui/monitoring_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/panel_kind.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/zp6_layout.h"
#include "editors/ui/dn_inputs_tab.h"
#include "editors/ui/dn_notify_tab.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;

namespace {

namespace page = zp10::lcd;  // the ZP6 keeps its names in page 0 at the keypad page's offsets

// Gives the headings "1" to count as text, so numbers(3) yields 1, 2, 3. A count of zero or less
// skips the loop and gives an empty list.
QStringList numbers(int count) {
    QStringList out;
    for (int n = 1; n <= count; ++n) out << QString::number(n);
    return out;
}

// Boxes of the ZP6 option table, in the given order.
void addBoxes(Bindings& b, QWidget* parent, QBoxLayout* layout, std::initializer_list<const char*> boxNames) {
    // The names stay in a list of their own because their order differs from page group to page
    // group, while the rows all come from the one zp6::optionBoxes() table. A name passed here has
    // to match a row name of that table exactly.
    QStringList list;
    for (const char* n : boxNames) list << QString::fromLatin1(n);
    b.checkBoxes(parent, zp6::optionBoxes(), list, layout);
}

}  // namespace

// The pages are added in the order of the Tab enum, from Opcje on; Informacje comes first in the
// enum and is not added here. Code that uses the enum as a page index depends on this order, so a
// new page has to go into the same position in both places.
TFormZP6::TFormZP6(PanelDataSet& data, EditorHost* host, QWidget* parent)
    : EditorForm(data, host, QStringLiteral("FormZP6"), tr("Dane centrali ZP6"), isZp6, parent) {
    addTab(buildOptions(), tr("Opcje"));
    addTab(buildNames(), tr("Nazwy"));
    addTab(buildInputs(), tr("Wejscia"));
    addTab(buildZones(), tr("Strefy"));
    addTab(buildOutputs(), tr("Wyjscia"));
    addTab(buildMonitoring(), tr("Monitoring"));
    addTab(buildNotify(), tr("Powiadamianie"));
}

// Lays out four groups on one grid: downloading above the global parameters in column 0, then
// options and dialer in columns 1 and 2, each two rows high. Most controls are only created and
// named here and get their values from the bind at the end. The central's telephone number and the
// pair of bytes behind out56 are the exceptions, wired by hand.
EditorTab* TFormZP6::buildOptions() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Opcje"), pages_);
    auto* layout = new QGridLayout(tab);

    // Downloading.
    auto* dwnl = new QGroupBox(tr("Downloading"), tab);
    dwnl->setObjectName(QStringLiteral("GB_dwnl"));
    auto* dg = new QGridLayout(dwnl);
    auto* telCentral = makeEdit(dwnl, QStringLiteral("E_telCentrali"), 16);
    auto* hasCent = makeEdit(dwnl, QStringLiteral("E_hasCent"), 6);
    auto* hasKomp = makeEdit(dwnl, QStringLiteral("E_hasKomp"), 6);
    auto* hasSerw = makeEdit(dwnl, QStringLiteral("E_hasSerw"), 6);
    // One guard serves all three password edits. It hands back a button for each, placed beside
    // its edit, and is applied again after every load of the tab.
    auto* guard = new PasswordGuard(tab);
    dg->addWidget(makeLabel(dwnl, tr("Nr telefonu do centrali:")), 0, 0);
    dg->addWidget(telCentral, 0, 1);
    dg->addWidget(makeLabel(dwnl, tr("Nr telefonu do komputera:")), 1, 0);
    dg->addWidget(makeEdit(dwnl, QStringLiteral("E_telKomputera"), 16), 1, 1);
    dg->addWidget(makeLabel(dwnl, tr("Hasło komunikacji centrali:")), 2, 0);
    dg->addWidget(hasCent, 2, 1);
    dg->addWidget(guard->add(hasCent, QStringLiteral("SB_hasCent"), true), 2, 2);
    dg->addWidget(makeLabel(dwnl, tr("Hasło komunikacji komp.:")), 3, 0);
    dg->addWidget(hasKomp, 3, 1);
    dg->addWidget(guard->add(hasKomp, QStringLiteral("SB_hasKomp"), true), 3, 2);
    dg->addWidget(makeLabel(dwnl, tr("Hasło serwisowe")), 4, 0);
    dg->addWidget(hasSerw, 4, 1);
    dg->addWidget(guard->add(hasSerw, QStringLiteral("SB_hasSerw"), false), 4, 2);
    // The telephone number is a member of the data set, not a bound row, so it is stored here and
    // the tab's changed signal is sent by hand. textEdited fires for typing only, so the setText
    // in the beforeLoad hook does not come back here as a user change. The cut at 16 matches the
    // length given to the edit.
    connect(telCentral, &QLineEdit::textEdited, tab, [tab](const QString& text) {
        tab->panel().telephoneNumber = text.left(16);
        emit tab->changed();
    });
    tab->beforeLoad([tab, telCentral] { telCentral->setText(tab->panel().telephoneNumber); });
    // This has to follow the load, since the guard works on edits whose text the bindings have
    // just replaced.
    tab->afterLoad([guard] { guard->apply(); });
    layout->addWidget(dwnl, 0, 0);

    // Global times, counting inputs and timers.
    auto* glob = new QGroupBox(tr("Parametry globalne"), tab);
    glob->setObjectName(QStringLiteral("GB_glob"));
    auto* gv = new QVBoxLayout(glob);
    gv->addWidget(makeGlobalTimesGrid(glob));
    gv->addWidget(makeLabel(glob, tr("Liczniki wejść liczących")));
    gv->addWidget(makeCountersGrid(glob));
    gv->addWidget(makeLabel(glob, tr("Timery")));
    auto* tmr = makeGrid(glob, zp10::timersGrid(zp6::timerFunctions));
    tmr->setColumnWidth(0, 52);
    tmr->setColumnWidth(1, 52);
    tmr->setColumnWidth(2, 130);
    tmr->setColumnWidth(3, 24);
    tmr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tmr->setMinimumWidth(300);
    fitHeight(tmr);
    gv->addWidget(tmr);
    gv->addStretch();
    layout->addWidget(glob, 1, 0);

    // Option boxes.
    auto* opts = new QGroupBox(tr("Opcje"), tab);
    opts->setObjectName(QStringLiteral("GB_opcje"));
    auto* ov = new QVBoxLayout(opts);
    ov->setSpacing(1);
    addBoxes(tab->bindings(), opts, ov, {"CheckBox1", "CheckBox31", "CheckBox13", "CheckBox12", "CheckBox32", "CheckBox33"});
    // One radio group stands for two rows: the first gives the name and caption, and both give a
    // place in the data set. That is why it is registered with custom() and its own reader instead
    // of going through the ordinary bind.
    const std::vector<ControlRow> out56Rows = zp6::out56Rows();
    auto* out56 = new RadioGroup(out56Rows[0].name, QObject::tr(out56Rows[0].caption), zp6::out56Items(), opts);
    out56->setToolTip(tr("Format UA dostepny od wersji ZP6v2.27"));
    const FieldSlot s2 = out56Rows[0].place;
    const FieldSlot s3 = out56Rows[1].place;
    Bindings* b = (&tab->bindings());
    // Reads the first byte of both places and turns the pair into one item. The panel is passed as
    // const because this is only a display path; the click handler below passes it non-const in
    // order to write.
    b->custom(out56, {s2, s3}, [tab, out56, s2, s3] {
        out56->setItemIndex(zp6::out56Item(s2.bytes(std::as_const(tab->panel()))[0], s3.bytes(std::as_const(tab->panel()))[0]));
    });
    connect(out56, &RadioGroup::itemClicked, tab, [tab, b, out56, s2, s3](int item) {
        // A click is dropped while the bindings do not count the group as active, before either
        // byte is indexed.
        if (!b->active(out56)) return;
        // Both bytes are passed on together, so the pair is updated in one step from the chosen
        // item. The bindings did not make this write themselves, so they are told of it with
        // stored() and then asked to recolour.
        zp6::setOut56Item(item, s2.bytes(tab->panel())[0], s3.bytes(tab->panel())[0]);
        b->stored(out56);
        b->recolour();
    });
    ov->addWidget(out56);
    auto* kor = new QGroupBox(tr("Korekta zegara"), opts);
    kor->setToolTip(tr("Dostepne w wersji ZP6v3.xx"));
    auto* kl = new QHBoxLayout(kor);
    kl->addWidget(makeSpin(kor, QStringLiteral("SpinEdit_kor")));
    kl->addWidget(makeLabel(kor, tr("sek./24h")));
    ov->addWidget(kor);
    ov->addStretch();
    layout->addWidget(opts, 0, 1, 2, 1);

    // Dialer.
    auto* dial = new QGroupBox(tr("Opcje dialera"), tab);
    dial->setObjectName(QStringLiteral("GB_dialer"));
    auto* dv = new QVBoxLayout(dial);
    dv->setSpacing(1);
    addBoxes(*b, dial, dv, {"CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CB_4_4"});
    dv->addWidget(new RadioGroup(QStringLiteral("RG_TP"), tr("Wybieranie"), {tr("Impulsowe"), tr("Tonowe")}, dial, 2));
    dv->addWidget(new RadioGroup(QStringLiteral("RG_PRatio"), tr("Wybieranie impulsowe"),
                                 {QStringLiteral("1/2"), QStringLiteral("1/1,5")}, dial, 2));
    addBoxes(*b, dial, dv, {"CheckBox8", "CheckBox9", "CheckBox10", "CheckBox7", "CheckBox11"});
    auto* dgrid = new QGridLayout;
    dgrid->addWidget(makeLabel(dial, tr("Ilość dzwonków:")), 0, 0);
    dgrid->addWidget(makeSpin(dial, QStringLiteral("SE_dz")), 0, 1);
    dgrid->addWidget(makeLabel(dial, tr("Opóźnienie awarii tel.:")), 1, 0);
    dgrid->addWidget(makeSpin(dial, QStringLiteral("SE_tdel")), 1, 1);
    dgrid->addWidget(makeLabel(dial, tr("min.")), 1, 2);
    dv->addLayout(dgrid);
    dv->addStretch();
    layout->addWidget(dial, 0, 2, 2, 1);
    // Column 3 and row 2 hold no widgets. Giving them the stretch keeps the groups packed at the
    // top left when the window grows.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(2, 1);

    // Binding comes last because the rows refer to controls by name, and those controls have to
    // exist by then.
    b->bind(tab, zp6::optionControls());
    return tab;
}

// Places one grid per name table side by side and collects the rows of all tables, so the whole
// page is bound in a single call. A table added to zp6::nameGrids() appears here as a further
// column with no change to this code.
EditorTab* TFormZP6::buildNames() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Nazwy"), pages_);
    auto* g = new QGridLayout(tab);
    std::vector<ControlRow> rows;
    int column = 0;
    for (const GridTable& t : zp6::nameGrids()) {
        auto* grid = makeGrid(tab, t);
        grid->setColumnWidth(0, 30);
        grid->setColumnWidth(1, 150);
        fitHeight(grid);
        g->addWidget(grid, 0, column++, Qt::AlignTop);
        rows.insert(rows.end(), t.rows.begin(), t.rows.end());
    }
    // After the loop, column is the first free one. With two grids in columns 0 and 1 it is 2, and
    // that empty column takes the spare width.
    g->setColumnStretch(column, 1);
    g->setRowStretch(1, 1);
    (&tab->bindings())->bind(tab, rows);
    return tab;
}

// Combines the inputs grid with the CTL group. The two CTL rows come from functions that take the
// control name, so the names passed there have to equal those given to the radio groups.
EditorTab* TFormZP6::buildInputs() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Wejscia"), pages_);
    auto* v = new QVBoxLayout(tab);
    const QStringList columns = zp6::inputGridHeadings();
    auto* grid = makeGrid(tab, QStringLiteral("SG_we"), zp6::kInputs, columns);
    grid->setColumnWidth(0, 150);
    for (int c : {1, 2}) grid->setColumnWidth(c, 24);
    grid->setColumnWidth(4, 110);
    grid->setColumnWidth(5, 170);
    for (int c = 7; c <= 14; ++c) grid->setColumnWidth(c, 30);
    fitHeight(grid);
    v->addWidget(grid);

    auto* ctl = new QGroupBox(tr("Wejście sterujące CTL"), tab);
    ctl->setObjectName(QStringLiteral("GB_CTL"));
    auto* cl = new QHBoxLayout(ctl);
    cl->addWidget(new RadioGroup(QStringLiteral("RG_CTLf"), tr("Funkcja"),
                                 zp6::ctlFunctionNames(),
                                 ctl, 2));
    cl->addWidget(new RadioGroup(QStringLiteral("RG_CTLz"), tr("Zakres"),
                                 zp6::ctlRangeNames(), ctl));
    cl->addStretch();
    v->addWidget(ctl);
    v->addStretch();

    std::vector<ControlRow> rows = zp6::inputGridRows();
    // Elements of an initializer list are const, so the loop takes each row as a copy, and it is
    // that copy which is moved into the vector.
    for (ControlRow r : {zp6::ctlFunction(QStringLiteral("RG_CTLf")), zp6::ctlRange(QStringLiteral("RG_CTLz"))})
        rows.push_back(std::move(r));
    (&tab->bindings())->bind(tab, rows);
    // Column 0 shows the input names, which are edited on another page, so they are read again at
    // each load instead of once at construction. Inputs count from 1 and grid rows from 0: input 1
    // goes to row 0.
    tab->beforeLoad([tab, grid] {
        for (int n = 1; n <= zp6::kInputs; ++n) setFixedCell(grid, n - 1, 0, numberedName(tab->panel(), n, page::kInputNames));
    });
    return tab;
}

// Shows both zones in one grid of six rows, three per zone, with a column per input. Below it
// stand two groups of eight boxes, one for each of two option bytes.
EditorTab* TFormZP6::buildZones() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Strefy"), pages_);
    auto* g = new QGridLayout(tab);
    // The blank first heading belongs to the caption column. It makes column c the column of input
    // c, with no offset.
    QStringList columns{QString()};
    columns << numbers(zp6::kInputs);
    QStringList heads;
    // Each zone name is followed by two blank headings, so the names stand at rows 0 and 3, the
    // first row of each block of three.
    for (const QString& z : {tr("Strefa A"), tr("Strefa B")}) heads << z << QString() << QString();
    auto* str = makeGrid(tab, QStringLiteral("SG_Str"), 6, columns, heads);
    const QStringList captions = zp6::zoneRowCaptions();
    // The three captions repeat for the second zone: row 4 gives 4 % 3 = 1 and so has the same
    // caption as row 1.
    for (int r = 0; r < 6; ++r) setFixedCell(str, r, 0, captions[r % 3]);
    str->setColumnWidth(0, 170);
    for (int c = 1; c <= zp6::kInputs; ++c) str->setColumnWidth(c, 26);
    fitHeight(str);
    g->addWidget(str, 0, 0, 1, 2);

    const std::vector<ControlRow> rows = zp6::zoneGridRows();
    const std::vector<ControlRow> boxes = zp6::zoneOptionBoxes();
    Bindings* b = (&tab->bindings());
    for (int byte : {5, 6}) {
        auto* box = new QGroupBox(byte == 5 ? tr("Opcje stref") : tr("Opcje manipulatora"), tab);
        auto* v = new QVBoxLayout(box);
        v->setSpacing(1);
        for (int bit = 0; bit < 8; ++bit) {
            // The table lists the eight boxes of byte 5 and then the eight of byte 6, in bit
            // order. Byte 6, bit 2 is entry 8 * 1 + 2 = 10. The table therefore needs all 16
            // entries, including those without a caption.
            const ControlRow& row = boxes[static_cast<std::size_t>(8 * (byte - 5) + bit)];
            auto* cb = new QCheckBox(row.caption ? QObject::tr(row.caption) : QString(), box);
            cb->setObjectName(row.name);
            v->addWidget(cb);
            // A bit without a caption still gets its box and its binding, but the user does not
            // see it. This keeps one box per table entry.
            if (!row.caption) cb->hide();
            b->bind(cb, row);
        }
        v->addStretch();
        g->addWidget(box, 1, byte - 5);
    }
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
    b->bind(tab, rows);
    return tab;
}

namespace {

// Tab "Wyjscia": the outputs grid and the trigger group of the selected output.
class Zp6OutputsTab : public EditorTab {
    // The class has no Q_OBJECT, so without this macro tr() would be the inherited one and look
    // texts up under the base class. The macro gives it a translation context of its own.
    Q_DECLARE_TR_FUNCTIONS(varnika::ui::Zp6OutputsTab)

public:
    // Sets up two separate groups of bindings. The inherited bindings_ serves the grid with all
    // outputs, while triggers_ serves the two small grids whose bytes depend on the selected row
    // and which therefore have to be reloadable on their own.
    Zp6OutputsTab(DnContext ctx, QWidget* parent)
        : EditorTab(ctx, QStringLiteral("TS_Wyjscia"), parent), triggers_(new Bindings(ctx.data, this)) {
        grid_ = makeGrid(this, QStringLiteral("SG_wy"), zp6::kOutputs, zp6::outputGridHeadings());
        grid_->setColumnWidth(0, 150);
        grid_->setColumnWidth(1, 200);
        grid_->setColumnWidth(2, 70);
        for (int c = 3; c <= 6; ++c) grid_->setColumnWidth(c, 60);
        grid_->setColumnWidth(7, 200);
        fitGrid(grid_);
        trigger_ = new RadioGroup(QStringLiteral("RG_wyzw"), tr("Wyzwalanie"),
                                  {tr("Wszystko"), tr("Strefy"), tr("Wejscia")}, this);
        zones_ = makeGrid(this, QStringLiteral("SG_wyStr"), 1, {QStringLiteral("A"), QStringLiteral("B")});
        inputs_ = makeGrid(this, QStringLiteral("SG_wyWe"), 2, {QString(), QString(), QString(), QString()});
        for (QTableWidget* t : {zones_, inputs_}) {
            t->horizontalHeader()->setDefaultSectionSize(30);
            fitHeight(t);
        }
        auto* g = new QGridLayout(this);
        g->addWidget(grid_, 0, 0, 4, 1, Qt::AlignTop);
        g->addWidget(trigger_, 0, 1);
        g->addWidget(zones_, 1, 1);
        g->addWidget(inputs_, 2, 1);
        g->setColumnStretch(0, 1);
        g->setRowStretch(3, 1);

        bindings_->bind(this, zp6::outputGridRows());
        // The zones grid covers two bits of the option byte. The inputs grid spreads the eight
        // bits of the list byte over 2 rows of 4: a step of 4 bits per row and 1 per column puts
        // row 1, column 2 at bit 6.
        triggers_->bind(this, {bitRow(QStringLiteral("SG_wyStr"), 0, 0, 2, selected(opcje_wy1)),
                               {.name = QStringLiteral("SG_wyWe"), .place = selected(lista_lwy1), .codec = codec::bitSet(),
                                .cells = {.rows = 2, .columns = 4, .rowBits = 4, .columnBits = 1}}});
        // The signal reports a row of -1 when no cell is current, which must not reach selected_
        // because it is added to field addresses. Moving sideways within a row changes nothing, so
        // the refresh is skipped.
        connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
            if (row >= 0 && row != selected_) {
                selected_ = row;
                refreshTriggers();
            }
        });
        connect(trigger_, &RadioGroup::itemClicked, this, &Zp6OutputsTab::chooseTrigger);
        // An edit in the grid can change an output's function, and with it the admitted triggers
        // and the text in column 7. The whole tab is loaded again for that reason.
        connect(bindings_, &Bindings::changed, this, [this] { load(); });
        // triggers_ is an extra set created by this class, so its changes are passed on as the
        // tab's changed signal here. The load comes first, so listeners find the page already up
        // to date.
        connect(triggers_, &Bindings::changed, this, [this] {
            load();
            emit changed();
        });
        // Columns 0 and 7 are derived texts, an output's name and a summary of its trigger, so
        // they are filled in after the bound cells.
        afterLoad([this] {
            for (int n = 1; n <= zp6::kOutputs; ++n) {
                setFixedCell(grid_, n - 1, 0, numberedName(panel(), n, page::kOutputNames));
                setFixedCell(grid_, n - 1, 7, triggerText(n - 1));
            }
            refreshTriggers();
        });
    }

private:
    // Describes the byte of a field that belongs to the selected output. The fields hold one byte
    // per output in sequence, so with selected_ at 2 the address is field.a + 2. The lambda reads
    // selected_ when it runs, so one slot follows the selection. It also keeps a reference to the
    // field, which has to outlive the slot. A field the current map cannot use gives -1, and
    // callers test for empty bytes.
    FieldSlot selected(const Dl_Dt& field) const {
        return FieldSlot::computed([this, &field](const PanelDataSet& d) {
            return d.fieldMap().usable(field) ? field.a + selected_ : -1;
        });
    }

    QString triggerText(int n) { return zp6::triggerText(std::as_const(panel()), n); }

    // Works out the trigger kind from the stored bytes, as it has no byte of its own here. A
    // non-zero input list means inputs and wins over the zone bits; otherwise either of the two
    // low option bits means zones; otherwise the output reacts to everything. A list of 0 with
    // options 0x02 gives item 1, while a list of 0x10 gives item 2 whatever the options hold.
    void refreshTriggers() {
        const auto list = selected(lista_lwy1).bytes(std::as_const(panel()));
        const auto opt = selected(opcje_wy1).bytes(std::as_const(panel()));
        const auto fn = selected(typ_wy1).bytes(std::as_const(panel()));
        const bool present = !list.empty() && !opt.empty();
        int item = 0;
        if (present && list[0]) item = 2;
        else if (present && (opt[0] & 0x03)) item = 1;
        // The function is stored as BCD, so 0x12 means function 12. If any of the three bytes is
        // missing, function 0 is asked about instead. The answer decides which of the two narrower
        // triggers can be picked; the first button is left alone.
        const zp10::TriggerKinds admits = zp10::outputTriggers(present && !fn.empty() ? enc::numberFromBcd(fn[0]) : 0);
        trigger_->setEnabled(present);
        trigger_->button(1)->setEnabled(admits.zones);
        trigger_->button(2)->setEnabled(admits.inputs);
        // Choosing zones or inputs before ticking any of them leaves both bytes clear, which reads
        // back as item 0. The remembered choice then stands in, but only for the output it was
        // made for. Without it the group would jump back at once and the grid for ticking would
        // never appear.
        if (item == 0 && pending_.first == selected_) item = pending_.second;
        trigger_->setItemIndex(item);
        triggers_->load();
        // At most one of the two small grids is visible, and for item 0 neither is.
        zones_->setVisible(item == 1);
        inputs_->setVisible(item == 2);
    }

    // Clears the bytes of the kinds not chosen, so the stored state cannot name two kinds at once.
    // Item 0 clears both, item 1 keeps the zone bits and item 2 keeps the input list.
    void chooseTrigger(int item) {
        auto list = selected(lista_lwy1).bytes(panel());
        auto opt = selected(opcje_wy1).bytes(panel());
        if (list.empty() || opt.empty()) return;
        if (item != 2) list[0] = 0;
        // Only the two zone bits go and the other six options stay: 0x07 becomes 0x04.
        if (item != 1) opt[0] = static_cast<std::uint8_t>(opt[0] & ~0x03);
        // This has to be set before load(), because the load ends in refreshTriggers(), which
        // reads it.
        pending_ = {selected_, item};
        load();
        emit changed();
    }

    Bindings* triggers_;
    QTableWidget* grid_ = nullptr;
    QTableWidget* zones_ = nullptr;
    QTableWidget* inputs_ = nullptr;
    RadioGroup* trigger_ = nullptr;
    // Zero-based row of the output that the trigger controls show and edit.
    int selected_ = 0;
    // The output row and the trigger item last clicked for it. The starting row of -1 matches no
    // output, since selected_ is never negative.
    std::pair<int, int> pending_{-1, 0};
};

}  // namespace

EditorTab* TFormZP6::buildOutputs() { return new Zp6OutputsTab(context(), pages_); }

// Builds three inner pages but keeps a single list of rows, which grows as the pages are made and
// is bound once at the end. A grid whose rows are not added to that list is drawn but has no
// binding.
EditorTab* TFormZP6::buildMonitoring() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Monitoring"), pages_);
    auto* v = new QVBoxLayout(tab);
    auto* sub = new QTabWidget(tab);
    sub->setObjectName(QStringLiteral("PC_Mon"));
    v->addWidget(sub);
    Bindings* b = (&tab->bindings());
    const codec::Codec code = zp6::eventCode();
    std::vector<ControlRow> rows = zp6::monitoringControls();

    // "Stacje i opcje".
    auto* st = new QWidget(sub);
    st->setObjectName(QStringLiteral("TS_MonStacje"));
    auto* sg = new QGridLayout(st);
    QComboBox* formats[2];
    for (int s = 0; s < 2; ++s) {
        auto* box = new QGroupBox(tr("Stacja %1").arg(s + 1), st);
        auto* bl = new QGridLayout(box);
        formats[s] = new QComboBox(box);
        formats[s]->setObjectName(QStringLiteral("CBx_formatS%1").arg(s + 1));
        bl->addWidget(makeLabel(box, tr("Numer telefonu:")), 0, 0);
        bl->addWidget(makeEdit(box, QStringLiteral("E_nrTelS%1").arg(s + 1), 16), 0, 1);
        bl->addWidget(makeLabel(box, tr("Format transmisji:")), 1, 0);
        bl->addWidget(formats[s], 1, 1);
        sg->addWidget(box, s, 0);
    }
    // The formats on offer depend on the panel kind, so both lists are rebuilt before the bound
    // values are put into them. The range includes lastFormat(k), and the value travels as item
    // data next to its text. The lambda captures the array by value and so holds its own copy of
    // the two pointers.
    tab->beforeLoad([tab, formats] {
        const int k = tab->panel().kind();
        for (QComboBox* c : formats) {
            c->clear();
            for (int value = 0; value <= zp6::lastFormat(k); ++value) c->addItem(vocab::reportingFormat(value, k), value);
        }
    });
    sg->addWidget(new RadioGroup(QStringLiteral("RGStacje"), tr("Stacje"),
                                 {tr("Stacja 1 albo Stacja 2"), tr("Tylko Stacja 1"), tr("Tylko Stacja 2"),
                                  tr("Stacja1 i Stacja2")},
                                 st, 2),
                  2, 0);
    auto* opts = new QGroupBox(tr("Opcje"), st);
    auto* ov = new QVBoxLayout(opts);
    // The ZP6 has the ZP10 boxes of opcje_mon bits 4..7.
    std::vector<ControlRow> boxes;
    QStringList boxNames;
    for (const ControlRow& box : zp10::monitoringOptionBoxes()) {
        // This compares text, not numbers: CB_Mb3 sorts before CB_Mb4 and is skipped. It holds for
        // one-digit endings; a name ending in 10 would sort before 4 and be skipped too.
        if (box.name < QStringLiteral("CB_Mb4")) continue;
        boxNames << box.name;
        boxes.push_back(box);
    }
    b->checkBoxes(opts, boxes, boxNames, ov);
    addBoxes(*b, opts, ov, {"CheckBox30"});
    sg->addWidget(opts, 3, 0);
    const GridTable idTable = zp6::stationIdGrid();
    auto* ids = makeGrid(st, idTable);
    fitHeight(ids);
    rows.insert(rows.end(), idTable.rows.begin(), idTable.rows.end());
    auto* idBox = new QVBoxLayout;
    idBox->addWidget(makeLabel(st, tr("Ident. zdarzeń")));
    idBox->addWidget(ids);
    idBox->addStretch();
    sg->addLayout(idBox, 0, 1, 2, 1);
    auto* import = new QPushButton(tr("Wczytaj dane monitorowania"), st);
    import->setObjectName(QStringLiteral("BB_wczytajMon"));
    connect(import, &QPushButton::clicked, tab, [tab] { askMonitoringImport(tab, QStringLiteral("ZP6|*.c6?;*.prd")); });
    sg->addWidget(import, 4, 0);
    sg->setColumnStretch(2, 1);
    sg->setRowStretch(5, 1);
    sub->addTab(st, tr("Stacje i opcje"));

    // "Kody - wejscia/strefy": input codes (rows), enables S1/S2; zone codes.
    auto* codes = new QWidget(sub);
    codes->setObjectName(QStringLiteral("TS_MonKody"));
    auto* cv = new QVBoxLayout(codes);
    const GridTable weTable = zp6::inputCodesGrid();
    auto* we = makeGrid(codes, weTable);
    rows.insert(rows.end(), weTable.rows.begin(), weTable.rows.end());
    we->setColumnWidth(0, 130);
    for (int c = 1; c < we->columnCount(); ++c) we->setColumnWidth(c, 34);
    fitHeight(we);
    cv->addWidget(makeLabel(codes, tr("Kody  - wejścia")));
    cv->addWidget(we);

    const GridTable zsTable = zp6::zoneCodesGrid();
    auto* zs = makeGrid(codes, zsTable);
    rows.insert(rows.end(), zsTable.rows.begin(), zsTable.rows.end());
    zs->setColumnWidth(0, 130);
    for (int c = 1; c <= 6; ++c) zs->setColumnWidth(c, 40);
    fitHeight(zs);
    cv->addWidget(makeLabel(codes, tr("Kody - strefy")));
    cv->addWidget(zs);
    cv->addStretch();
    sub->addTab(codes, tr("Kody - wejscia/strefy"));

    // "Kody - system".
    auto* sys = new QWidget(sub);
    sys->setObjectName(QStringLiteral("TS_MonSys"));
    auto* yg = new QGridLayout(sys);
    const GridTable sys1Table = zp6::systemCodesGrid();
    const GridTable sys2Table = zp6::systemCodesGrid2();
    auto* sys1 = makeGrid(sys, sys1Table);
    auto* sys2 = makeGrid(sys, sys2Table);
    // The loop runs over pointers so that the two tables are not copied into the initializer list.
    for (const GridTable* t : {&sys1Table, &sys2Table}) rows.insert(rows.end(), t->rows.begin(), t->rows.end());
    for (QTableWidget* t : {sys1, sys2}) {
        t->setColumnWidth(0, 200);
        t->setColumnWidth(1, 50);
    }
    sys1->setColumnWidth(2, 30);
    sys1->setColumnWidth(3, 30);
    fitGrid(sys1);
    fitGrid(sys2);
    yg->addWidget(sys1, 0, 0, 3, 1, Qt::AlignTop);
    yg->addWidget(sys2, 0, 1);
    auto* test = new QGroupBox(tr("Transmisje testowe"), sys);
    auto* tl = new QGridLayout(test);
    addTestTransmissionEdits(tl, test);
    auto* tv = new QVBoxLayout;
    tl->addLayout(tv, 3, 0, 1, 2);
    addBoxes(*b, test, tv, {"CheckBox34"});
    yg->addWidget(test, 1, 1);
    auto* acRow = new QHBoxLayout;
    acRow->addWidget(makeLabel(sys, tr("Opóźnienie zgłoszenia awarii zasilania AC:")));
    acRow->addWidget(makeSpin(sys, QStringLiteral("SE_ACdel")));
    acRow->addWidget(makeLabel(sys, tr("min.")));
    yg->addLayout(acRow, 2, 1);
    yg->setColumnStretch(2, 1);
    sub->addTab(sys, tr("Kody - system"));

    // By now the controls of all three inner pages exist and their rows have been collected.
    b->bind(tab, rows);
    // Connected only after the pages are added, because adding the first page to a QTabWidget
    // already emits currentChanged and would start a load in the middle of building. From then on,
    // switching pages shows the codes as the data set holds them at that moment.
    connect(sub, &QTabWidget::currentChanged, tab, [tab] { tab->load(); });
    // Formats change how the codes read.
    connect(b, &Bindings::changed, tab, [tab] { tab->load(); });
    return tab;
}

// Joins the queue settings, the telephone grid and the pager messages, whose rows come from three
// tables and are bound in one call. How the messages are shown depends on the text box, which is a
// display switch with no row of its own in this code.
EditorTab* TFormZP6::buildNotify() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Powiadamianie"), pages_);
    auto* g = new QGridLayout(tab);
    g->addWidget(makeLabel(tab, tr("Ilość kolejek:")), 0, 0);
    g->addWidget(makeSpin(tab, QStringLiteral("SE_kol")), 0, 1);
    g->addWidget(makeLabel(tab, tr("Max. powtarzania telefonowania w jednej kolejce:")), 1, 0);
    g->addWidget(makeSpin(tab, QStringLiteral("SE_powt")), 1, 1);
    g->addWidget(makeLabel(tab, tr("Przydział do strefy")), 2, 0);
    auto* tel = makeGrid(tab, QStringLiteral("SG_tel"), zp6::kNumbers,
                         {QStringLiteral("A"), QStringLiteral("B"), tr("Numer telefonu"), tr("Komunikat")},
                         numbers(zp6::kNumbers));
    tel->setColumnWidth(0, 26);
    tel->setColumnWidth(1, 26);
    tel->setColumnWidth(2, 160);
    tel->setColumnWidth(3, 140);
    fitHeight(tel);
    g->addWidget(tel, 3, 0, 1, 3);
    auto* text = new QCheckBox(tr("Tekst"), tab);
    text->setObjectName(QStringLiteral("CB_tekst"));
    // Set before the toggled signal is connected below, so this first tick does not start a load.
    text->setChecked(true);
    auto* pager = new QPushButton(tr("Pager"), tab);
    pager->setObjectName(QStringLiteral("BB_pager"));
    connect(pager, &QPushButton::clicked, this, &TFormZP6::pagerRequested);
    g->addWidget(text, 4, 0);
    g->addWidget(pager, 4, 1);
    // This table is used only to draw the grid, so it is given an empty callback. The rows that
    // are bound come from a second call further down, which passes the real one.
    auto* messages = makeGrid(tab, zp10::pagerMessagesGrid(zp6::kPagerMessages, {}));
    messages->setColumnWidth(0, 100);
    messages->setColumnWidth(1, 520);
    fitHeight(messages);
    g->addWidget(messages, 5, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(6, 1);

    std::vector<ControlRow> rows = zp10::notifyControls();  // the same queue fields as the ZP10
    const std::vector<ControlRow> telRows = zp6::telephoneGridRows();
    rows.insert(rows.end(), telRows.begin(), telRows.end());
    // The callback asks the box for its state when it is called, not when the table is made, so
    // one set of rows serves both ways of showing the messages.
    const GridTable pagerMessages = zp10::pagerMessagesGrid(zp6::kPagerMessages, [text] { return text->isChecked(); });
    rows.insert(rows.end(), pagerMessages.rows.begin(), pagerMessages.rows.end());
    (&tab->bindings())->bind(tab, rows);
    // Toggling the box changes no data, only how the messages read, so the tab is loaded again
    // without sending a change signal from here.
    connect(text, &QCheckBox::toggled, tab, [tab] { tab->load(); });
    return tab;
}

}  // namespace varnika::ui
