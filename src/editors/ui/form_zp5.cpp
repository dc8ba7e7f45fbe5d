/*
 * Builds the three pages of the ZP5 editor window: options, inputs and outputs, and monitoring.
 * Each page is a plain EditorTab filled by one build function, which creates the controls under
 * fixed object names and then hands the bindings a table of rows that refer to those names. What
 * the tables cannot express, such as combo lists, name columns and validators that depend on the
 * sub-version, is refreshed by beforeLoad and afterLoad hooks. These hooks run long after the
 * build function has returned, so they capture pointers and copies by value.
 */
#include "editors/ui/form_zp5.h"
#include "editors/ui/monitoring_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/panel_kind.h"
#include "editors/vocabularies.h"
#include "editors/zp5_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;

namespace {

// Counts from 1: numbers(3) gives "1", "2", "3", and 0 gives an empty list.
QStringList numbers(int count) {
    QStringList out;
    for (int n = 1; n <= count; ++n) out << QString::number(n);
    return out;
}

// Installs a new layout on the group, so call it once per group and append further controls to the
// returned layout. The names pick their entries from the table of option boxes.
QVBoxLayout* boxes(Bindings& b, QGroupBox* group, std::initializer_list<const char*> names) {
    auto* v = new QVBoxLayout(group);
    v->setSpacing(1);
    QStringList list;
    for (const char* n : names) list << QString::fromLatin1(n);
    b.checkBoxes(group, zp5::optionBoxes(), list, v);
    return v;
}

// A label and a control on one row of a grid layout.
void labelled(QGridLayout* g, int row, QWidget* parent, const QString& label, QWidget* control, const QString& unit = {}) {
    g->addWidget(makeLabel(parent, label), row, 0);
    g->addWidget(control, row, 1);
    // Without a unit, column 2 stays free; the password rows put their reveal button there.
    if (!unit.isEmpty()) g->addWidget(makeLabel(parent, unit), row, 2);
}

// Telephone numbers: the digits allowed at the data set's sub-version.
void followSubVersion(EditorTab* tab, std::initializer_list<QLineEdit*> phones) {
    // The array behind an initializer_list is gone once the caller's statement ends, while the
    // hook runs at every later load, so the pointers are copied into a vector that the lambda
    // owns.
    std::vector<QLineEdit*> edits(phones);
    // Evaluated at each load, because the data set may by then hold another sub-version.
    tab->beforeLoad([tab, edits] {
        const bool escapes = zp5::phoneEscapes(tab->panel().zp5SubVersion);
        // Both patterns take digits and B to F; escapes add #, * and a to d. The closing * of the
        // pattern also lets the field be empty.
        const QRegularExpression allowed(escapes ? QStringLiteral("[0-9B-F#*a-d]*") : QStringLiteral("[0-9B-F]*"));
        for (QLineEdit* e : edits) e->setValidator(new QRegularExpressionValidator(allowed, e));
    });
}

// The step applies to the arrows and the wheel, for example from 8 to 12; it does not stop the
// user from typing a number in between.
QSpinBox* fourSeconds(QWidget* parent, const QString& name) {
    auto* s = makeSpin(parent, name);
    s->setSingleStep(4);
    return s;
}

}  // namespace

// The build functions use context() and pages_, so they can run only after the EditorForm base is
// constructed. The order of the calls is the order of the pages.
TFormZP5::TFormZP5(PanelDataSet& data, EditorHost* host, QWidget* parent)
    : EditorForm(data, host, QStringLiteral("FormZP5"), tr("Dane centrali ZP5"), isZp5, parent) {
    addTab(buildOptions(), tr("Opcje"));
    addTab(buildInputsOutputs(), tr("Wejscia / Wyjscia"));
    addTab(buildMonitoring(), tr("Monitorowanie"));
}

