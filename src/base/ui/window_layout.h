#pragma once
// Window positions and grid layouts remembered in the settings (group "pos"
// of the given settings, which stand at the program's key).
//
// The value name is the window's tool tip (its hint) when that contains the
// window title, else the title. Position is the frame's top-left corner, size
// the client size. A top-level window is placed on the virtual desktop, a
// child window (MDI) inside its parent.

class QSettings;
class QTableView;
class QWidget;
class QRect;

namespace varnika::ui {

// Not written while the window is maximised or full screen.
void SaveWindowPos(const QWidget* window, QSettings& settings);
// A window that would keep fewer than 25 pixels on the desktop is centred on
// that axis (or put at 0 when larger); windows of fixed size and tool windows
// keep their size.
void RestoreWindowPos(QWidget* window, QSettings& settings);
// Position, size and the widths of columns 0..15.
void SaveGridLayout(const QWidget* window, const QTableView* grid, QSettings& settings);
// Position and size unless the window is maximised (a window reaching beyond
// the desktop is centred); column widths when none exceeds the desktop width.
void RestoreGridLayout(QWidget* window, QTableView* grid, QSettings& settings);

// The area a window is placed in (see above).
QRect layoutDesktop(const QWidget* window);

}  // namespace varnika::ui
