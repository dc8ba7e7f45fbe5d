/*
 * Checks that windows, and windows with a grid, get back their saved place, size and column
 * widths, on the desktop and inside an MDI area. A test usually saves a layout or writes a record
 * by hand, restores it into a window and compares the geometry. Records store top before left,
 * while Qt points and rectangles put x first, so the numbers look swapped between the two. The MDI
 * fixture builds on the plain one and adds a shown area with its viewport.
 */
#include <gtest/gtest.h>

#include "base/layout_memory.h"
#include "base/ui/window_layout.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

namespace varnika::ui {

// Windows are remembered by class: one for most cases, a second to tell them apart.
class TFormProbe : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
// Q_OBJECT gives each class its own name in the meta-object. Without it both would report QWidget
// and could not be told apart. The .moc include at the end of the file supplies the generated
// code.
class TFormOther : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

class WindowLayout : public ::testing::Test {
protected:
    // Declared before settings, which needs its path and must be closed before the folder goes.
    QTemporaryDir dir;
    QSettings settings{dir.filePath("program.ini"), QSettings::IniFormat};

    // The title changes the caption only; the class, and with it the key of the record, is the
    // same for every window made here.
    static std::unique_ptr<QWidget> window(const QString& title) {
        auto w = std::make_unique<TFormProbe>();
        w->setWindowTitle(title);
        return w;
    }
};

TEST_F(WindowLayout, PositionAndSizeRoundTripUnderTheClassName) {
    auto a = window("Varnika - ALFA");
    a->setGeometry(40, 50, 300, 200);
    SaveWindowPos(a.get(), settings);
    EXPECT_EQ(readWindowRecord(settings, "TFormProbe"), (WindowRect{a->y(), a->x(), 300, 200}));

    // The caption has changed since: the position is found all the same.
    auto b = window("Varnika - BETA");
    b->resize(100, 100);
    RestoreWindowPos(b.get(), settings);
    EXPECT_EQ(b->pos(), a->pos());
    EXPECT_EQ(b->size(), QSize(300, 200));

    SaveWindowPos(b.get(), settings);  // saved again: still one value
    settings.beginGroup("pos");
    // The second save replaced the first although the captions differ.
    EXPECT_EQ(settings.childKeys(), QStringList{"TFormProbe"});
    settings.endGroup();

    TFormOther other;
    other.resize(120, 90);
    RestoreWindowPos(&other, settings);  // another class has no value yet
    EXPECT_EQ(other.size(), QSize(120, 90));
}

TEST_F(WindowLayout, PositionOffASmallerDesktopIsCentred) {
    const QRect desk = layoutDesktop(window("x").get());
    ASSERT_GT(desk.width(), 300);
    ASSERT_GT(desk.height(), 200);
    // Far beyond both edges, so fewer than 25 pixels would show on either axis and both are
    // centred. The position is computed from the real desktop, as its size depends on the machine.
    writeWindowRecord(settings, "TFormProbe", {desk.bottom() + 1000, desk.right() + 2000, 300, 200});
    auto w = window("Zdarzenia");
    RestoreWindowPos(w.get(), settings);
    EXPECT_EQ(w->x(), desk.left() + (desk.width() - 300) / 2);
    EXPECT_EQ(w->y(), desk.top() + (desk.height() - 200) / 2);

    // Too large for the desktop, but from (10, 10) far more than 25 pixels are visible, so the
    // position is kept.
    writeWindowRecord(settings, "TFormProbe", {10, 10, desk.width() + 100, desk.height() + 100});
    RestoreWindowPos(w.get(), settings);  // fully on the desktop's corner: kept
    EXPECT_EQ(w->pos(), QPoint(10, 10));
}

TEST_F(WindowLayout, FixedAndToolWindowsKeepTheirSize) {
    // Top 20 and left 30, hence the point (30, 20) below.
    writeWindowRecord(settings, "TFormProbe", {20, 30, 500, 400});
    auto fixed = window("Stały");
    // A fixed size makes minimum and maximum equal. The window still moves to the stored place,
    // but the stored 500 x 400 is not applied.
    fixed->setFixedSize(120, 80);
    RestoreWindowPos(fixed.get(), settings);
    EXPECT_EQ(fixed->size(), QSize(120, 80));
    EXPECT_EQ(fixed->pos(), QPoint(30, 20));

    TFormProbe tool(nullptr, Qt::Tool);
    tool.resize(150, 90);
    RestoreWindowPos(&tool, settings);
    EXPECT_EQ(tool.size(), QSize(150, 90));
}

TEST_F(WindowLayout, NothingHappensForMissingZeroOrMaximisedWindows) {
    auto w = window("Brak");
    w->setGeometry(40, 50, 300, 200);
    const QRect before = w->geometry();
    RestoreWindowPos(w.get(), settings);
    // A record of four zeros counts as no position, so restoring it leaves the window alone just
    // as a missing record does.
    writeWindowRecord(settings, "TFormProbe", {});
    RestoreWindowPos(w.get(), settings);
    EXPECT_EQ(w->geometry(), before);

    auto zoomed = window("Duży");
    zoomed->showMaximized();
    // Saving a maximised window writes nothing. The zero record from above is still there to prove
    // it.
    SaveWindowPos(zoomed.get(), settings);
    EXPECT_EQ(readWindowRecord(settings, "TFormProbe"), WindowRect{});  // the zero value stays
}

TEST_F(WindowLayout, GridLayoutRestoresColumnWidths) {
    auto w = window("Lista zdarzeń");
    w->setGeometry(60, 70, 400, 300);
    // The grid is a child of the window but lives on the stack. It must be declared after the
    // window so that it is destroyed first; otherwise the parent would try to delete it.
    QTableWidget grid(3, 3, w.get());
    grid.setColumnWidth(0, 40);
    grid.setColumnWidth(1, 150);
    grid.setColumnWidth(2, 75);
    SaveGridLayout(w.get(), &grid, settings);
    const auto stored = readGridRecord(settings, "TFormProbe");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->columnWidths[1], 150);
    // Columns that the grid does not have are stored as 0, and a 0 is skipped when restoring. That
    // is why column 3 of the wider grid below keeps its 33.
    EXPECT_EQ(stored->columnWidths[3], 0);

