#include <gtest/gtest.h>

#include "editors/pager_settings.h"
#include "editors/pager_text.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_data_set.h"

namespace varnika::test {

TEST(PagerTextTest, EveryKeyAndPolishLettersBothWays) {
    struct Case {
        QString text;
        QString keys;
        QString back;  // the text the keys give again
    };
    const Case cases[] = {
        {"QZ.-", "**1*1#10*0##", "QZ.-"},
        {"WYJSCIE 3 ALARM", "**9*9#5*7#2#4#300#3**02*5#2*76*0##", "WYJSCIE 3 ALARM"},
        {"", "", ""},
        // Polish letters and other signs have no key: they become blanks.
        {QStringLiteral("ŁÓDŹ"), "**003*00##", QStringLiteral("  D ")},
        {QStringLiteral("ŻAR!"), "**02*700##", QStringLiteral(" AR ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(pager::textToKeys(c.text), c.keys);
        EXPECT_EQ(pager::keysToText(c.keys), c.back);
    }
    // Every letter and sign of the key table, between digits.
    const QString all = QStringLiteral("1ABCDEFGHIJKLMNOPRSTUVWXYQ.Z- 90");
    EXPECT_EQ(pager::keysToText(pager::textToKeys(all)), all);
}

TEST(PagerTextTest, KeySequencesFromThePanel) {
    // Only "#", "*" and digits count; a sequence without its "#" is read to its end.
    EXPECT_EQ(pager::keysToText("**2*E2#0#"), QStringLiteral("AC"));
    EXPECT_EQ(pager::keysToText("**2*2"), QStringLiteral("AB"));
    EXPECT_EQ(pager::keysToText("12**"), QStringLiteral("12"));
    // A code no row has ("5**" is not a key) gives a blank.
    EXPECT_EQ(pager::keysToText("**0*5*2#"), QStringLiteral("-JC"));
}

TEST(PagerSettingsTest, TypeRowsAndStoredParameters) {
    PanelDataSet data;
    ASSERT_TRUE(data.selectPanelKind(6));
    const QStringList names = pager::typeNames();
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names[0], QStringLiteral("Użytkownika"));
    EXPECT_EQ(names[1], QStringLiteral("POLPAGER   "));
    EXPECT_EQ(names[5], QStringLiteral("SMS - TLM4 "));

    ASSERT_TRUE(pager::storeParameters(data, QStringLiteral("31-9e-48-93-5E-6C")));
    EXPECT_EQ(data.image[244], 0x31);
    EXPECT_EQ(data.image[249], 0x6C);
    pager::Selection s = pager::selectionFor(data);
    EXPECT_EQ(s.row, 2);
    EXPECT_EQ(s.name.trimmed(), QStringLiteral("METRO-BEEP"));
    EXPECT_EQ(s.parameters, QStringLiteral("319E48935E6C"));

    // Eleven digits store nothing.
    EXPECT_FALSE(pager::storeParameters(data, QStringLiteral("0E347C7E703")));
    EXPECT_EQ(pager::currentParameters(data), QStringLiteral("319E48935E6C"));

    ASSERT_TRUE(pager::storeParameters(data, QStringLiteral("000102A0B0FF")));
    s = pager::selectionFor(data);
    EXPECT_EQ(s.row, 0);
    EXPECT_EQ(s.parameters, QStringLiteral("000102A0B0FF"));
}

}  // namespace varnika::test
