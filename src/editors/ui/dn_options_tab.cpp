#include "editors/ui/dn_options_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/editor_host.h"
#include "editors/encodings.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"
#include "base/ui/control_look.h"
#include "base/text_format.h"

namespace varnika::ui {

using namespace fields;
using Span = std::span<const std::uint8_t>;
using MSpan = std::span<std::uint8_t>;

namespace {

GetIntFn bitItem(int bit) {
    return [bit](Span b) { return (b[0] >> bit) & 1; };
}
SetIntFn setBitItem(int bit) {
    return [bit](int item, MSpan b) {
        b[0] = static_cast<std::uint8_t>(item == 1 ? (b[0] | 1 << bit) : (b[0] & ~(1 << bit)));
    };
}

QLineEdit* makeEdit(QWidget* parent, const QString& name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setMinimumWidth(130);
    return e;
}

}  // namespace

DnOptionsTab::DnOptionsTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Opcje"), parent) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildDownloading(), 0, 0);
    layout->addWidget(buildGlobals(), 1, 0);
    layout->addWidget(buildOptionBoxes(), 0, 1, 2, 1);
    layout->addWidget(buildDialer(), 0, 2, 2, 1);
    layout->addWidget(buildPrinting(), 0, 3);
    layout->addWidget(buildTimers(), 1, 3);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(2, 1);
}

QWidget* DnOptionsTab::buildDownloading() {
    auto* box = new QGroupBox(tr("Downloading"), this);
    box->setObjectName(QStringLiteral("GB_dwnl"));
    auto* g = new QGridLayout(box);
    telCentral_ = makeEdit(box, QStringLiteral("E_telCentrali"), 16);
    auto* telKomp = makeEdit(box, QStringLiteral("E_telKomputera"), 16);
    hasCent_ = makeEdit(box, QStringLiteral("E_hasCent"), 6);
    hasKomp_ = makeEdit(box, QStringLiteral("E_hasKomp"), 6);
    hasSerw_ = makeEdit(box, QStringLiteral("E_hasSerw"), 6);
    for (QLineEdit* e : {hasCent_, hasKomp_, hasSerw_}) e->setEchoMode(QLineEdit::Password);
    g->addWidget(makeLabel(box, tr("Nr telefonu do centrali:")), 0, 0);
    g->addWidget(telCentral_, 0, 1);
    g->addWidget(makeLabel(box, tr("Nr telefonu do komputera:")), 1, 0);
    g->addWidget(telKomp, 1, 1);
    g->addWidget(makeLabel(box, tr("Hasło komunikacji centrali:")), 2, 0);
    g->addWidget(hasCent_, 2, 1);
    g->addWidget(makeLabel(box, tr("Hasło komunikacji komp.:")), 3, 0);
    g->addWidget(hasKomp_, 3, 1);
    auto* serw = new QGroupBox(tr("Hasło serwisowe"), box);
    serw->setObjectName(QStringLiteral("GB_hasSerw"));
    auto* sl = new QGridLayout(serw);
    sl->setContentsMargins(6, 4, 6, 4);
    sl->addWidget(hasSerw_, 0, 0);
    g->addWidget(serw, 4, 0, 1, 2);
    const char* buttons[] = {"SB_hasCent", "SB_hasKomp", "SB_hasSerw"};
    QLineEdit* edits[] = {hasCent_, hasKomp_, hasSerw_};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(box);
        b->setObjectName(QString::fromLatin1(buttons[i]));
        b->setText(QStringLiteral("?"));
        addRevealButton(b, edits[i]);
        if (i < 2) g->addWidget(b, 2 + i, 2);
        else sl->addWidget(b, 0, 1);
    }

    connect(telCentral_, &QLineEdit::textEdited, this, [this](const QString& text) {
        data().telephoneNumber = text.left(16);
        emit changed();
    });
    bindings_->edit(
        telKomp, FieldSlot::field(tel_dwnl, 0, 8),
        [this](Span b) { return enc::phoneText(b, true, enc::phoneEscapes(kind())); },
        [this](const QString& t, MSpan b) { enc::phoneFromText(t, b, true, enc::phoneEscapes(kind())); });
    bindings_->edit(hasCent_, FieldSlot::field(has_cent, 0, 3), enc::passwordText, enc::passwordFromText);
    bindings_->edit(hasKomp_, FieldSlot::field(has_komp, 0, 3), enc::passwordText, enc::passwordFromText);
    bindings_->edit(
        hasSerw_, FieldSlot::field(haslo_serw, 0, 3), [](Span b) { return enc::servicePasswordText(b, 4); },
        [](const QString& t, MSpan b) { enc::servicePasswordFromText(t, b, 4); }, {4, 15});
    bindings_->edit(
        hasSerw_, FieldSlot::field(haslo_serw, 0, 6), [](Span b) { return enc::servicePasswordText(b, 1); },
        [](const QString& t, MSpan b) { enc::servicePasswordFromText(t, b, 1); }, {1, 3});
    return box;
}