    auto w2 = window("Lista zdarzeń");
    QTableWidget grid2(5, 4, w2.get());
    grid2.setColumnWidth(3, 33);
    RestoreGridLayout(w2.get(), &grid2, settings);
    EXPECT_EQ(w2->pos(), w->pos());
    EXPECT_EQ(w2->size(), QSize(400, 300));
    EXPECT_EQ(grid2.columnWidth(0), 40);
    EXPECT_EQ(grid2.columnWidth(1), 150);
    EXPECT_EQ(grid2.columnWidth(2), 75);
    EXPECT_EQ(grid2.columnWidth(3), 33);  // not stored: unchanged
}

TEST_F(WindowLayout, GridWidthsBeyondTheDesktopAreIgnored) {
    auto w = window("Lista");
    QTableWidget grid(1, 2, w.get());
    grid.setColumnWidth(0, 50);
    grid.setColumnWidth(1, 60);
    GridLayout g;
    g.rect = {10, 20, 300, 200};
    // One width larger than the desktop rejects the whole set: column 0 keeps 50 although its
    // stored 80 would fit. The window's position is still restored.
    g.columnWidths = {80, layoutDesktop(w.get()).width() + 1};
    writeGridRecord(settings, "TFormProbe", g);
    RestoreGridLayout(w.get(), &grid, settings);
    EXPECT_EQ(w->pos(), QPoint(20, 10));
    EXPECT_EQ(grid.columnWidth(0), 50);
    EXPECT_EQ(grid.columnWidth(1), 60);
}

