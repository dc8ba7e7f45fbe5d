/*
 * Edits one keypad's page of the panel data extension: which zones each partition shows and the
 * state symbols, or the limits on the number of zones shown. The constructor builds both panels
 * and shows one of them, chosen by the zone message byte. Edits are written into data_ at once and
 * followed by fill(), which rebuilds the cells from the bytes, so the grids show what is stored.
 * OK therefore only closes the dialog, with nothing left to save.
 */
#include "online/ui/form_lcd_we.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/codepage.h"
#include "base/panel_names.h"
#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace lcdwe;

namespace {

constexpr int kPageSize = 2048;

QTableWidget* makeGrid(QWidget* parent, const char* name, int rows, const QStringList& columns) {
    auto* g = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeaderLabels(columns);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Leaves out the editable flag, so the cell can be selected but not typed into.
QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// The keypad number is clamped to 1..4, so a wrong number opens the nearest keypad's page. The
// dialog keeps a reference to data, which must outlive it.
TFormLcdWe::TFormLcdWe(PanelDataSet& data, int keypad, QWidget* parent)
    : QDialog(parent), data_(data), keypad_(std::clamp(keypad, 1, 4)) {
    setObjectName(QStringLiteral("FormLcdWe"));
    setTag(keypad_);
    auto* box = new QVBoxLayout(this);

    selectionPanel_ = new QWidget(this);
    auto* sel = new QVBoxLayout(selectionPanel_);
    sel->setContentsMargins(0, 0, 0, 0);
    sel->addWidget(new QLabel(tr("Wybór wejść:"), selectionPanel_));
    zones_ = makeGrid(selectionPanel_, "StringGrid1", 16,
                      {QStringLiteral("      ") + tr("Dla strefy:"), QStringLiteral("1"), QStringLiteral("2"),
                       QStringLiteral("3"), QStringLiteral("4")});
    zones_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zones_->verticalHeader()->hide();
    zones_->installEventFilter(this);
    // Column 0 holds the zone name; columns 1 to 4 are the partitions, so the column number serves
    // as the partition number.
    connect(zones_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column >= 1) toggleZone(row + 1, column);
    });
    sel->addWidget(zones_);
    sel->addWidget(new QLabel(tr("Symbol stanu wejścia:"), selectionPanel_));
    symbols_ = makeGrid(selectionPanel_, "StringGrid2", 6, {tr("Stan wejścia"), QString()});
    symbols_->verticalHeader()->hide();
    const QStringList states = {tr("OK"), tr("Zablokowane"), tr("naruszone"), tr("Sabotaż"), tr("Pamięć alarmu"),
                                tr("pamięć sabotażu")};
    for (int r = 0; r < 6; ++r) symbols_->setItem(r, 0, fixedItem(tr("Wejście ") + states[r]));
    // itemChanged also fires when code fills the cells, not only when the user edits;
    // symbolEdited() tells the two apart by filling_.
    connect(symbols_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1) symbolEdited(item, kSymbols + item->row());
    });
    sel->addWidget(symbols_);
    box->addWidget(selectionPanel_);

    limitPanel_ = new QWidget(this);
    auto* lim = new QVBoxLayout(limitPanel_);
    lim->setContentsMargins(0, 0, 0, 0);
    lim->addWidget(new QLabel(tr("Ograniczenie ilości wyśw. wejść"), limitPanel_));
    limits_ = makeGrid(limitPanel_, "StringGrid3", 4, {QString(), QString()});
    limits_->verticalHeader()->hide();
    limits_->horizontalHeader()->hide();
    connect(limits_, &QTableWidget::itemChanged, this, &TFormLcdWe::limitEdited);
    lim->addWidget(limits_);
    limitSymbols_ = makeGrid(limitPanel_, "StringGrid4", 2, {QString(), QString()});
    limitSymbols_->verticalHeader()->hide();
    limitSymbols_->horizontalHeader()->hide();
    limitSymbols_->setItem(0, 0, fixedItem(QStringLiteral(" 0")));
    limitSymbols_->setItem(1, 0, fixedItem(QStringLiteral(" 1")));
    connect(limitSymbols_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1) symbolEdited(item, kLimitSymbols + item->row());
    });
    lim->addWidget(limitSymbols_);
    box->addWidget(limitPanel_);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    box->addWidget(ok, 0, Qt::AlignHCenter);

    // The zone message "stan wejsc - w/g ZP10" (third choice) limits the number of zones shown.
    limitsOnly_ = (at(kZoneMessageByte) & 0x03) == 2;
    selectionPanel_->setVisible(!limitsOnly_);
    limitPanel_->setVisible(limitsOnly_);
    setProperty("helpContext", limitsOnly_ ? 1024 : 1022);
    if (!limitsOnly_) resize(348, 341);
    fill();
}

void TFormLcdWe::setTag(int keypad) { setProperty("tag", keypad); }

// Offsets count from the start of the keypad's page: keypad 3 with offset 10 is byte 2 * 2048 + 10
// = 4106. There is no range check, so data_.extension must hold the whole page of the chosen
// keypad.
std::uint8_t& TFormLcdWe::at(int offset) {
    return data_.extension[static_cast<std::size_t>((keypad_ - 1) * kPageSize + offset)];
}

