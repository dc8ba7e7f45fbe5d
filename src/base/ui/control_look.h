#pragma once
// The look of enabled and disabled edit controls.

class QWidget;

namespace varnika::ui {

// Enables the control and clears read-only (line edits, masked edits, spin
// boxes); edits, spin boxes, combo boxes and grids get the base colour with
// the normal text colour.
void Enable(QWidget* control);
// Disables the control and sets read-only where it applies; edits, spin
// boxes, combo boxes and grids get the button-face colour with shadow text.
void Disable(QWidget* control);

}  // namespace varnika::ui
