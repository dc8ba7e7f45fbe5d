/*
 * Drives the pager form as a user would, for panel kinds 6 and 100, and checks what reaches the
 * panel image. Each round seeds the image with known digits through storeParameters and keeps a
 * copy. It then repeats show, prepare, an edit and a button click, comparing the image with that
 * copy. The image is the shared state: prepare reads the form's content from it, and OK with
 * complete digits writes it back.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "editors/pager_settings.h"
#include "editors/ui/form_pager.h"
#include "paneldata/panel_data_set.h"
#include "support/test_env.h"

namespace varnika::test {

namespace {
// Key code 0 leaves the character in the event text alone. sendEvent is synchronous, so the edit
// has handled each character before the next one is sent.
void typeInto(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}
}  // namespace

TEST(FormPagerTest, ShowsTheTypeOfTheImageAndStoresTwelveDigits) {
    for (int kind : {6, 100}) {
        SCOPED_TRACE(kind);
        PanelDataSet data;
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kind));
        ui::TFormPager form(data);
        auto* name = form.findChild<QComboBox*>(QStringLiteral("CBx_Name"));
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("ME_par"));
        auto* ok = form.findChild<QPushButton*>(QStringLiteral("BitBtnOK"));
        auto* cancel = form.findChild<QPushButton*>(QStringLiteral("BitBtnAnuluj"));
        ASSERT_TRUE(name && edit && ok && cancel);
        EXPECT_EQ(form.objectName(), QStringLiteral("FormPager"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pager"));
        if (!pager::storeParameters(data, QStringLiteral("319E48935E6C"))) {
            // A map without the field: row 0 with nothing to show, and nothing is stored.
            form.prepare();
            EXPECT_EQ(name->currentIndex(), 0);
            EXPECT_TRUE(form.parameters().isEmpty());
            continue;
        }
        // Copied after the seeding above, so it holds the digits 319E48935E6C.
        const auto before = data.image;

        form.show();
        form.prepare();
        EXPECT_EQ(name->count(), 6);
        // The stored digits alone select the row: they are those of METRO-BEEP, a fixed type,
        // which is why the edit is locked.
        EXPECT_EQ(name->currentIndex(), 2);
        EXPECT_EQ(form.typeName().trimmed(), QStringLiteral("METRO-BEEP"));
        EXPECT_EQ(form.parameters(), QStringLiteral("319E48935E6C"));
        EXPECT_FALSE(edit->isEnabled());

        // Another fixed type, then back to row 0: the image's own value, editable.
        emit name->activated(5);
        EXPECT_EQ(form.parameters(), QStringLiteral("2E308D8D839C"));
        EXPECT_FALSE(edit->isEnabled());
        // Qt sends activated for user choices only, not for setCurrentIndex, so the signal is
        // emitted by hand.
        emit name->activated(0);
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_EQ(form.parameters(), QStringLiteral("319E48935E6C"));

        // Typing keeps only hexadecimal digits, in capitals; eleven digits store nothing.
        edit->clear();
        edit->setCursorPosition(0);
        // Dropping z, g, the hyphen and the dot leaves 0E347C7E703, eleven digits and so one short
        // of a full value.
        typeInto(edit, QStringLiteral("0e3z4g7C-7E7.03"));
        EXPECT_EQ(form.parameters(), QStringLiteral("0E347C7E703"));
        ok->click();
        EXPECT_EQ(data.image, before);
        EXPECT_FALSE(form.isVisible());

        // Every show starts from the image; twelve digits are stored by "OK" only.
        form.show();
        form.prepare();
        emit name->activated(0);
        edit->clear();
        edit->setCursorPosition(0);
        typeInto(edit, QStringLiteral("0102030405a0"));
        // These twelve digits are complete, so Cancel is what keeps them out of the image.
        cancel->click();
        EXPECT_EQ(data.image, before);
        form.show();
        form.prepare();
        EXPECT_EQ(form.parameters(), QStringLiteral("319E48935E6C"));
        emit name->activated(1);
        ok->click();
        EXPECT_EQ(pager::currentParameters(data), QStringLiteral("0E347C7E703B"));
        // Reading the image again must now find row 1, whose digits OK has just stored.
        form.prepare();
        EXPECT_EQ(name->currentIndex(), 1);
    }
}

}  // namespace varnika::test
