/*
 * Compares HashHelper's MD5 text and SHA-256 bytes with fixed digests and, for MD5, with OpenSSL
 * over a range of lengths. The MD5 form is returned by one method and written into a caller's
 * string by another, and both must agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <openssl/evp.h>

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

// Every length around the 64-byte block and the 56-byte padding bounds gives OpenSSL's digest,
// and the form written in place is the form returned.
TEST(DeterminismHashHelper, Md5MatchesOpenSslForEveryLengthAroundTheBlockBounds) {
    std::string text;
    // Starts out non-empty and is reused in each round, which shows that the written form replaces
    // the old content instead of being appended to it.
    std::string written = "left over";
    // The text is empty in the first round and grows by one byte at the end of each, so every
    // round hashes exactly as many bytes as its number.
    for (std::size_t length = 0; length <= 200; ++length) {
        SCOPED_TRACE(length);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        ASSERT_EQ(EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr), 1);
        std::string expected;
        for (unsigned int i = 0; i < size; ++i) {
            static const char* digits = "0123456789ABCDEF";
            if (i > 0) expected.push_back('-');
            // The high half of the byte comes first: 0xD4 becomes "D4".
            expected.push_back(digits[digest[i] >> 4]);
            expected.push_back(digits[digest[i] & 15]);
        }
        EXPECT_EQ(HashHelper::ComputeMD5Hash(text), expected);
        HashHelper::WriteMD5Hash(written, text);
        EXPECT_EQ(written, expected);
        // Every seventh byte is raised by 0x60 to a value above 0x7F: in round 0, 0x61 becomes
        // 0xC1. This covers bytes that are negative where char is signed.
        text += static_cast<char>('a' + length % 26 + (length % 7 == 0 ? 0x60 : 0));
    }
}

TEST(DeterminismHashHelper, Sha256OfTheBytesMatchesTheStandardVectors) {
    // The 1000 letters fill 15 blocks of 64 bytes and leave 40 over, so the hash must carry its
    // state across blocks.
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& [text, digest] : cases) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        std::string hex;
        for (std::uint8_t b : HashHelper::ComputeSHA256(bytes)) {
            static const char* digits = "0123456789abcdef";
            hex.push_back(digits[b >> 4]);
            hex.push_back(digits[b & 15]);
        }
        EXPECT_EQ(hex, digest) << text.size();
    }
}
