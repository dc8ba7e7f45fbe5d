#pragma once
// A captioned group of radio buttons with an item index, like the radio
// groups of the editors.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace varnika::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& objectName, const QString& caption, const QStringList& items,
               QWidget* parent = nullptr, int columns = 1);

    int itemIndex() const;
    // -1 clears the selection.
    void setItemIndex(int index);
    int count() const;
    QRadioButton* button(int index) const;
    QString itemText(int index) const;
    void setItemText(int index, const QString& text);

signals:
    // The user picked an item.
    void itemClicked(int index);

private:
    QButtonGroup* group_;
};

}  // namespace varnika::ui
