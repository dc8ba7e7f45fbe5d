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
#include "editors/zp10_layout.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"
#include "base/ui/control_look.h"
#include "base/text_format.h"

namespace varnika::ui {

using namespace fields;

namespace {


QLineEdit* makeWideEdit(QWidget* parent, const QString& name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setMinimumWidth(130);
    return e;
}

}  // namespace

DnOptionsTab::DnOptionsTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Opcje"), parent) {
    auto* layout = new QGridLayout(this);
    // The builders create the named controls and also bind the option boxes and the OUT5/6 group
    // themselves. The remaining controls are bound by the shared table once all groups exist.
    layout->addWidget(buildDownloading(), 0, 0);
    layout->addWidget(buildGlobals(), 1, 0);
    layout->addWidget(buildOptionBoxes(), 0, 1, 2, 1);
    layout->addWidget(buildDialer(), 0, 2, 2, 1);
    layout->addWidget(buildPrinting(), 0, 3);
    layout->addWidget(buildTimers(), 1, 3);
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(2, 1);
    bindings_->bind(this, zp10::optionControls());
    // The hex label beside the clock correction is not bound, so it has to be refreshed after each
    // change made through the bindings.
    connect(bindings_, &Bindings::changed, this, &DnOptionsTab::showCorrectionByte);
}

QWidget* DnOptionsTab::buildDownloading() {
    auto* box = new QGroupBox(tr("Downloading"), this);
    box->setObjectName(QStringLiteral("GB_dwnl"));
    auto* g = new QGridLayout(box);
    telCentral_ = makeWideEdit(box, QStringLiteral("E_telCentrali"), 16);
    auto* telKomp = makeWideEdit(box, QStringLiteral("E_telKomputera"), 16);
    hasCent_ = makeWideEdit(box, QStringLiteral("E_hasCent"), 6);
    hasKomp_ = makeWideEdit(box, QStringLiteral("E_hasKomp"), 6);
    hasSerw_ = makeWideEdit(box, QStringLiteral("E_hasSerw"), 6);
    // Passwords start masked; the reveal buttons added below change the echo mode only while they
    // are held down.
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
    // The two arrays run in parallel: button i reveals edit i. Keep their order the same when
    // adding an entry.
    const char* buttons[] = {"SB_hasCent", "SB_hasKomp", "SB_hasSerw"};
    QLineEdit* edits[] = {hasCent_, hasKomp_, hasSerw_};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(box);
        b->setObjectName(QString::fromLatin1(buttons[i]));
        b->setText(QStringLiteral("?"));
        addRevealButton(b, edits[i]);
        // The first two buttons go into rows 2 and 3 of the outer grid, beside their edits. The
        // third belongs to the service password, which sits in its own nested box.
        if (i < 2) g->addWidget(b, 2 + i, 2);
        else sl->addWidget(b, 0, 1);
    }
    // The Panel telephone number is no image field.
    connect(telCentral_, &QLineEdit::textEdited, this, [this](const QString& text) {
        data().telephoneNumber = text.left(16);
        emit changed();
    });
    return box;
}

void DnOptionsTab::addRevealButton(QToolButton* button, QLineEdit* edit) {
    // The button is remembered so that applyPasswordRight() can switch it off. A reveal button
    // created without this call would escape that rule.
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
    bindings_->checkBoxes(box, zp10::optionBoxes(),
                          {QStringLiteral("CheckBox17"), QStringLiteral("CheckBox19"), QStringLiteral("CheckBox12"),
                           QStringLiteral("CheckBox13"), QStringLiteral("CheckBox14"), QStringLiteral("CheckBox15"),
                           QStringLiteral("CheckBox16"), QStringLiteral("CheckBox18"), QStringLiteral("CheckBox21"),
                           QStringLiteral("CheckBox22"), QStringLiteral("CheckBox23"), QStringLiteral("CheckBox24"),
                           QStringLiteral("CheckBox25"), QStringLiteral("CheckBox26"), QStringLiteral("CheckBox27")},
                          v);
    v->addStretch();
    return box;
}

