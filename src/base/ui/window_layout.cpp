#include "base/ui/window_layout.h"

#include "base/layout_memory.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QWidget>

namespace varnika::ui {

namespace {

QString valueName(const QWidget* window) { return layoutValueName(window->windowTitle(), window->toolTip()); }

bool isZoomed(const QWidget* window) { return window->isMaximized() || window->isFullScreen(); }

bool keepsSize(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return (flags & Qt::WindowType_Mask) == Qt::Tool || flags.testFlag(Qt::MSWindowsFixedSizeDialogHint) ||
           window->minimumSize() == window->maximumSize();
}

WindowRect currentRect(const QWidget* window) { return {window->y(), window->x(), window->width(), window->height()}; }

using Placement = int (*)(int, int, DesktopSpan);

void applyRect(QWidget* window, const WindowRect& r, Placement place) {
    if (!keepsSize(window)) window->resize(r.width, r.height);
    const QRect desk = layoutDesktop(window);
    const int left = place(r.left, window->width(), {desk.left(), desk.width()});
    const int top = place(r.top, window->height(), {desk.top(), desk.height()});
    window->move(left, top);
}

}  // namespace

QRect layoutDesktop(const QWidget* window) {
    if (!window->isWindow() && window->parentWidget()) return window->parentWidget()->rect();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

void SaveWindowPos(const QWidget* window, QSettings& settings) {
    if (!window || isZoomed(window)) return;
    writeWindowRecord(settings, valueName(window), currentRect(window));
}

void RestoreWindowPos(QWidget* window, QSettings& settings) {
    if (!window) return;
    const std::optional<WindowRect> r = readWindowRecord(settings, valueName(window));
    if (!r || r->isNull()) return;
    applyRect(window, *r, placeKeepingVisible);
}

void SaveGridLayout(const QWidget* window, const QTableView* grid, QSettings& settings) {
    if (!window || !grid) return;
    GridLayout g;
    g.rect = currentRect(window);
    for (int i = 0; i < GridLayout::kColumns; ++i)
        g.columnWidths[static_cast<std::size_t>(i)] = i < grid->horizontalHeader()->count() ? grid->columnWidth(i) : 0;
    writeGridRecord(settings, window->windowTitle(), g);
}

void RestoreGridLayout(QWidget* window, QTableView* grid, QSettings& settings) {
    if (!window || !grid) return;
    const std::optional<GridLayout> g = readGridRecord(settings, window->windowTitle());
    if (!g) return;
    if (!isZoomed(window) && !g->rect.isNull()) applyRect(window, g->rect, placeInside);
    const int deskWidth = layoutDesktop(window).width();
    for (int w : g->columnWidths)
        if (w > deskWidth) return;
    const int columns = std::min(grid->horizontalHeader()->count(), GridLayout::kColumns);
    for (int i = 0; i < columns; ++i) {
        const int w = g->columnWidths[static_cast<std::size_t>(i)];
        if (w > 0) grid->setColumnWidth(i, w);  // 0: the column did not exist when saved
    }
}

}  // namespace varnika::ui
