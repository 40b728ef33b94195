/*
 * Checks the bot name generator by sampling many seeds, since a name depends on the state of the
 * generator passed in. The fixed cases pin single words, while the loops test rules that names
 * must keep: shape, length, number format and matching case. Copying into the nickname buffer is
 * tested last, for text that fits and text that does not.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>

#include "sim/systems/bots/SimpleNicknameGenerator.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

using Generator = SimpleNicknameGenerator;

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(SimpleNicknameGenerator, WordListsHaveTheirSizes) {
    EXPECT_EQ(Generator::prefixes.back(), "The");
    EXPECT_EQ(Generator::part1.front(), "Random");
    EXPECT_EQ(Generator::part2[20], "Demon");
    // The set drops duplicates, so this counts 27 distinct words rather than entries.
    EXPECT_EQ(std::set<std::string_view>(Generator::part2.begin(), Generator::part2.end()).size(), 27u);
    EXPECT_EQ(Generator::suffixes[6], "_nbr");
}

TEST(SimpleNicknameGenerator, ANameLeavesTheFrameGeneratorUnmoved) {
    Lockstep::RNGSession frameRng(1234);
    const Lockstep::RNGSession before = frameRng;
    const std::string name = Generator::GenerateDeterministic(frameRng);
    // Naming a bot must not use up draws of the frame's generator, or later random results in the
    // simulation would change.
    EXPECT_EQ(frameRng, before);
    EXPECT_EQ(Generator::GenerateDeterministic(frameRng), name);  // same state, same name
}

TEST(SimpleNicknameGenerator, NamesHaveTheDocumentedShape) {
    std::set<std::string> names;
    for (int32_t seed = 0; seed < 400; ++seed) {
        const std::string name = Generator::GenerateDeterministic(Lockstep::RNGSession(seed));
        names.insert(name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        // Entry 6 of the suffix list is a marker that must not appear in a finished name.
        EXPECT_EQ(name.find("_nbr"), std::string::npos);
        const size_t the = name.find("The");
        EXPECT_TRUE(the == std::string::npos || the == 0);
        EXPECT_LE(name.size(), 32u);
        // A trailing number is 0 to 999 without leading zeros.
        size_t digitsAt = name.size();
        // Walks back over the trailing digits: "Demon42" goes from 7 to 5, leaving "42". The cast
        // is needed because isdigit is undefined for negative char values.
        while (digitsAt > 0 && std::isdigit(static_cast<unsigned char>(name[digitsAt - 1]))) {
            --digitsAt;
        }
        const std::string digits = name.substr(digitsAt);
        if (!digits.empty()) {
            EXPECT_TRUE(IsDigits(digits));
            EXPECT_LE(digits.size(), 3u);
            EXPECT_TRUE(digits == "0" || digits[0] != '0');
        }
    }
    EXPECT_GT(names.size(), 100u);
}

TEST(SimpleNicknameGenerator, BothWordsShareTheirCase) {
    // A two-word name with a space separator: the words' cases agree.
    int checked = 0;
    for (int32_t seed = 0; seed < 2000 && checked < 20; ++seed) {
        std::string name = Generator::GenerateDeterministic(Lockstep::RNGSession(seed));
        if (name.rfind("The", 0) == 0) {
            continue;
        }
        const size_t space = name.find(' ');
        if (space == std::string::npos) {
            continue;
        }
        // The space is not a digit, so stripping stops there at the latest and the index found
        // above stays valid.
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
            name.pop_back();
        }
        const std::string first = name.substr(0, space);
        const std::string second = name.substr(space + 1);
        // Two letters tell the styles apart: "KING" gives 2, "King" 1 and "king" 0.
        auto kind = [](const std::string& word) {
            const bool firstUpper = std::isupper(static_cast<unsigned char>(word[0])) != 0;
            const bool restUpper = std::isupper(static_cast<unsigned char>(word[1])) != 0;
            return firstUpper ? (restUpper ? 2 : 1) : 0;  // CAPS, Title, lower/camel
        };
        EXPECT_EQ(kind(first), kind(second)) << name;
        ++checked;
    }
    // Without this count the test would also pass if no seed gave a suitable name.
    EXPECT_EQ(checked, 20);
}

TEST(SimpleNicknameGenerator, CasesFollowInvariantRules) {
    EXPECT_EQ(Generator::ToCamelCase("Slimy"), "slimy");
    EXPECT_EQ(Generator::ToCamelCase("A"), "A");
    EXPECT_EQ(Generator::ToCamelCase(""), "");
    std::set<std::string> seen;
    for (int32_t seed = 0; seed < 200; ++seed) {
        seen.insert(Generator::ChooseCase("GamePad", Lockstep::RNGSession(seed)));
    }
    // Equality demands that the 200 seeds reach all four spellings and no fifth.
    EXPECT_EQ(seen, (std::set<std::string>{"gamePad", "gamepad", "GAMEPAD", "Gamepad"}));
}

TEST(SimpleNicknameGenerator, ANameIsCutToTheNicknameBuffer) {
    std::array<char16_t, 32> buffer;
    // The filler shows that the copy itself writes the terminator and clears the last unit.
    buffer.fill(u'x');
    Generator::CopyToNickname("TheCool King", buffer);
    EXPECT_EQ(std::u16string(buffer.data()), u"TheCool King");
    EXPECT_EQ(buffer[31], u'\0');
    const std::string longName(40, 'a');
    Generator::CopyToNickname(longName, buffer);
    // All 32 units hold text, leaving no terminator, so the string is built from iterators instead
    // of data().
    EXPECT_EQ(std::u16string(buffer.begin(), buffer.end()), std::u16string(32, u'a'));
}

}  // namespace
}  // namespace Match
