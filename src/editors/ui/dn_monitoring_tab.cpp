#include "editors/ui/dn_monitoring_tab.h"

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
#include "editors/encodings.h"
#include "editors/monitoring_import.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "base/user_prompts.h"

namespace varnika::ui {

using namespace fields;
using Span = std::span<const std::uint8_t>;
using MSpan = std::span<std::uint8_t>;

namespace {
constexpr int kRadioByte = 820;
constexpr int kRadioPeriod = 826;  // hours, minutes (BCD)
constexpr int kTelimPrefix = 824;
constexpr int kTelimSlots = 768;
constexpr int kBlockCodes = 784;
constexpr int kUnblockCodes = 800;
constexpr int kTestPeriod = 817;       // days, hours, minutes (BCD)
constexpr int kTestPeriodArmed = 821;  // days, hours, minutes (BCD)

// A masked period: each group of digits of the text is one BCD byte.
void periodFromText(const QString& text, MSpan b) {
    QStringList groups;
    QString current;
    for (QChar c : text) {
        if (c.isDigit()) current += c;
        else if (!current.isEmpty()) {
            groups << current;
            current.clear();
        }
    }
    if (!current.isEmpty()) groups << current;
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = enc::bcdFromNumber(static_cast<int>(i) < groups.size() ? groups[static_cast<int>(i)].toInt() : 0);
}

QLineEdit* periodEdit(QWidget* parent, const QString& name, const QString& mask) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setInputMask(mask);
    return e;
}

// The stored digits for a masked edit (the mask places them).
QString maskedPeriod(Span b) {
    QString out;
    for (std::uint8_t v : b) out += enc::bcdText(v);
    return out;
}

}  // namespace

DnMonitoringTab::DnMonitoringTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Monitoring"), parent) {
    auto* v = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PC_Mon"));
    pages_->addTab(buildStations(), tr("Stacje i opcje"));
    pages_->addTab(buildInputCodes(), tr("Kody  - wejścia"));
    pages_->addTab(buildZoneCodes(), tr("Kody - strefy"));
    pages_->addTab(buildSystemCodes(), tr("Kody - system"));
    pages_->addTab(buildTelim(), tr("Telim"));
    v->addWidget(pages_);
    connect(pages_, &QTabWidget::currentChanged, this, [this] { load(); });
    // Formats and radio monitoring change how identifiers and codes read.
    connect(bindings_, &Bindings::changed, this, [this] { load(); });
}

bool DnMonitoringTab::showAllIdDigits(int station) const {
    const Dl_Dt& f = station == 0 ? format_s1 : format_s2;
    const int k = ctx_.data.kind();
    const auto fmt = FieldSlot::field(f).bytes(ctx_.data);
    const auto opt5 = zp10::optionByte(5).bytes(ctx_.data);
    const bool radio = k >= 6 && !opt5.empty() && (opt5[0] & 1);
    return (!fmt.empty() && vocab::isTelimFormat(fmt[0], k)) || radio;
}

bool DnMonitoringTab::contactIdDisplay() const {
    const int k = ctx_.data.kind();
    for (const Dl_Dt* f : {&format_s1, &format_s2}) {
        const auto b = FieldSlot::field(*f).bytes(ctx_.data);
        if (!b.empty() && (vocab::isContactIdFormat(b[0]) || vocab::isTelimFormat(b[0], k))) return true;
    }
    return false;
}

void DnMonitoringTab::fillFormatList(QComboBox* combo) {
    const int k = kind();
    combo->clear();
    for (int value : vocab::reportingFormatList(k >= 6 && k <= 15)) combo->addItem(vocab::reportingFormat(value, k), value);
}

void DnMonitoringTab::codeCell(QTableWidget* grid, int row, int column, FieldSlot slot, KindRange kinds) {
    bindings_->cell(
        grid, row, column, slot,
        [this](Span b) {
            return enc::eventCodeText(b, true, contactIdDisplay() ? enc::CodeDisplay::ContactId : enc::CodeDisplay::Pulse);
        },
        [](const QString& t, MSpan b) { enc::eventCodeFromText(t, b, true); }, kinds);
}

