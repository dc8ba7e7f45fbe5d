/*
 * Builds a captioned box of exclusive radio buttons whose ids in the button group are their item
 * indexes, so selection, texts and the click signal all go by one number.
 */
#include "editors/ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace varnika::ui {

RadioGroup::RadioGroup(const QString& objectName, const QString& caption, const QStringList& items,
                       QWidget* parent, int columns)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    setObjectName(objectName);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    // Rounds up so that a shorter last column still fits: 5 items in 2 columns give 3 rows, items
    // 0 to 2 in the first column and 3 and 4 in the second. `columns` must not be 0.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName + QStringLiteral("_%1").arg(i));
        group_->addButton(b, i);
        layout->addWidget(b, i % rows, i / rows);
    }
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

// -1 while no button is checked.
int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        // An exclusive group keeps its checked button checked, so exclusivity is lifted while the
        // buttons are cleared.
        group_->setExclusive(false);
        for (auto* b : group_->buttons()) b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    group_->button(index)->setChecked(true);
}

int RadioGroup::count() const { return static_cast<int>(group_->buttons().size()); }
QRadioButton* RadioGroup::button(int index) const { return qobject_cast<QRadioButton*>(group_->button(index)); }
QString RadioGroup::itemText(int index) const { return button(index) ? button(index)->text() : QString(); }
void RadioGroup::setItemText(int index, const QString& text) {
    if (auto* b = button(index)) b->setText(text);
}

}  // namespace varnika::ui
