#pragma once
// TFormWritePreview, "Podgląd zapisu": what a write will change in a device,
// one row a changed value (tab, field, old, new; raw offsets for bytes no
// editor shows); "Zapisz" confirms, "Anuluj" cancels.

#include <QDialog>

#include <functional>
#include <vector>

#include "base/write_changes.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace varnika::ui {

class TFormWritePreview : public QDialog {
    Q_OBJECT
public:
    explicit TFormWritePreview(QWidget* parent = nullptr);

    // `unchangedText` is the summary when nothing changes (default: the panel's).
    void setChanges(const std::vector<preview::Change>& changes, const QString& unchangedText = {});
    QTableWidget* grid() const { return grid_; }

    // Shows the changes modally; true when the user chose "Zapisz". Tests
    // replace the window with `setConfirmHook` (the hook sees the changes).
    static bool confirm(QWidget* parent, const std::vector<preview::Change>& changes,
                        const QString& unchangedText = {});
    using ConfirmHook = std::function<bool(const std::vector<preview::Change>&)>;
    static void setConfirmHook(ConfirmHook hook);

private:
    QLabel* summary_;
    QTableWidget* grid_;
    QPushButton* save_;
    QPushButton* cancel_;
};

}  // namespace varnika::ui