QWidget* DnMonitoringTab::buildStations() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_MonStacje"));
    auto* g = new QGridLayout(w);
    for (int s = 0; s < 2; ++s) {
        auto* box = new QGroupBox(tr("Stacja %1").arg(s + 1), w);
        auto* bl = new QGridLayout(box);
        auto* tel = new QLineEdit(box);
        tel->setObjectName(QStringLiteral("E_nrTelS%1").arg(s + 1));
        tel->setMaxLength(16);
        bindings_->edit(
            tel, FieldSlot::field(s == 0 ? nr_tel_s1 : nr_tel_s2, 0, 8),
            [this](Span b) { return enc::phoneText(b, true, enc::phoneEscapes(kind())); },
            [this](const QString& t, MSpan b) { enc::phoneFromText(t, b, true, enc::phoneEscapes(kind())); });
        format_[s] = new QComboBox(box);
        format_[s]->setObjectName(QStringLiteral("CBx_formatS%1").arg(s + 1));
        QComboBox* combo = format_[s];
        bindings_->combo(
            combo, FieldSlot::field(s == 0 ? format_s1 : format_s2), [combo](Span b) { return combo->findData(int(b[0])); },
            [combo](int index, MSpan b) { b[0] = static_cast<std::uint8_t>(combo->itemData(index).toInt()); });
        bl->addWidget(makeLabel(box, tr("Numer telefonu:")), 0, 0);
        bl->addWidget(tel, 0, 1);
        bl->addWidget(makeLabel(box, tr("Format transmisji:")), 1, 0);
        bl->addWidget(combo, 1, 1);
        g->addWidget(box, s, 0);
    }
    auto* stations = new RadioGroup(QStringLiteral("RGStacje"), tr("Stacje"),
                                    {tr("Stacja 1 albo Stacja 2"), tr("Tylko Stacja 1"), tr("Tylko Stacja 2"),
                                     tr("Stacja1 i Stacja2")},
                                    w, 2);
    bindings_->radio(
        stations, FieldSlot::field(opcje_mon), [](Span b) { return b[0] & 3; },
        [](int item, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & ~3) | (item & 3)); });
    g->addWidget(stations, 2, 0);

    auto* opts = new QGroupBox(tr("Opcje"), w);
    auto* ov = new QVBoxLayout(opts);
    const char* captions[] = {"Sortowanie w/g ident. do Stacji 1", "Sortowanie w/g ident. do Stacji 2",
                              "Dodaj nr użytk. do kodu strefy",    "Dodaj nr wejścia do kodu wejść",
                              "Pomiń zdarz. nie akcept. przez S1", "Pomiń zdarz. nie akcept. przez S2"};
    for (int bit = 2; bit <= 7; ++bit) {
        auto* cb = new QCheckBox(tr(captions[bit - 2]), opts);
        cb->setObjectName(QStringLiteral("CB_Mb%1").arg(bit));
        ov->addWidget(cb);
        bindings_->check(cb, FieldSlot::field(opcje_mon), bit);
    }
    for (const auto& o : zp10::optionBoxes()) {
        if (qstrcmp(o.name, "CheckBox20") != 0) continue;
        auto* cb = new QCheckBox(tr(o.caption), opts);
        cb->setObjectName(QStringLiteral("CheckBox20"));
        ov->addWidget(cb);
        bindings_->check(cb, zp10::optionByte(o.byte), o.bit, o.kinds);
    }
    g->addWidget(opts, 3, 0);

    auto* ids = makeGrid(w, QStringLiteral("SG_ID"), 6, {tr("Strefa"), tr("Stacja 1"), tr("Stacja 2")});
    const QStringList rows = {tr("Linie"), tr("Strefa A"), tr("Strefa B"), tr("Strefa C"), tr("Strefa D"), tr("System")};
    for (int r = 0; r < 6; ++r) {
        setFixedCell(ids, r, 0, rows[r]);
        for (int s = 0; s < 2; ++s)
            bindings_->cell(
                ids, r, 1 + s, FieldSlot::field(s == 0 ? id_s1_lin : id_s2_lin, 2 * r, 2),
                [this, s](Span b) {
                    QString text = enc::swappedText(b);
                    if (!showAllIdDigits(s)) text.remove(QLatin1Char('0'));
                    return text;
                },
                [](const QString& t, MSpan b) { enc::swappedFromText(t, b); });
    }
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
        auto* e = new QLineEdit(telim);
        e->setObjectName(QStringLiteral("E_prefS%1").arg(s + 1));
        e->setMaxLength(2);
        bindings_->edit(e, FieldSlot::image(kTelimPrefix + s), enc::swappedText, enc::swappedFromText, {6, 15});
        tl->addWidget(makeLabel(telim, tr("Stacja %1").arg(s + 1)), s, 0);
        tl->addWidget(e, s, 1);
    }
    g->addWidget(telim, 3, 1);

    auto* radio = new QGroupBox(tr("Monitorowanie radiowe"), w);
    radio->setObjectName(QStringLiteral("GB_radio"));
    auto* rl = new QGridLayout(radio);
    for (const auto& o : zp10::optionBoxes()) {
        if (qstrcmp(o.name, "CB_vis") != 0) continue;
        auto* cb = new QCheckBox(tr(o.caption), radio);
        cb->setObjectName(QStringLiteral("CB_vis"));
        rl->addWidget(cb, 0, 0, 1, 2);
        bindings_->check(cb, zp10::optionByte(o.byte), o.bit, o.kinds);
    }
    auto* address = new QSpinBox(radio);
    address->setObjectName(QStringLiteral("SpinEdit1"));
    address->setRange(0, 7);
    bindings_->spin(
        address, FieldSlot::image(kRadioByte), [](Span b) { return b[0] & 7; },
        [](int v, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & ~7) | (v & 7)); }, {6, 15});
    auto* period = periodEdit(radio, QStringLiteral("MaskEdit2"), QStringLiteral("99 go\\dz. 99 mi\\n."));
    bindings_->edit(
        period, FieldSlot::image(kRadioPeriod, 2), [](Span b) { return maskedPeriod(b); }, periodFromText,
        {6, 15});
    rl->addWidget(makeLabel(radio, tr("Adres:")), 1, 0);
    rl->addWidget(address, 1, 1);
    rl->addWidget(makeLabel(radio, tr("Okres testu:")), 2, 0);
    rl->addWidget(period, 2, 1);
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
    QStringList columns{QString(), QStringLiteral("S1"), QStringLiteral("S2")};
    for (int n = 1; n <= 16; ++n) columns << QString::number(n);
    auto* grid = makeGrid(this, QStringLiteral("SG_KodyWE"), 9, columns);
    const std::pair<const char*, Dl_Dt*> rows[] = {
        {"Alarm", &_alarm_lin},          {"Sabotaż", &_tamp_lin},           {"Awaria", &_trbl_lin},
        {"Naruszenie", &_viol_lin},      {"Koniec alarmu", &_rest_lin},     {"Koniec sabotażu", &_tmplin_res},
        {"Koniec awarii", &_trblin_res}, {"Zablokowanie linii", nullptr},   {"Odblokowanie linii", nullptr}};
    for (int r = 0; r < 9; ++r) {
        setFixedCell(grid, r, 0, tr(rows[r].first));
        if (r < 7) {
            bindings_->bitCell(grid, r, 1, FieldSlot::field(zd_we_s1), 0, r);
            bindings_->bitCell(grid, r, 2, FieldSlot::field(zd_we_s2), 0, r);
        }
        for (int i = 0; i < 16; ++i) {
            if (rows[r].second) codeCell(grid, r, 3 + i, FieldSlot::field(*rows[r].second, i));
            else codeCell(grid, r, 3 + i, FieldSlot::image((r == 7 ? kBlockCodes : kUnblockCodes) + i), {6, 15});
        }
    }
    grid->setColumnWidth(0, 130);
    for (int c = 1; c < columns.size(); ++c) grid->setColumnWidth(c, 34);
    return grid;
}