std::uint8_t TFormLcdWe::at(int offset) const {
    return data_.extension[static_cast<std::size_t>((keypad_ - 1) * kPageSize + offset)];
}

// Two bytes per partition, low byte first, with bit 0 for zone 1. Bytes 0x01 and 0x80 give 0x8001,
// which means zones 1 and 16.
std::uint16_t TFormLcdWe::zoneMask(int partition) const {
    const int o = kZoneMasks + 2 * (partition - 1);
    return static_cast<std::uint16_t>(at(o) | (at(o + 1) << 8));
}

void TFormLcdWe::toggleZone(int zone, int partition) {
    // Also stops calls with no current cell, where a row of -1 arrives as zone 0.
    if (zone < 1 || zone > 16 || partition < 1 || partition > 4) return;
    // The exclusive or flips one zone and keeps the other 15: zone 3 flips 0x0004.
    const std::uint16_t mask = zoneMask(partition) ^ static_cast<std::uint16_t>(1u << (zone - 1));
    const int o = kZoneMasks + 2 * (partition - 1);
    at(o) = static_cast<std::uint8_t>(mask & 0xFF);
    at(o + 1) = static_cast<std::uint8_t>(mask >> 8);
    fill();
}

void TFormLcdWe::fill() {
    // Setting items below fires itemChanged; the flag keeps the edit handlers from writing back
    // and calling fill() again.
    filling_ = true;
    const std::span<const std::uint8_t> page =
        std::span<const std::uint8_t>(data_.extension).subspan(static_cast<std::size_t>((keypad_ - 1) * kPageSize), kPageSize);
    // Names are numbered from 1 and lie kNameSize bytes apart, so n = 1 starts right at the
    // offset.
    auto name = [&](int offset, int n) {
        return enc::nameText(page.subspan(static_cast<std::size_t>(offset + (n - 1) * enc::kNameSize), enc::kNameSize));
    };
    for (int z = 1; z <= 16; ++z) {
        const QString number = (z < 10 ? QStringLiteral(" ") : QString()) + QString::number(z);
        zones_->setItem(z - 1, 0, fixedItem(number + QStringLiteral(": ") + name(zp10::lcd::kInputNames, z)));
        for (int p = 1; p <= 4; ++p)
            zones_->setItem(z - 1, p, fixedItem((zoneMask(p) >> (z - 1)) & 1 ? QStringLiteral(" X") : QString()));
    }
    // A zero byte stands for no symbol and gives an empty cell; symbolEdited() stores 0 for an
    // emptied cell in turn.
    auto symbol = [&](int offset) {
        const std::uint8_t b = at(offset);
        return b == 0 ? QString() : fromPanelText(QByteArray(1, static_cast<char>(b)));
    };
    for (int r = 0; r < 6; ++r) symbols_->setItem(r, 1, new QTableWidgetItem(symbol(kSymbols + r)));
    for (int p = 1; p <= 4; ++p) {
        limits_->setItem(p - 1, 0,
                         fixedItem(QStringLiteral(" ") + QString::number(p) + QStringLiteral(": ") +
                                   name(zp10::lcd::kZoneNames, p)));
        // A stored value above kMaxLimit is shown as kMaxLimit, but the byte itself stays
        // unchanged until the cell is edited.
        limits_->setItem(p - 1, 1, new QTableWidgetItem(QString::number(std::min<int>(at(kLimits + p - 1), kMaxLimit))));
    }
    for (int r = 0; r < 2; ++r) limitSymbols_->setItem(r, 1, new QTableWidgetItem(symbol(kLimitSymbols + r)));
    filling_ = false;
}

void TFormLcdWe::symbolEdited(QTableWidgetItem* item, int offset) {
    if (filling_) return;
    const QString text = item->text();
    // Only the first character counts, so typing "AB" stores "A", and fill() then cuts the cell
    // down to match.
    const QByteArray bytes = toPanelText(text.left(1));
    at(offset) = bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
    // This replaces the edited cell's item, so the item pointer must not be used afterwards.
    fill();
}

void TFormLcdWe::limitEdited(QTableWidgetItem* item) {
    if (filling_ || item->column() != 1) return;
    bool ok = false;
    // At most two characters are read after trimming, so "123" is taken as 12 before the upper
    // limit applies.
    const int value = item->text().trimmed().left(2).toInt(&ok);
    // Text that is not a number, or is negative, leaves the byte alone, and fill() puts the stored
    // value back in the cell.
    if (ok && value >= 0) at(kLimits + item->row()) = static_cast<std::uint8_t>(std::min(value, kMaxLimit));
    fill();
}

bool TFormLcdWe::eventFilter(QObject* watched, QEvent* e) {
    if (watched == zones_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // Space does for the current cell what a double click does. It is used up even in the name
        // column, where nothing toggles, so the table does not act on it as well.
        if (zones_->currentColumn() >= 1) toggleZone(zones_->currentRow() + 1, zones_->currentColumn());
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace varnika::ui
