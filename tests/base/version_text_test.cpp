#include <gtest/gtest.h>

#include "base/version_text.h"

namespace varnika {
namespace {

TEST(VersionText, ReleaseIsPaddedToThreeDigits) {
    const struct {
        int release;
        const char* expected;
    } cases[] = {{1, "2.3.4001"}, {9, "2.3.4009"}, {10, "2.3.4010"}, {99, "2.3.4099"}, {100, "2.3.4100"}, {1234, "2.3.41234"}};
    for (const auto& c : cases) EXPECT_EQ(versionText(2, 3, 4, c.release), QString(c.expected)) << c.release;
}

}  // namespace
}  // namespace varnika
