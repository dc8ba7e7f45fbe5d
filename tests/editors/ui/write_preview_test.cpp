// The write preview of the ZP10 editor: changes made through the tabs come
// back as rows in the editors' words, and the preview window lists them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "dn_fixture.h"
#include "editors/ui/form_zp5.h"
#include "editors/ui/form_zp6.h"
#include "small_editor_fixture.h"
#include "base/ui/form_write_preview.h"
#include "editors/write_preview.h"

namespace varnika {
namespace {

using test::DnFixture;

// The edits go in through the form's widgets and are read back from f.data: compare() gets the
// reference as the old state and the image as the new one, so each row reads old → new.
TEST(WritePreviewTest, ThreeEditsOnTwoTabsAreThreeRows) {
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::Opcje);
    f.find<QCheckBox>("CheckBox4")->click();
    f.form->showTab(ui::TFormDn::Wejscia);
    auto* g = f.grid("SG_we");
    DnFixture::type(g, 1, 5, QStringLiteral("96"));  // input 2, sensitivity
    // Only "5" is typed, yet the row expected below is "0: Brak czujki → 5: 2EOL/NO": this
    // column's values are worded as number and name.
    DnFixture::type(g, 2, 6, QStringLiteral("5"));   // input 3, line type

    const auto changes = preview::compare(f.data, preview::referenceOf(f.data), preview::imageOf(f.data));
    const QStringList got = preview::lines(changes);
    const QString box = f.find<QCheckBox>("CheckBox4")->text();
    const QStringList want = {
        QStringLiteral("Opcje | ") + box + QStringLiteral(": nie → tak"),
        QString::fromUtf8("Wejscia | 2 / Czułość: 16 ms → 96 ms"),
        QString::fromUtf8("Wejscia | 3 / Typ linii: 0: Brak czujki → 5: 2EOL/NO"),
    };
    // The new values are what the editor shows.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].after, DnFixture::cell(g, 1, 5));
    EXPECT_EQ(changes[2].after, DnFixture::cell(g, 2, 6));
    EXPECT_EQ(got, want) << got.join(QLatin1Char('\n')).toStdString();

    // Undoing one edit drops its row; the data set keeps its buffers.
    const auto image = f.data.image;
    // Copying one reference byte back over the image undoes an edit without going through the
    // form, so three rows must become two; only the count is checked, not which row went.
    f.data.image[97] = f.data.reference[97];
    EXPECT_EQ(preview::compare(f.data, preview::referenceOf(f.data), preview::imageOf(f.data)).size(), 2u);
    f.data.image[97] = image[97];
    // With the byte put back, the image equals the earlier copy only if compare() wrote nothing
    // into it.
    EXPECT_EQ(f.data.image, image);
}

// The ZP6 and ZP5 editors: the rings count typed on "Opcje" is the one row, in each editor's words.
template <typename Form>
QStringList ringsEdit(int tag, const char* caption) {
    test::SmallEditorFixture<Form> f(tag);
    EXPECT_TRUE(f.made) << tag;
    f.settle();
    // Opening and settling the form must not change the data, or extra rows would mix with the one
    // edit made below.
    EXPECT_TRUE(preview::compare(f.data, preview::referenceOf(f.data), preview::imageOf(f.data)).empty()) << tag;
    f.show(Form::Opcje);
    auto* rings = f.template find<QSpinBox>(QStringLiteral("SE_dz"));
    const int before = rings->value();
    // The new value must differ from the current one or there would be no row: 3 becomes 4,
    // anything else becomes 3.
    rings->setValue(before == 3 ? 4 : 3);
    const QString want = QStringLiteral("Opcje | %1: %2 → %3")
                             .arg(QString::fromUtf8(caption)).arg(before).arg(rings->value());
    const QStringList got = preview::lines(preview::compare(f.data, preview::referenceOf(f.data), preview::imageOf(f.data)));
    // This helper returns a value, so it can use only EXPECT macros: a gtest ASSERT needs a void
    // function.
    EXPECT_EQ(got, QStringList{want}) << tag << ": " << got.join(QLatin1Char('\n')).toStdString();
    return got;
}

TEST(WritePreviewTest, Zp6AndZp5EditsInTheirEditorsWords) {
    ringsEdit<ui::TFormZP6>(100, "Ilość dzwonków");
    ringsEdit<ui::TFormZP5>(88, "Ilosc dzwonkow");
}

TEST(WritePreviewTest, BytesNoEditorShowsAreListedRaw) {
    DnFixture f;
    f.settle();
    preview::Content after = preview::imageOf(f.data);
    // Only the copy in `after` is altered. Offset 1020 is 0x03FC, and with no field to name it the
    // change comes back as one raw row of offset and hex bytes.
    after.image[1020] = 0x5A;  // past every field of a kind-6 image
    const auto changes = preview::compare(f.data, preview::referenceOf(f.data), after);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].raw());
    EXPECT_EQ(preview::lines(changes), QStringList{QStringLiteral("0x03FC: 00 → 5A")});
}

TEST(WritePreviewTest, WindowListsTheRowsAndAnswersItsButtons) {
    std::vector<preview::Change> changes = {
        {QStringLiteral("Opcje"), QStringLiteral("Ilość dzwonków"), QStringLiteral("0"), QStringLiteral("3"), 20},
        {QString(), QString(), QStringLiteral("00"), QStringLiteral("5A"), 1020},
    };
    for (const char* button : {"BitBtnZapisz", "BitBtnAnuluj"}) {
        ui::TFormWritePreview form;
        form.setChanges(changes);
        ASSERT_EQ(form.grid()->rowCount(), 2);
        EXPECT_EQ(form.grid()->item(0, 1)->text(), QString::fromUtf8("Ilość dzwonków"));
        EXPECT_EQ(form.grid()->item(0, 3)->text(), QStringLiteral("3"));
        EXPECT_EQ(form.grid()->item(1, 1)->text(), QStringLiteral("0x03fc"));
        // exec() blocks in its own event loop, so the click is queued beforehand and runs once
        // that loop starts; without it the test would hang here.
        QTimer::singleShot(0, &form, [&form, button] { form.findChild<QPushButton*>(QString::fromLatin1(button))->click(); });
        const int result = form.exec();
        EXPECT_EQ(result == QDialog::Accepted, QByteArray(button) == "BitBtnZapisz") << button;
    }
}

}  // namespace
}  // namespace varnika
