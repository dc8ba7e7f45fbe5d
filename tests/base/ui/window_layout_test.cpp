#include <gtest/gtest.h>

#include "base/layout_memory.h"
#include "base/ui/window_layout.h"

#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

namespace varnika::ui {
namespace {

class WindowLayout : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QSettings settings{dir.filePath("program.ini"), QSettings::IniFormat};

    static std::unique_ptr<QWidget> window(const QString& title) {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(title);
        return w;
    }
};

TEST_F(WindowLayout, PositionAndSizeRoundTrip) {
    auto a = window("Zdarzenia");
    a->setGeometry(40, 50, 300, 200);
    SaveWindowPos(a.get(), settings);
    EXPECT_EQ(readWindowRecord(settings, "Zdarzenia"), (WindowRect{a->y(), a->x(), 300, 200}));

    auto b = window("Zdarzenia");
    b->resize(100, 100);
    RestoreWindowPos(b.get(), settings);
    EXPECT_EQ(b->pos(), a->pos());
    EXPECT_EQ(b->size(), QSize(300, 200));
}

TEST_F(WindowLayout, HintNamesTheValueWhenItContainsTheCaption) {
    auto w = window("Zegar");
    w->setToolTip("Okno zegar centrali");
    SaveWindowPos(w.get(), settings);
    EXPECT_TRUE(readWindowRecord(settings, "Okno zegar centrali"));
    EXPECT_FALSE(readWindowRecord(settings, "Zegar"));
}

TEST_F(WindowLayout, PositionOffASmallerDesktopIsCentred) {
    const QRect desk = layoutDesktop(window("x").get());
    ASSERT_GT(desk.width(), 300);
    ASSERT_GT(desk.height(), 200);
    writeWindowRecord(settings, "Zdarzenia", {desk.bottom() + 1000, desk.right() + 2000, 300, 200});
    auto w = window("Zdarzenia");
    RestoreWindowPos(w.get(), settings);
    EXPECT_EQ(w->x(), desk.left() + (desk.width() - 300) / 2);
    EXPECT_EQ(w->y(), desk.top() + (desk.height() - 200) / 2);

    writeWindowRecord(settings, "Zdarzenia", {10, 10, desk.width() + 100, desk.height() + 100});
    RestoreWindowPos(w.get(), settings);  // fully on the desktop's corner: kept
    EXPECT_EQ(w->pos(), QPoint(10, 10));
}

TEST_F(WindowLayout, FixedAndToolWindowsKeepTheirSize) {
    writeWindowRecord(settings, "Stały", {20, 30, 500, 400});
    auto fixed = window("Stały");
    fixed->setFixedSize(120, 80);
    RestoreWindowPos(fixed.get(), settings);
    EXPECT_EQ(fixed->size(), QSize(120, 80));
    EXPECT_EQ(fixed->pos(), QPoint(30, 20));

    QWidget tool(nullptr, Qt::Tool);
    tool.setWindowTitle("Stały");
    tool.resize(150, 90);
    RestoreWindowPos(&tool, settings);
    EXPECT_EQ(tool.size(), QSize(150, 90));
}

TEST_F(WindowLayout, NothingHappensForMissingZeroOrMaximisedWindows) {
    auto w = window("Brak");
    w->setGeometry(40, 50, 300, 200);
    const QRect before = w->geometry();
    RestoreWindowPos(w.get(), settings);
    writeWindowRecord(settings, "Brak", {});
    RestoreWindowPos(w.get(), settings);
    EXPECT_EQ(w->geometry(), before);

    auto zoomed = window("Duży");
    zoomed->showMaximized();
    SaveWindowPos(zoomed.get(), settings);
    EXPECT_FALSE(readWindowRecord(settings, "Duży"));
}

TEST_F(WindowLayout, GridLayoutRestoresColumnWidths) {
    auto w = window("Lista zdarzeń");
    w->setGeometry(60, 70, 400, 300);
    QTableWidget grid(3, 3, w.get());
    grid.setColumnWidth(0, 40);
    grid.setColumnWidth(1, 150);
    grid.setColumnWidth(2, 75);
    SaveGridLayout(w.get(), &grid, settings);
    const auto stored = readGridRecord(settings, "Lista zdarzeń");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->columnWidths[1], 150);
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
    g.columnWidths = {80, layoutDesktop(w.get()).width() + 1};
    writeGridRecord(settings, "Lista", g);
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
    g.rect = {desk.bottom() - 100, desk.left() + 5, 300, 200};  // 100 pixels too low
    writeGridRecord(settings, "Lista", g);
    RestoreGridLayout(w.get(), &grid, settings);
    EXPECT_EQ(w->x(), desk.left() + 5);
    EXPECT_EQ(w->y(), desk.top() + (desk.height() - 200) / 2);
}

}  // namespace
}  // namespace varnika::ui
