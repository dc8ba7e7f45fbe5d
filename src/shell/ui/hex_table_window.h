#pragma once

#include <QWidget>

#include "shell/hex_table.h"

class QTableWidget;

namespace varnika {
class Session;
}

namespace varnika::ui {

// Service-mode window with the panel memory in hexadecimal; bytes that differ
// from the reference copy on light red; cells editable as two hex digits.
class TFormTbl : public QWidget {
    Q_OBJECT
public:
    TFormTbl(Session& session, QWidget* parent = nullptr);
    void reload();
    QTableWidget* grid() const { return grid_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillRow(int row);
    void cellEdited(int row, int column);

    Session& session_;
    HexTable table_;
    QTableWidget* grid_;
    bool loading_ = false;
};

}  // namespace varnika::ui