// Creates the option groups first and binds the page last, since the rows of optionControls() know
// the controls only by object name. A renamed control has to be renamed in that table as well.
EditorTab* TFormZP5::buildOptions() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Opcje"), pages_);
    Bindings& b = tab->bindings();
    auto* layout = new QGridLayout(tab);

    auto* keypad = new QGroupBox(tr("Opcje manipulatora"), tab);
    auto* kv = boxes(b, keypad, {"CB_10", "CB_14", "CB_11", "CB_12", "CB_13", "CB_20", "CB_21", "CB_22", "CB_30", "CB_31",
                                 "CB_32", "CB_33", "CB_34", "CB_70", "CB_71", "CB_72", "CB_71p", "CB_72n"});
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools, under the context
    // "QObject"; the translation itself has to happen at run time, in objectTexts().
    kv->addWidget(new RadioGroup(QStringLiteral("RG2_34"), tr("Podswietlenie"),
                                 vocab::objectTexts({QT_TRANSLATE_NOOP("QObject", "brak"), QT_TRANSLATE_NOOP("QObject", "stale"), QT_TRANSLATE_NOOP("QObject", "auto (klaw.)"), QT_TRANSLATE_NOOP("QObject", "auto (kl.+we.)")}), keypad, 2));
    auto* kg = new QGridLayout;
    labelled(kg, 0, keypad, tr("Czas na wyjscie:"), makeSpin(keypad, QStringLiteral("SE_czasNaWy")), tr("sek."));
    labelled(kg, 1, keypad, tr("Czas alarmu w manip.:"), makeSpin(keypad, QStringLiteral("SE_czasAlMan")), tr("sek."));
    kv->addLayout(kg);
    kv->addStretch();
    layout->addWidget(keypad, 0, 0, 2, 1);

    auto* dialer = new QGroupBox(tr("Opcje dialera"), tab);
    auto* dv = boxes(b, dialer, {"CB_40", "CB_50", "CB_41", "CB_42", "CB_51"});
    dv->addWidget(new RadioGroup(QStringLiteral("RG_TP"), tr("Wybieranie"), {tr("Impulsowe"), tr("Tonowe")}, dialer, 2));
    dv->addWidget(new RadioGroup(QStringLiteral("RG_PRatio"), tr("Wybieranie impulsowe"),
                                 {QStringLiteral("1/2"), QStringLiteral("1/1,5")}, dialer, 2));
    auto* dg = new QGridLayout;
    labelled(dg, 0, dialer, tr("Ilosc dzwonkow:"), makeSpin(dialer, QStringLiteral("SE_dz")));
    labelled(dg, 1, dialer, tr("Opoznienie awarii tel.:"), makeSpin(dialer, QStringLiteral("SE_tdel")), tr("min."));
    dv->addLayout(dg);
    dv->addStretch();
    layout->addWidget(dialer, 0, 1);

    auto* service = new QGroupBox(tr("Opcje serwisowe"), tab);
    auto* sv = boxes(b, service, {"CB_60", "CB_53"});
    auto* sg = new QGridLayout;
    // One guard serves the three password edits of this page, so the single apply() in the
    // afterLoad hook below covers them together.
    auto* guard = new PasswordGuard(tab);
    auto* hasSerw = makeEdit(service, QStringLiteral("E_hasSerw"), 6);
    labelled(sg, 0, service, tr("Korekta zegara"), makeSpin(service, QStringLiteral("SpinEdit_kor")), tr("sek./24h"));
    labelled(sg, 1, service, tr("Haslo serwisowe"), hasSerw);
    // Passing false leaves the service password editable without the password right, unlike the
    // two communication passwords below, which pass true.
    sg->addWidget(guard->add(hasSerw, QStringLiteral("SB_hasSerw"), false), 1, 2);
    sv->addLayout(sg);
    layout->addWidget(service, 1, 1);

    auto* dwnl = new QGroupBox(tr("Downloading"), tab);
    dwnl->setObjectName(QStringLiteral("GB_dwnl"));
    auto* wg = new QGridLayout(dwnl);
    auto* telCentral = makeEdit(dwnl, QStringLiteral("E_telCentrali"), 16);
    auto* telKomp = makeEdit(dwnl, QStringLiteral("E_telKomputera"), 16);
    auto* hasCent = makeEdit(dwnl, QStringLiteral("E_hasCent"), 16);
    auto* hasKomp = makeEdit(dwnl, QStringLiteral("E_hasKomp"), 16);
    labelled(wg, 0, dwnl, tr("Nr telefonu do centrali:"), telCentral);
    labelled(wg, 1, dwnl, tr("Nr telefonu do komputera:"), telKomp);
    labelled(wg, 2, dwnl, tr("Haslo komunikacji centrali:"), hasCent);
    wg->addWidget(guard->add(hasCent, QStringLiteral("SB_hasCent"), true), 2, 2);
    labelled(wg, 3, dwnl, tr("Haslo komunikacji komp.:"), hasKomp);
    wg->addWidget(guard->add(hasKomp, QStringLiteral("SB_hasKomp"), true), 3, 2);
    // This number is a member of the data set and has no bound row, so it is copied by hand in
    // both directions. textEdited fires for typing but not for setText(), so filling the edit in
    // the hook below does not report a change.
    connect(telCentral, &QLineEdit::textEdited, tab, [tab](const QString& text) {
        tab->panel().telephoneNumber = text.left(16);
        emit tab->changed();
    });
    tab->beforeLoad([tab, telCentral] { telCentral->setText(tab->panel().telephoneNumber); });
    tab->afterLoad([guard] { guard->apply(); });
    // Only the computer's number is restricted to the panel's digits; the number of the panel
    // itself takes free text of up to 16 characters.
    followSubVersion(tab, {telKomp});
    layout->addWidget(dwnl, 0, 2);

    auto* namesBox = new QGroupBox(tr("Nazwy"), tab);
    auto* nl = new QHBoxLayout(namesBox);
    auto* inputs = makeGrid(namesBox, QStringLiteral("SG_nazwyWe"), zp5::kInputs, {tr("Wejście"), tr("Nazwa")});
    // The row "M" comes before users 1 to kUsers, hence kUsers + 1 rows, and user n sits in row n.
    // The inputs have no such extra row, so input n sits in row n - 1.
    QStringList userRows{QStringLiteral("M")};
    userRows << numbers(zp5::kUsers);
    auto* users = makeGrid(namesBox, QStringLiteral("SG_nazwyUz"), zp5::kUsers + 1, {tr("Użytk."), tr("Nazwa")});
    for (int r = 0; r < zp5::kInputs; ++r) setFixedCell(inputs, r, 0, QString::number(r + 1));
    for (int r = 0; r <= zp5::kUsers; ++r) setFixedCell(users, r, 0, userRows[r]);
    for (QTableWidget* t : {inputs, users}) {
        t->setColumnWidth(0, 50);
        t->setColumnWidth(1, 150);
        fitHeight(t);
        nl->addWidget(t, 0, Qt::AlignTop);
    }
    layout->addWidget(namesBox, 1, 2);
    // Column 3 and row 2 hold no widget; they take up the spare space, so the groups stay together
    // at the top left when the window grows.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(2, 1);

    b.bind(tab, zp5::optionControls());
    return tab;
}

