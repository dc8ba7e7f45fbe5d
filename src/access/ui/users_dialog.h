#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace varnika {
class ProgramUsers;
}

namespace varnika::ui {

// "Użytkownicy programu": names, passwords and rights of the sixteen users.
// Only user 1 may edit; row 1's rights never change. Closing saves (the caller).
class TFormUsers : public QDialog {
    Q_OBJECT
public:
    TFormUsers(ProgramUsers& users, int loggedInUser, QWidget* parent = nullptr);

    // The rights bits that have a box, with their labels.
    static const std::array<std::pair<int, const char*>, 8>& rightBoxes();

private:
    void showRow(int row);
    void nameEdited(int row, int column);
    void passwordEdited(const QString& text);
    void rightToggled(int bit, bool on);

    ProgramUsers& users_;
    bool editable_;
    QTableWidget* grid_;
    QLineEdit* password_;
    std::array<QCheckBox*, 8> boxes_{};
    int row_ = 0;
    bool loading_ = false;
};

}  // namespace varnika::ui
