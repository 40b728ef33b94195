/*
 * Makes 200 random ids and checks the layout, the round trip through Parse and the distinctness of
 * each one.
 */
#include "core/util/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Framework::Guid;

TEST(GuidTest, NewGuidIsARandomLowerCaseVersion4Text) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (at == 8 || at == 13 || at == 18 || at == 23) {
                ASSERT_EQ(text[at], '-') << text;
            } else {
                ASSERT_TRUE((text[at] >= '0' && text[at] <= '9') || (text[at] >= 'a' && text[at] <= 'f')) << text;
            }
        }
        // Position 14 opens the third group and holds the version digit.
        EXPECT_EQ(text[14], '4') << text;
        // Position 19 holds the variant, whose top bits are 10, which leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text).ToString(), text);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
