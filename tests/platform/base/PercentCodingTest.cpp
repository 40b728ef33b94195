#include "platform/base/PercentCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace Base::PercentCoding;

TEST(PercentCodingTest, EncodeKeepsOnlyUnreservedCharactersAndDecodeUndoesIt) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d?e#f/g+h%", "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25"},
        {"\n\t!", "%0A%09%21"},
        {"é😀", "%C3%A9%F0%9F%98%80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Encode(c.text), c.encoded);
        EXPECT_EQ(Decode(c.encoded), c.text);
    }
}

TEST(PercentCodingTest, TheFormEncodingWritesSpacesAsPlusAndLowerCaseDigits) {
    for (const auto& [text, encoded] : {std::pair<std::string, std::string>{"a b/c", "a+b%2fc"},
                                        {"AZaz09-._~", "AZaz09-._~"}, {"+ é", "%2b+%c3%a9"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(EncodeForm(text), encoded);
    }
}

}  // namespace
