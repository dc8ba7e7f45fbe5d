/*
 * Exercises the ZP5 editor through its widgets and checks the bytes that each edit leaves in the
 * panel image. A test builds a fixture from a panel tag, shows a tab before looking up its widgets
 * by object name, edits them and reads fields back with f.at. The change mark on a widget is
 * checked against the same edits. Where a test alters the image or the access right behind the
 * form, a Reload or a later show brings the widgets up to date. Several tests run over a range of
 * sub-versions, since byte positions, list lengths and available controls depend on it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "editors/ui/form_zp5.h"
#include "editors/ui/radio_group.h"
#include "small_editor_fixture.h"

namespace varnika {
namespace {

using namespace fields;
using ui::TFormZP5;
using Zp5 = test::SmallEditorFixture<TFormZP5>;

bool red(QWidget* w) { return ui::isMarkedChanged(w); }
bool red(QTableWidget* g, int r, int c) { return ui::isMarkedChanged(g->item(r, c)); }
void type(QTableWidget* g, int r, int c, const QString& text) { g->item(r, c)->setText(text); }
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c)->text(); }
// QLineEdit::setText neither emits textEdited nor consults the validator, so the signal is sent by
// hand and text that a user could not type still reaches the form.
void typeInto(QLineEdit* e, const QString& text) {
    e->setText(text);
    emit e->textEdited(text);
}

// "Nowy" tags 81..95 make kind 80 at sub-version tag - 80.
TEST(FormZP5Test, NewOpensEveryTabWithNothingChanged) {
    Zp5 f(88);
    ASSERT_TRUE(f.made);
    ASSERT_EQ(f.data.zp5SubVersion, 8);
    EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Dane centrali ZP5"));
    const QStringList tabs = {"Informacje", "Opcje", "Wejscia / Wyjscia", "Monitorowanie"};
    ASSERT_EQ(f.form->pages()->count(), tabs.size());
    for (int t = 0; t < tabs.size(); ++t) {
        EXPECT_EQ(f.form->pages()->tabText(t), tabs[t]);
        f.show(t);
    }
    // By now each tab has been shown once, so this also proves that filling the widgets writes
    // nothing to the image.
    EXPECT_EQ(f.data.image, f.data.reference);
}

// Boxes whose tag follows the sub-version: byte and bit at 8 and at 9.
TEST(FormZP5Test, MovingBoxesChangeTheirByteWithTheSubVersion) {
    // The delta is a byte offset from the field. CB_63, for example, is bit 3 of iOpcje4 at
    // sub-version 8, but bit 0 of the byte before iOpcje4 at 9.
    const struct {
        const char* box;
        TFormZP5::Tab tab;
        const Dl_Dt* early;
        int earlyDelta, earlyBit;
        const Dl_Dt* late;
        int lateDelta, lateBit;
    } cases[] = {
        {"CB_63", TFormZP5::WejsciaWyjscia, &iOpcje4, 0, 3, &iOpcje4, -1, 0},
        {"CB_73", TFormZP5::WejsciaWyjscia, &iOpcje5, 0, 3, &iOpcje4, -1, 1},
        {"CB_74", TFormZP5::WejsciaWyjscia, &iOpcje5, 0, 4, &iOpcje4, -1, 2},
        {"CB_61", TFormZP5::WejsciaWyjscia, &iOpcje4, 0, 1, &iOpcje4, -1, 3},
        {"CB_62", TFormZP5::WejsciaWyjscia, &iOpcje4, 0, 2, &iOpcje4, -1, 4},
        {"CB_71", TFormZP5::Opcje, &iOpcje5, 0, 1, &iOpcje4, 0, 1},
        {"CB_72", TFormZP5::Opcje, &iOpcje5, 0, 2, &iOpcje4, 0, 2},
    };
    for (int tag : {88, 89}) {
        Zp5 f(tag);
        for (const auto& c : cases) {
            const bool late = tag == 89;
            const Dl_Dt& field = late ? *c.late : *c.early;
            const int delta = late ? c.lateDelta : c.earlyDelta;
            const int bit = late ? c.lateBit : c.earlyBit;
            f.show(c.tab);
            auto* box = f.find<QCheckBox>(QString::fromLatin1(c.box));
            ASSERT_TRUE(box && box->isEnabled()) << c.box;
            const auto before = f.data.image;
            box->click();
            // The exclusive or expects the bit to flip whichever way it stood in the new panel's
            // data.
            EXPECT_EQ(f.at(field, delta), before[field.a + delta] ^ (1 << bit)) << c.box << " " << tag;
            EXPECT_TRUE(red(box)) << c.box;
            box->click();
            // Comparing the whole image, not just the one byte, also catches a stray write to a
            // neighbouring byte.
            EXPECT_EQ(f.data.image, before) << c.box;
            EXPECT_FALSE(red(box)) << c.box;
        }
    }
}

TEST(FormZP5Test, FeaturesAppearWithTheSubVersion) {
    const struct {
        const char* control;
        TFormZP5::Tab tab;
        // The lowest sub-version at which the control can be used; below it the control is
        // disabled or read-only.
        int from;
    } cases[] = {
        {"CB_71p", TFormZP5::Opcje, 9},           {"CB_72n", TFormZP5::Opcje, 10},
        {"CB_tylkoZWe", TFormZP5::WejsciaWyjscia, 10}, {"SE_opznOut2", TFormZP5::WejsciaWyjscia, 8},
        {"SE_opznOut3", TFormZP5::WejsciaWyjscia, 8}, {"ME_OMtestCZ", TFormZP5::Monitorowanie, 10},
    };
    for (int sub : {7, 8, 9, 10}) {
        Zp5 f(80 + sub);
        for (const auto& c : cases) {
            f.show(c.tab);
            auto* w = f.find<QWidget>(QString::fromLatin1(c.control));
            ASSERT_TRUE(w) << c.control;
            // A widget without a readOnly property yields an invalid QVariant, which converts to
            // false, so one expression covers check boxes as well as edits.
            const bool on = w->isEnabled() && !w->property("readOnly").toBool();
            EXPECT_EQ(on, sub >= c.from) << c.control << " at " << sub;
        }
    }
}

TEST(FormZP5Test, OutputTypeListFollowsTheSubVersion) {
    for (const auto& [sub, entries] : {std::pair{0, 15}, std::pair{7, 16}, std::pair{8, 17}}) {
        Zp5 f(88);
        // Overrides the 8 that tag 88 gave, and must come before the tab is shown, because the
        // list is filled for the sub-version in force then.
        f.data.zp5SubVersion = static_cast<std::uint8_t>(sub);
        f.show(TFormZP5::WejsciaWyjscia);
        auto* list = f.find<QComboBox>(QStringLiteral("CBx_typOut2"));
        EXPECT_EQ(list->count(), entries) << sub;
        EXPECT_EQ(f.find<QComboBox>(QStringLiteral("CBx_typOut3"))->count(), entries) << sub;
        EXPECT_EQ(list->itemText(1), sub < 8 ? QStringLiteral("1: Alarm do skasowania") : QString::fromUtf8("1: Alarm włamaniowy"));
    }
    Zp5 f(88);
    f.show(TFormZP5::WejsciaWyjscia);
    auto* list = f.find<QComboBox>(QStringLiteral("CBx_typOut3"));
    list->setCurrentIndex(16);
    // setCurrentIndex does not emit activated, the signal of a user's choice, so it follows by
    // hand. Index 16 is the last of the 17 entries at sub-version 8 and is stored as the number
    // itself.
    emit list->activated(16);
    EXPECT_EQ(f.at(TypOut3), 16);
    EXPECT_TRUE(red(list));
    auto* time = f.find<QSpinBox>(QStringLiteral("SE_czasOut2"));
    EXPECT_EQ(time->singleStep(), 4);
    time->setValue(20);  // seconds, four a step
    // 20 seconds / 4 = 5 in the byte.
    EXPECT_EQ(f.at(CzasOut2), 5);
    // The opposite direction: a byte of 30 must be shown as 30 * 4 = 120 seconds. The byte is
    // written past the form, hence the Reload.
    f.at(iCzasAlSygn) = 30;
    f.form->Reload();
    EXPECT_EQ(f.find<QSpinBox>(QStringLiteral("SE_czasAlSygn"))->value(), 120);
}

TEST(FormZP5Test, CommunicationPasswordNeedsSixteenDigits) {
    Zp5 f(88);
    f.show(TFormZP5::Opcje);
    auto* cent = f.find<QLineEdit>(QStringLiteral("E_hasCent"));
    const auto before = f.data.image;
    typeInto(cent, QStringLiteral("0123456789ABCDE"));  // 15 characters
    EXPECT_EQ(f.data.image, before);
    EXPECT_FALSE(red(cent));
    typeInto(cent, QStringLiteral("0123456789ABCDEF"));
    const std::uint8_t expected[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    // Two digits fill one byte with the first digit in the high nibble, so sixteen digits give
    // eight bytes.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.at(HasCent, i), expected[i]) << i;
    EXPECT_TRUE(red(cent));
    // The other password field must not be touched by an edit of this one.
    EXPECT_EQ(f.at(HasKomp), before[HasKomp.a]);

    f.host.right = false;
    // The changed right is applied to the widgets when the form reloads.
    f.form->Reload();
    EXPECT_TRUE(cent->isReadOnly() || !cent->isEnabled());
    EXPECT_FALSE(f.find<QToolButton>(QStringLiteral("SB_hasKomp"))->isEnabled());
}

TEST(FormZP5Test, TelephoneNumbersTakeEscapesFromSubVersionTen) {
    // At sub-version 9 the star leaves no trace and the digits 1 and 2 make 0x12. At 10 the star
    // becomes the two nibbles A and 0, which fill the first byte as 0xA0.
    for (const auto& [tag, stored] : {std::pair{89, 0x12}, std::pair{90, 0xA0}}) {
        Zp5 f(tag);
        f.show(TFormZP5::Monitorowanie);
        auto* tel = f.find<QLineEdit>(QStringLiteral("E_nrStacji1"));
        typeInto(tel, QStringLiteral("*12"));
        EXPECT_EQ(f.at(NrStacji1), stored) << tag;  // plain form: high nibble first
        int pos = 0;
        QString star = QStringLiteral("*");
        // Checked separately because setText bypasses the validator: a star alone must be
        // acceptable at sub-version 10 and not at 9.
        EXPECT_EQ(tel->validator()->validate(star, pos) == QValidator::Acceptable, tag == 90) << tag;
    }
}

TEST(FormZP5Test, InputRecordsAndNames) {
    Zp5 f(88);
    f.settle();
    f.show(TFormZP5::WejsciaWyjscia);
    auto* we = f.grid("SG_We5");
    ASSERT_EQ(we->rowCount(), 5);
    // An input record takes four bytes, so input 2 starts at offset 4 and input 5 at 16.
    f.at(TypCzWe0, 4) = 0x0F;  // input 2: reaction bits set
    f.form->Reload();
    type(we, 1, 1, QStringLiteral("3"));  // line type in bits 6..4
    EXPECT_EQ(f.at(TypCzWe0, 4), 0x3F);
    // The reaction replaces the low four bits, turning 0x3F into 0x39, while line type 3 above
    // them stays.
    type(we, 1, 2, QStringLiteral("9"));
    EXPECT_EQ(f.at(TypCzWe0, 4), 0x39);
    EXPECT_EQ(cell(we, 1, 2), QStringLiteral("9: ") + QString::fromUtf8("Wejścia/Wyjścia finalna"));
    type(we, 4, 5, QStringLiteral("30"));  // "Czas na We." of input 5
    // Byte 1 of input 5's record: 4 * 4 + 1 = 17.
    EXPECT_EQ(f.at(TypCzWe0, 17), 30);
    type(we, 4, 15, QStringLiteral(" X"));  // "ALM": bit 4 of record byte 3
    EXPECT_EQ(f.at(TypCzWe0, 19) & 0x10, 0x10);
    EXPECT_TRUE(red(we, 4, 15));
    type(we, 0, 3, QStringLiteral("112"));
    // 112 / 16 = 7, the count kept in the byte.
    EXPECT_EQ(f.at(FltrWe0), 7);

    f.show(TFormZP5::Opcje);
    auto* users = f.grid("SG_nazwyUz");
    type(users, 0, 1, QStringLiteral("Kierownik"));
    EXPECT_EQ(f.at(OpisUzM), 'K');
    type(f.grid("SG_nazwyWe"), 1, 1, QStringLiteral("Okno"));
    EXPECT_EQ(f.at(OpisWe1), 'O');
    // The name was typed on another tab, so this tab is shown again before its name column is
    // read.
    f.show(TFormZP5::WejsciaWyjscia);
    EXPECT_EQ(cell(we, 1, 4).trimmed(), QStringLiteral("Okno"));
}

TEST(FormZP5Test, MonitoringCodesArePlain) {
    Zp5 f(88);
    // Both formats are set to 0 before the tab is loaded. The codes typed below are then stored as
    // hexadecimal with the first digit in the high nibble, so "31" gives 0x31.
    f.at(iFormatS1) = 0;
    f.at(iFormatS2) = 0;
    f.settle();
    f.show(TFormZP5::Monitorowanie);
    type(f.grid("SG_KodyWe5"), 2, 6, QStringLiteral("31"));  // unblocking of input 3
    EXPECT_EQ(f.at(KodyRBlk, 2), 0x31);
    type(f.grid("SG_KodyCzuw"), 5, 2, QStringLiteral("42"));  // master disarming
    EXPECT_EQ(f.at(KodyWyl, 5), 0x42);
    auto* sys = f.grid("SG_KodySys");
    type(sys, 14, 2, QStringLiteral("55"));
    EXPECT_EQ(f.at(RESabKpd), 0x55);
    // Rows of this one grid lead to separate fields: row 14 went to RESabKpd, while row 8 is the
    // second byte of KdSyst2.
    type(sys, 8, 1, QStringLiteral("66"));  // "Wyk. oddzwonienia"
    EXPECT_EQ(f.at(KdSyst2, 1), 0x66);
    auto* id = f.find<QLineEdit>(QStringLiteral("E_idCentr"));
    typeInto(id, QStringLiteral("12AB"));
    EXPECT_EQ(f.at(IdCentr), 0x12);
    EXPECT_EQ(f.at(IdCentr, 1), 0xAB);
    f.show(TFormZP5::Opcje);
    auto* backlight = f.find<ui::RadioGroup>(QStringLiteral("RG2_34"));
    const std::uint8_t options2 = f.at(iOpcje2);
    backlight->button(2)->click();  // "auto (klaw.)": bits 4..3
    // Button 2 gives 2 << 3 = 0x10 within the mask 0x18; the other six option bits must keep their
    // values.
    EXPECT_EQ(f.at(iOpcje2), (options2 & ~0x18) | 0x10);
    EXPECT_TRUE(red(backlight));
}

}  // namespace
}  // namespace varnika
