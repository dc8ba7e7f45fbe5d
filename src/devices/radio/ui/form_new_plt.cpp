/*
 * Shows the progress of keyfob learning and hands the entered name and channel option back to it.
 * Showing the dialog empties the fields and starts the learning, whose signals then add messages,
 * fill in the name and enable "Następny". That button stores the learned keyfob and starts the
 * next round; "Koniec" stores a last one if it is ready and closes the dialog. However the dialog
 * ends, the learning is closed.
 */
#include "devices/radio/ui/form_new_plt.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "devices/radio/radio_transfer.h"

namespace varnika::ui {

TFormNewPlt::TFormNewPlt(RadioTransfer& transfer, QWidget* parent) : QDialog(parent), transfer_(transfer) {
    setObjectName(QStringLiteral("FormNewPlt"));
    setWindowTitle(tr("Nowy pilot"));
    auto* top = new QVBoxLayout(this);
    messages_ = new QListWidget(this);
    messages_->setObjectName(QStringLiteral("ListBox1"));
    messages_->setMinimumHeight(110);
    top->addWidget(messages_);
    top->addWidget(new QLabel(tr("Nazwa pilota:"), this));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(32);
    top->addWidget(name_);
    channels_ = new QGroupBox(tr("Kanały sterownika"), this);
    channels_->setObjectName(QStringLiteral("RadioGroup1"));
    channelsLayout_ = new QVBoxLayout(channels_);
    channelButtons_ = new QButtonGroup(this);
    top->addWidget(channels_);
    auto* buttons = new QHBoxLayout;
    next_ = new QPushButton(tr("Następny"), this);
    next_->setObjectName(QStringLiteral("BitBtnNext"));
    next_->setEnabled(false);
    end_ = new QPushButton(tr("Koniec"), this);
    end_->setObjectName(QStringLiteral("BitBtnEnd"));
    buttons->addWidget(next_);
    buttons->addWidget(end_);
    top->addLayout(buttons);

    KeyfobLearning& learning = transfer_.learning();
    connect(&learning, &KeyfobLearning::message, this, [this](const QString& text) {
        messages_->addItem(text);
        messages_->scrollToBottom();
    });
    connect(&learning, &KeyfobLearning::nameShown, this, [this](const QString& text) {
        // setText() emits textChanged at once, so the flag keeps a name that came from the
        // learning from going back to it as the user's edit.
        showingName_ = true;
        name_->setText(text);
        showingName_ = false;
    });
    connect(&learning, &KeyfobLearning::nextEnabledChanged, next_, &QWidget::setEnabled);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showingName_) transfer_.learning().editName(text);
    });
    // The learning timer's ticks also rebuild the channel choice when the count changes.
    connect(&transfer_, &RadioTransfer::channelsChanged, this, &TFormNewPlt::rebuildChannels);
    connect(next_, &QPushButton::clicked, this, &TFormNewPlt::next);
    connect(end_, &QPushButton::clicked, this, &TFormNewPlt::end);
    rebuildChannels();
}

// Covers a dialog destroyed without passing through done(); after done() this closes the learning
// a second time.
TFormNewPlt::~TFormNewPlt() { transfer_.learning().close(); }

void TFormNewPlt::rebuildChannels() {
    const int count = transfer_.channels();
    // shownChannels_ starts at 0, so the constructor's call builds the buttons. Later calls with
    // an unchanged count stop here, which keeps the user's choice.
    if (count == shownChannels_) return;
    shownChannels_ = count;
    for (QAbstractButton* b : channelButtons_->buttons()) {
        channelButtons_->removeButton(b);
        delete b;
    }
    // The index of a text becomes its button id and so the channel option: with 4 channels "3 i 4"
    // is option 2. Other counts get the two-channel choice.
    const QStringList items = count == 4 ? QStringList{tr("od 1 do 4"), tr("od 2 do 4"), tr("3 i 4"), tr("tylko 4")}
                                         : QStringList{tr(" 1 i 2"), tr("tylko 2")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], channels_);
        b->setObjectName(QStringLiteral("RadioItem%1").arg(i));
        channelButtons_->addButton(b, i);
        channelsLayout_->addWidget(b);
    }
    channelButtons_->button(0)->setChecked(true);
}

// checkedId() is -1 when no button is checked; that is read as option 0.
int TFormNewPlt::channelOption() const { return std::max(0, channelButtons_->checkedId()); }

void TFormNewPlt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    name_->clear();
    messages_->clear();
    transfer_.learning().start();
}

void TFormNewPlt::next() {
    transfer_.learning().store(channelOption(), name_->text());
    name_->clear();
    messages_->clear();
    transfer_.learning().start();
}

void TFormNewPlt::end() {
    // Must run before accept(), because done() closes the learning. Without a ready keyfob nothing
    // is stored.
    if (transfer_.learning().result() > 0 && next_->isEnabled())
        transfer_.learning().store(channelOption(), name_->text());
    accept();
}

// Accepting, Escape and the window's close button all pass through here.
void TFormNewPlt::done(int result) {
    transfer_.learning().close();
    QDialog::done(result);
}

}  // namespace varnika::ui