QWidget* DnMonitoringTab::buildZoneCodes() {
    QStringList columns{QString()};
    for (QChar z : {u'A', u'B', u'C', u'D'})
        columns << QStringLiteral("  ") + z << QStringLiteral("S1") << QStringLiteral("S2");
    auto* grid = makeGrid(this, QStringLiteral("SG_KodySTR"), 18, columns);
    Dl_Dt* codes[] = {&_zd_str0, &_zd_str1, &_zd_str2, &_zd_str3};
    Dl_Dt* s1[] = {&zd_str0_s1, &zd_str1_s1, &zd_str2_s1, &zd_str3_s1};
    Dl_Dt* s2[] = {&zd_str0_s2, &zd_str1_s2, &zd_str2_s2, &zd_str3_s2};
    for (int r = 0; r < 16; ++r) {
        setFixedCell(grid, r, 0, QString::number(r + 1));
        for (int z = 0; z < 4; ++z) {
            codeCell(grid, r, 1 + 3 * z, FieldSlot::field(*codes[z], r));
            bindings_->bitCell(grid, r, 2 + 3 * z, FieldSlot::field(*s1[z], 0, 2), r / 8, r % 8);
            bindings_->bitCell(grid, r, 3 + 3 * z, FieldSlot::field(*s2[z], 0, 2), r / 8, r % 8);
        }
    }
    for (int k = 0; k < 2; ++k) {
        setFixedCell(grid, 16 + k, 0, QString::number(17 + k));
        for (int z = 0; z < 4; ++z) codeCell(grid, 16 + k, 1 + 3 * z, FieldSlot::field(k == 0 ? _wewy_us : _tm_kktr, z));
    }
    grid->setColumnWidth(0, 40);
    for (int c = 1; c < columns.size(); ++c) grid->setColumnWidth(c, 40);
    return grid;
}

