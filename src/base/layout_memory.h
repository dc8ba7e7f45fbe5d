#pragma once
// Window and grid layouts kept in the settings under the subkey "pos":
// the records, their value names and the placement arithmetic. The widget
// side lives in ui/window_layout.h.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QSettings;

namespace varnika {

// Position and size of a window, in the stored order Top, Left, Width, Height.
struct WindowRect {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    bool isNull() const { return top == 0 && left == 0 && width == 0 && height == 0; }
    bool operator==(const WindowRect&) const = default;
};

struct GridLayout {
    static constexpr int kColumns = 16;
    WindowRect rect;
    std::array<int, kColumns> columnWidths{};
    bool operator==(const GridLayout&) const = default;
};

constexpr int kWindowRecordSize = 16;
constexpr int kGridRecordSize = 80;

// Little-endian 32-bit integers.
QByteArray encodeWindowRecord(const WindowRect& r);
std::optional<WindowRect> decodeWindowRecord(const QByteArray& bytes);  // exactly 16 bytes
// Column widths are stored as absolute values.
QByteArray encodeGridRecord(const GridLayout& g);
std::optional<GridLayout> decodeGridRecord(const QByteArray& bytes);  // exactly 80 bytes

// The value name of a window: its class name without namespaces
// ("varnika::ui::TFormDn" → "TFormDn"), which stays the same whatever the
// window's caption shows.
QString layoutValueName(const QString& className);

// One axis of the desktop: where it starts and how long it is.
struct DesktopSpan {
    int start = 0;
    int size = 0;
};

// Centred on the span, or at its start when the window is larger than it.
int centredOn(int size, DesktopSpan desk);
// Keeps pos unless fewer than 25 pixels of the window stay on the desktop.
int placeKeepingVisible(int pos, int size, DesktopSpan desk);
// Keeps pos unless the window reaches beyond the desktop.
int placeInside(int pos, int size, DesktopSpan desk);

// One axis of a child window kept fully inside its area: the size shrunk to
// the area (never below minSize), the position moved just far enough to lie
// inside; a child that still does not fit starts at the area's start.
struct AxisPlacement {
    int pos = 0;
    int size = 0;
    bool operator==(const AxisPlacement&) const = default;
};
AxisPlacement fitInside(int pos, int size, int minSize, DesktopSpan area);

// Reading and writing the records under the group "pos" of settings (which is
// positioned at the program's key). Names may hold any character.
void writeWindowRecord(QSettings& settings, const QString& name, const WindowRect& r);
std::optional<WindowRect> readWindowRecord(QSettings& settings, const QString& name);
void writeGridRecord(QSettings& settings, const QString& name, const GridLayout& g);
// A stored value of another size (or not binary) is removed and ignored.
std::optional<GridLayout> readGridRecord(QSettings& settings, const QString& name);

}  // namespace varnika
