#pragma once
// Builds the controls of the TLM-4 pages bound to their fields: line edits
// for text and digit fields (with the family's character filter), spin boxes
// for bytes, check boxes for option bits and grid cells of each kind.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <functional>

#include "devices/tlm4/tlm4_controls.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/ui/tlm4_binding.h"

namespace varnika::ui {

class Tlm4PageBuilder {
public:
    explicit Tlm4PageBuilder(Tlm4Bindings& bindings);
    Tlm4Bindings& bindings() { return b_; }
    Tlm4Module& module() { return b_.module(); }

    // The byte span of item `index` of a field (size: the field's, or `size`);
    // offset -1 when the family lacks the field or it lies past the version's memory.
    std::pair<int, int> span(tlm4::Field f, int index = 0, int size = -1) const;

    // The entry of the control table (every family's pages) for a control or grid cell.
    const tlm4::Control& entry(const QString& name, int row = -1, int column = -1) const;
    QString caption(const QString& name) const { return entry(name).caption; }
    // The caption of the group box of a grid whose cells the preview names after it.
    QString gridGroup(const QString& name) const { return table_.grid(name)->group; }
    bool has(const QString& name, int row = -1, int column = -1) const { return table_.find(name, row, column) != nullptr; }
    // The control of a table entry of a plain kind, bound to its field; a
    // check box without its caption when not `captioned`.
    QWidget* control(QWidget* parent, const QString& name, bool captioned = true);
    // A grid with the table's headers, and its cells of the plain kinds bound
    // (the special ones the page binds by hand).
    QTableWidget* grid(QWidget* parent, const QString& name);

    // A grey, read-only cell with no field.
    static void noField(QTableWidget* g, int row, int col);
    // A cell bound by hand (load/store on the item's text).
    void cell(QTableWidget* g, int row, int col, std::function<QString()> load, std::function<void(const QString&)> store,
              std::function<std::pair<int, int>()> bytes);

    static QLabel* label(QWidget* parent, const QString& text);

private:
    // The plain kinds `control` and `grid` make from the table.
    QLineEdit* text(QWidget* parent, const QString& name, tlm4::Field f, int index = 0, bool secret = false);
    QLineEdit* digits(QWidget* parent, const QString& name, tlm4::Field f, int index = 0, bool secret = false,
                      int maxDigits = -1);
    QSpinBox* byte(QWidget* parent, const QString& name, tlm4::Field f, int index, int min, int max);
    QCheckBox* bit(QWidget* parent, const QString& name, const QString& caption, tlm4::Field f, int bit);
    // A combo box over bits [first, first + count) of a field: item i stores values[i].
    QComboBox* bitsChoice(QWidget* parent, const QString& name, tlm4::Field f, int first, int count,
                          const QStringList& items, const QList<int>& values);

    // Grid cells (the grid's itemChanged is wired once per grid by `grid`).
    QTableWidget* grid(QWidget* parent, const QString& name, const QStringList& rows, const QStringList& columns);
    void textCell(QTableWidget* g, int row, int col, tlm4::Field f, int index);
    void numberCell(QTableWidget* g, int row, int col, tlm4::Field f, int index, int max);
    void digitCell(QTableWidget* g, int row, int col, tlm4::Field f, int index);
    // A 2-bit cell of byte `index` of field f, bits 2·slot and 2·slot+1, shown by `show`, typed by `parse`.
    void pairCell(QTableWidget* g, int row, int col, tlm4::Field f, int index, int slot,
                  std::function<QString(int)> show, std::function<int(const QString&)> parse);
    // A " X" cell for bit `bit` of byte `index` of field f.
    void markCell(QTableWidget* g, int row, int col, tlm4::Field f, int index, int bit);
    // A nibble cell (high nibble when `high`), shown through `show`.
    void nibbleCell(QTableWidget* g, int row, int col, tlm4::Field f, int index, bool high,
                    std::function<QString(int)> show, std::function<int(const QString&)> parse);

    Tlm4Bindings& b_;
    tlm4::Controls table_;
};

}  // namespace varnika::ui
