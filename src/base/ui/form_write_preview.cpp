/*
 * Shows the pending changes of a write in a table and returns the user's decision. confirm drives
 * it all: it asks the hook if one is set, otherwise it builds the window, fills it through
 * setChanges and runs it modally. The hook is one static value for the whole program, so it stays
 * in force until setConfirmHook replaces it.
 */
#include "base/ui/form_write_preview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnika::ui {

namespace {
TFormWritePreview::ConfirmHook& hook() {
    // Created on the first call, so it is ready whatever order static objects start in. An empty
    // function means no hook.
    static TFormWritePreview::ConfirmHook h;
    return h;
}
}  // namespace

TFormWritePreview::TFormWritePreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormWritePreview"));
    setWindowTitle(tr("Podgląd zapisu"));
    auto* v = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("L_podsumowanie"));
    v->addWidget(summary_);
    grid_ = new QTableWidget(0, 4, this);
    grid_->setObjectName(QStringLiteral("SG_zmiany"));
    grid_->setHorizontalHeaderLabels({tr("Zakładka"), tr("Pole"), tr("Było"), tr("Będzie")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    save_ = new QPushButton(tr("Zapisz"), this);
    save_->setObjectName(QStringLiteral("BitBtnZapisz"));
    cancel_ = new QPushButton(tr("Anuluj"), this);
    cancel_->setObjectName(QStringLiteral("BitBtnAnuluj"));
    // Enter cancels unless another button has the focus, so a stray key press does not start a
    // write.
    cancel_->setDefault(true);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    v->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 460);
}

void TFormWritePreview::setChanges(const std::vector<preview::Change>& changes, const QString& unchangedText) {
    grid_->setRowCount(static_cast<int>(changes.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const preview::Change& ch = changes[static_cast<std::size_t>(r)];
        const QString tab = ch.raw() ? tr("(bajty)") : ch.tab;
        // Four hexadecimal digits, zero-padded and in lower case: offset 499 shows as "0x01f3".
        const QString field = ch.raw() ? QStringLiteral("0x%1").arg(ch.offset, 4, 16, QLatin1Char('0')) : ch.field;
        const QString cells[] = {tab, field, ch.before, ch.after};
        // The table owns the items and deletes those it replaces, so the changes can be set again
        // on the same window.
        for (int c = 0; c < 4; ++c) grid_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    grid_->resizeColumnsToContents();
    const QString unchanged = unchangedText.isEmpty() ? tr("Zapis nie zmieni danych w centrali.") : unchangedText;
    summary_->setText(changes.empty() ? unchanged : tr("Zmienione wartości: %1").arg(changes.size()));
}

bool TFormWritePreview::confirm(QWidget* parent, const std::vector<preview::Change>& changes,
                                const QString& unchangedText) {
    // Asked before any window exists; the hook gets the changes but not unchangedText.
    if (hook()) return hook()(changes);
    TFormWritePreview form(parent);
    form.setChanges(changes, unchangedText);
    // Escape or closing the window counts as rejection, the same as "Anuluj".
    return form.exec() == QDialog::Accepted;
}

void TFormWritePreview::setConfirmHook(ConfirmHook h) { hook() = std::move(h); }

}  // namespace varnika::ui
