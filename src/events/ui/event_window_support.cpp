/*
 * Keeps window positions and grid column widths in QSettings as packed 32-bit little-endian
 * numbers, and fits them to the current screen when they are read back. Each save and restore pair
 * shares a key and a byte layout, so its two functions must change together. A missing value or
 * one of the wrong size leaves the window as it is. Two further helpers sound a beep and size a
 * column to the text in view.
 */
#include "events/ui/event_window_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QWidget>
#include <QtEndian>

#include <algorithm>

namespace varnika {
namespace {

constexpr int kColumns = 16;
// Four geometry fields and 16 widths of 4 bytes each make 80 bytes.
constexpr int kValueSize = (4 + kColumns) * 4;

QString key(const QString& name) { return QStringLiteral("pos/") + name; }

}  // namespace

void restoreEventGridLayout(QWidget* window, QTableView* grid, const QString& name) {
    QSettings settings;
    const QVariant stored = settings.value(key(name));
    if (!stored.isValid()) return;
    const QByteArray value = stored.toByteArray();
    if (value.size() != kValueSize) {
        settings.remove(key(name));
        return;
    }
    // The index counts fields, not bytes: at(4) reads bytes 16 to 19, the width of column 0. The
    // size check above keeps 0 to 19 in range.
    auto at = [&](int i) { return qFromLittleEndian<qint32>(value.constData() + 4 * i); };
    const QRect desktop = window->screen() ? window->screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    // A maximized window or a stored size that is not positive skips only the geometry; the column
    // widths below are still handled.
    if (!window->isMaximized() && at(2) > 0 && at(3) > 0) {
        int top = at(0);
        int left = at(1);
        const int width = at(2);
        const int height = at(3);
        // QRect::bottom() is the last pixel inside, hence the + 1. On a desktop 1080 high starting
        // at 0, top 700 with height 500 ends at 1200, so the window is centred at 290.
        if (top + height > desktop.bottom() + 1 || top < desktop.top())
            top = height > desktop.height() ? 0 : desktop.top() + (desktop.height() - height) / 2;
        if (left + width > desktop.right() + 1 || left < desktop.left())
            left = width > desktop.width() ? 0 : desktop.left() + (desktop.width() - width) / 2;
        window->move(left, top);
        window->resize(width, height);
    }
    int widest = 0;
    for (int c = 0; c < kColumns; ++c) widest = std::max(widest, std::abs(at(4 + c)));
    // Widths are taken all or none: one stored column wider than the desktop leaves the grid's
    // present widths alone.
    if (widest > desktop.width()) return;
    const int columns = std::min(kColumns, grid->model() ? grid->model()->columnCount() : 0);
    for (int c = 0; c < columns; ++c) {
        const int w = std::abs(at(4 + c));
        if (w > 0) grid->setColumnWidth(c, w);
    }
}

void saveEventGridLayout(QWidget* window, QTableView* grid, const QString& name) {
    // Zero filling matters: slots for columns the model lacks stay 0, and the restore skips zero
    // widths.
    QByteArray value(kValueSize, '\0');
    auto put = [&](int i, qint32 v) { qToLittleEndian<qint32>(v, value.data() + 4 * i); };
    const QRect g = window->geometry();
    put(0, g.top());
    put(1, g.left());
    put(2, g.width());
    put(3, g.height());
    const int columns = std::min(kColumns, grid->model() ? grid->model()->columnCount() : 0);
    for (int c = 0; c < columns; ++c) put(4 + c, grid->columnWidth(c));
    QSettings().setValue(key(name), value);
}

void restoreEventWindowPos(QWidget* window, const QString& name) {
    const QByteArray value = QSettings().value(key(name)).toByteArray();
    if (value.size() != 16) return;
    auto at = [&](int i) { return qFromLittleEndian<qint32>(value.constData() + 4 * i); };
    // Four zeros count as no saved position. Otherwise only top and left are used, and the window
    // keeps its present size.
    if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) == 0) return;
    const QRect desktop = window->screen() ? window->screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    int top = at(0);
    int left = at(1);
    const int h = window->height();
    const int w = window->width();
    // Looser than the grid version: the window may hang over an edge while 25 pixels stay in view.
    // With height 300 and a desktop starting at 0, top -270 is kept but -280 is centred.
    if (top + h - 25 < desktop.top() || top + 25 > desktop.bottom())
        top = h > desktop.height() ? 0 : desktop.top() + (desktop.height() - h) / 2;
    if (left + w - 25 < desktop.left() || left + 25 > desktop.right())
        left = w > desktop.width() ? 0 : desktop.left() + (desktop.width() - w) / 2;
    window->move(left, top);
}

void saveEventWindowPos(QWidget* window, const QString& name) {
    if (window->isMaximized()) return;
    QByteArray value(16, '\0');
    const QRect g = window->geometry();
    const qint32 v[4] = {g.top(), g.left(), g.width(), g.height()};
    for (int i = 0; i < 4; ++i) qToLittleEndian<qint32>(v[i], value.data() + 4 * i);
    QSettings().setValue(key(name), value);
}

void playEventWarning() { QApplication::beep(); }

void fitEventColumn(QTableView* grid, int column) {
    QAbstractItemModel* model = grid->model();
    if (!model) return;
    // rowAt() gives -1 where no row lies, so the range falls back to the first and last rows. An
    // empty model skips the loop and the column becomes 10 pixels wide.
    const int first = std::max(grid->rowAt(0), 0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0) last = model->rowCount() - 1;
    const QFontMetrics fm(grid->font());
    int widest = 0;
    for (int r = first; r <= last; ++r) {
        const QString text = model->index(r, column).data().toString().trimmed();
        widest = std::max(widest, fm.horizontalAdvance(text));
    }
    grid->setColumnWidth(column, widest + 10);
}

}  // namespace varnika
