#pragma once
// Grid model of the event list: rows are decoded only when the view asks for
// them, so a list of any length opens at once.

#include <QAbstractTableModel>
#include <QHash>
#include <QStyledItemDelegate>

namespace varnika {
class EventLog;
}

namespace varnika::ui {

class EventListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns: number, date, time, event text; service: read address, entry bytes, class letter.
    enum Column { ColNumber, ColDate, ColTime, ColText, ColReadAddress, ColEntry, ColClass, ColumnCount };
    static constexpr int kMinGridRows = 55;  // the header row included
    enum Role { DiscontinuityRole = Qt::UserRole + 1 };

    explicit EventListModel(EventLog* log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows of the grid, the header row included: list count + 1, at least 55.
    int gridRowCount() const { return rowCount() + 1; }
    // How many rows were decoded since the list changed (the view decodes only what it shows).
    int decodedRows() const { return decodedRows_; }

public slots:
    void reset();

private:
    const QString& lineOf(int row) const;

    EventLog* log_;
    mutable QHash<int, QString> cache_;
    mutable int decodedRows_ = 0;
};

// Black cells, text 2 pixels in from the corner, class colours in the text
// column and a ruled bottom edge under discontinuity rows.
class EventGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace varnika::ui