void DnOptionsTab::addRevealButton(QToolButton* button, QLineEdit* edit) {
    reveal_ << button;
    connect(button, &QToolButton::pressed, edit, [edit] { edit->setEchoMode(QLineEdit::Normal); });
    connect(button, &QToolButton::released, edit, [edit] { edit->setEchoMode(QLineEdit::Password); });
}

QWidget* DnOptionsTab::buildOptionBoxes() {
    auto* box = new QGroupBox(tr("Opcje"), this);
    box->setObjectName(QStringLiteral("GB_opcje"));
    auto* v = new QVBoxLayout(box);
    v->setSpacing(1);
    // The dialer and printing boxes sit in their own groups; the two of the
    // "Monitoring" tab live there.
    static const QStringList kHere = {
        QStringLiteral("CheckBox17"), QStringLiteral("CheckBox19"), QStringLiteral("CheckBox12"),
        QStringLiteral("CheckBox13"), QStringLiteral("CheckBox14"), QStringLiteral("CheckBox15"),
        QStringLiteral("CheckBox16"), QStringLiteral("CheckBox18"), QStringLiteral("CheckBox21"),
        QStringLiteral("CheckBox22"), QStringLiteral("CheckBox23"), QStringLiteral("CheckBox24"),
        QStringLiteral("CheckBox25"), QStringLiteral("CheckBox26"), QStringLiteral("CheckBox27")};
    for (const QString& name : kHere) {
        for (const auto& o : zp10::optionBoxes()) {
            if (name != QLatin1String(o.name)) continue;
            auto* cb = new QCheckBox(tr(o.caption), box);
            cb->setObjectName(name);
            v->addWidget(cb);
            bindings_->check(cb, zp10::optionByte(o.byte), o.bit, o.kinds);
        }
    }
    v->addStretch();
    return box;
}

