/*
 * Feeds the event grid from the log and paints its cells. The view asks data() for one cell and
 * role at a time; the number, date, time, text and class columns depend on a decoded line held in
 * a per-row cache, while entry bytes and read addresses come straight from the log. The log's
 * listChanged signal runs reset(), which has to empty the cache because lines are keyed by row
 * number, not by entry. The delegate paints with the colours, text and discontinuity flag that
 * data() returns.
 */
#include "events/ui/event_list_model.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "events/event_decoder.h"
#include "events/event_log.h"

namespace varnika::ui {
namespace {

constexpr int kCacheLimit = 2000;  // a few screens of rows

// The mask keeps the low 16 bits, so wider or negative values still give four digits: 0x1A2B3
// becomes "A2B3".
QString hex4(int v) { return QStringLiteral("%1").arg(v & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper(); }

QColor classColour(QChar letter) {
    switch (letter.unicode()) {
        case 'A': return QColor(Qt::red);
        case 'C': return QColor(0, 255, 0);  // lime
        case 'F': return QColor(Qt::white);
        case 'O': return QColor(0, 255, 255);  // aqua
        case 'T': return QColor(Qt::yellow);
        default: return QColor(192, 192, 192);  // silver
    }
}

}  // namespace

EventListModel::EventListModel(EventLog* log, QObject* parent) : QAbstractTableModel(parent), log_(log) {
    connect(log_, &EventLog::listChanged, this, &EventListModel::reset);
}

// The cache is emptied between the begin and end calls, so a view that reads again after
// endResetModel() gets newly decoded lines.
void EventListModel::reset() {
    beginResetModel();
    cache_.clear();
    decodedRows_ = 0;
    endResetModel();
}

int EventListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Short lists are padded with blank rows: 10 entries still give 54 rows. A valid row can
    // therefore lie past the last entry, so test hasEntry before indexing.
    return std::max(static_cast<int>(log_->entries().size()), kMinGridRows - 1);
}

int EventListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// Decodes on the first request and then answers from the cache. The reference points into the hash
// and may dangle after the next call, so use it before asking for another row. Callers pass only
// rows that have an entry.
const QString& EventListModel::lineOf(int row) const {
    auto it = cache_.find(row);
    if (it == cache_.end()) {
        // At the limit the whole cache goes, not just the oldest lines; rows still on screen are
        // decoded again when next painted.
        if (cache_.size() >= kCacheLimit) cache_.clear();
        it = cache_.insert(row, log_->line(row));
        ++decodedRows_;
    }
    return *it;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    const int col = index.column();
    const auto& entries = log_->entries();
    const bool hasEntry = row < static_cast<int>(entries.size());

    if (role == Qt::DisplayRole) {
        // Handled before the hasEntry test because this column follows the last batch, not the
        // list: a blank padding row can still show an address. Rows from 255 on stay empty.
        if (col == ColReadAddress) {
            const auto& batch = log_->lastBatch();
            if (batch && row < 255) return hex4(batch->records[static_cast<std::size_t>(row)].address);
            return {};
        }
        if (!hasEntry) return {};
        if (col == ColEntry) {
            const EventEntry& e = entries[static_cast<std::size_t>(row)];
            QString s = hex4(e.address) + QLatin1Char(' ');
            for (std::uint8_t b : e.record.b) s += QStringLiteral("%1 ").arg(b, 2, 16, QLatin1Char('0')).toUpper();
            return s;
        }
        const QString& line = lineOf(row);
        // The slices below use fixed positions: 0-4 date, 6-10 time, 12 class letter, 13 onwards
        // text. A line of 14 characters or fewer leaves these columns blank, the row number
        // included.
        if (line.size() <= 14) return {};
        switch (col) {
            case ColNumber: return QString::number(row + 1);
            case ColDate: return line.mid(0, 5);
            case ColTime: return line.mid(6, 5);
            case ColText: return line.mid(13, 120);
            case ColClass: return line.mid(12, 1);
            default: return {};
        }
    }
    if (role == Qt::ForegroundRole) {
        if (col == ColNumber) return QColor(Qt::black);
        if (col == ColText && hasEntry) {
            const QString& line = lineOf(row);
            // A line too short to hold a class letter passes a null character, which falls to
            // silver.
            return classColour(line.size() > 12 ? line[12] : QChar());
        }
        return QColor(192, 192, 192);
    }
    if (role == Qt::BackgroundRole)
        return col == ColNumber ? QApplication::palette().color(QPalette::Button) : QColor(Qt::black);
    if (role == DiscontinuityRole)
        return hasEntry && lineOf(row).contains(discontinuityText());
    return {};
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        switch (section) {
            case ColDate: return tr("Data");
            case ColTime: return tr("Czas");
            case ColText: return tr("Zdarzenia:");
            default: return QString();
        }
    }
    if (role == Qt::ForegroundRole) return QColor(Qt::black);
    return {};
}

void EventGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    // Column 0 keeps its own colours in a selected row, so the number column looks the same either
    // way.
    if (selected && index.column() > 0) {
        painter->fillRect(r, option.palette.color(QPalette::Highlight));
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    } else {
        painter->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    }
    painter->setFont(option.font);
    painter->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    // Drawn after the background and text so neither covers it. The flag belongs to the row, so
    // neighbouring cells join into one line that starts at column 1.
    if (index.column() > 0 && index.data(EventListModel::DiscontinuityRole).toBool()) {
        painter->setPen(option.palette.color(QPalette::Button));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    painter->restore();
}

}  // namespace varnika::ui
