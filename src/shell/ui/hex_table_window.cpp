/*
 * Shows the panel memory as a grid of eight bytes per row, with address, field name and ASCII text
 * beside them, and lets the user overwrite single bytes. HexTable holds the data and its layout,
 * and the grid is only a view of it: reload() and fillRow() copy from the table, cellEdited()
 * writes back and refills the row. Each programmatic fill must run with loading_ set, since the
 * grid reports its own changes through the same signal as the user's.
 */
#include "shell/ui/hex_table_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/session.h"
#include "base/text_format.h"

namespace varnika::ui {

namespace {

// The number is the same colour with blue in the high byte: 157 * 65536 + 157 * 256 + 255 =
// 10329599.
const QColor kChanged(255, 157, 157);  // 10329599
// Columns 2 to 9 hold the bytes, so column minus 2 is the byte's place in its row: column 5 is
// byte 3.
constexpr int kFirstByteColumn = 2;
constexpr int kAsciiColumn = 10;

// Cells take exactly two hexadecimal digits, upper case.
class HexCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        // H accepts a hexadecimal digit, the leading > turns letters to upper case, and _ stands
        // for a place not yet filled.
        e->setInputMask(QStringLiteral(">HH;_"));
        return e;
    }
};

}  // namespace

TFormTbl::TFormTbl(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), table_(session.data) {
    setObjectName(QStringLiteral("FormTbl"));
    setWindowTitle(tr("Tablica HEX"));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setColumnCount(11);
    QStringList headers{tr("Adres"), tr("Pole")};
    for (int i = 0; i < 8; ++i) headers << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    headers << QStringLiteral("ASCII");
    grid_->setHorizontalHeaderLabels(headers);
    grid_->verticalHeader()->setVisible(false);
    grid_->setFont(QFont(QStringLiteral("Monospace")));
    // The grid does not take ownership of a delegate; the parent passed here is what frees it.
    for (int c = kFirstByteColumn; c < kAsciiColumn; ++c) grid_->setItemDelegateForColumn(c, new HexCellDelegate(grid_));
    layout->addWidget(grid_);
    connect(grid_, &QTableWidget::cellChanged, this, &TFormTbl::cellEdited);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // The header of the field column doubles as a display of the current byte's offset. For a
        // row starting at 16, column 5 gives 16 + 5 - 2 = 19, hexadecimal 13.
        if (column >= kFirstByteColumn && column < kAsciiColumn)
            grid_->horizontalHeaderItem(1)->setText(
                PadZeroN(HexText(static_cast<std::uint32_t>(table_.offsetOfRow(row) + column - kFirstByteColumn)), 4));
    });
    reload();
    resize(640, 520);
}

void TFormTbl::reload() {
    loading_ = true;
    grid_->setRowCount(table_.rowCount());
    for (int r = 0; r < table_.rowCount(); ++r) fillRow(r);
    grid_->resizeColumnsToContents();
    loading_ = false;
}

// Callers set loading_ first. Existing items are reused, so a refill changes only their text,
// flags and colour.
void TFormTbl::fillRow(int row) {
    auto cell = [this, row](int column, const QString& text, bool editable) {
        QTableWidgetItem* item = grid_->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            grid_->setItem(row, column, item);
        }
        item->setText(text);
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) f |= Qt::ItemIsEditable;
        item->setFlags(f);
        return item;
    };
    const int base = table_.offsetOfRow(row);
    cell(0, PadZeroN(HexText(static_cast<std::uint32_t>(base)), 4), false);
    cell(1, table_.fieldNameAt(row), false);
    for (int i = 0; i < 8; ++i) {
        // Rows 0 to 127 can be edited, which is 128 * 8 = 1024 bytes; later rows are read-only.
        QTableWidgetItem* item = cell(kFirstByteColumn + i, PadZero2(HexText(table_.byteAt(base + i))), row < 128);
        // The empty brush removes the mark once a byte equals the reference again.
        item->setBackground(table_.differsFromReference(base + i) ? QBrush(kChanged) : QBrush());
    }
    cell(kAsciiColumn, table_.asciiOfRow(row), false);
}

void TFormTbl::cellEdited(int row, int column) {
    if (loading_ || column < kFirstByteColumn || column >= kAsciiColumn) return;
    QString text = grid_->item(row, column)->text();
    // An underscore counts as zero, so "4_" is stored as 40.
    text.replace(QLatin1Char('_'), QLatin1Char('0'));
    loading_ = true;
    // The whole row is refilled because the ASCII text and the colour depend on the byte as well.
    if (table_.setCell(table_.offsetOfRow(row) + column - kFirstByteColumn, text)) fillRow(row);
    loading_ = false;
}

void TFormTbl::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_End && (e->modifiers() & Qt::ControlModifier)) {
        // Moves to the last row but stays in the current column.
        grid_->setCurrentCell(grid_->rowCount() - 1, grid_->currentColumn());
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace varnika::ui