QWidget* DnMonitoringTab::buildSystemCodes() {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("TS_MonSys"));
    auto* g = new QGridLayout(w);
    const QList<Dl_Dt*> events = vocab::zp10SystemEventFields();
    auto* sys1 = makeGrid(w, QStringLiteral("SG_Sys1"), 16, {tr("Zdarzenie"), tr("Kod"), QStringLiteral("S1"), QStringLiteral("S2")});
    for (int r = 0; r < 16; ++r) {
        setFixedCell(sys1, r, 0, vocab::systemEventLabel(events[r]));
        codeCell(sys1, r, 1, FieldSlot::field(*events[r]));
        bindings_->bitCell(sys1, r, 2, FieldSlot::field(r < 8 ? zd_sys1_s1 : zd_sys2_s1), 0, r % 8);
        bindings_->bitCell(sys1, r, 3, FieldSlot::field(r < 8 ? zd_sys1_s2 : zd_sys2_s2), 0, r % 8);
    }
    auto* sys2 = makeGrid(w, QStringLiteral("SG_sys2"), 10, {tr("Zdarzenie"), tr("Kod")});
    for (int r = 0; r < 10; ++r) {
        setFixedCell(sys2, r, 0, vocab::systemEventLabel(events[16 + r]));
        codeCell(sys2, r, 1, FieldSlot::field(*events[16 + r]));
    }
    for (QTableWidget* t : {sys1, sys2}) t->setColumnWidth(0, 200);
    g->addWidget(sys1, 0, 0, 3, 1);
    g->addWidget(sys2, 0, 1);

    auto* test = new QGroupBox(tr("Transmisja testowa"), w);
    auto* tl = new QGridLayout(test);
    auto* at = new QLineEdit(test);
    at->setObjectName(QStringLiteral("E_czasTlm"));
    at->setMaxLength(5);
    bindings_->edit(at, FieldSlot::field(czas_tlm, 0, 2), enc::timeText, enc::timeFromText);
    const QString mask = QStringLiteral("99 \\d\\ni 99 go\\dz. 99 mi\\n.");
    auto* every = periodEdit(test, QStringLiteral("ME_OMtest"), mask);
    bindings_->edit(
        every, FieldSlot::image(kTestPeriod, 3), [](Span b) { return maskedPeriod(b); }, periodFromText, {6, 15});
    auto* armed = periodEdit(test, QStringLiteral("ME_OMtestCZ"), mask);
    bindings_->edit(
        armed,
        FieldSlot::computed([](const PanelDataSet& d) { return d.kind() >= 6 && d.firmwareRevision >= 66 ? kTestPeriodArmed : -1; }, 3),
        [](Span b) { return maskedPeriod(b); }, periodFromText, {6, 15});
    tl->addWidget(makeLabel(test, tr("o godzinie:")), 0, 0);
    tl->addWidget(at, 0, 1);
    tl->addWidget(makeLabel(test, tr("co:")), 1, 0);
    tl->addWidget(every, 1, 1);
    tl->addWidget(makeLabel(test, tr("gdy czuwa:")), 2, 0);
    tl->addWidget(armed, 2, 1);
    g->addWidget(test, 1, 1);

    auto* acRow = new QHBoxLayout;
    auto* ac = new QSpinBox(w);
    ac->setObjectName(QStringLiteral("SE_ACdel"));
    ac->setRange(0, 99);
    bindings_->spin(
        ac, FieldSlot::field(ac_trdel), [](Span b) { return enc::numberFromBcd(b[0]); },
        [](int v, MSpan b) { b[0] = enc::bcdFromNumber(v); });
    acRow->addWidget(makeLabel(w, tr("Opóźnienie zgłoszenia awarii zasilania AC:")));
    acRow->addWidget(ac);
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
    for (int slot = 0; slot < 16; ++slot) {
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
        bindings_->combo(
            combo, FieldSlot::image(kTelimSlots + slot),
            [code](Span b) {
                const std::uint8_t c = static_cast<std::uint8_t>((b[0] << 4) | (b[0] >> 4));
                code->setText(enc::bcdText(c));
                return vocab::telimMessageIndex(c);
            },
            [code](int index, MSpan b) {
                const int c = vocab::telimMessageCode(index);
                b[0] = static_cast<std::uint8_t>((c << 4 | c >> 4) & 0xFF);
                code->setText(enc::bcdText(static_cast<std::uint8_t>(c)));
            },
            {6, 15});
        const int col = (slot / 8) * 3;
        g->addWidget(makeLabel(w, digit), slot % 8, col);
        g->addWidget(combo, slot % 8, col + 1);
        g->addWidget(code, slot % 8, col + 2);
    }
    g->setColumnStretch(6, 1);
    g->setRowStretch(8, 1);
    return w;
}

