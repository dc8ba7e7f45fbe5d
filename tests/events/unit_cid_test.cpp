/*
 * Feeds single definition lines to CidDefinitions::load(), each into a fresh object, and checks
 * that a malformed line leaves it empty while a good one gives exactly one entry that describe()
 * finds again.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "events/unit_cid.h"

namespace varnika {
namespace {

// A definitions line is "Q,XYZ,P,S,TEXT": Q 1 or 3, XYZ three decimal digits.
TEST(CidDefinitions, TakesWellFormedLinesAndSkipsTheRest) {
    const struct {
        const char* line;
        // A skipped line cannot be marked with 0, because code 000 is a valid event.
        int event;  // -1: skipped
    } cases[] = {
        {"1,130,x,z,Alarm wlamaniowy", 130},
        {"3,401,x,u,Czuwanie\r", 401},
        {"1,000,x,i,Kod zero", 0},
        {"6,130,x,z,Zarezerwowane", -1},
        {"1,130;x,z,Brak przecinka", -1},
        {"1,130,x,z", -1},
        {"1,-01,x,z,Znak przed kodem", -1},
        {"1, 12,x,z,Spacja w kodzie", -1},
        {"3,+5 ,x,z,Plus w kodzie", -1},
        {"1,1a2,x,z,Litera w kodzie", -1},
    };
    for (const auto& c : cases) {
        CidDefinitions cid;
        cid.load({QString::fromLatin1(c.line)});
        if (c.event < 0) {
            EXPECT_TRUE(cid.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(cid.entries().size(), 1u) << c.line;
        const auto& e = cid.entries().front();
        EXPECT_EQ(e.event, c.event) << c.line;
        // The accepted cases are all shorter, so the stored line must be padded to 100 characters.
        EXPECT_EQ(e.line.size(), 100) << c.line;
        EXPECT_EQ(cid.describe(e.qualifier, e.event), e.text()) << c.line;
    }
}

}  // namespace
}  // namespace varnika