// Column 4 of the input grid and the lists of output functions depend on the panel memory or its
// sub-version, so hooks refill them at each load; the row numbers never change and are written
// once here.
EditorTab* TFormZP5::buildInputsOutputs() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_WeWy"), pages_);
    Bindings& b = tab->bindings();
    auto* v = new QVBoxLayout(tab);

    v->addWidget(makeLabel(tab, tr("WEJSCIA")));
    const QStringList columns = zp5::inputGridHeadings();
    auto* we = makeGrid(tab, QStringLiteral("SG_We5"), zp5::kInputs, columns);
    const QStringList hints = zp5::inputOptionHints();
    // The ten hints belong to columns 6 to 15, so hint 0 goes to column 6 and hint 9 to column 15.
    // Adding a column before them means moving this offset and the width loop below.
    for (int i = 0; i < 10; ++i) we->horizontalHeaderItem(6 + i)->setToolTip(hints[i]);
    for (int n = 1; n <= zp5::kInputs; ++n) setFixedCell(we, n - 1, 0, QString::number(n));
    we->setColumnWidth(0, 60);
    we->setColumnWidth(1, 110);
    we->setColumnWidth(2, 170);
    we->setColumnWidth(4, 150);
    for (int c = 6; c <= 15; ++c) we->setColumnWidth(c, 34);
    fitGrid(we);
    v->addWidget(we);
    tab->beforeLoad([tab, we] {
        // Names lie 16 bytes apart from OpisWe0 on: the third input, n = 2, reads bytes 32 to 47.
        // The cell is read-only here and merely mirrors the name.
        for (int n = 0; n < zp5::kInputs; ++n)
            setFixedCell(we, n, 4, enc::plainNameText(FieldSlot::field(OpisWe0, 16 * n, 16).bytes(std::as_const(tab->panel()))));
    });

    v->addWidget(makeLabel(tab, tr("WYJSCIA")));
    auto* outs = new QHBoxLayout;
    auto* out1 = new QGroupBox(tr("Wyjscie alarmowe OUT1 "), tab);
    auto* o1 = boxes(b, out1, {"CB_61", "CB_62", "CB_63", "CB_tylkoZWe"});
    auto* o1g = new QGridLayout;
    labelled(o1g, 0, out1, tr("Czas alarmowania:"), fourSeconds(out1, QStringLiteral("SE_czasAlSygn")), tr("sek."));
    labelled(o1g, 1, out1, tr("Opoznienie sygn.:"), fourSeconds(out1, QStringLiteral("SE_czasOpSygn")), tr("sek."));
    o1->addLayout(o1g);
    outs->addWidget(out1);
    std::vector<ControlRow> rows = zp5::outputControls();
    QComboBox* types[2];
    for (int k = 0; k < 2; ++k) {
        // k counts from 0 but the outputs are OUT2 and OUT3, so k = 1 yields names such as
        // CBx_typOut3 and SE_czasOut3.
        const int n = k + 2;
        auto* box = new QGroupBox(k == 0 ? tr("Wyjscie programowalne OUT2 ") : tr("OUT3 "), tab);
        auto* g = new QGridLayout(box);
        types[k] = new QComboBox(box);
        types[k]->setObjectName(QStringLiteral("CBx_typOut%1").arg(n));
        types[k]->setMinimumWidth(230);
        labelled(g, 0, box, tr("Typ wyjscia:"), types[k]);
        labelled(g, 1, box, tr("Czas dzialania:"), fourSeconds(box, QStringLiteral("SE_czasOut%1").arg(n)), tr("sek."));
        labelled(g, 2, box, tr("Opoznienie sygn.:"), fourSeconds(box, QStringLiteral("SE_opznOut%1").arg(n)), tr("sek."));
        auto* pol = new QVBoxLayout;
        g->addLayout(pol, 3, 0, 1, 3);
        b.checkBoxes(box, zp5::optionBoxes(), {k == 0 ? QStringLiteral("CB_73") : QStringLiteral("CB_74")}, pol);
        outs->addWidget(box);
    }
    // The lambda copies the array of pointers, so the hook does not depend on the local variable.
    // The list is rebuilt before the bindings load, because the entry for the stored function must
    // exist before it can be selected.
    tab->beforeLoad([tab, types] {
        const int sub = tab->panel().zp5SubVersion;
        for (QComboBox* c : types) {
            c->clear();
            // The last function is included, and each item carries its function number as data, so
            // the number does not have to be read back from the translated text.
            for (int f = 0; f <= zp5::lastOutputFunction(sub); ++f) c->addItem(vocab::zp5OutputFunction(f, sub, true), f);
        }
    });
    outs->addStretch();
    v->addLayout(outs);
    v->addStretch();

    rows.insert(rows.end(), zp5::inputGridRows().begin(), zp5::inputGridRows().end());
    b.bind(tab, rows);
    return tab;
}

