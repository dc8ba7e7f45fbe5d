/*
 * Saves window geometry and grid column widths to the settings and puts them back so that the
 * window stays reachable. Saving and restoring both go through frameOf, so for an MDI child it is
 * the sub-window that is measured and moved. Restoring then splits: MDI children are fitted by
 * FitIntoMdiArea, other windows by a placement function the caller picks. MdiChildKeeper applies
 * the same fitting whenever a sub-window is shown.
 */
#include "base/ui/window_layout.h"

#include "base/layout_memory.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTimer>
#include <QWidget>

namespace varnika::ui {

namespace {

// The widget whose geometry is kept: the MDI sub-window around `window`, or the window itself.
const QWidget* frameOf(const QWidget* window) {
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(window->parentWidget())) return sub;
    return window;
}
QWidget* frameOf(QWidget* window) { return const_cast<QWidget*>(frameOf(static_cast<const QWidget*>(window))); }

// Null also for a sub-window that belongs to no MDI area, so callers can use mdiArea() on the
// result unchecked.
QMdiSubWindow* mdiChild(QWidget* frame) {
    auto* sub = qobject_cast<QMdiSubWindow*>(frame);
    return sub && sub->mdiArea() ? sub : nullptr;
}

QRect screenDesktop(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

bool isZoomed(const QWidget* frame) { return frame->isMaximized() || frame->isFullScreen(); }

// Minimum equal to maximum is what setFixedSize() leaves behind, so such windows count as fixed
// even without the dialog hint.
bool keepsSize(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return (flags & Qt::WindowType_Mask) == Qt::Tool || flags.testFlag(Qt::MSWindowsFixedSizeDialogHint) ||
           window->minimumSize() == window->maximumSize();
}

WindowRect currentRect(const QWidget* window) {
    const QWidget* frame = frameOf(window);
    // The vertical position comes first in this record, so y() precedes x().
    return {frame->y(), frame->x(), frame->width(), frame->height()};
}

using Placement = int (*)(int, int, DesktopSpan);

// Resizes before placing: the placement must work with the size the frame really got, which its
// own limits may keep different from the stored one.
void applyRect(QWidget* window, const WindowRect& r, Placement place) {
    QWidget* frame = frameOf(window);
    if (!keepsSize(window)) frame->resize(r.width, r.height);
    if (mdiChild(frame)) {
        frame->move(r.left, r.top);
        FitIntoMdiArea(frame);
        return;
    }
    const QRect desk = layoutDesktop(window);
    const int left = place(r.left, frame->width(), {desk.left(), desk.width()});
    const int top = place(r.top, frame->height(), {desk.top(), desk.height()});
    frame->move(left, top);
}

// Fits every sub-window of an MDI area each time it is shown: once at once,
// and once more after the area has placed it.
class MdiChildKeeper : public QObject {
public:
    explicit MdiChildKeeper(QMdiArea* area) : QObject(area) {
        // New sub-windows become children of the viewport, so that is where their child events
        // arrive. The filter is a child of the area and goes away with it.
        area->viewport()->installEventFilter(this);
        for (QMdiSubWindow* sub : area->subWindowList()) sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Not ChildAdded: that event comes while the child is still being constructed, when the
        // cast could not yet recognise it.
        if (event->type() == QEvent::ChildPolished) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                sub->installEventFilter(this);
        } else if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) {
                FitIntoMdiArea(sub);
                // The sub-window is the timer's context object, so the call is dropped if it is
                // destroyed before the event loop gets to it.
                QTimer::singleShot(0, sub, [sub] { FitIntoMdiArea(sub); });
            }
        }
        // The filter only watches; returning false lets each event go on to its receiver.
        return false;
    }
};

}  // namespace

QString layoutName(const QWidget* window) {
    // The class name comes from the meta-object, so a class without Q_OBJECT would share the
    // stored layout of its base class.
    return layoutValueName(QString::fromLatin1(window->metaObject()->className()));
}

QRect layoutDesktop(const QWidget* window) {
    const QWidget* frame = frameOf(window);
    if (!frame->isWindow() && frame->parentWidget()) return frame->parentWidget()->rect();
    return screenDesktop(frame);
}

void FitIntoMdiArea(QWidget* window) {
    if (!window) return;
    QMdiSubWindow* sub = mdiChild(frameOf(window));
    if (!sub || sub->isMaximized() || sub->isMinimized()) return;
    const QRect area = sub->mdiArea()->viewport()->rect();
    // An area without a size yet offers nothing to fit into, so the child is left as it is.
    if (area.isEmpty()) return;
    // The larger of the layout's minimum and the explicitly set one, taken per axis, is the limit
    // for shrinking.
    const QSize minimum = sub->minimumSizeHint().expandedTo(sub->minimumSize());
    const AxisPlacement x = fitInside(sub->x(), sub->width(), minimum.width(), {area.left(), area.width()});
    const AxisPlacement y = fitInside(sub->y(), sub->height(), minimum.height(), {area.top(), area.height()});
    const QRect fitted(x.pos, y.pos, x.size, y.size);
    // Setting the geometry only on a difference avoids needless move and resize events when the
    // child already fits.
    if (sub->geometry() != fitted) sub->setGeometry(fitted);
}

void KeepMdiChildrenInside(QMdiArea* area) {
    if (!area) return;
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new MdiChildKeeper(area);
}

void SaveWindowPos(const QWidget* window, QSettings& settings) {
    // Skipping the write keeps the last normal position in the settings, so the window can return
    // to it later.
    if (!window || isZoomed(frameOf(window))) return;
    writeWindowRecord(settings, layoutName(window), currentRect(window));
}

void RestoreWindowPos(QWidget* window, QSettings& settings) {
    if (!window) return;
    const std::optional<WindowRect> r = readWindowRecord(settings, layoutName(window));
    if (!r || r->isNull()) return;
    applyRect(window, *r, placeKeepingVisible);
}

void SaveGridLayout(const QWidget* window, const QTableView* grid, QSettings& settings) {
    if (!window || !grid) return;
    GridLayout g;
    g.rect = currentRect(window);
    for (int i = 0; i < GridLayout::kColumns; ++i)
        g.columnWidths[static_cast<std::size_t>(i)] = i < grid->horizontalHeader()->count() ? grid->columnWidth(i) : 0;
    writeGridRecord(settings, layoutName(window), g);
}

void RestoreGridLayout(QWidget* window, QTableView* grid, QSettings& settings) {
    if (!window || !grid) return;
    const std::optional<GridLayout> g = readGridRecord(settings, layoutName(window));
    if (!g) return;
    // Differs from RestoreWindowPos in the placement function: placeInside here,
    // placeKeepingVisible there. A null rectangle skips only the placing, and the widths below are
    // still considered.
    if (!isZoomed(frameOf(window)) && !g->rect.isNull()) applyRect(window, g->rect, placeInside);
    const int deskWidth = screenDesktop(window).width();
    // One width beyond the desktop discards them all: with a desktop of 1920, a stored 2000 leaves
    // each column as it was. The position has already been applied by then.
    for (int w : g->columnWidths)
        if (w > deskWidth) return;
    // The grid may have fewer or more columns than the record holds, so the loop stops at the
    // smaller count.
    const int columns = std::min(grid->horizontalHeader()->count(), GridLayout::kColumns);
    for (int i = 0; i < columns; ++i) {
        const int w = g->columnWidths[static_cast<std::size_t>(i)];
        if (w > 0) grid->setColumnWidth(i, w);  // 0: the column did not exist when saved
    }
}

}  // namespace varnika::ui
