/*
 * Checks that encoding and decoding undo each other for all byte values and padding lengths, and
 * that malformed text decodes to nothing.
 */
#include "core/util/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Framework::Base64;
using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(Base64, EncodesAndDecodesTheStandardForms) {
    struct Case {
        std::string raw, text;
    };
    // The last case passes its length because the bytes include a zero, at which a string made
    // from the bare literal would end.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{std::string("\xff\xfe\x00?", 4), "//4APw=="}}) {
        EXPECT_EQ(Base64::Encode(Of(c.raw)), c.text);
        EXPECT_EQ(Base64::Decode(c.text), Of(c.raw)) << c.text;
    }
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, MalformedTextGivesNothing) {
    // Padding is required and must come last, and blanks are not skipped.
    for (const std::string text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm 9", "=Zg="})
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