// Binds the controls of the station and the three code grids in one go. Every change made through
// the bindings then reloads the whole page, so the hooks below run after edits as well and must
// cope with being repeated.
EditorTab* TFormZP5::buildMonitoring() {
    auto* tab = new EditorTab(context(), QStringLiteral("TS_Monitorowanie"), pages_);
    Bindings& b = tab->bindings();
    auto* layout = new QGridLayout(tab);
    std::vector<ControlRow> rows = zp5::monitoringControls();

    auto* station = new QGroupBox(tr("Stacja monitorujaca"), tab);
    auto* sv = boxes(b, station, {"CB_40m"});
    auto* sg = new QGridLayout;
    sv->addLayout(sg);
    labelled(sg, 0, station, tr("Identyfikator centrali: "), makeEdit(station, QStringLiteral("E_idCentr"), 4));
    QComboBox* formats[2];
    std::vector<QLineEdit*> phones;
    for (int s = 0; s < 2; ++s) {
        auto* tel = makeEdit(station, QStringLiteral("E_nrStacji%1").arg(s + 1), 16);
        formats[s] = new QComboBox(station);
        formats[s]->setObjectName(QStringLiteral("CBx_formatS%1").arg(s + 1));
        // Row 0 holds the identifier, and each station takes two rows: station 1 has rows 1 and 2,
        // station 2 has rows 3 and 4.
        labelled(sg, 1 + 2 * s, station, tr("Numer telefonu:") + QStringLiteral(" %1:").arg(s + 1), tel);
        labelled(sg, 2 + 2 * s, station, tr("Format transmisji:"), formats[s]);
        phones.push_back(tel);
    }
    followSubVersion(tab, {phones[0], phones[1]});
    // The names of the formats depend on the panel kind, so both lists are refilled before the
    // bindings select the stored format. The format number travels as item data.
    tab->beforeLoad([tab, formats] {
        for (QComboBox* c : formats) {
            c->clear();
            for (int f : vocab::reportingFormatList(false)) c->addItem(vocab::reportingFormat(f, tab->panel().kind()), f);
        }
    });
    layout->addWidget(station, 0, 0);

    auto* opts = new QGroupBox(tr("Opcje"), tab);
    auto* ov = boxes(b, opts, {"CB_52", "CB_64"});
    auto* og = new QGridLayout;
    ov->addLayout(og);
    labelled(og, 0, opts, tr("Okres zawieszania monitorowania: "), makeSpin(opts, QStringLiteral("SE_okresZaw")), tr("min."));
    labelled(og, 1, opts, tr("Opoznienie zgloszenia awarii zasilania AC:"), makeSpin(opts, QStringLiteral("SE_maxBrakAC")),
             tr("min."));
    auto* test = new QGroupBox(tr("Transmisje testowe"), opts);
    auto* tg = new QGridLayout(test);
    // In a Qt input mask 9 stands for a required digit, while d and n are mask characters too.
    // They are escaped to appear as plain letters, which gives "dni", "godz." and "min." between
    // the three pairs of digits.
    const QString mask = QStringLiteral("99 \\d\\ni 99 go\\dz. 99 mi\\n.");
    labelled(tg, 0, test, tr("o godzinie: "), makeEdit(test, QStringLiteral("E_czasTmo"), 5));
    // The length 0 is no real limit here, as the mask fixes the length of the text.
    labelled(tg, 1, test, tr("co:"), makeEdit(test, QStringLiteral("ME_OMtest"), 0, mask));
    labelled(tg, 2, test, tr("gdy czuwa:"), makeEdit(test, QStringLiteral("ME_OMtestCZ"), 0, mask));
    ov->addWidget(test);
    auto* import = new QPushButton(tr("Wczytaj dane monitorowania"), opts);
    import->setObjectName(QStringLiteral("BB_wczytajMon"));
    connect(import, &QPushButton::clicked, tab, [tab] { askMonitoringImport(tab, QStringLiteral("ZP5|*.c5?;*.prd")); });
    ov->addWidget(import);
    ov->addStretch();
    layout->addWidget(opts, 1, 0);

    // The tables are kept in local variables because each is used twice: its rows join the common
    // list for bind(), and the grid is made from the same table, so the two cannot drift apart.
    const GridTable weTable = zp5::inputCodesGrid();
    const GridTable armTable = zp5::armingCodesGrid();
    const GridTable sysTable = zp5::systemCodesGrid();
    for (const GridTable* t : {&weTable, &armTable, &sysTable}) rows.insert(rows.end(), t->rows.begin(), t->rows.end());
    auto* we = makeGrid(tab, weTable);
    for (int c = 1; c < we->columnCount(); ++c) we->setColumnWidth(c, 70);
    we->setColumnWidth(0, 60);
    fitGrid(we);
    auto* arm = makeGrid(tab, armTable);
    arm->setColumnWidth(0, 140);
    arm->setColumnWidth(1, 50);
    arm->setColumnWidth(2, 50);
    fitGrid(arm);
    auto* sys = makeGrid(tab, sysTable);
    sys->setColumnWidth(0, 200);
    sys->setColumnWidth(1, 50);
    sys->setColumnWidth(2, 50);
    fitGrid(sys);

    auto* codes = new QVBoxLayout;
    codes->addWidget(makeLabel(tab, tr("Kody zdarzeń wejść")));
    codes->addWidget(we);
    auto* pair = new QHBoxLayout;
    auto* armBox = new QVBoxLayout;
    armBox->addWidget(makeLabel(tab, tr("Kody czuwań/alarmów")));
    armBox->addWidget(arm);
    armBox->addStretch();
    auto* sysBox = new QVBoxLayout;
    sysBox->addWidget(makeLabel(tab, tr("Kody zdarzeń systemowych")));
    sysBox->addWidget(sys);
    sysBox->addStretch();
    pair->addLayout(armBox);
    pair->addLayout(sysBox);
    codes->addLayout(pair);
    codes->addStretch();
    // The code grids span rows 0 to 2 beside the two groups in column 0. Row 2 has the stretch, so
    // extra height goes below the groups and does not pull them apart.
    layout->addLayout(codes, 0, 1, 3, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);

    b.bind(tab, rows);
    // Formats change how the codes read.
    connect(&b, &Bindings::changed, tab, [tab] { tab->load(); });
    return tab;
}

}  // namespace varnika::ui
