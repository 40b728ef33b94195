#include "core/util/StringHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/StringBuilderHelper.h"
#include "platform/base/Exception.h"

namespace StringHelperTest {

using Bytes = std::vector<std::uint8_t>;
using Framework::StringHelper;

TEST(StringHelperBytes, TextsAreTheirCodeUnitsLowByteFirst) {
    EXPECT_EQ(StringHelper::GetBytes("AB"), (Bytes{0x41, 0x00, 0x42, 0x00}));
    EXPECT_EQ(StringHelper::GetString(Bytes{0x41, 0x00, 0x42, 0x00}), "AB");
    // A character outside the basic plane is a surrogate pair: two code units.
    const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E
    EXPECT_EQ(StringHelper::GetBytes(clef), (Bytes{0x34, 0xD8, 0x1E, 0xDD}));
    EXPECT_EQ(StringHelper::GetString(StringHelper::GetBytes(clef)), clef);
    EXPECT_TRUE(StringHelper::GetBytes("").empty());
}

TEST(StringHelperBytes, TheKeptFormWritesWhatTheReturnedFormReturns) {
    // Into a vector that held longer bytes before: only the text's bytes stay.
    Bytes out(64, 0xAA);
    for (const std::string text : {"AB", "\xF0\x9D\x84\x9E", "\xC3\xA9t\xC3\xA9", "bad \xFF byte", ""}) {
        StringHelper::GetBytesInto(text, out);
        EXPECT_EQ(out, StringHelper::GetBytes(text)) << text;
    }
}

TEST(StringHelperBytes, AnOddByteCountIsRefused) {
    EXPECT_THROW(StringHelper::GetString(Bytes{0x41, 0x00, 0x42}), Base::ArgumentException);
}

TEST(StringHelperBom, OnlyALeadingMarkIsRemoved) {
    EXPECT_TRUE(StringHelper::HasUtf8Bom(Bytes{0xEF, 0xBB, 0xBF}));
    EXPECT_FALSE(StringHelper::HasUtf8Bom(Bytes{0xEF, 0xBB}));
    EXPECT_FALSE(StringHelper::HasUtf8Bom(Bytes{0x41, 0xEF, 0xBB, 0xBF}));
    EXPECT_EQ(StringHelper::RemoveUtf8Bom(Bytes{0xEF, 0xBB, 0xBF, 0x41}), (Bytes{0x41}));
    EXPECT_EQ(StringHelper::RemoveUtf8Bom(Bytes{0xEF, 0xBB}), (Bytes{0xEF, 0xBB}));
}

TEST(StringHelperBom, AMarkedTextReadsBackAsTheText) {
    EXPECT_EQ(StringHelper::WithUtf8Bom("n\xC3\xA9"), (Bytes{0xEF, 0xBB, 0xBF, 'n', 0xC3, 0xA9}));
    EXPECT_EQ(StringHelper::RemoveUtf8Bom(StringHelper::WithUtf8Bom("")), Bytes{});
}

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(StringHelperLiteral, QuotesAndEscapesAsTheScriptReadsThem) {
    const TextCase cases[] = {
        {"a\"b", "\"a\\\"b\""},
        {"\t", "\"\\t\""},
        {"line\nnext", "\"line\\nnext\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"\r\xC3\xA9", "\"\r\xC3\xA9\""},  // other characters stand unchanged
        {"", "\"\""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(StringHelper::ToLiteral(c.input), c.expected) << c.input;
}

TEST(StringHelperPaths, PartsJoinAsFilePaths) {
    struct PathCase {
        std::vector<std::string> parts;
        std::string expected;
    };
    const PathCase cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b", "c.txt"}, "a/b/c.txt"},
        {{"a/", "b"}, "a/b"},
        {{"a", "", "b"}, "a/b"},
        {{"a", "/root", "b"}, "/root/b"},
        {{"", "b"}, "b"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(StringHelper::CombinePath(c.parts), c.expected) << c.expected;
}

TEST(StringHelperJoin, TheSeparatorGoesBetweenEachTwoPartsEmptyOnesIncluded) {
    struct JoinCase {
        std::vector<std::string> parts;
        std::string expected;
    };
    const JoinCase cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b", "c"}, "a, b, c"},
        {{"", "b"}, ", b"},
        {{"a", ""}, "a, "},
    };
    for (const JoinCase& c : cases) EXPECT_EQ(StringHelper::Join(c.parts, ", "), c.expected) << c.expected;
}

TEST(StringHelperSplit, EveryPartIsKeptEmptyOnesIncluded) {
    struct SplitCase {
        std::string text;
        std::vector<std::string> expected;
    };
    const SplitCase cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"Tools/Spawn/Cop", {"Tools", "Spawn", "Cop"}},
        {"/a//b/", {"", "a", "", "b", ""}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(StringHelper::Split(c.text, '/'), c.expected) << c.text;
}

TEST(StringHelperCount, OccurrencesDoNotOverlap) {
    struct CountCase {
        const char* str;
        const char* searched;
        std::int32_t expected;
    };
    const CountCase cases[] = {
        {"aaaa", "aa", 2}, {"aaa", "aa", 1}, {"abcabc", "bc", 2}, {"abc", "x", 0}, {"", "a", 0}, {"abc", "", 0},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(StringHelper::CountOccurences(c.str, c.searched), c.expected) << c.str << " / " << c.searched;
}

TEST(StringBuilderHelperClear, KeepsTheCapacity) {
    std::string builder(100, 'x');
    const std::size_t capacity = builder.capacity();
    Framework::StringBuilderHelper::Clear(builder);
    EXPECT_TRUE(builder.empty());
    EXPECT_EQ(builder.capacity(), capacity);
}

}  // namespace StringHelperTest
