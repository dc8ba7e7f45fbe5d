/*
 * Lets the user pick, edit, add and test a modem profile in one dialog. Each showing re-reads the
 * profile names and fills the fields from the selected one; the fields stay locked until edit
 * mode, which also swaps the list for a name field. OK stores the profile only in edit mode, then
 * returns the shown values as a ModemChoice. The test takes its choice from the same fields and
 * runs it on the shared serial link without saving it.
 */
#include "modem/ui/form_modem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "editors/ui/radio_group.h"
#include "link/serial_link.h"
#include "modem/modem_init.h"
#include "modem/ui/modem_proc.h"
#include "base/ui/control_look.h"
#include "base/ui/window_layout.h"

namespace varnika::ui {

TFormModem::TFormModem(const QString& iniPath, SerialLink& link, QSettings& layoutKey, QWidget* parent)
    : QDialog(parent), profiles_(iniPath), link_(link), layoutKey_(layoutKey) {
    setObjectName(QStringLiteral("FormModem"));
    setWindowTitle(tr("Modem"));
    setModal(true);

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("CBModem"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditName"));
    name_->setMaxLength(ModemProfile::kMaxName);
    name_->setVisible(false);
    reset_ = new QLineEdit(this);
    reset_->setObjectName(QStringLiteral("EditReset"));
    reset_->setMaxLength(ModemProfile::kMaxReset);
    ini1_ = new QLineEdit(this);
    ini1_->setObjectName(QStringLiteral("EditIni1"));
    ini1_->setMaxLength(ModemProfile::kMaxIni);
    ini2_ = new QLineEdit(this);
    ini2_->setObjectName(QStringLiteral("EditIni2"));
    ini2_->setMaxLength(ModemProfile::kMaxIni);
    baud_ = new RadioGroup(QStringLiteral("RGBaud"), tr("&Baud Rate"),
                           {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}, this, 3);
    port_ = new RadioGroup(QStringLiteral("RGPort"), tr("Port RS-232"),
                           {tr("Com &1"), tr("Com &2"), tr("Com &3"), tr("Com &4"), tr("Com &5"), tr("Com &6")},
                           this, 2);
    change_ = new QPushButton(tr("&Zmień"), this);
    change_->setObjectName(QStringLiteral("BitBtnZmien"));
    test_ = new QPushButton(tr("Testuj"), this);
    test_->setObjectName(QStringLiteral("BitBtnTest"));
    ok_ = new QPushButton(tr("&OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtnOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("&Anuluj"), this);
    cancel_->setObjectName(QStringLiteral("BitBtnAnuluj"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Modem:"), this), 0, 0);
    fields->addWidget(list_, 0, 1, 1, 2);
    // Shares the grid cell of the list; change() and showEvent() keep just one of the two visible.
    fields->addWidget(name_, 0, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Reset:"), this), 1, 0);
    fields->addWidget(reset_, 1, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Inicjacja:"), this), 2, 0);
    fields->addWidget(new QLabel(QStringLiteral("AT"), this), 2, 1);
    fields->addWidget(ini1_, 2, 2);
    fields->addWidget(new QLabel(QStringLiteral("AT"), this), 3, 1);
    fields->addWidget(ini2_, 3, 2);
    auto* groups = new QHBoxLayout;
    groups->addWidget(baud_, 3);
    groups->addWidget(port_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(change_);
    buttons->addWidget(test_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    resize(460, 300);
    RestoreWindowPos(this, layoutKey_);

    // Refilling the list can fire this signal on clear() and again on addItems(); loading_ keeps
    // those passing selections from loading a profile.
    connect(list_, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) loadProfile(list_->currentText());
    });
    connect(change_, &QPushButton::clicked, this, &TFormModem::change);
    connect(ok_, &QPushButton::clicked, this, &TFormModem::ok);
    connect(test_, &QPushButton::clicked, this, &TFormModem::test);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

TFormModem::~TFormModem() { SaveWindowPos(this, layoutKey_); }

// The name has to be set first, since exec() leads to showEvent(), which selects it. showEvent()
// also empties chosen_, so a cancelled dialog returns nullopt and not an earlier choice.
std::optional<ModemChoice> TFormModem::choose(const QString& currentName) {
    setCurrentName(currentName);
    exec();
    return chosen_;
}

void TFormModem::showEvent(QShowEvent* event) {
    chosen_.reset();
    editMode_ = false;
    name_->setVisible(false);
    list_->setVisible(true);
    setEditable(false);
    profiles_.writeDefaults();  // a file that cannot be written keeps the list as it is
    reloadList();
    QDialog::showEvent(event);
}

// If names() gives nothing, the entries already listed stay. The current name is matched without
// regard to case; with no match the first entry is selected, and an empty list gets index -1.
void TFormModem::reloadList() {
    const QStringList names = profiles_.names();
    loading_ = true;
    if (!names.isEmpty() || list_->count() == 0) {
        list_->clear();
        list_->addItems(names);
    }
    int index = 0;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->itemText(i).compare(currentName_, Qt::CaseInsensitive) == 0) index = i;
    list_->setCurrentIndex(list_->count() > 0 ? index : -1);
    loading_ = false;
    // Called directly because loading_ held the signal handler back.
    loadProfile(list_->currentText());
}

void TFormModem::loadProfile(const QString& name) {
    const ModemProfile p = profiles_.profile(name);
    reset_->setText(p.reset);
    ini1_->setText(p.ini1);
    ini2_->setText(p.ini2);
    baud_->setItemIndex(p.baudRate);
    // The profile counts ports from 1 and the group from 0, so com 5 selects item 4; the baud
    // index is 0-based on both sides.
    port_->setItemIndex(p.com - 1);
}

void TFormModem::setEditable(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{reset_, ini1_, ini2_, baud_, port_}) {
        if (on)
            Enable(w);
        else
            Disable(w);
    }
}

// Editing starts from the selected profile: with its name kept, ok() writes that profile; with
// another name, it writes under the new one.
void TFormModem::change() {
    name_->setText(list_->currentText());
    list_->setVisible(false);
    name_->setVisible(true);
    setEditable(true);
    editMode_ = true;
    name_->setFocus();
}

ModemChoice TFormModem::shownChoice(const QString& name) const {
    ModemChoice c;
    c.name = name;
    c.reset = reset_->text();
    c.ini1 = ini1_->text();
    c.ini2 = ini2_->text();
    // A negative index counts as the first item. The speed is 1-based here, unlike
    // ModemProfile::baudRate: "2400" is item 3, so speedIndex is 4. Port item 4 gives "Com5".
    c.speedIndex = std::max(0, baud_->itemIndex()) + 1;
    c.portName = QStringLiteral("Com") + QString::number(std::max(0, port_->itemIndex()) + 1);
    return c;
}

void TFormModem::ok() {
    QString name = list_->currentText();
    if (editMode_) {
        // The result of sectionName() is both the name written and the name returned. If it is
        // empty, the dialog stays open for another try.
        name = ModemProfiles::sectionName(name_->text());
        if (name.isEmpty()) {
            name_->setFocus();
            return;
        }
        ModemProfile p;
        p.name = name;
        p.reset = reset_->text();
        p.ini1 = ini1_->text();
        p.ini2 = ini2_->text();
        p.baudRate = std::max(0, baud_->itemIndex());
        p.com = std::max(0, port_->itemIndex()) + 1;
        profiles_.write(p);  // a file that cannot be written is not reported
    }
    chosen_ = shownChoice(name);
    accept();
}

void TFormModem::test() {
    const ModemChoice choice = shownChoice(editMode_ ? name_->text() : list_->currentText());
    PortSettings record = modemTestRecord(choice);
    // Only the record gets the resolved device; choice keeps the port name shown in the dialog.
    if (testPort_) record.name = testPort_(record.name);
    // An already open link is left to its user, and a failed open ends the test before any window
    // appears.
    if (link_.isOpen() || !link_.OpenLink(record, true)) return;
    link_.modem.open = true;
    {
        // The inner block destroys the window, and the initialiser it holds on this link, before
        // the link is closed.
        TFormModProc window(link_, this);
        window.runTest(record, modemTestSettings(choice));
    }
    link_.CloseLink(record);
    link_.modem.open = false;
}

}  // namespace varnika::ui
