/*
 * Builds and runs the modal settings dialog, with one tab each for the serial port, the modem and
 * the data folder. The constructor connects the widgets so that a user's change goes straight into
 * comm_ or its modem record, while the load methods carry stored values back to the widgets.
 * loading_ marks that second direction, so that filling a widget is not taken for an edit. The
 * data folder goes another way: it is stored through checkDataFolder(), when the edit loses the
 * focus and before the dialog closes. session_ is held by reference and must outlive the dialog.
 */
#include "shell/ui/form_konf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/ui/radio_group.h"
#include "modem/ui/form_modem.h"
#include "shell/session.h"
#include "base/ui/control_look.h"
#include "base/ui/desktop_helpers.h"
#include "base/ui/window_layout.h"

namespace varnika::ui {

namespace {

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// assigned in one expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Checks button `index` of the list, or none when the index is outside it.
void checkOne(const QList<QRadioButton*>& buttons, int index) {
    for (int i = 0; i < buttons.size(); ++i) {
        QRadioButton* b = buttons[i];
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive set, so
        // exclusivity is lifted while the state is set. For three buttons, index 1 gives off, on,
        // off, and index -1 or 3 leaves them all off.
        b->setAutoExclusive(false);
        b->setChecked(i == index);
        b->setAutoExclusive(true);
    }
}

}  // namespace

TFormKonf::TFormKonf(Session& session, QWidget* parent) : QDialog(parent), session_(session), comm_(session) {
    setObjectName(QStringLiteral("FormKonf"));
    setWindowTitle(tr("Konfiguracja"));
    setModal(true);

    pages_ = named(new QTabWidget(this), "PageControl1");
    auto* portPage = named(new QWidget, "TabSheet1");
    auto* modemPage = named(new QWidget, "TabSheet2");
    auto* dataPage = named(new QWidget, "TabSheet3");
    buildPortPage(portPage);
    buildModemPage(modemPage);
    buildDataPage(dataPage);
    // The tabs must be added in the order of the Page enum, because showPage() and loadPage() use
    // its values as tab indexes.
    pages_->addTab(portPage, tr(" Port RS-232 "));
    pages_->addTab(modemPage, tr(" Modem "));
    pages_->addTab(dataPage, tr(" Dane "));

    ok_ = named(new QPushButton(tr("&OK"), this), "BitBtnOK");
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    resize(480, 360);
    RestoreWindowPos(this, session_.programKey());

    // Default functions for the two seams. They are looked up at the moment of use, so replacing
    // them through dialogs() works at any time after construction.
    dialogs_.chooseFolder = [this](const QString& title) { return BrowseFolder(this, title); };
    dialogs_.modemDetails = [this](const QString& current) -> std::optional<ModemChoice> {
        // The modem dialog is created on first use and then reused. It is a child of this dialog,
        // so Qt deletes it together with its parent.
        if (!modem_)
            modem_ = new TFormModem(modemIniPath(session_.options().programDir), session_.link,
                                    session_.programKey(), this);
        return modem_->choose(current);
    };

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the tabs are in place, because adding the first tab already changes the
    // current index and would start a load from the constructor.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (!loading_) loadPage(page);
    });
}

// Saves under the same program key that the constructor restores from. The two calls must keep
// using one key, or the stored position is not found again.
TFormKonf::~TFormKonf() { SaveWindowPos(this, session_.programKey()); }

