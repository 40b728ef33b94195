#include "platform/base/PercentCoding.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
