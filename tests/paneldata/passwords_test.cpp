// Communication passwords: text forms, factory and duplicate tests, proposals.

#include <gtest/gtest.h>

#include "paneldata/passwords.h"
#include "paneldata/panel_data_set.h"
#include "support/test_env.h"

using namespace varnika;
namespace pw = varnika::passwords;

namespace {

// Builds a fixed-width index line: two characters of kind, a 16-character password padded with
// zeros, a second 16-character field that is all zeros here, and the file name from column 34 on.
QString indexLine(const QString& kind, const QString& panel, const QString& name) {
    return kind + panel.leftJustified(16, QLatin1Char('0')) + QString(16, QLatin1Char('0')) + name;
}

pw::PasswordContext context() {
    pw::PasswordContext c;
    c.indexLines = {indexLine("04", "ABCDEF", "SKLEP.C04"), indexLine("06", "123456", "BANK.C06")};
    c.currentFileName = QStringLiteral("sklep.c04");
    return c;
}

}  // namespace

TEST(Passwords, AcceptabilityOfFactoryAndTakenValues) {
    const pw::PasswordContext c = context();
    struct Case {
        const char* text;
        pw::Which which;
        bool acceptable;
    };
    // Factory values are tied to one side: 9E4B7C is refused for the panel but accepted for the
    // computer. Letter case and trailing F digits do not hide one, as 2d8f0a and 6AC2E9FFFF show.
    // The same holds for values taken by another file, where 123456 is refused only as a panel
    // password.
    const Case cases[] = {
        {"9E4B7C", pw::Which::Panel, false},     {"2d8f0a", pw::Which::Panel, false},
        {"6AC2E9FFFF", pw::Which::Panel, false}, {"8C3D1A", pw::Which::Computer, false},
        {"B1F7E4", pw::Which::Computer, false},  {"9E4B7C", pw::Which::Computer, true},
        {"123456", pw::Which::Panel, false},  // another file's panel
        {"ABCDEF", pw::Which::Panel, true},   // the open file itself (case ignored)
        {"123456", pw::Which::Computer, true},   {"654321", pw::Which::Panel, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(pw::IsAcceptablePassword(QString::fromLatin1(k.text), k.which, c), k.acceptable)
            << k.text;
}

TEST(Passwords, ProposalsSkipFactoryAndTakenValues) {
    const pw::PasswordContext c = context();
    // The generator first offers a factory panel value, then another file's panel password.
    const std::vector<std::uint32_t> script{
        0x9E, 0x4B, 0x7C, 0, 0, 0, 0, 0, 0x12, 0x34, 0x56, 0, 0, 0, 0, 0,
        0x8C, 0x3D, 0x1A, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xEE, 1, 2, 3, 4, 5};
    std::size_t at = 0;
    // Each attempt draws eight numbers. The third group, 8C3D1A, is a factory computer value and
    // is skipped too, since a proposal has to suit both sides. Past the script a constant is
    // returned, so the index never runs out of range.
    auto random = [&] { return at < script.size() ? script[at++] : 0x77u; };
    EXPECT_EQ(pw::ProposePassword(6, c, random), QStringLiteral("C0FFEE"));
    // Back to the start of the fourth group. Kind 7 takes 16 digits and so uses all eight numbers,
    // where kind 6 used three.
    at = 24;
    EXPECT_EQ(pw::ProposePassword(7, c, random), QStringLiteral("C0FFEE0102030405"));
    for (int i = 0; i < 200; ++i) {
        const QString p = pw::ProposePassword(6, c);
        ASSERT_EQ(p.size(), 6);
        ASSERT_TRUE(pw::IsAcceptablePassword(p, pw::Which::Panel, c) &&
                    pw::IsAcceptablePassword(p, pw::Which::Computer, c));
    }
}

TEST(Passwords, DisplayOrderRoundTripsThroughTheImage) {
    PanelDataSet data;
    data.setProgramFolder(test::programDir());
    ASSERT_TRUE(data.selectPanelKind(4));
    data.image[216] = 0x12;
    data.image[217] = 0xAB;
    data.image[218] = 0x0F;
    // For this kind the display swaps the two digits of each byte: 12 AB 0F is shown as 21 BA F0.
    // Swapping again restores it, while kind 80 keeps its order.
    const QString shown = pw::ReadPasswordForDisplay(data, data.image, pw::Which::Panel);
    EXPECT_EQ(shown, QStringLiteral("21BAF0"));
    pw::WritePassword(data, pw::Which::Panel, pw::FromDisplayOrder(data.kind(), shown));
    EXPECT_EQ(data.image[216], 0x12);
    EXPECT_EQ(data.image[217], 0xAB);
    EXPECT_EQ(data.image[218], 0x0F);
    EXPECT_EQ(data.image[219], data.reference[219]);  // the computer password is untouched
    EXPECT_EQ(pw::FromDisplayOrder(80, QStringLiteral("0123456789ABCDEF")),
              QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(pw::FromDisplayOrder(100, QStringLiteral("21BAF0")), QStringLiteral("12AB0F"));
}

TEST(Passwords, RestoreTakesBothFromTheReferenceCopy) {
    PanelDataSet data;
    ASSERT_TRUE(data.selectPanelKind(6));
    // Each byte holds its own offset, so the text shows where it came from: D8 D9 DA is 216 to
    // 218, DB DC DD is 219 to 221.
    for (int i = 216; i < 222; ++i) data.reference[i] = static_cast<std::uint8_t>(i);
    pw::restorePasswordsFromReference(data);
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Panel), QStringLiteral("D8D9DA"));
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Computer), QStringLiteral("DBDCDD"));
    // A short or malformed text writes zeros where digits are missing.
    pw::WritePassword(data, pw::Which::Computer, QStringLiteral("1Z"));
    // The 1 is lost together with the Z: the pair is not valid hex, so the whole byte becomes 00.
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Computer), QStringLiteral("000000"));
}