QWidget* DnOptionsTab::buildDialer() {
    auto* box = new QGroupBox(tr("Opcje dialera"), this);
    box->setObjectName(QStringLiteral("GB_dialer"));
    auto* v = new QVBoxLayout(box);
    v->setSpacing(1);
    // The boxes are added to the layout in two calls with the dialling groups between them, so the
    // order of the calls is the order on screen.
    const auto& boxes = zp10::optionBoxes();
    bindings_->checkBoxes(box, boxes,
                          {QStringLiteral("CheckBox3"), QStringLiteral("CheckBox4"), QStringLiteral("CheckBox5"),
                           QStringLiteral("CheckBox6")},
                          v);
    v->addWidget(new RadioGroup(QStringLiteral("RG_TP"), tr("Wybieranie"), {tr("Impulsowe"), tr("Tonowe")}, box, 2));
    v->addWidget(new RadioGroup(QStringLiteral("RG_PRatio"), tr("Wybieranie impulsowe"),
                                {QStringLiteral("1/2"), QStringLiteral("1/1,5")}, box, 2));
    bindings_->checkBoxes(box, boxes,
                          {QStringLiteral("CheckBox8"), QStringLiteral("CheckBox9"), QStringLiteral("CheckBox10"),
                           QStringLiteral("CheckBox7"), QStringLiteral("CheckBox11")},
                          v);
    auto* grid = new QGridLayout;
    grid->addWidget(makeLabel(box, tr("Ilość dzwonków:")), 0, 0);
    grid->addWidget(makeSpin(box, QStringLiteral("SE_dz")), 0, 1);
    grid->addWidget(makeLabel(box, tr("Opóźnienie awarii tel.:")), 1, 0);
    grid->addWidget(makeSpin(box, QStringLiteral("SE_tdel")), 1, 1);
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
    bindings_->checkBoxes(box, zp10::optionBoxes(), {QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2")}, v);
    v->addWidget(new RadioGroup(QStringLiteral("RG_BPS"), tr("Transmisja"), {QStringLiteral("1200"), QStringLiteral("2400")},
                                box, 2));
    v->addWidget(new RadioGroup(QStringLiteral("RG_PA"), tr("Parzystosc"), {tr("Brak"), tr("Odd"), tr("Even")}, box, 3));
    // OUT5/6 reads two option bytes, which the kinds keep apart.
    const std::vector<ControlRow> out56Rows = zp10::out56Rows();
    auto* out56 = new RadioGroup(out56Rows[0].name, QObject::tr(out56Rows[0].caption), zp10::out56Items(), box, 2);
    const FieldSlot s2 = out56Rows[0].place;
    const FieldSlot s3 = out56Rows[1].place;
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
    auto* kor = makeSpin(box, QStringLiteral("SpinEdit_kor"));
    korHex_ = makeLabel(box, QString());
    korHex_->setObjectName(QStringLiteral("L_korHex"));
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
    v->addWidget(makeGlobalTimesGrid(box));

    v->addWidget(makeLabel(box, tr("Liczniki wejść liczących")));
    v->addWidget(makeCountersGrid(box));

    v->addWidget(makeLabel(box, tr("Adresy manipulatorów")));
    // The headings 8, 4, 2 and 1 are bit weights and the rows are the four keypads, so each row
    // spells out one address in binary. Editing is turned off because the cells are filled by
    // loadKeypadAddresses() and never stored from here.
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
    // Shape and contents of the grid come from the timer table, which is given the function that
    // supplies the timer functions.
    auto* g = makeGrid(box, zp10::timersGrid(zp10::timerFunctions));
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
    // Two bytes hold four addresses, one in each half-byte. The view can be empty, so each later
    // use checks for that first.
    const auto b = FieldSlot::field(adr_man, 0, 2).bytes(std::as_const(data()));
    for (int k = 0; k < 4; ++k) {
        // Even k takes the high half of a byte and odd k the low half. With first byte 0x1F,
        // keypad 1 gets 1 and keypad 2 gets 15.
        const int nibble = b.empty() ? 0 : (b[static_cast<std::size_t>(k / 2)] >> ((k % 2 == 0) ? 4 : 0)) & 15;
        for (int c = 0; c < 4; ++c) {
            QString text = QStringLiteral("  -");
            // Addresses 0 and 15 show dashes in place of bits. Otherwise column c shows bit 3 - c,
            // so address 1 reads 0, 0, 0, 1 and address 2 reads 0, 0, 1, 0. With no address bytes
            // the cells are blank.
            if (nibble != 0 && nibble != 15) text = enc::bitText(nibble >> (3 - c) & 1);
            setFixedCell(adr_, k, c, b.empty() ? QString() : text);
        }
    }
}

void DnOptionsTab::showCorrectionByte() {
    const auto b = FieldSlot::field(kor_RTC).bytes(std::as_const(data()));
    // When the data has no such byte the label falls back to the text for zero.
    korHex_->setText(HexText(b.empty() ? 0 : b[0]));
}

void DnOptionsTab::applyPasswordRight() {
    // Having no host counts as having no right, so the tab then opens with the passwords locked.
    const bool right = ctx_.host && ctx_.host->passwordRight();
    for (QLineEdit* e : {hasCent_, hasKomp_}) {
        // This step only disables; it does not enable the edits again when the right is present.
        // hasSerw_ is not in the list, so for the service password only the reveal button follows
        // the right.
        if (!right) Disable(e);
    }
    for (QToolButton* b : reveal_) b->setEnabled(right);
}

void DnOptionsTab::load() {
    // The number is set by hand because the bindings do not cover it.
    telCentral_->setText(data().telephoneNumber);
    DnTab::load();
    showCorrectionByte();
    loadKeypadAddresses();
    // Stays last so that the lock is applied after the controls have been loaded.
    applyPasswordRight();
}

}  // namespace varnika::ui
