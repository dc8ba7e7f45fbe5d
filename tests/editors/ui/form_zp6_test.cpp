/*
 * Exercises the ZP6 editor through its widgets and checks how each control encodes its value in
 * the panel data. The tests build a fixture from a kind tag, show a tab, edit widgets found by
 * object name, and compare bytes with f.at, or with f.ref for the reference copy. That reference
 * is also what the change marks are measured against, so some tests prepare the image before the
 * form loads it. Most edits go to the image, whereas user names go to the extension block. Kinds
 * 98 and 100 are compared where ranges, lists or available options differ.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "editors/ui/form_zp6.h"
#include "editors/ui/radio_group.h"
#include "small_editor_fixture.h"

namespace varnika {
namespace {

using namespace fields;
using ui::TFormZP6;
using Zp6 = test::SmallEditorFixture<TFormZP6>;

bool red(QWidget* w) { return ui::isMarkedChanged(w); }
bool red(QTableWidget* g, int r, int c) { return ui::isMarkedChanged(g->item(r, c)); }
void type(QTableWidget* g, int r, int c, const QString& text) { g->item(r, c)->setText(text); }
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c)->text(); }

TEST(FormZP6Test, NewOfEachKindOpensWithEveryTabAndNothingChanged) {
    for (int tag : {98, 100, 102}) {
        Zp6 f(tag);
        ASSERT_TRUE(f.made) << tag;
        EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Dane centrali ZP6"));
        const QStringList tabs = {"Informacje", "Opcje", "Nazwy", "Wejscia", "Strefy", "Wyjscia", "Monitoring",
                                  "Powiadamianie"};
        ASSERT_EQ(f.form->pages()->count(), tabs.size());
        for (int t = 0; t < tabs.size(); ++t) {
            EXPECT_EQ(f.form->pages()->tabText(t), tabs[t]);
            f.show(t);
        }
        // findChildren also reaches grids on tabs that are not in front, so the cells of the whole
        // form are checked after each tab has been shown.
        for (auto* g : f.form->findChildren<QTableWidget*>())
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c) EXPECT_FALSE(red(g, r, c)) << g->objectName().toStdString();
        EXPECT_EQ(f.data.image, f.data.reference) << tag;  // loading writes nothing
    }
}

// Each box writes its option byte's bit only, shows the change and restores.
TEST(FormZP6Test, OptionBoxesWriteTheirByteAndBit) {
    Zp6 f(100);
    const struct {
        const char* box;
        TFormZP6::Tab tab;
        const Dl_Dt* byte;
        int bit;
    } cases[] = {
        {"CheckBox3", TFormZP6::Opcje, &ee_swtch1, 7},      {"CheckBox11", TFormZP6::Opcje, &ee_swtch2, 0},
        {"CheckBox13", TFormZP6::Opcje, &ee_swtch3, 6},     {"CB_4_4", TFormZP6::Opcje, &ee_swtch4, 4},
        {"CheckBox31", TFormZP6::Opcje, &ee_swtch4, 6},     {"CheckBox32", TFormZP6::Opcje, &OpcjeSystem5_, 7},
        {"CheckBox33", TFormZP6::Opcje, &OpcjeSystem5_, 6}, {"CheckBox30", TFormZP6::Monitoring, &ee_swtch1, 4},
        {"CheckBox34", TFormZP6::Monitoring, &ee_swtch1, 3}, {"CB_5_0", TFormZP6::Strefy, &opc_man, 0},
        {"CB_5_7", TFormZP6::Strefy, &opc_man, 7},           {"CB_6_3", TFormZP6::Strefy, &sygn_man, 3},
        {"CB_Mb7", TFormZP6::Monitoring, &opcje_mon, 7},
    };
    for (const auto& c : cases) {
        f.show(c.tab);
        auto* box = f.find<QCheckBox>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box) << c.box;
        ASSERT_TRUE(box->isEnabled()) << c.box;
        const std::uint8_t before = f.at(*c.byte);
        box->click();
        // The flip is relative to the value found, so the case holds whether the option was on or
        // off in the new panel.
        EXPECT_EQ(f.at(*c.byte), before ^ (1 << c.bit)) << c.box;
        EXPECT_TRUE(red(box)) << c.box;
        box->click();
        EXPECT_EQ(f.at(*c.byte), before) << c.box;
        EXPECT_FALSE(red(box)) << c.box;
    }
    // The loop compares one byte per box; this catches a write to any other byte.
    EXPECT_EQ(f.data.image, f.data.reference);
}

TEST(FormZP6Test, RingsFollowTheKindAndKeepTheUpperBits) {
    {
        Zp6 f(98);
        // 0xFA is 1111 1010 in binary: the low three bits give 2. Setting 7 then yields 0xF8 | 7 =
        // 0xFF, and setting 0 yields 0xF8.
        f.at(ee_ilrng) = 0xFA;  // upper five bits set, rings 2
        f.settle();
        f.show(TFormZP6::Opcje);
        auto* rings = f.find<QSpinBox>(QStringLiteral("SE_dz"));
        EXPECT_EQ(rings->minimum(), 0);
        EXPECT_EQ(rings->maximum(), 7);
        EXPECT_EQ(rings->value(), 2);
        rings->setValue(7);
        EXPECT_EQ(f.at(ee_ilrng), 0xFF);
        rings->setValue(0);
        EXPECT_EQ(f.at(ee_ilrng), 0xF8);
        EXPECT_TRUE(red(rings));
        EXPECT_FALSE(f.find<QCheckBox>(QStringLiteral("CB_4_4"))->isEnabled());
    }
    {
        Zp6 f(100);
        // This kind keeps the rings in the low four bits: 0xF3 reads as 3, and 12 is stored as
        // 0xF0 | 0x0C = 0xFC.
        f.at(ee_ilrng) = 0xF3;
        f.settle();
        f.show(TFormZP6::Opcje);
        auto* rings = f.find<QSpinBox>(QStringLiteral("SE_dz"));
        EXPECT_EQ(rings->minimum(), 1);
        EXPECT_EQ(rings->maximum(), 15);
        EXPECT_EQ(rings->value(), 3);
        rings->setValue(12);
        EXPECT_EQ(f.at(ee_ilrng), 0xFC);
        rings->setValue(3);
        // Going back to 3 restores the original byte, so the mark must vanish again.
        EXPECT_FALSE(red(rings));
        EXPECT_TRUE(f.find<QCheckBox>(QStringLiteral("CB_4_4"))->isEnabled());
        // Another kind of the family: the shown tab follows at once.
        ASSERT_TRUE(f.data.selectPanelKind(98));
        // Neither show nor Reload is called in between: the same spin box has its range changed in
        // place by the change of kind.
        EXPECT_EQ(rings->maximum(), 7);
        EXPECT_FALSE(f.find<QCheckBox>(QStringLiteral("CB_4_4"))->isEnabled());
    }
}

TEST(FormZP6Test, DownloadingPasswordsNeedTheRight) {
    Zp6 f(100);
    // Withdrawn before the tab is first shown, so the initial load already has to respect it.
    f.host.right = false;
    f.show(TFormZP6::Opcje);
    auto* cent = f.find<QLineEdit>(QStringLiteral("E_hasCent"));
    EXPECT_TRUE(cent->isReadOnly() || !cent->isEnabled());
    EXPECT_FALSE(f.find<QToolButton>(QStringLiteral("SB_hasCent"))->isEnabled());
    // The E_hasSerw edit does not depend on this right.
    EXPECT_TRUE(f.find<QLineEdit>(QStringLiteral("E_hasSerw"))->isEnabled());

    f.host.right = true;
    f.form->Reload();
    ASSERT_TRUE(cent->isEnabled() && !cent->isReadOnly());
    cent->setText(QStringLiteral("123456"));
    // setText does not emit textEdited, so the signal that stands for a user's typing is sent by
    // hand.
    emit cent->textEdited(cent->text());
    // The digits are packed low nibble first, so "12" becomes 0x21, "34" becomes 0x43 and "56"
    // becomes 0x65.
    EXPECT_EQ(f.at(has_cent), 0x21);
    EXPECT_EQ(f.at(has_cent, 1), 0x43);
    EXPECT_EQ(f.at(has_cent, 2), 0x65);
    EXPECT_TRUE(red(cent));

    auto* tel = f.find<QLineEdit>(QStringLiteral("E_telKomputera"));
    tel->setText(QStringLiteral("*12#"));
    emit tel->textEdited(tel->text());
    // Nibbles are again filled low first. The star becomes A then 0 (0x0A), the digits 1 and 2
    // make 0x21, the hash becomes A then 1 (0x1A), and the rest of the eight bytes is filled with
    // A.
    const std::uint8_t expected[] = {0x0A, 0x21, 0x1A, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.at(tel_dwnl, i), expected[i]) << i;
}

TEST(FormZP6Test, OutFiveSixOffersThreeFormats) {
    Zp6 f(100);
    f.at(ee_swtch3) = 0x01;  // bit 0 is no choice of this panel and stays
    f.settle();
    f.show(TFormZP6::Opcje);
    auto* out56 = f.find<ui::RadioGroup>(QStringLiteral("RG_56"));
    ASSERT_EQ(out56->count(), 3);
    EXPECT_EQ(out56->itemIndex(), 0);
    // The choice is spread over bit 1 of two bytes. This button sets both, so ee_swtch3 goes from
    // 0x01 to 0x03; the next one clears the bit in ee_swtch3, and button 0 clears it in ee_swtch2.
    out56->button(2)->click();  // "Format UA"
    EXPECT_EQ(f.at(ee_swtch2) & 2, 2);
    EXPECT_EQ(f.at(ee_swtch3), 0x03);
    out56->button(1)->click();  // "Format PC16OUT"
    EXPECT_EQ(f.at(ee_swtch3), 0x01);
    EXPECT_TRUE(red(out56));
    out56->button(0)->click();
    EXPECT_EQ(f.at(ee_swtch2) & 2, 0);
}

TEST(FormZP6Test, ControlInputKeepsFunctionAndRangeApart) {
    Zp6 f(100);
    f.at(fun_aux) = 0x80;  // bit 7 is outside both compared parts
    // The reference keeps bit 7 while the image loses it below, so the two bytes differ, yet
    // neither group may show a change.
    f.data.reference = f.data.image;
    f.at(fun_aux) = 0x00;
    f.form->Reload();
    f.show(TFormZP6::Wejscia);
    auto* fn = f.find<ui::RadioGroup>(QStringLiteral("RG_CTLf"));
    auto* range = f.find<ui::RadioGroup>(QStringLiteral("RG_CTLz"));
    EXPECT_FALSE(red(fn));
    EXPECT_FALSE(red(range));
    // The function sits above the low nibble: 6 << 4 = 0x60.
    fn->button(6)->click();  // "Zal./wyl. czuwanie"
    EXPECT_EQ(f.at(fun_aux), 0x60);
    EXPECT_TRUE(red(fn));
    EXPECT_FALSE(red(range));
    // The range goes into the low bits beside the function: 0x60 | 3 = 0x63. The function must
    // survive this.
    range->button(3)->click();  // "Strafa A i B"
    EXPECT_EQ(range->itemText(3), QStringLiteral("Strafa A i B"));
    EXPECT_EQ(f.at(fun_aux), 0x63);
    EXPECT_TRUE(red(range));
    range->button(0)->click();
    fn->button(0)->click();
    // The byte is 0x00 again and still differs from the reference 0x80 in bit 7 alone, so both
    // marks go out.
    EXPECT_FALSE(red(fn));
    EXPECT_FALSE(red(range));
}

TEST(FormZP6Test, GridsStoreTheirEncodings) {
    Zp6 f(100);
    f.settle();
    f.show(TFormZP6::Wejscia);
    auto* we = f.grid("SG_we");
    ASSERT_EQ(we->rowCount(), 8);
    type(we, 2, 3, QStringLiteral("112"));
    // 112 / 16 = 7 is stored, and the cell text is rebuilt from it with its unit.
    EXPECT_EQ(f.at(czulosc_we, 2), 7);
    EXPECT_EQ(cell(we, 2, 3), QStringLiteral("112 ms"));
    type(we, 7, 2, QStringLiteral(" X"));  // input 8 in zone B
    // Inputs of a zone are one bit each, so input 8 is bit 7, or 0x80.
    EXPECT_EQ(f.at(we_strefy1) & 0x80, 0x80);
    EXPECT_TRUE(red(we, 7, 2));
    type(we, 0, 7, QStringLiteral(" X"));  // "P": bit 7
    EXPECT_EQ(f.at(opcje_we) & 0x80, 0x80);

    f.show(TFormZP6::Strefy);
    auto* str = f.grid("SG_Str");
    type(str, 5, 3, QStringLiteral(" X"));  // zone B, blocked without exit, input 3
    // Zone B is the second byte and input 3 is bit 2, hence 0x04 added to the reference value.
    EXPECT_EQ(f.at(we_blks_s0, 1), f.ref(we_blks_s0, 1) | 0x04);

    f.show(TFormZP6::Wyjscia);
    auto* wy = f.grid("SG_wy");
    ASSERT_EQ(wy->rowCount(), 5);
    type(wy, 4, 1, QStringLiteral("38"));
    // The typed type number is taken as hexadecimal, not as decimal 38.
    EXPECT_EQ(f.at(typ_wy1, 4), 0x38);
    EXPECT_EQ(cell(wy, 4, 1), QString::fromUtf8("38: Niewykorzystane"));
    type(wy, 4, 1, QStringLiteral("42"));
    // A number outside the known types stores 0 instead of leaving the earlier 0x38 in place.
    EXPECT_EQ(f.at(typ_wy1, 4), 0x00);
    type(wy, 1, 2, QStringLiteral("200"));
    // 200 is limited to 99 and stored with one decimal digit per nibble, giving 0x99.
    EXPECT_EQ(f.at(czas_wy1, 1), 0x99);
    type(wy, 1, 5, QStringLiteral(" X"));  // "min."
    EXPECT_EQ(cell(wy, 1, 2), QString::fromUtf8("99 min."));

    f.show(TFormZP6::Opcje);
    auto* tmr = f.grid("SG_TMR");
    type(tmr, 2, 2, QStringLiteral("6"));  // ZP6 timers have no output 6
    // The output number is kept in the upper nibble. The 6 is stored as typed, and just the cell
    // text tells that it is unused.
    EXPECT_EQ(f.at(tim_fun, 1) >> 4, 6);
    EXPECT_EQ(cell(tmr, 2, 2), QString::fromUtf8("6: Niewykorz."));

    f.show(TFormZP6::Nazwy);
    auto* names = f.grid("SGusr");
    ASSERT_EQ(names->rowCount(), 13);
    type(names, 0, 1, QStringLiteral("Szef"));
    EXPECT_EQ(f.data.extension[262], 'S');
    // Short names are padded with blanks, so the sixteenth byte of the field is a space and not a
    // zero.
    EXPECT_EQ(f.data.extension[262 + 15], ' ');
}

TEST(FormZP6Test, NotificationUsesTwoZonesAndTwoPagerMessages) {
    Zp6 f(100);
    f.settle();
    f.show(TFormZP6::Powiadamianie);
    auto* tel = f.grid("SG_tel");
    ASSERT_EQ(tel->rowCount(), 4);
    ASSERT_EQ(tel->columnCount(), 4);
    type(tel, 3, 1, QStringLiteral(" X"));  // number 4, zone B
    // The top two bits select the zones, and zone B alone is 0x40.
    EXPECT_EQ(f.at(str_kom, 3) & 0xC0, 0x40);
    type(tel, 3, 3, QString::fromUtf8("2: pager kom. 2"));
    // The message number joins the zone bits: 0x40 | 2 = 0x42.
    EXPECT_EQ(f.at(str_kom, 3), 0x42);
    EXPECT_EQ(cell(tel, 3, 3), QString::fromUtf8("2: pager kom. 2"));
    EXPECT_TRUE(red(tel, 3, 3));
    EXPECT_EQ(f.grid("SG_KomPg")->rowCount(), 2);
}

TEST(FormZP6Test, MonitoringListsAndCodes) {
    for (const auto& [tag, formats] : {std::pair{98, 13}, std::pair{100, 16}}) {
        Zp6 f(tag);
        f.show(TFormZP6::Monitoring);
        auto* list = f.find<QComboBox>(QStringLiteral("CBx_formatS1"));
        ASSERT_EQ(list->count(), formats) << tag;
        // Entry 13 exists in the longer list alone; the shorter one ends at index 12.
        if (formats == 16) {
            // mid(4) cuts off "13: ", so the entry is expected to carry the text without its
            // number.
            EXPECT_EQ(list->itemText(13), QString::fromUtf8("13: Nie programować").mid(4));
        }
        EXPECT_EQ(f.grid("SG_ID")->rowCount(), 1);
    }
    Zp6 f(100);
    // Format 0 is set before the tab loads, and the codes below are stored with their nibbles
    // swapped: "45" becomes 0x54.
    f.at(format_s1) = 0;
    f.settle();
    f.show(TFormZP6::Monitoring);
    auto* codes = f.grid("SG_KodyWE");
    type(codes, 1, 8, QStringLiteral("3"));  // sabotage of input 8, swapped
    // A single digit counts as 03, which swaps to 0x30. Column 8 is input 8, at offset 7.
    EXPECT_EQ(f.at(_tamp_lin, 7), 0x30);
    auto* zones = f.grid("SG_KodySTR");
    type(zones, 8, 4, QStringLiteral("45"));  // zone B alarm cancel
    EXPECT_EQ(f.at(KasAlarmuStr2_), 0x54);
    type(zones, 10, 6, QStringLiteral(" X"));  // zone B, station 2, third extra row
    // The third extra row maps to bit 2, hence 0x04.
    EXPECT_EQ(f.at(KK_S2_ST2), f.ref(KK_S2_ST2) | 0x04);
    auto* sys = f.grid("SG_Sys1");
    type(sys, 23, 3, QStringLiteral(" X"));  // the 24th event's station 2 enable: last bit of three bytes
    // Row 23 is bit 23 of the field: 23 / 8 gives byte 2, and the remainder 7 gives the mask 0x80.
    EXPECT_EQ(f.at(zd_sys1_s2, 2), f.ref(zd_sys1_s2, 2) | 0x80);
}

}  // namespace
}  // namespace varnika
