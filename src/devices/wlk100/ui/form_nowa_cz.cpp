/*
 * Registers wireless devices one after another by pairing the serial number typed by the user with
 * the one the controller reports. Showing the dialog calls prepare(), whose timer drives tick();
 * that asks the controller for a report every tenth tick. The answer arrives in reported(), which
 * checks it and sets accepted_ on a match. Only then does next() store the device in memory and
 * call prepare() again for the following one. Memory changes stay local until done() writes them.
 */
#include "devices/wlk100/ui/form_nowa_cz.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/user_prompts.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_devices.h"

namespace varnika {

using namespace wlk;

TFormNowaCz::TFormNowaCz(Wlk100Controller& controller, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), c_(controller), prompts_(prompts) {
    setObjectName(QStringLiteral("FormNowaCz"));
    setWindowTitle(tr("Nowe urządzenie"));
    auto* root = new QVBoxLayout(this);
    prompt_ = new QLabel;
    prompt_->setObjectName(QStringLiteral("LabelPrompt"));
    QFont bold = prompt_->font();
    bold.setBold(true);
    prompt_->setFont(bold);
    prompt_->setAlignment(Qt::AlignCenter);
    root->addWidget(prompt_);
    auto* form = new QFormLayout;
    serialEdit_ = new QLineEdit;
    serialEdit_->setObjectName(QStringLiteral("E_nrser"));
    serialEdit_->setMaxLength(7);
    // At most seven digits pass, so the text always fits the 32-bit number made by typedSerial();
    // an empty field is allowed and reads as 0.
    serialEdit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,7}")), serialEdit_));
    form->addRow(tr("Numer seryjny"), serialEdit_);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("E_nazwa"));
    name_->setMaxLength(kNameLength);
    form->addRow(tr("Nazwa"), name_);
    typeEdit_ = new QLineEdit;
    typeEdit_->setObjectName(QStringLiteral("E_typ"));
    typeEdit_->setReadOnly(true);
    form->addRow(tr("Typ:"), typeEdit_);
    output_ = new QSpinBox;
    output_->setObjectName(QStringLiteral("SE_wy"));
    output_->setRange(1, 48);
    form->addRow(tr("Wyjście"), output_);
    input_ = new QSpinBox;
    input_->setObjectName(QStringLiteral("SE_we"));
    input_->setRange(1, 24);
    form->addRow(tr("wejście sterujące"), input_);
    root->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto* nextButton = new QPushButton(tr("Następna"));
    nextButton->setObjectName(QStringLiteral("BtnNastepna"));
    auto* abort = new QPushButton(tr("Przerwij"));
    abort->setObjectName(QStringLiteral("BtnPrzerwij"));
    for (QPushButton* b : {ok, nextButton, abort}) {
        // Without this a push button in a dialog becomes the default one and would compete for
        // Enter, which keyPressEvent() uses for next().
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    // OK ignores the result of next(), so it closes the dialog even when no device was accepted.
    connect(ok, &QPushButton::clicked, this, [this] {
        next();
        accept();
    });
    connect(nextButton, &QPushButton::clicked, this, [this] { next(); });
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    connect(serialEdit_, &QLineEdit::textEdited, this, [this] {
        if (!received_) setPrompt(tr("Narusz sabotaż urządzenia"));
    });
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &TFormNowaCz::tick);
    connect(&c_, &Wlk100Controller::newDeviceReported, this,
            [this](quint32 s, int t) { reported(s, t); });
}

QString TFormNowaCz::prompt() const {
    return prompt_->text();
}

// The palette starts from the dialog's own on each call, so the red of an earlier error does not
// linger in a later normal prompt.
void TFormNowaCz::setPrompt(const QString& text, bool error) {
    prompt_->setText(text);
    prompt_->setAutoFillBackground(error);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, error ? Qt::black : Qt::blue);
    if (error) p.setColor(QPalette::Window, Qt::red);
    prompt_->setPalette(p);
}

std::uint32_t TFormNowaCz::typedSerial() const {
    return serialEdit_->text().toUInt();
}

