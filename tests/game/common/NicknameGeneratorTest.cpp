// Generated nicknames: their grammar, length and letter cases.

#include "game/common/NicknameGenerator.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/engine/Runtime.h"

namespace {

using Game::NicknameGenerator;
using CASE = NicknameGenerator::CASE;

// A word in any letter case: "Bad" gives "[Bb][Aa][Dd]".
std::string AnyCase(std::string_view word) {
    std::string pattern;
    for (char c : word) {
        // The casts matter because tolower and toupper are undefined for negative char values. A
        // character without cases simply appears twice in its bracket, so "7" gives "[77]" and
        // still matches 7 alone.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        pattern += std::string("[") + upper + lower + "]";
    }
    return pattern;
}

// Joins the words as alternatives, so "Bad" and "Big" give "(?:[Bb][Aa][Dd]|[Bb][Ii][Gg])". The
// group does not capture, which keeps the article as group 1 and the number as group 2 in the
// grammar.
template <std::size_t N>
std::string Choice(const std::array<std::string_view, N>& words) {
    std::string pattern = "(?:";
    for (std::size_t i = 0; i < N; ++i) pattern += (i ? "|" : "") + AnyCase(words[i]);
    return pattern + ")";
}

TEST(NicknameGenerator, EveryNicknameFollowsTheGrammarAndTheLongestLength) {
    Engine::Runtime::Reset();
    // The number is 0 to 999 without leading zeros, and the first word may be joined to the second
    // by nothing, a space or an underscore.
    const std::regex grammar("(The)?(?:" + Choice(NicknameGenerator::part1) + "(?:| |_))?" +
                             Choice(NicknameGenerator::part2) + "(0|[1-9][0-9]{0,2})?");
    int withArticle = 0;
    int withNumber = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string name = NicknameGenerator::Generate();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(name, m, grammar)) << name;
        EXPECT_LE(name.size(), NicknameGenerator::MaxLength) << name;
        withArticle += m[1].matched ? 1 : 0;
        withNumber += m[2].matched ? 1 : 0;
    }
    // One in seven and one in four, far from both ends.
    EXPECT_GT(withArticle, 300);
    // Out of 4000 names about 571 should have the article and about 1000 a number, so these wide
    // limits tolerate chance.
    EXPECT_LT(withArticle, 900);
    EXPECT_GT(withNumber, 700);
    EXPECT_LT(withNumber, 1300);
}

// A single capital stays as it is in camelCase. TitleCase raises the first letter after the start,
// a space or an underscore and lowers the rest; in "7x" the digit opens the word, so x stays
// small.
TEST(NicknameGenerator, EachCaseStyleOnAFixedWord) {
    Engine::Runtime::Reset();
    const struct {
        std::string_view text;
        CASE style;
        const char* expected;
    } cases[] = {
        {"Balloon", CASE::camelCase, "balloon"}, {"B", CASE::camelCase, "B"},          {"", CASE::camelCase, ""},
        {"Balloon", CASE::lower, "balloon"},     {"Balloon", CASE::CAPS, "BALLOON"},   {"bALLOON", CASE::TitleCase, "Balloon"},
        {"the_king 7x", CASE::TitleCase, "The_King 7x"},
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameGenerator::InCase(c.text, c.style), c.expected) << c.text;
    // One random draw may return the word unchanged, so a difference is required just once in 20
    // draws, while the letters themselves must match every time.
    bool changed = false;
    for (int i = 0; i < 20; ++i) {
        const std::string flipped = NicknameGenerator::InCase("Gamepad", CASE::rAndOMcaSe);
        EXPECT_TRUE(std::regex_match(flipped, std::regex(AnyCase("Gamepad")))) << flipped;
        changed = changed || flipped != "Gamepad";
    }
    EXPECT_TRUE(changed);
    // Text without letters leaves nothing to flip, so the result is certain despite the
    // randomness.
    EXPECT_EQ(NicknameGenerator::RandomCase("_ 12"), "_ 12");
}

}  // namespace