void DnMonitoringTab::askImport() {
    UserPrompts* prompts = ctx_.host ? ctx_.host->prompts() : nullptr;
    if (prompts && !prompts->question(tr("Wczytanie danych z innego systemu alarmowego spowoduje ") + QLatin1Char('\n') +
                                      tr("skasowanie aktualnych danych monitoringu.") + QLatin1Char('\n') +
                                      tr("Kontynuować?")))
        return;
    const QString filter = tr("Dane") + QStringLiteral(" ZP10|*.c0?;*.prd");
    QString qtFilter = filter;
    qtFilter.replace(QLatin1Char('|'), QStringLiteral(" (")).replace(QLatin1Char(';'), QLatin1Char(' '));
    qtFilter += QLatin1Char(')');
    const QString path = QFileDialog::getOpenFileName(this, tr("Wczytaj dane monitorowania z innego systemu:"),
                                                      data().dataFolder, qtFilter);
    if (!path.isEmpty()) importFrom(path);
}

bool DnMonitoringTab::importFrom(const QString& path) {
    UserPrompts* prompts = ctx_.host ? ctx_.host->prompts() : nullptr;
    QByteArray record;
    DataFileContext fallback;
    const DataFileContext& fileCtx = ctx_.host ? ctx_.host->dataFileContext() : fallback;
    const QByteArray key = ctx_.host ? ctx_.host->recordKey() : fallback.keys.initial;
    if (!readDataFile(path, record, key, fileCtx, false)) {
        if (prompts) prompts->error(tr("Nie odczytano danych."));
        return false;
    }
    if (importMonitoringSettings(data(), record) == MonitoringImport::OtherFamily) {
        if (prompts)
            prompts->error(tr("Wersja danych różni się od aktualnej wersji centrali.") + QLatin1Char('\n') +
                           tr("Nie odczytano danych."));
        return false;
    }
    load();
    emit changed();
    if (prompts) prompts->information(tr("Wczytano dane monitorowania."));
    return true;
}

void DnMonitoringTab::load() {
    for (QComboBox* c : format_) fillFormatList(c);
    pages_->setTabVisible(4, kind() >= 6 && kind() <= 15);
    if (auto* radio = findChild<QWidget*>(QStringLiteral("GB_radio"))) radio->setVisible(kind() > 5);
    DnTab::load();
}

}  // namespace varnika::ui