QWidget* DnOptionsTab::buildDialer() {
    auto* box = new QGroupBox(tr("Opcje dialera"), this);
    box->setObjectName(QStringLiteral("GB_dialer"));
    auto* v = new QVBoxLayout(box);
    v->setSpacing(1);
    auto addBox = [&](const char* name) {
        for (const auto& o : zp10::optionBoxes()) {
            if (qstrcmp(o.name, name) != 0) continue;
            auto* cb = new QCheckBox(tr(o.caption), box);
            cb->setObjectName(QString::fromLatin1(name));
            v->addWidget(cb);
            bindings_->check(cb, zp10::optionByte(o.byte), o.bit, o.kinds);
        }
    };
    for (const char* n : {"CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"}) addBox(n);
    auto* tp = new RadioGroup(QStringLiteral("RG_TP"), tr("Wybieranie"), {tr("Impulsowe"), tr("Tonowe")}, box, 2);
    bindings_->radio(tp, FieldSlot::field(ee_swtch2), bitItem(6), setBitItem(6));
    v->addWidget(tp);
    auto* ratio = new RadioGroup(QStringLiteral("RG_PRatio"), tr("Wybieranie impulsowe"),
                                 {QStringLiteral("1/2"), QStringLiteral("1/1,5")}, box, 2);
    bindings_->radio(ratio, FieldSlot::field(ee_swtch4), bitItem(5), setBitItem(5), {4, 15});
    v->addWidget(ratio);
    for (const char* n : {"CheckBox8", "CheckBox9", "CheckBox10", "CheckBox7", "CheckBox11"}) addBox(n);

    auto* grid = new QGridLayout;
    auto* dz = new QSpinBox(box);
    dz->setObjectName(QStringLiteral("SE_dz"));
    dz->setRange(0, 7);
    bindings_->spin(
        dz, FieldSlot::field(ee_ilrng), [](Span b) { return b[0] & 7; },
        [](int v, MSpan b) { b[0] = static_cast<std::uint8_t>(v); });
    auto* tdel = new QSpinBox(box);
    tdel->setObjectName(QStringLiteral("SE_tdel"));
    tdel->setRange(0, 99);
    bindings_->spin(
        tdel, FieldSlot::field(tawl_min), [](Span b) { return enc::numberFromBcd(b[0]); },
        [](int v, MSpan b) { b[0] = enc::bcdFromNumber(v); });
    grid->addWidget(makeLabel(box, tr("Ilość dzwonków:")), 0, 0);
    grid->addWidget(dz, 0, 1);
    grid->addWidget(makeLabel(box, tr("Opóźnienie awarii tel.:")), 1, 0);
    grid->addWidget(tdel, 1, 1);
    grid->addWidget(makeLabel(box, tr("min.")), 1, 2);
    v->addLayout(grid);
    v->addStretch();
    return box;
}

QWidget* DnOptionsTab::buildPrinting() {
    auto* box = new QGroupBox(tr("Opcje drukowania"), this);
    box->setObjectName(QStringLiteral("GB_druk"));
    auto* v = new QVBoxLayout(box);
    v->setSpacing(1);
    for (const char* n : {"CheckBox1", "CheckBox2"}) {
        for (const auto& o : zp10::optionBoxes()) {
            if (qstrcmp(o.name, n) != 0) continue;
            auto* cb = new QCheckBox(tr(o.caption), box);
            cb->setObjectName(QString::fromLatin1(n));
            v->addWidget(cb);
            bindings_->check(cb, zp10::optionByte(o.byte), o.bit, o.kinds);
        }
    }
    auto* bps = new RadioGroup(QStringLiteral("RG_BPS"), tr("Transmisja"), {QStringLiteral("1200"), QStringLiteral("2400")},
                               box, 2);
    bindings_->radio(bps, FieldSlot::field(ee_swtch1), bitItem(2), setBitItem(2));
    v->addWidget(bps);
    auto* pa = new RadioGroup(QStringLiteral("RG_PA"), tr("Parzystosc"), {tr("Brak"), tr("Odd"), tr("Even")}, box, 3);
    bindings_->radio(
        pa, FieldSlot::field(ee_swtch1), [](Span b) { return (b[0] & 2) ? 1 + (b[0] & 1) : 0; },
        [](int item, MSpan b) {
            b[0] = static_cast<std::uint8_t>((b[0] & ~3) | (item == 1 ? 2 : item == 2 ? 3 : 0));
        });
    v->addWidget(pa);
    auto* out56 = new RadioGroup(QStringLiteral("RG_56"), tr("Transmisja na OUT5/6"),
                                 {tr("Nie"), tr("Format PC16OUT"), tr("Format LV&&BY"), tr("Format UA")}, box, 2);
    const FieldSlot s2 = FieldSlot::field(ee_swtch2);
    const FieldSlot s3 = FieldSlot::field(ee_swtch3);
    bindings_->custom(out56, {s2, s3}, [this, out56, s2, s3] {
        out56->setItemIndex(zp10::out56Item(s2.bytes(std::as_const(data()))[0], s3.bytes(std::as_const(data()))[0]));
    });
    connect(out56, &RadioGroup::itemClicked, this, [this, out56, s2, s3](int item) {
        if (!bindings_->active(out56)) return;
        zp10::setOut56Item(item, s2.bytes(data())[0], s3.bytes(data())[0]);
        bindings_->stored(out56);
        bindings_->recolour();
    });
    v->addWidget(out56);

    auto* row = new QHBoxLayout;
    auto* kor = new QSpinBox(box);
    kor->setObjectName(QStringLiteral("SpinEdit_kor"));
    kor->setRange(-19, 19);
    korHex_ = makeLabel(box, QString());
    korHex_->setObjectName(QStringLiteral("L_korHex"));
    const FieldSlot korSlot = FieldSlot::field(kor_RTC);
    bindings_->spin(
        kor, korSlot, [](Span b) { return enc::clockCorrection(b[0]); },
        [this](int v, MSpan b) {
            b[0] = enc::clockCorrectionByte(v, b[0]);
            korHex_->setText(HexText(b[0]));
        },
        {4, 15});
    row->addWidget(makeLabel(box, tr("Korekta zegara")));
    row->addWidget(kor);
    row->addWidget(makeLabel(box, tr("sek./24h")));
    row->addWidget(korHex_);
    v->addLayout(row);
    v->addStretch();
    return box;
}

