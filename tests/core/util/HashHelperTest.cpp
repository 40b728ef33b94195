#include <gtest/gtest.h>

#include "core/util/HashHelper.h"

using Framework::HashHelper;

// Save records compare these texts exactly: upper case, dashes, 47 characters.
TEST(DeterminismHashHelper, Md5IsDashedUpperCaseHexOfTheUtf8Bytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E"},
        {"The quick brown fox jumps over the lazy dog", "9E-10-7D-9D-37-2B-B6-82-6B-D8-1D-35-42-A4-19-D6"},
        {"Gr\xC3\xBC\xC3\x9F" "e", "49-C5-F6-75-B4-90-37-B6-04-4B-80-3A-C9-D1-A6-D7"},  // "Grüße"
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(HashHelper::ComputeMD5Hash(text), digest) << text;
    }
}