TEST_F(WindowLayout, GridWindowReachingBeyondTheDesktopIsCentred) {
    auto w = window("Lista");
    QTableWidget grid(1, 1, w.get());
    const QRect desk = layoutDesktop(w.get());
    GridLayout g;
    // A plain window would stay here, as far more than 25 pixels are visible. A window with a grid
    // must lie fully inside, so the vertical axis is centred while the horizontal one, which fits,
    // is kept.
    g.rect = {desk.bottom() - 100, desk.left() + 5, 300, 200};  // 100 pixels too low
    writeGridRecord(settings, "TFormProbe", g);
    RestoreGridLayout(w.get(), &grid, settings);
    EXPECT_EQ(w->x(), desk.left() + 5);
    EXPECT_EQ(w->y(), desk.top() + (desk.height() - 200) / 2);
}

// An MDI area of 600 x 400 on screen, as the main window holds one.
class MdiLayout : public WindowLayout {
protected:
    // The area is shown and its events processed before the viewport is measured, since its size
    // is not final earlier. The helper is installed before a child is added.
    void SetUp() override {
        area.resize(600, 400);
        KeepMdiChildrenInside(&area);
        area.show();
        QApplication::processEvents();
        viewport = area.viewport()->rect();
        ASSERT_GE(viewport.width(), 560);
    }
    // The area takes the new sub-window and the widget in it as its children and deletes them, so
    // the tests create widgets with a bare new.
    QMdiSubWindow* add(QWidget* w) {
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->show();
        QApplication::processEvents();
        return sub;
    }
    bool inside(const QMdiSubWindow* sub) const { return viewport.contains(sub->geometry()); }
    QMdiArea area;
    QRect viewport;
};

TEST_F(MdiLayout, ChildLargerThanTheAreaOpensShrunkInsideIt) {
    area.hide();  // added before the area is on screen, as at start-up
    auto* w = new TFormProbe;
    w->resize(980, 600);
    QMdiSubWindow* sub = area.addSubWindow(w);
    // Larger than the area in both directions, so the child has to shrink as well as move.
    sub->resize(1000, 640);
    area.show();
    sub->show();
    QApplication::processEvents();
    EXPECT_TRUE(inside(sub)) << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height();
    EXPECT_EQ(sub->geometry().topLeft(), viewport.topLeft());
}

TEST_F(MdiLayout, ChildThatCannotShrinkStartsAtTheCornerWithScrollBars) {
    auto* w = new TFormProbe;
    // The minimum width of 900 exceeds the area's 600, so shrinking cannot help. The child starts
    // at the corner, and its right part is reached by scrolling.
    w->setMinimumSize(900, 200);
    QMdiSubWindow* sub = add(w);
    EXPECT_EQ(sub->geometry().topLeft(), viewport.topLeft());
    EXPECT_GE(sub->width(), 900);
    EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
}

TEST_F(MdiLayout, RememberedPositionIsPulledBackInsideTheArea) {
    auto* first = new TFormProbe;
    QMdiSubWindow* sub = add(first);
    sub->setGeometry(20, 30, 250, 150);
    SaveWindowPos(first, settings);
    // What gets saved for an MDI child is the geometry of its sub-window, frame included, and not
    // that of the inner widget.
    EXPECT_EQ(readWindowRecord(settings, "TFormProbe"), (WindowRect{30, 20, 250, 150}));

    auto* again = new TFormProbe;
    QMdiSubWindow* sub2 = area.addSubWindow(again);
    // Called with the inner widget, yet it is the sub-window that moves.
    RestoreWindowPos(again, settings);
    EXPECT_EQ(sub2->geometry(), QRect(20, 30, 250, 150));

    // Too low and too far right for the area. Unlike a top-level window, the child is not centred
    // but moved just far enough, so its right and bottom edges meet the viewport's.
    writeWindowRecord(settings, "TFormProbe", {viewport.height() - 50, viewport.width() + 300, 250, 150});
    RestoreWindowPos(again, settings);  // the area has grown smaller since
    EXPECT_TRUE(inside(sub2));
    EXPECT_EQ(sub2->size(), QSize(250, 150));
    EXPECT_EQ(sub2->geometry().right(), viewport.right());
    EXPECT_EQ(sub2->geometry().bottom(), viewport.bottom());
}

}  // namespace
}  // namespace varnika::ui

#include "window_layout_test.moc"