QWidget* DnOptionsTab::buildGlobals() {
    auto* box = new QGroupBox(tr("Parametry globalne"), this);
    box->setObjectName(QStringLiteral("GB_glob"));
    auto* v = new QVBoxLayout(box);
    auto* t = makeGrid(box, QStringLiteral("SG_T"), 4, {QString(), tr("Czas"), QString()});
    const std::pair<const char*, Dl_Dt*> rows[] = {{"Czas na wejście", &ee_gt_we},
                                                    {"Czas na wyjście", &ee_gt_wy},
                                                    {"Czas alarmu", &ee_gt_al},
                                                    {"Opóźnienie awarii zas. AC", &ac_trdel}};
    for (int r = 0; r < 4; ++r) {
        setFixedCell(t, r, 0, tr(rows[r].first));
        setFixedCell(t, r, 2, r == 3 ? tr("min.") : tr("sek."));
        bindings_->cell(
            t, r, 1, FieldSlot::field(*rows[r].second), [](Span b) { return enc::bcdText(b[0]); },
            [](const QString& s, MSpan b) { b[0] = enc::bcdFromText(s); });
    }
    t->resizeColumnsToContents();
    fitHeight(t);
    v->addWidget(t);

    v->addWidget(makeLabel(box, tr("Liczniki wejść liczących")));
    auto* l = makeGrid(box, QStringLiteral("SG_L"), 2, {QString(), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")});
    setFixedCell(l, 0, 0, tr("Maksimum licznika"));
    setFixedCell(l, 1, 0, tr("Czas zliczania") + QStringLiteral(" (") + tr("sek.") + QLatin1Char(')'));
    for (int c = 0; c < 3; ++c) {
        bindings_->cell(
            l, 0, c + 1, FieldSlot::field(licz_ll1, c), [](Span b) { return enc::smallCountText(b[0]); },
            [](const QString& s, MSpan b) { b[0] = enc::smallCountFromText(s); });
        bindings_->cell(
            l, 1, c + 1, FieldSlot::field(twd_lc1, c), [](Span b) { return enc::decimalText(b[0]); },
            [](const QString& s, MSpan b) { b[0] = enc::decimalFromText(s); });
    }
    l->resizeColumnsToContents();
    fitHeight(l);
    v->addWidget(l);

    v->addWidget(makeLabel(box, tr("Adresy manipulatorów")));
    adr_ = makeGrid(box, QStringLiteral("SG_ADR"), 4, {QStringLiteral("8"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")},
                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    adr_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    adr_->horizontalHeader()->setDefaultSectionSize(28);
    fitHeight(adr_);
    v->addWidget(adr_);
    v->addStretch();
    return box;
}

QWidget* DnOptionsTab::buildTimers() {
    auto* box = new QGroupBox(tr("Timery"), this);
    box->setObjectName(QStringLiteral("GB_timery"));
    auto* v = new QVBoxLayout(box);
    auto* g = makeGrid(box, QStringLiteral("SG_TMR"), 4, {tr("Zał."), tr("Wył."), tr("Funkcja"), QStringLiteral("P")},
                       {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    g->setItemDelegateForColumn(2, new ListDelegate(
                                       [] {
                                           QStringList items;
                                           for (int f = 0; f <= vocab::kTimerFunctionMax; ++f)
                                               items << vocab::timerFunction(f, vocab::TimerFamily::Zp10, true);
                                           return items;
                                       },
                                       g));
    Dl_Dt* timers[] = {&timer_0, &timer_1, &timer_2, &timer_3};
    for (int n = 0; n < 4; ++n) {
        for (int part = 0; part < 2; ++part)
            bindings_->cell(g, n, part, FieldSlot::field(*timers[n], 2 * part, 2), enc::timeText, enc::timeFromText);
        const int byte = n / 2;
        const int shift = (n % 2 == 0) ? 4 : 0;
        bindings_->cell(
            g, n, 2, FieldSlot::field(tim_fun, byte),
            [shift, n](Span b) {
                const int f = (b[0] >> shift) & 15;
                QString text = vocab::timerFunction(f, vocab::TimerFamily::Zp10, true);
                if (f == 7) text += QLatin1Char(' ') + QChar(u'A' + n);
                return text;
            },
            [shift](const QString& s, MSpan b) {
                const int f = std::min(leadingValue(s, true), vocab::kTimerFunctionMax);
                b[0] = static_cast<std::uint8_t>((b[0] & ~(15 << shift)) | f << shift);
            });
        bindings_->bitCell(g, n, 3, FieldSlot::field(ee_swtch4), 0, 3 - n);
    }
    g->setColumnWidth(0, 52);
    g->setColumnWidth(1, 52);
    g->setColumnWidth(2, 130);
    g->setColumnWidth(3, 24);
    fitHeight(g);
    v->addWidget(g);
    v->addStretch();
    return box;
}

void DnOptionsTab::loadKeypadAddresses() {
    const auto b = FieldSlot::field(adr_man, 0, 2).bytes(std::as_const(data()));
    for (int k = 0; k < 4; ++k) {
        const int nibble = b.empty() ? 0 : (b[static_cast<std::size_t>(k / 2)] >> ((k % 2 == 0) ? 4 : 0)) & 15;
        for (int c = 0; c < 4; ++c) {
            QString text = QStringLiteral("  -");
            if (nibble != 0 && nibble != 15) text = enc::bitText(nibble >> (3 - c) & 1);
            setFixedCell(adr_, k, c, b.empty() ? QString() : text);
        }
    }
}

void DnOptionsTab::applyPasswordRight() {
    const bool right = ctx_.host && ctx_.host->passwordRight();
    for (QLineEdit* e : {hasCent_, hasKomp_}) {
        if (!right) Disable(e);
    }
    for (QToolButton* b : reveal_) b->setEnabled(right);
}

void DnOptionsTab::load() {
    telCentral_->setText(data().telephoneNumber);
    DnTab::load();
    korHex_->setText(HexText(FieldSlot::field(kor_RTC).bytes(std::as_const(data())).empty()
                                 ? 0
                                 : FieldSlot::field(kor_RTC).bytes(std::as_const(data()))[0]));
    loadKeypadAddresses();
    applyPasswordRight();
}

}  // namespace varnika::ui
