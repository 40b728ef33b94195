/*
 * Compares WriteContentDigest with HashHelper::ComputeMD5Hash on texts of 0 to 200 bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/HashHelper.h"
#include "framework/save/internal/ContentDigest.h"

// The record's digest is HashHelper's MD5 form, for every length around the block bounds.
TEST(ContentDigest, IsTheMd5FormOfHashHelperForEveryLengthAroundTheBlockBounds) {
    std::string text;
    // Starts filled, to show that the digest replaces the text and is not appended.
    std::string digest = "left over";
    for (std::size_t length = 0; length <= 200; ++length) {
        SCOPED_TRACE(length);
        Framework::Save::Internal::WriteContentDigest(digest, text);
        EXPECT_EQ(digest, Framework::HashHelper::ComputeMD5Hash(text));
        // Every seventh byte is above 0x7F ('a' + 0x60 is 0xC1 at length 0).
        text += static_cast<char>('a' + length % 26 + (length % 7 == 0 ? 0x60 : 0));
    }
    Framework::Save::Internal::WriteContentDigest(digest, "");
    EXPECT_EQ(digest, "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E");
}
