/*
 * Switches a control between an enabled and a disabled look by setting its enabled state, its
 * read-only flag and its colours together. Enable and Disable take the same steps and differ in
 * the flags and palette roles they use; a null control is ignored.
 */
#include "base/ui/control_look.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace varnika::ui {

namespace {

bool takesColours(const QWidget* c) {
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractItemView*>(c);
}

// Other widgets, combo boxes among them, pass through unchanged.
void setReadOnly(QWidget* c, bool on) {
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setReadOnly(on);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(c))
        s->setReadOnly(on);
}

// The same colours in every colour group, so a disabled control shows them too.
void paint(QWidget* c, const QColor& background, const QColor& text) {
    // Starts from the control's own palette so that roles not set here keep their colours.
    QPalette p = c->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, background);
        p.setColor(g, QPalette::Text, text);
        if (qobject_cast<QComboBox*>(c)) {  // a non-editable combo box paints with the button roles
            p.setColor(g, QPalette::Button, background);
            p.setColor(g, QPalette::ButtonText, text);
        }
    }
    c->setPalette(p);
}

}  // namespace

void Enable(QWidget* control) {
    if (!control) return;
    control->setEnabled(true);
    setReadOnly(control, false);
    if (takesColours(control)) {
        // Asks the application for its palette for this kind of widget. The control's own palette
        // may still hold the colours set by Disable, so it could not restore the normal ones.
        const QPalette app = QApplication::palette(control);
        paint(control, app.color(QPalette::Active, QPalette::Base), app.color(QPalette::Active, QPalette::Text));
    }
}

void Disable(QWidget* control) {
    if (!control) return;
    control->setEnabled(false);
    setReadOnly(control, true);
    if (takesColours(control)) {
        const QPalette app = QApplication::palette(control);
        paint(control, app.color(QPalette::Active, QPalette::Button), app.color(QPalette::Active, QPalette::Dark));
    }
}

}  // namespace varnika::ui
