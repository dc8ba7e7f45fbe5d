#pragma once
// Window positions and grid layouts remembered in the settings (group "pos"
// of the given settings, which stand at the program's key).
//
// The value name is the window's class name ("TFormDn"), so a caption that
// changes does not lose the layout. Position is the frame's top-left corner,
// size the client size. A top-level window is placed on the virtual desktop;
// an MDI child is placed by its sub-window, fully inside the visible part of
// its MDI area.

class QMdiArea;
class QSettings;
class QString;
class QTableView;
class QWidget;
class QRect;

namespace varnika::ui {

// The name the window's layout is stored under.
QString layoutName(const QWidget* window);

// Not written while the window is maximised or full screen.
void SaveWindowPos(const QWidget* window, QSettings& settings);
// A top-level window that would keep fewer than 25 pixels on the desktop is
// centred on that axis (or put at 0 when larger); an MDI child is pulled back
// inside its area. Windows of fixed size and tool windows keep their size.
void RestoreWindowPos(QWidget* window, QSettings& settings);
// Position, size and the widths of columns 0..15.
void SaveGridLayout(const QWidget* window, const QTableView* grid, QSettings& settings);
// Position and size unless the window is maximised (a top-level window
// reaching beyond the desktop is centred, an MDI child pulled back inside);
// column widths when none exceeds the desktop width.
void RestoreGridLayout(QWidget* window, QTableView* grid, QSettings& settings);

// The area a window is placed in: the desktop, or for an MDI child the
// visible part of its MDI area (in the area's viewport coordinates).
QRect layoutDesktop(const QWidget* window);

// An MDI child (the sub-window or the widget inside it) made to lie fully in
// the visible part of its area: shrunk to the area, never below its minimum
// size, and moved inside; one that still does not fit starts at the area's
// top-left corner. Nothing for other windows or a maximised/minimised child.
void FitIntoMdiArea(QWidget* window);
// Every sub-window of `area` is fitted each time it is shown; the area shows
// scroll bars for a child whose minimum size exceeds it.
void KeepMdiChildrenInside(QMdiArea* area);

}  // namespace varnika::ui
