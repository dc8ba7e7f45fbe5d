/*
 * Checks that Enable and Disable switch a widget's state together with its colours. Edit-like
 * widgets go through a full cycle of off and on, with their palettes compared to the
 * application's. A push button goes through the same cycle to show that its palette stays
 * untouched.
 */
#include <gtest/gtest.h>

#include "base/ui/control_look.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace varnika::ui {
namespace {

struct Look {
    QColor base;
    QColor text;
};

// Reads one colour group only, because a Qt palette keeps separate colours for the active and
// disabled states.
Look lookOf(const QWidget& w, QPalette::ColorGroup group) {
    return {w.palette().color(group, QPalette::Base), w.palette().color(group, QPalette::Text)};
}

TEST(ControlLook, EditControlsSwitchColoursAndReadOnly) {
    const QPalette app = QApplication::palette();
    QLineEdit edit;
    QLineEdit masked;
    masked.setInputMask("99:99");
    QSpinBox spin;
    QComboBox combo;
    QTableWidget grid(2, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{&edit, &masked, &spin, &combo, &grid}) {
        SCOPED_TRACE(w->metaObject()->className());
        Disable(w);
        EXPECT_FALSE(w->isEnabled());
        const Look off = lookOf(*w, QPalette::Disabled);
        // The disabled look is taken from the application's active group: its button colour as
        // background and its dark shade as text.
        EXPECT_EQ(off.base, app.color(QPalette::Active, QPalette::Button));
        EXPECT_EQ(off.text, app.color(QPalette::Active, QPalette::Dark));

        Enable(w);
        EXPECT_TRUE(w->isEnabled());
        const Look on = lookOf(*w, QPalette::Active);
        EXPECT_EQ(on.base, app.color(QPalette::Active, QPalette::Base));
        EXPECT_EQ(on.text, app.color(QPalette::Active, QPalette::Text));
    }
    Disable(&edit);
    Disable(&spin);
    // Read-only is a property of its own beside the enabled state, so it has to be set and cleared
    // again too.
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_TRUE(spin.isReadOnly());
    Enable(&edit);
    Enable(&spin);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_FALSE(spin.isReadOnly());
}

TEST(ControlLook, OtherControlsOnlyChangeState) {
    QPushButton button;
    const QPalette before = button.palette();
    Disable(&button);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.palette(), before);
    Enable(&button);
    EXPECT_TRUE(button.isEnabled());
    // A null widget is accepted and ignored.
    Enable(nullptr);
}

}  // namespace
}  // namespace varnika::ui
