#pragma once
// Small window helpers the event windows share: grid layout memory under
// "pos", the warning sound and widest-text column sizing.

#include <QString>

class QTableView;
class QWidget;

namespace varnika {

// 80-byte value under "pos/<name>": Top, Left, Width, Height and the widths of
// columns 0..15, 32-bit little-endian. A value of another size is deleted.
void restoreEventGridLayout(QWidget* window, QTableView* grid, const QString& name);
void saveEventGridLayout(QWidget* window, QTableView* grid, const QString& name);

// 16-byte value under "pos/<name>": Top, Left, Width, Height (window position memory).
void restoreEventWindowPos(QWidget* window, const QString& name);
void saveEventWindowPos(QWidget* window, const QString& name);

// Plays the "Ding" warning (beep when no sound is available).
void playEventWarning();

// The column becomes its widest trimmed text among the shown rows + 10 pixels.
void fitEventColumn(QTableView* grid, int column);

}  // namespace varnika
