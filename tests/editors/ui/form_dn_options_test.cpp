/*
 * Tests the options tab: check boxes, radio groups, grids, spin boxes and the password fields.
 * Each has its own way of packing values, so the tests compare exact bytes after an edit, and the
 * red mark where it matters. Later tests change the panel kind or the user's right and check which
 * controls stay usable.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "dn_fixture.h"
#include "editors/ui/radio_group.h"
#include "paneldata/definition_file.h"

namespace varnika {
namespace {

using test::DnFixture;

TEST(FormDnOptionsTest, OptionBoxesWriteTheirBitAndShowTheChange) {
    DnFixture f;
    f.data.image[11] = 0x10;  // ee_swtch1: printing on
    f.settle();
    f.form->showTab(ui::TFormDn::Opcje);
    auto* printing = f.find<QCheckBox>("CheckBox1");
    auto* monitoring = f.find<QCheckBox>("CheckBox4");
    ASSERT_TRUE(printing && monitoring);
    EXPECT_TRUE(printing->isChecked());
    EXPECT_FALSE(ui::isMarkedChanged(monitoring));

    monitoring->click();
    // The box owns bit 6: 0x10 with 0x40 added is 0x50. The second click takes the bit out again,
    // the byte equals the reference and the mark goes.
    EXPECT_EQ(f.at(11), 0x50);
    EXPECT_TRUE(ui::isMarkedChanged(monitoring));
    EXPECT_TRUE(ui::isMarkedChanged(printing));  // same byte differs
    monitoring->click();
    EXPECT_EQ(f.at(11), 0x10);
    EXPECT_FALSE(ui::isMarkedChanged(monitoring));
    EXPECT_EQ(f.at(12), 0);  // nothing else written
}

TEST(FormDnOptionsTest, RadioGroupsEncodeTheirBits) {
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::Opcje);
    auto* parity = f.find<ui::RadioGroup>("RG_PA");
    auto* out56 = f.find<ui::RadioGroup>("RG_56");
    ASSERT_TRUE(parity && out56);
    // The stored value is not the button's index: button 2 stores 3 and button 1 stores 2. The
    // mask keeps the other bits of the byte out of the comparison.
    parity->button(2)->click();  // "Even"
    EXPECT_EQ(f.at(11) & 3, 3);
    parity->button(1)->click();  // "Odd"
    EXPECT_EQ(f.at(11) & 3, 2);
    // This group is spread over two bytes, bit 1 of byte 12 and the low two bits of byte 13, so
    // one click has to write both.
    out56->button(3)->click();  // "Format UA"
    EXPECT_EQ(f.at(12) & 2, 2);
    EXPECT_EQ(f.at(13) & 3, 2);
    EXPECT_TRUE(ui::isMarkedChanged(out56));
    out56->button(0)->click();
    EXPECT_EQ(f.at(12) & 2, 0);
}

TEST(FormDnOptionsTest, GridsAndSpinsStoreTheirEncodings) {
    DnFixture f;
    f.data.image[240] = 0x70;  // timer 1: function 7
    f.settle();
    f.form->showTab(ui::TFormDn::Opcje);
    auto* times = f.grid("SG_T");
    // The digits are stored as typed, one per half byte, so "45" is 0x45 and not 45. Typing "00"
    // brings back the reference value, and the cell loses its colour.
    DnFixture::type(times, 0, 1, QStringLiteral("45"));
    EXPECT_EQ(f.at(18), 0x45);
    EXPECT_TRUE(DnFixture::red(times, 0, 1));
    DnFixture::type(times, 0, 1, QStringLiteral("00"));
    EXPECT_FALSE(DnFixture::red(times, 0, 1));

    auto* counters = f.grid("SG_L");
    DnFixture::type(counters, 0, 2, QStringLiteral("12"));
    EXPECT_EQ(f.at(22), 7);  // licz_ll1 + 1, capped
    EXPECT_EQ(DnFixture::cell(counters, 0, 2), "7");

    auto* timers = f.grid("SG_TMR");
    EXPECT_EQ(DnFixture::cell(timers, 0, 2), QString::fromUtf8("7: Obchód str. A"));
    // Two timers share byte 240. Timer 1 keeps its 7 in the high half and timer 2 gets the
    // hexadecimal digit before the colon, A, in the low half.
    DnFixture::type(timers, 1, 2, QString::fromUtf8("A: Dozór str. C"));
    EXPECT_EQ(f.at(240), 0x7A);
    // 25:00 is no time of day, so both bytes become 0x99, while a valid time such as 08:15 is
    // stored digit by digit.
    DnFixture::type(timers, 3, 0, QStringLiteral("25:00"));
    EXPECT_EQ(f.at(236), 0x99);
    EXPECT_EQ(f.at(237), 0x99);
    DnFixture::type(timers, 3, 1, QStringLiteral("08:15"));
    EXPECT_EQ(f.at(238), 0x08);
    EXPECT_EQ(f.at(239), 0x15);

    auto* correction = f.find<QSpinBox>("SpinEdit_kor");
    correction->setValue(-5);
    // The sign is kept in bit 7 beside the amount, so -5 is 0x85 and not a two's complement
    // number.
    EXPECT_EQ(f.at(15), 0x85);
    EXPECT_TRUE(ui::isMarkedChanged(correction));
    auto* rings = f.find<QSpinBox>("SE_dz");
    rings->setValue(3);
    EXPECT_EQ(f.at(224), 3);
}

TEST(FormDnOptionsTest, KeypadAddressesAreShownReadOnly) {
    DnFixture f;
    f.data.image[242] = 0x5F;  // keypad 1: 0101, keypad 2: none
    f.settle();
    f.form->showTab(ui::TFormDn::Opcje);
    // The four columns show a half byte from its highest bit down, so 0101 marks columns 1 and 3.
    // Both F and 0 count as no address and show a dash.
    auto* adr = f.grid("SG_ADR");
    EXPECT_EQ(DnFixture::cell(adr, 0, 0), "");
    EXPECT_EQ(DnFixture::cell(adr, 0, 1), " X");
    EXPECT_EQ(DnFixture::cell(adr, 0, 3), " X");
    EXPECT_EQ(DnFixture::cell(adr, 1, 0), "  -");
    EXPECT_EQ(DnFixture::cell(adr, 2, 2), "  -");  // nibble 0
}

TEST(FormDnOptionsTest, PasswordsNeedTheRightAndUseTheirForms) {
    DnFixture f;
    // The two passwords are packed in opposite orders. The central one has the low digit first, so
    // 0x21 0x43 0x65 reads 123456. The service one has the high digit first and ends at the first
    // F, so 0x12 0x34 0xFF reads 1234.
    f.data.image[216] = 0x21;
    f.data.image[217] = 0x43;
    f.data.image[218] = 0x65;
    f.data.image[8] = 0x12;
    f.data.image[9] = 0x34;
    f.data.image[10] = 0xFF;
    f.host.right = false;
    f.settle();
    f.form->showTab(ui::TFormDn::Opcje);
    auto* central = f.find<QLineEdit>("E_hasCent");
    auto* service = f.find<QLineEdit>("E_hasSerw");
    EXPECT_EQ(central->text(), "123456");
    EXPECT_EQ(central->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(central->isEnabled());
    EXPECT_FALSE(f.find<QToolButton>("SB_hasCent")->isEnabled());
    EXPECT_EQ(service->text(), "1234");

    f.host.right = true;
    // The form does not notice the changed right by itself. This call makes it ask the host again.
    f.form->refreshHostState();
    EXPECT_TRUE(central->isEnabled());
    auto* reveal = f.find<QToolButton>("SB_hasCent");
    EXPECT_TRUE(reveal->isEnabled());
    // The password is readable while the button is held down, so the press and the release are
    // sent separately.
    emit reveal->pressed();
    EXPECT_EQ(central->echoMode(), QLineEdit::Normal);
    emit reveal->released();
    EXPECT_EQ(central->echoMode(), QLineEdit::Password);

    service->setText(QStringLiteral("9876"));
    emit service->textEdited(service->text());
    EXPECT_EQ(f.at(8), 0x98);
    EXPECT_EQ(f.at(9), 0x76);
    // Four digits fill two bytes, and the third must still hold the filler that ends the password.
    EXPECT_EQ(f.at(10), 0xFF);
}

TEST(FormDnOptionsTest, KindsOneToThreeUseTheSixDigitServicePassword) {
    QTemporaryDir dir;
    {
        // Kind 2 takes its field addresses from a definition file, so one is made from the fields
        // of kind 6. The clock correction is left out, which is why its spin box is disabled at
        // the end.
        PanelDataSet probe;
        probe.selectPanelKind(6);
        std::vector<DefinitionRow> rows;
        for (Dl_Dt* e : probe.fieldMap().entries())
            if (e->defined() && e != &fields::kor_RTC) rows.push_back({e->name, e->a, 1});
        ASSERT_TRUE(writeDefinitionFile(dir.filePath(QStringLiteral("zp2.dfc")), rows));
    }
    PanelDataSet data;
    // The folder must be set before the kind is selected, since selecting kind 2 needs the file in
    // it.
    data.setProgramFolder(dir.path());
    ASSERT_TRUE(data.selectPanelKind(2));
    // Here each digit has a byte of its own, and 0x0F marks an unused place, so four digits are
    // shown.
    const std::uint8_t digits[] = {4, 0, 7, 1, 0x0F, 0x0F};
    for (int i = 0; i < 6; ++i) data.image[static_cast<std::size_t>(8 + i)] = digits[i];
    data.reference = data.image;
    // Data and host are declared before the form and so outlive it.
    test::FakeEditorHost host;
    ui::TFormDn form(data, &host);
    form.show();
    form.showTab(ui::TFormDn::Opcje);
    auto* service = form.findChild<QLineEdit*>(QStringLiteral("E_hasSerw"));
    EXPECT_EQ(service->text(), "4071");
    service->setText(QStringLiteral("123456"));
    emit service->textEdited(service->text());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(data.image[static_cast<std::size_t>(8 + i)], i + 1);
    // Kind rules: no kind 3+ options, no clock correction, no pulse ratio.
    EXPECT_FALSE(form.findChild<QCheckBox*>(QStringLiteral("CheckBox12"))->isEnabled());
    EXPECT_FALSE(form.findChild<QSpinBox*>(QStringLiteral("SpinEdit_kor"))->isEnabled());
    EXPECT_FALSE(form.findChild<ui::RadioGroup*>(QStringLiteral("RG_PRatio"))->isEnabled());
    EXPECT_TRUE(form.findChild<QCheckBox*>(QStringLiteral("CheckBox11"))->isEnabled());
}

TEST(FormDnOptionsTest, OptionByteFiveFollowsTheKind) {
    DnFixture f(5);
    f.settle();
    f.form->showTab(ui::TFormDn::Monitoring);
    auto* radio = f.find<QCheckBox>("CB_vis");
    EXPECT_FALSE(radio->isEnabled());
    // A copy of the whole image shows that clicking the disabled box writes nothing anywhere.
    const auto before = f.data.image;
    radio->click();
    EXPECT_EQ(f.data.image, before);

    f.form->showTab(ui::TFormDn::Opcje);
    auto* single = f.find<QCheckBox>("CheckBox21");
    EXPECT_TRUE(single->isEnabled());
    single->click();
    // Bit 5 of the byte at 437 is the only one set, as the image started at zero there.
    EXPECT_EQ(f.at(432 + 5), 0x20);
    EXPECT_FALSE(f.find<QCheckBox>("CheckBox25")->isEnabled());

    // The open form still reflects kind 5 until Reload(), which must then disable this box and
    // leave CheckBox17 usable.
    ASSERT_TRUE(f.data.selectPanelKind(4));
    f.form->Reload();
    EXPECT_FALSE(single->isEnabled());
    EXPECT_TRUE(f.find<QCheckBox>("CheckBox17")->isEnabled());
}

}  // namespace
}  // namespace varnika