// The output and input spin boxes are not reset, so the next device starts with the previous
// values. With no free slot (-1) the default name is taken from the last slot.
void TFormNowaCz::prepare() {
    accepted_ = received_ = false;
    type_ = 0;
    serial_ = 0;
    ticks_ = 0;
    serialEdit_->clear();
    serialEdit_->setReadOnly(false);
    typeEdit_->clear();
    setPrompt(tr("Wpisz nr seryjny"));
    const int free = firstFreeSlot(c_.memory());
    name_->setText(defaultDeviceName(free < 0 ? kSlots - 1 : free));
    timer_.start();
}

void TFormNowaCz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    c_.setRegistrationShowing(true);
    prepare();
}

void TFormNowaCz::tick() {
    if (accepted_) return;
    if (++ticks_ % 10 != 0) {
        if (!received_) typeEdit_->setText(ticks_ % 2 ? QStringLiteral("???") : QString());
        return;
    }
    if (serialEdit_->text().isEmpty())
        setPrompt(tr("Wpisz nr seryjny"));
    else if (c_.memory().slotOfSerial(typedSerial()) >= 0)
        setPrompt(tr("Wpisany numer jest już zarejestrowany"), true);
    else
        setPrompt(tr("Narusz sabotaż urządzenia"));
    c_.requestNewDevice();
}

void TFormNowaCz::reported(std::uint32_t serial, int type) {
    if (accepted_ || !isVisible()) return;
    // Type 4 overwrites the typed number with 500 before the empty check, so it needs no typing;
    // the comparison below then requires the report to carry 500 too.
    if (type == 4) serialEdit_->setText(QStringLiteral("500"));
    if (serialEdit_->text().isEmpty()) {
        setPrompt(tr("Wpisz nr seryjny"));
        prompts_.playSound(QStringLiteral("Wop"));
        return;
    }
    typeEdit_->setText(typeText(type));
    // Only the low 20 bits are compared, the same width that is kept in serial_. A mismatch asks
    // for a new report at once instead of waiting for the tenth tick.
    if ((serial & 0xFFFFF) != (typedSerial() & 0xFFFFF)) {
        setPrompt(tr("Odebrany numer seryjny niezgodny z wpisanym"), true);
        prompts_.playSound(QStringLiteral("Wop"));
        c_.requestNewDevice();
        return;
    }
    if (c_.memory().slotOfSerial(serial) >= 0) {
        setPrompt(tr("Wpisany numer jest już zarejestrowany"), true);
        prompts_.playSound(QStringLiteral("Ding"));
        return;
    }
    if (!typeSupported(c_.version(), type)) {
        setPrompt(tr("Nieobsługiwany typ urzadzenia"), true);
        prompts_.playSound(QStringLiteral("Ding"));
        // In service mode an unsupported type is still accepted, and the success prompt below
        // replaces the error.
        if (!c_.serviceMode()) return;
    }
    received_ = accepted_ = true;
    serial_ = serial & 0xFFFFF;
    type_ = type;
    setPrompt(tr("Dane urządzenia wczytano.").toUpper());
    prompts_.playSound(QStringLiteral("tududu"));
    timer_.stop();
    serialEdit_->setReadOnly(true);
}

// The slot search depends on the reported type. When it fails, the accepted data stays in place
// because prepare() is not reached. On success prepare() must follow registerDevice(), so that the
// proposed name belongs to the next free slot.
bool TFormNowaCz::next() {
    if (!accepted_) return false;
    Memory& m = c_.memory();
    const int slot = freeSlotFor(m, type_);
    if (slot < 0) {
        prompts_.error(tr("Brak miejsca na nowe urządzenie."));
        return false;
    }
    registerDevice(m, slot, type_, serial_, name_->text(), output_->value(), input_->value());
    emit deviceStored();
    prepare();
    return true;
}

void TFormNowaCz::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        next();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Accepting, rejecting and closing the window all end here, so devices stored earlier by next()
// are written even after "Przerwij". Only a device accepted but not yet stored is dropped.
void TFormNowaCz::done(int result) {
    timer_.stop();
    c_.setRegistrationShowing(false);
    c_.write(true);
    c_.requestSync();
    QDialog::done(result);
}

}  // namespace varnika