void TFormKonf::buildPortPage(QWidget* page) {
    CCB1_ = named(new QComboBox(page), "CCB1");
    CCB1_->setEditable(true);  // a port not in the list can be typed as a device path
    CCB1_->setInsertPolicy(QComboBox::NoInsert);
    RadioGroup2_ = new RadioGroup(QStringLiteral("RadioGroup2"), tr("&Baud Rate"),
                                  {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}, page);
    RadioGroup3_ = new RadioGroup(QStringLiteral("RadioGroup3"), tr("&Data Size"),
                                  {tr("6 bits"), tr("7 bits"), tr("8 bits")}, page);
    RadioGroup4_ = new RadioGroup(QStringLiteral("RadioGroup4"), tr("St&op Bits"),
                                  {tr("1 Stop Bit"), tr("1.5 "), tr("2 Stop Bits")}, page);
    RadioGroup5_ = new RadioGroup(QStringLiteral("RadioGroup5"), tr("&Parity"),
                                  {tr("None"), tr("Odd"), tr("Even"), tr("Mark"), tr("Space")}, page);
    CheckBoxDTR_ = named(new QCheckBox(tr("DT&R "), page), "CheckBoxDTR");
    CheckBoxRTS_ = named(new QCheckBox(tr("RT&S "), page), "CheckBoxRTS");

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(new QLabel(tr("Port RS-232 :"), page));
    portRow->addWidget(CCB1_, 1);
    auto* lines = new QVBoxLayout;
    lines->addWidget(CheckBoxDTR_);
    lines->addWidget(CheckBoxRTS_);
    lines->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(RadioGroup2_, 0, 0, 2, 1);
    grid->addWidget(RadioGroup3_, 0, 1);
    grid->addWidget(RadioGroup4_, 1, 1);
    grid->addWidget(RadioGroup5_, 0, 2, 2, 1);
    grid->addLayout(lines, 0, 3, 2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(portRow);
    layout->addLayout(grid);
    layout->addStretch();

    // Shared by both ways of entering a port: picking from the list and typing. Typing stores the
    // text after each keystroke, so half-typed names pass through comm_ as well.
    auto storePort = [this](const QString& text) {
        if (!loading_) comm_.setRs232Port(text);
    };
    connect(CCB1_, &QComboBox::textActivated, this, storePort);
    // lineEdit() is null for a combo box that is not editable, so setEditable(true) above has to
    // come before this connection.
    connect(CCB1_->lineEdit(), &QLineEdit::textEdited, this, storePort);
    connect(RadioGroup5_, &RadioGroup::itemClicked, this, [this](int item) { comm_.setParityItem(item); });
}

void TFormKonf::buildModemPage(QWidget* page) {
    EditModem_ = named(new QLineEdit(page), "EditModem");
    // The name is changed only by way of the details dialog, see showModemDetails().
    EditModem_->setReadOnly(true);
    QFont bold = EditModem_->font();
    bold.setBold(true);
    EditModem_->setFont(bold);
    BitBtnModem_ = named(new QPushButton(tr("Szczegóły"), page), "BitBtnModem");

    auto* dialling = named(new QGroupBox(tr("Wybieranie"), page), "GroupBoxDial");
    RadioButtonTone_ = named(new QRadioButton(tr("Tonowe"), dialling), "RadioButtonTone");
    RadioButtonImp_ = named(new QRadioButton(tr("Impulsowe"), dialling), "RadioButtonImp");
    CheckBoxDialChk_ = named(new QCheckBox(tr("Kontroluj sygnały centrali tel."), dialling), "CheckBoxDialChk");
    auto* dialLayout = new QVBoxLayout(dialling);
    dialLayout->addWidget(RadioButtonTone_);
    dialLayout->addWidget(RadioButtonImp_);
    dialLayout->addWidget(CheckBoxDialChk_);

    auto* speaker = named(new QGroupBox(tr("Głośnik"), page), "GroupBoxSpeaker");
    RdBtnSpOFF_ = named(new QRadioButton(tr("W&yłączony"), speaker), "RdBtnSpOFF");
    RdBtnSpAuto_ = named(new QRadioButton(tr("&Auto"), speaker), "RdBtnSpAuto");
    RdBtnSpON_ = named(new QRadioButton(tr("&Włączony"), speaker), "RdBtnSpON");
    SpinEditVol_ = named(new QSpinBox(speaker), "SpinEditVol");
    // A spin box clamps what it is given: a stored 0 would be shown as 1. As loading_ is set at
    // that time, the clamped value is not written back to the record.
    SpinEditVol_->setRange(1, 3);
    auto* speakerLayout = new QGridLayout(speaker);
    speakerLayout->addWidget(RdBtnSpOFF_, 0, 0);
    speakerLayout->addWidget(RdBtnSpAuto_, 1, 0);
    speakerLayout->addWidget(RdBtnSpON_, 2, 0);
    speakerLayout->addWidget(new QLabel(tr("Głośność:"), speaker), 0, 1);
    speakerLayout->addWidget(SpinEditVol_, 1, 1);

    auto* answering = named(new QGroupBox(tr("Odbieranie telefonu"), page), "GroupBoxAnswer");
    RdBtnAutoR_ = named(new QRadioButton(tr("&Po "), answering), "RdBtnAutoR");
    SpinEditRing_ = named(new QSpinBox(answering), "SpinEditRing");
    SpinEditRing_->setRange(1, 65535);  // the record keeps the count in two bytes
    RdBtnManR_ = named(new QRadioButton(tr("&Ręczne"), answering), "RdBtnManR");
    auto* answerLayout = new QGridLayout(answering);
    answerLayout->addWidget(RdBtnAutoR_, 0, 0);
    answerLayout->addWidget(SpinEditRing_, 0, 1);
    answerLayout->addWidget(new QLabel(tr("dzwonkach"), answering), 0, 2);
    answerLayout->addWidget(RdBtnManR_, 1, 0, 1, 3);

    RadioGroup7_ = new RadioGroup(QStringLiteral("RadioGroup7"), tr("&Sterowanie"),
                                  {tr("Automatyczne"), tr("Ręczne")}, page);

    auto* modemRow = new QHBoxLayout;
    modemRow->addWidget(EditModem_, 1);
    modemRow->addWidget(BitBtnModem_);
    auto* grid = new QGridLayout;
    grid->addWidget(dialling, 0, 0);
    grid->addWidget(speaker, 0, 1);
    grid->addWidget(answering, 1, 0);
    grid->addWidget(RadioGroup7_, 1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(modemRow);
    layout->addLayout(grid);
    layout->addStretch();

    // The handlers below keep this reference for the life of the dialog, so modemRecord() has to
    // go on naming the same object.
    PortSettingsRecord& r = comm_.modemRecord();
    connect(BitBtnModem_, &QPushButton::clicked, this, &TFormKonf::showModemDetails);
    // The pulse button needs no handler. Checking it unchecks this one by auto-exclusion, which
    // arrives here as on == false.
    connect(RadioButtonTone_, &QRadioButton::toggled, this, [this, &r](bool on) {
        if (!loading_) r.setToneDialling(on);
    });
    connect(CheckBoxDialChk_, &QCheckBox::toggled, this, [this, &r](bool on) {
        if (!loading_) r.setDialToneCheck(on);
    });
    const QList<QRadioButton*> speakers{RdBtnSpOFF_, RdBtnSpAuto_, RdBtnSpON_};
    for (int mode = 0; mode < speakers.size(); ++mode)
        connect(speakers[mode], &QRadioButton::toggled, this, [this, &r, mode](bool on) {
            // A change of mode toggles two buttons, the old one off and the new one on. Only the
            // one going on carries the new mode: 0 off, 1 auto, 2 on.
            if (on && !loading_) r.setSpeaker(mode);
        });
    connect(SpinEditVol_, &QSpinBox::valueChanged, this, [this, &r](int v) {
        if (!loading_) r.setVolume(v);
    });
    // Choosing manual answering unchecks this button, so both choices are stored from this one
    // signal.
    connect(RdBtnAutoR_, &QRadioButton::toggled, this, [this, &r](bool on) {
        if (!loading_) r.setAutoAnswer(on);
    });
    connect(SpinEditRing_, &QSpinBox::valueChanged, this, [this, &r](int v) {
        if (!loading_) r.setRings(v);
    });
    connect(RadioGroup7_, &RadioGroup::itemClicked, this, [this](int item) { comm_.setModemControlItem(item); });
}

void TFormKonf::buildDataPage(QWidget* page) {
    Edit1_ = named(new QLineEdit(page), "Edit1");
    folderButton_ = named(new QPushButton(QStringLiteral("..."), page), "SpeedButton1");
    folderButton_->setToolTip(tr("Katalog danych systemów alarmowych:"));
    auto* note = named(new QLabel(page), "Label2");
    note->setWordWrap(true);
    note->setText(tr("Uwaga: program automatycznie identyfikuje centrale alarmowe na podstawie ich danych "
                     "zapisanych na dysku. Wszystkie zbiory danych central alarmowych muszą znajdować się w "
                     "jednym katalogu określonym powyżej."));
    auto* row = new QHBoxLayout;
    row->addWidget(Edit1_, 1);
    row->addWidget(folderButton_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Lokalizacja danych:"), page));
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addStretch();

    // Lets eventFilter() see the edit lose the focus, which is the moment its text is checked.
    Edit1_->installEventFilter(this);
    connect(folderButton_, &QPushButton::clicked, this, [this] {
        const QString folder = dialogs_.chooseFolder(tr("Katalog danych systemów alarmowych:"));
        // An empty result leaves the old text alone. A chosen folder is only put into the edit
        // here; checkDataFolder() stores it later.
        if (!folder.isEmpty()) Edit1_->setText(folder);
    });
}

void TFormKonf::setPortFolders(const QString& sysTtyRoot, const QString& byIdDir) {
    // The paths are read when the port list is filled, so a list already on show keeps its items
    // until the next loadPortPage().
    sysTtyRoot_ = sysTtyRoot;
    byIdDir_ = byIdDir;
}

// Loading follows from the currentChanged signal, which Qt sends only when the index really
// changes.
void TFormKonf::showPage(Page page) { pages_->setCurrentIndex(page); }

void TFormKonf::showEvent(QShowEvent* event) {
    // A refused entry from an earlier showing is dropped, so the dialog opens with the stored
    // folder.
    keepEntry_ = false;
    loadPortPage();
    loadModemPage();
    loadPage(pages_->currentIndex());
    QDialog::showEvent(event);
}

// The data page has no loader of its own. The folder edit is refreshed on a change to any page,
// unless a refused entry has to stay for correction.
void TFormKonf::loadPage(int page) {
    if (page == PortPage) loadPortPage();
    if (page == ModemPage) loadModemPage();
    if (!keepEntry_) Edit1_->setText(comm_.dataFolder());
}

void TFormKonf::loadPortPage() {
    // loading_ is a plain flag, not a counter. The load methods must run one after the other,
    // never inside each other, or the inner one would clear it too early.
    loading_ = true;
    // Parity is the one line setting here that may be open to change; the other line widgets are
    // passed to Disable() at each load.
    RadioGroup5_->setEnabled(comm_.parityEditable());
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup2_, RadioGroup3_, RadioGroup4_, CheckBoxDTR_,
                                                      CheckBoxRTS_})
        Disable(w);
    RadioGroup4_->setItemIndex(comm_.stopBitsItem());
    RadioGroup2_->setItemIndex(comm_.speedItem());
    RadioGroup3_->setItemIndex(comm_.dataBitsItem());
    RadioGroup5_->setItemIndex(comm_.parityItem());
    CheckBoxDTR_->setChecked(comm_.dtr());
    CheckBoxRTS_->setChecked(comm_.rts());
    CCB1_->clear();
    CCB1_->addItems(CommSettings::portChoices(sysTtyRoot_, byIdDir_));
    const QString current = comm_.rs232Port();
    int index = -1;
    // Case is ignored, so a stored "COM1" finds a list item "com1". If several items match, the
    // last one wins.
    for (int i = 0; i < CCB1_->count(); ++i)
        if (CCB1_->itemText(i).compare(current, Qt::CaseInsensitive) == 0) index = i;
    if (index >= 0 || current.isEmpty()) {
        // With no port stored, index is still -1 and max(-1, 0) picks the first item.
        CCB1_->setCurrentIndex(std::max(index, 0));
    } else {
        // The index is cleared first, so no list item counts as selected while the edit shows the
        // stored text.
        CCB1_->setCurrentIndex(-1);
        CCB1_->setEditText(current);  // a name of its own (a typed device path) stays as it is
    }
    loading_ = false;
}

// Toggling the buttons and setting the spin boxes fires the handlers from buildModemPage();
// loading_ keeps them from writing to the record while it is being read.
void TFormKonf::loadModemPage() {
    loading_ = true;
    const PortSettingsRecord& r = comm_.modemRecord();
    EditModem_->setText(r.modemName());
    checkOne({RadioButtonTone_, RadioButtonImp_}, r.toneDialling() ? 0 : 1);
    CheckBoxDialChk_->setChecked(r.dialToneCheck());
    checkOne({RdBtnSpOFF_, RdBtnSpAuto_, RdBtnSpON_}, r.speaker());
    SpinEditVol_->setValue(r.volume());
    checkOne({RdBtnAutoR_, RdBtnManR_}, r.autoAnswer() ? 0 : 1);
    SpinEditRing_->setValue(r.rings());
    RadioGroup7_->setItemIndex(comm_.modemControlItem());
    loading_ = false;
}

void TFormKonf::showModemDetails() {
    if (!dialogs_.modemDetails) return;
    const std::optional<ModemChoice> choice = dialogs_.modemDetails(EditModem_->text());
    // No value means the modem dialog was left without a choice, and the record stays as it was.
    if (!choice) return;
    comm_.setModemChoice(*choice);
    // Read back from the record, so the edit shows what was stored.
    EditModem_->setText(comm_.modemRecord().modemName());
}

bool TFormKonf::checkDataFolder() {
    // Moving the focus or showing the error below can cause another focus loss and so a second
    // call. It is answered with false, which also keeps done() from closing the dialog in the
    // meantime.
    if (checking_) return false;
    checking_ = true;
    const DataFolderCheck c = comm_.applyDataFolder(Edit1_->text());
    // The edit takes over the folder as applyDataFolder() returned it, for a refused entry too, so
    // the error message and the edit show the same text.
    Edit1_->setText(c.folder);
    if (c.result != DataFolderCheck::Result::Invalid) {
        keepEntry_ = false;
        checking_ = false;
        return true;
    }
    const QString entry = Edit1_->text();
    // Must be set before showPage(). A page change runs loadPage(), which would otherwise replace
    // the refused text with the stored folder.
    keepEntry_ = true;
    showPage(DataPage);
    Edit1_->setFocus();
    session_.prompts().error(CommSettings::dataFolderError(entry));
    checking_ = false;
    return false;
}

bool TFormKonf::eventFilter(QObject* watched, QEvent* event) {
    // Hiding the dialog also takes the focus from the edit; the visibility test keeps that from
    // starting a check.
    if (watched == Edit1_ && event->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A box or menu taking the focus is no leaving of the edit.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) checkDataFolder();
    }
    // The event is passed on in every case, so the edit still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// QDialog brings OK, Escape and the window's close button here, so cancelling is held back by a
// wrong folder too. After a click on OK straight from the edit, the check can run twice: on the
// focus loss and here.
void TFormKonf::done(int result) {
    if (!checkDataFolder()) return;  // closing is refused while the data folder is wrong
    QDialog::done(result);
}

}  // namespace varnika::ui
