/*
 * Edits names, passwords and rights directly in the ProgramUsers object it was given, as the user
 * types; there is no undo, and storing the result is left to the caller. Selecting a row runs
 * showRow, which copies that user into the widgets, and the edit handlers write changes back to
 * the user in row_. Only user 1 may edit. loading_ keeps the handlers quiet while showRow fills
 * the widgets.
 */
#include "access/ui/users_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "access/program_users.h"

namespace varnika::ui {

// Pairs each check box with the number of its bit in the rights word. The position in this array
// is also the index into boxes_, and the bits are not consecutive: index 7 stands for bit 15.
const std::array<std::pair<int, const char*>, 8>& TFormUsers::rightBoxes() {
    static const std::array<std::pair<int, const char*>, 8> boxes = {{
        {1, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "dostęp do haseł komunikacji")},
        {2, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "odczyt danych z centrali")},
        {3, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "zapis/odczyt danych centrali")},
        {4, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "odczyt pamięci zdarzeń")},
        {5, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "łączność telefoniczna")},
        {6, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "zapis danych na dysk")},
        {7, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "wydruki")},
        {15, QT_TRANSLATE_NOOP("varnika::ui::TFormUsers", "konfigurowanie portów i modemu")},
    }};
    return boxes;
}

TFormUsers::TFormUsers(ProgramUsers& users, int loggedInUser, QWidget* parent)
    : QDialog(parent), users_(users), editable_(loggedInUser == 1) {
    setObjectName(QStringLiteral("FormUsers"));
    setWindowTitle(tr("Użytkownicy programu"));
    auto* layout = new QHBoxLayout(this);

    grid_ = new QTableWidget(ProgramUsers::kCount, 1, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setHorizontalHeaderLabels({tr("Użytkownik:")});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (!editable_) grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows count from 0 and users from 1, so row i shows user i + 1.
    for (int i = 0; i < ProgramUsers::kCount; ++i) {
        const QString name = users_.user(i + 1).name;
        // A name of spaces alone is shown as an empty cell, except for user 1.
        auto* item = new QTableWidgetItem(i > 0 && name.trimmed().isEmpty() ? QString() : name);
        if (i == 0) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            item->setForeground(Qt::blue);
        }
        grid_->setItem(i, 0, item);
    }
    layout->addWidget(grid_, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Hasło:"), this));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("Edit1"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(ProgramUsers::kPasswordLength);
    password_->setReadOnly(true);
    right->addWidget(password_);
    auto* group = new QGroupBox(tr("Uprawnienia użytkownika"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupLayout = new QVBoxLayout(group);
    for (std::size_t i = 0; i < rightBoxes().size(); ++i) {
        const auto& [bit, label] = rightBoxes()[i];
        auto* box = new QCheckBox(tr(label), group);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(bit));
        groupLayout->addWidget(box);
        boxes_[i] = box;
        // The bit is copied into the lambda by an init-capture, since C++17 does not allow a
        // structured binding to be captured directly.
        connect(box, &QCheckBox::toggled, this, [this, b = bit](bool on) { rightToggled(b, on); });
    }
    right->addWidget(group);
    right->addStretch();
    auto* close = new QPushButton(tr("&Zamknij"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(close);
    layout->addLayout(right);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { showRow(row); });
    // Connected after the cells are filled, so building the grid does not reach nameEdited.
    connect(grid_, &QTableWidget::cellChanged, this, &TFormUsers::nameEdited);
    // textEdited fires for typing only, so the setText in showRow does not write a password back.
    connect(password_, &QLineEdit::textEdited, this, &TFormUsers::passwordEdited);
    grid_->setCurrentCell(0, 0);
    showRow(0);
    resize(520, 420);
}

void TFormUsers::showRow(int row) {
    // The grid reports row -1 when no cell is current.
    if (row < 0) return;
    // setChecked emits toggled; without this flag, loading a row would run rightToggled for the
    // boxes that change.
    loading_ = true;
    row_ = row;
    const ProgramUser& u = users_.user(row + 1);
    password_->setText(u.password);
    const bool named = !u.name.trimmed().isEmpty();
    const bool givePassword = editable_ && named && u.password.isEmpty();
    // Comes down to editable_ && named: user 1 may type a password for any row that has a name.
    password_->setReadOnly(!givePassword && !(editable_ && named));
    // A password being given for the first time is readable while typed; an existing one is
    // masked. The mode is chosen when the row is shown, so it does not switch after the first
    // character.
    password_->setEchoMode(givePassword ? QLineEdit::Normal : QLineEdit::Password);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setChecked(u.rights & (1u << rightBoxes()[i].first));
        // Row 0 stays disabled because user 1 keeps all rights.
        boxes_[i]->setEnabled(editable_ && row > 0 && named);
    }
    loading_ = false;
}

void TFormUsers::nameEdited(int row, int column) {
    // item(row, 0) below is not null for rows of the grid, as the constructor fills each of them.
    if (loading_ || column != 0 || !editable_) return;
    ProgramUser& u = users_.user(row + 1);
    u.name = grid_->item(row, 0)->text().left(ProgramUsers::kNameLength);
    // Blanking a name deletes the user: password and rights go too, so a name typed there later
    // starts with neither. User 1 is exempt.
    if (row > 0 && u.name.trimmed().isEmpty()) u = ProgramUser{};
    // The name decides whether the password and the boxes are enabled, so they are refreshed when
    // the edited row is the one shown.
    if (row == row_) showRow(row);
}

void TFormUsers::passwordEdited(const QString& text) {
    if (loading_ || !editable_) return;
    users_.user(row_ + 1).password = text.left(ProgramUsers::kPasswordLength);
}

void TFormUsers::rightToggled(int bit, bool on) {
    // Row 0 is refused here as well, apart from its boxes being disabled.
    if (loading_ || !editable_ || row_ == 0) return;
    std::uint16_t& r = users_.user(row_ + 1).rights;
    // Touches one bit and keeps the others, including bits without a box: 0x0004 with bit 3 on
    // becomes 0x000C, and with bit 2 then off 0x0008.
    r = on ? static_cast<std::uint16_t>(r | (1u << bit)) : static_cast<std::uint16_t>(r & ~(1u << bit));
}

}  // namespace varnika::ui
