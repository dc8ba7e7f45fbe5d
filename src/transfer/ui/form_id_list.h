#pragma once
// File identification list ("Wybierz"): the data files of a calling or read
// panel; the user picks one to open.

#include <QDialog>

#include <optional>

#include "paneldata/file_identification.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace varnika::ui {

class TFormIdList : public QDialog {
    Q_OBJECT
public:
    explicit TFormIdList(QWidget* parent = nullptr);

    // Fill (through the core list) and show the items.
    void Fill(const QStringList& indexLines, int kind, const QString& firstKey,
              const QString& secondKey = QString());
    // Shows the given list (already filled).
    void setList(const FileIdentificationList& list);
    // The caption line for the kind (225: a device).
    void prepare(int kind);
    // Show (modal): the sound, the sizes, the first item selected. The item on OK.
    std::optional<int> choose(int kind);
    // The index line of the selected item.
    QString ChosenLine() const;
    int selectedItem() const;

    // A chooser for the reader: shows this window for the list.
    FileChooser chooser(std::function<int()> kind);

private:
    void fitToItems();

    FileIdentificationList list_;
    QLabel* label_ = nullptr;
    QListWidget* ListBox1_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace varnika::ui
