/*
 * Lets the user pick one data file from an identification list in a modal dialog. The list arrives
 * as index lines, filtered by a FileIdentificationList, or ready-made; both ways end in setList,
 * which keeps a copy and shows its names row for row. Since rows and stored items share one order,
 * the current row is the index into the stored list. The list has to be set before choose runs,
 * because choose does not fill it.
 */
#include "transfer/ui/form_id_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/sounds.h"

namespace varnika::ui {

TFormIdList::TFormIdList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormIdList"));
    setWindowTitle(tr("Wybierz"));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    ListBox1_ = new QListWidget(this);
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    open_ = new QPushButton(tr("Otwórz"), this);
    open_->setObjectName(QStringLiteral("BitBtn1"));
    open_->setDefault(true);
    cancel_ = new QPushButton(tr("Anuluj"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(ListBox1_);
    layout->addLayout(buttons);
    // The window follows its size hint, so the list height fixed in fitToItems sizes the whole
    // dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(open_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TFormIdList::Fill(const QStringList& indexLines, int kind, const QString& firstKey,
                       const QString& secondKey) {
    FileIdentificationList list;
    list.Fill(indexLines, kind, firstKey, secondKey);
    setList(list);
}

void TFormIdList::setList(const FileIdentificationList& list) {
    list_ = list;
    ListBox1_->clear();
    for (const IdListItem& item : list_.items()) ListBox1_->addItem(item.name);
    fitToItems();
}

void TFormIdList::fitToItems() {
    // An empty list still gets the height of one row; three items at font height 14 give 3 * 16
    // plus the frame.
    const int rows = std::max<int>(1, ListBox1_->count());
    const int rowHeight = ListBox1_->fontMetrics().height() + 2;
    ListBox1_->setFixedHeight(rows * rowHeight + 2 * ListBox1_->frameWidth());
    if (ListBox1_->count() > 0) ListBox1_->setCurrentRow(0);
}

void TFormIdList::prepare(int kind) {
    label_->setText(
        (kind == 225 ? tr("Odebrano zgłoszenie urządzenia") : tr("Odebrano zgłoszenie centrali")) +
        QLatin1Char(':'));
    fitToItems();
}

std::optional<int> TFormIdList::choose(int kind) {
    prepare(kind);
    playSoundOrBeep(QStringLiteral("tududu"));
    // A current row of -1 means nothing is selected, so accepting an empty list counts as no
    // choice.
    if (exec() != QDialog::Accepted || selectedItem() < 0) return std::nullopt;
    return selectedItem();
}

int TFormIdList::selectedItem() const {
    return ListBox1_->currentRow();
}

QString TFormIdList::ChosenLine() const {
    return list_.ChosenLine(selectedItem());
}

FileChooser TFormIdList::chooser(std::function<int()> kind) {
    // The lambda holds this, so the chooser must not outlive the dialog; kind is asked anew at
    // each call.
    return [this, kind](const FileIdentificationList& list) -> std::optional<int> {
        setList(list);
        return choose(kind ? kind() : 0);
    };
}

}  // namespace varnika::ui
