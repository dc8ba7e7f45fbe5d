/*
 * Checks the version string, in which the release is joined to the third number without a dot, and
 * the build date, which is parsed from the compiler's format and shown in Polish.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "base/version_text.h"

namespace varnika {
namespace {

TEST(VersionText, ReleaseIsPaddedToThreeDigits) {
    // Padding sets a minimum width and cuts nothing: 9 becomes 009, while 1234 keeps its four
    // digits.
    const struct {
        int release;
        const char* expected;
    } cases[] = {{1, "2.3.4001"}, {9, "2.3.4009"}, {10, "2.3.4010"}, {99, "2.3.4099"}, {100, "2.3.4100"}, {1234, "2.3.41234"}};
    for (const auto& c : cases) EXPECT_EQ(versionText(2, 3, 4, c.release), QString(c.expected)) << c.release;
}

TEST(VersionText, BuildDateReadsTheCompilersTextAndShowsItInPolish) {
    // The compiler pads a one-digit day with a blank, so two blanks must be accepted.
    EXPECT_EQ(compilerDate("Mar  5 2025"), QDate(2025, 3, 5));
    EXPECT_EQ(compilerDate("Dec 31 1999"), QDate(1999, 12, 31));
    for (const char* bad : {"", "Foo  1 2000", "Feb 30 2024", "Mar 5"}) EXPECT_FALSE(compilerDate(bad).isValid()) << bad;

    const QRegularExpression polish(
        "^[1-9][0-9]? (stycznia|lutego|marca|kwietnia|maja|czerwca|lipca|sierpnia|września|października|"
        "listopada|grudnia) 20[0-9][0-9]$");
    EXPECT_TRUE(polish.match(buildDateText()).hasMatch()) << buildDateText().toStdString();
}

}  // namespace
}  // namespace varnika
