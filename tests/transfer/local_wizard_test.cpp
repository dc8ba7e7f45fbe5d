// The local connection wizard against the ZP10 substitute, and the file
// identification list.

#include "transfer/local_wizard.h"
#include "link/link_state.h"
#include "zp10_fixture.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

// Walks the wizard from step 1 to 4 and back to 0. With manual ticks the test decides when each
// request goes out, but the replies still arrive through the link, so each step change is waited
// for.
TEST_F(Zp10Transfer, WizardStepsThroughSignalAndTroublesReply) {
    start(4, 4, 0);
    Zp10LocalWizard wizard(*link);
    wizard.setManualTicks(true);
    int troublesAnswered = 0;
    wizard.setTroublesAnswered([&] { ++troublesAnswered; });
    QStringList sounds;
    int closes = 0;
    QObject::connect(&wizard, &Zp10LocalWizard::playSound, [&](const QString& s) { sounds << s; });
    QObject::connect(&wizard, &Zp10LocalWizard::closeRequested, [&] { ++closes; });

    // The wizard holds its route on the link only from begin() until the final OK; the last line
    // checks that it is given back.
    EXPECT_FALSE(link->routeActive(Zp10LocalWizard::kRouteName));
    wizard.begin();
    EXPECT_TRUE(link->routeActive(Zp10LocalWizard::kRouteName));
    EXPECT_EQ(wizard.step(), 1);
    EXPECT_EQ(wizard.memo().first(), QStringLiteral("1) Wyłącz zasilanie sieciowe centrali."));
    EXPECT_EQ(wizard.portLine(), QStringLiteral("Port: ") + panel->path());
    wizard.tick();  // nothing is sent before OK
    wizard.ok();
    EXPECT_EQ(wizard.step(), 2);
    EXPECT_FALSE(wizard.okEnabled());
    wizard.tick();
    ASSERT_TRUE(waitFor([&] { return wizard.step() == 3; }, 3000));
    // The signal reply alone must not count as a troubles answer; the counter moves only with the
    // step from 3 to 4.
    EXPECT_EQ(troublesAnswered, 0);
    EXPECT_EQ(sounds, QStringList{QStringLiteral("Ding")});
    EXPECT_EQ(wizard.memo().first(), QStringLiteral("Jest sygnał."));
    wizard.tick();
    ASSERT_TRUE(waitFor([&] { return wizard.step() == 4; }, 3000));
    EXPECT_EQ(sounds.last(), QStringLiteral("TuDuDu"));
    EXPECT_EQ(troublesAnswered, 1);  // the on-line troubles request is cleared
    EXPECT_TRUE(wizard.okEnabled());
    EXPECT_FALSE(wizard.cancelEnabled());
    EXPECT_EQ(panel->requests().first(), QByteArray("?"));
    // The hex escape ends at R because R is not a hex digit. A letter from A to F in its place
    // would be read as part of the escape.
    EXPECT_EQ(panel->requests().last(), QByteArray("\x01RD.TRBL\r"));
    wizard.ok();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(wizard.step(), 0);
    EXPECT_FALSE(link->routeActive(Zp10LocalWizard::kRouteName));
}

// Each refused case differs from the accepted one in a single argument, so each condition is
// tested by itself.
TEST(LocalWizard, MenuRuleAndNonZp10Kinds) {
    EXPECT_TRUE(localWizardEnabled(6, true, linkstate::Stop));
    EXPECT_FALSE(localWizardEnabled(6, false, linkstate::Stop));
    EXPECT_FALSE(localWizardEnabled(6, true, linkstate::Read));
    EXPECT_FALSE(localWizardEnabled(80, true, linkstate::Stop));
}

TEST(FileIdentification, MatchesKindAndKeysSortedByName) {
    auto line = [](const char* kind, const char* a, const char* b, const char* name) {
        // An index line is two characters of kind, two keys filled with zeros on the right to 16
        // characters, then the name from column 34. "ABC123" becomes "ABC1230000000000".
        return QLatin1String(kind) + QString::fromLatin1(a).leftJustified(16, QLatin1Char('0')) +
               QString::fromLatin1(b).leftJustified(16, QLatin1Char('0')) + QString::fromUtf8(name);
    };
    // The last entry is too short to hold both keys and must be passed over. The "05" line and the
    // "ABC124" line each miss on one field only.
    const QStringList index{line("06", "ABC123", "111111", "Zakład.C06"),
                            line("06", "ABC123", "222222", "bank.C06"),
                            line("05", "ABC123", "111111", "Stary.C05"),
                            line("06", "ABC124", "111111", "Inny.C06"), QStringLiteral("06ABC")};
    FileIdentificationList list;
    list.Fill(index, 6, QStringLiteral("ABC123"));
    ASSERT_EQ(list.items().size(), 2);
    EXPECT_EQ(list.items()[0].name, QStringLiteral("bank"));
    // "bank" comes before "Zakład" although a plain code comparison would put the capital Z first.
    // ChosenLine takes a position in the sorted list and returns the original index line, here the
    // second one.
    EXPECT_EQ(list.ChosenLine(0), index[1]);
    EXPECT_EQ(list.ChosenLine(1), index[0]);
    EXPECT_TRUE(list.ChosenLine(2).isEmpty());
    // Fill replaces the earlier items. Keys match regardless of case, and the optional second key
    // narrows two matches to one.
    list.Fill(index, 6, QStringLiteral("abc123"), QStringLiteral("111111"));
    ASSERT_EQ(list.items().size(), 1);
    EXPECT_EQ(list.items()[0].name, QStringLiteral("Zakład"));
    list.Fill({}, 6, QStringLiteral("ABC123"));
    EXPECT_TRUE(list.isEmpty());
}
