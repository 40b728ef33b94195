/*
 * Exercises the sequence helpers: joining elements into one text, finding a position, picking the
 * best text match, comparing without regard to case, and shuffling. The inputs are small literals,
 * chosen mostly for their edge cases: empty sequences, absent elements, ties and missing matches.
 * Only the last shuffle test uses a long sequence, where it checks that the result is a
 * permutation and that the source is unchanged.
 */
#include "core/util/ExtensionsLinq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace ExtensionsLinqTest {

using Framework::Any;
using Framework::ExtensionsLinq;
using Texts = std::vector<std::string>;

TEST(ExtensionsLinqAggregate, JoinsTheElementsTextForms) {
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(Texts{"x", "y", "z"}, "&&"), "x&&y&&z");
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(Texts{"x"}, "&&"), "x");
    // An empty sequence gives no value rather than an empty text, so callers can tell it from a
    // sequence holding one empty string.
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(Texts{}, "&&"), std::nullopt);
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(std::vector<int>{1, -2}, ", "), "1, -2");
    // A vector of bool hands out proxy objects instead of real bool references, and these must
    // still read as "True" and "False".
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(std::vector<bool>{true, false}, ""), "TrueFalse");
    // Absent elements read "null".
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(std::vector<std::shared_ptr<std::string>>{nullptr}, ","), "null");
    EXPECT_EQ(ExtensionsLinq::AggregateAuto(std::vector<Any>{Any(), Any(1.5)}, "|"), "null|1.5");
}

TEST(ExtensionsLinqAggregate, DictionariesJoinTheirKeysOrValues) {
    const Framework::Dictionary<std::string, int> d{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ExtensionsLinq::AggregateKeys(d, "+"), "a+b");
    EXPECT_EQ(ExtensionsLinq::AggregateValues(d, "+"), "1+2");
}

TEST(ExtensionsLinqFindIndex, GivesThePositionOfTheFirstMatch) {
    const Texts items{"a", "b", "c", "b"};
    EXPECT_EQ(ExtensionsLinq::FindIndex(items, [](const std::string& s) { return s == "b"; }), 1);
    EXPECT_EQ(ExtensionsLinq::FindIndex(items, [](const std::string& s) { return s == "d"; }), -1);
    // An empty std::function must be noticed before it is called, since calling it would throw
    // std::bad_function_call instead of naming the parameter.
    const std::function<bool(const std::string&)> none;
    try {
        ExtensionsLinq::FindIndex(items, none);
        FAIL() << "expected ArgumentNullException";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "predicate");
    }
}

TEST(ExtensionsLinqBestStringMatch, TheShortestContainingTextWins) {
    const Texts source{"abcd", "abc", "xbc"};
    const auto identity = [](const std::string& s) { return s; };
    // "abc" and "xbc" both contain "bc" and are equally short, so the earlier one wins over the
    // later; "abcd" loses by its length.
    EXPECT_EQ(ExtensionsLinq::BestStringMatch(source, identity, "bc"), "abc");
    EXPECT_EQ(ExtensionsLinq::BestStringMatch(source, identity, "zz"), "");
    EXPECT_EQ(ExtensionsLinq::BestStringMatch(source, identity, "BC"), "");  // case-sensitive

    struct Named {
        std::string name;
        int id = 0;
    };
    const std::vector<Named> named{{"long name", 1}, {"name", 2}, {"nam", 3}};
    // A member pointer serves as the selector. "nam" is the shortest name but does not contain
    // "name", so the entry with id 2 is chosen.
    EXPECT_EQ(ExtensionsLinq::BestStringMatch(named, &Named::name, "name").id, 2);
    // No match gives a default-made element, recognisable by id 0, which no entry in the list
    // uses.
    EXPECT_EQ(ExtensionsLinq::BestStringMatch(named, &Named::name, "none").id, 0);
}

TEST(ExtensionsLinqIgnoreCase, MatchesRegardlessOfLetterCase) {
    const Texts source{"Alpha", "\xC3\x89t\xC3\xA9"};  // Été
    EXPECT_TRUE(ExtensionsLinq::AnyIgnoreCase(source, "ALPHA"));
    // The accented letters differ in their UTF-8 bytes (C3 89 against C3 A9), so folding ASCII
    // letters alone would not match them.
    EXPECT_TRUE(ExtensionsLinq::ContainsIgnoreCase(source, "\xC3\xA9t\xC3\xA9"));
    EXPECT_FALSE(ExtensionsLinq::AnyIgnoreCase(source, "beta"));
    // An absent text matches nothing and does not throw.
    EXPECT_FALSE(ExtensionsLinq::ContainsIgnoreCase(source, std::nullopt));
}

TEST(ExtensionsLinqShuffle, ShortSequencesComeBackEqual) {
    EXPECT_EQ(ExtensionsLinq::Shuffle(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(ExtensionsLinq::Shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(ExtensionsLinqShuffle, LongSequencesArePermutedAndTheSourceKept) {
    // Above 255 elements, where a single-byte draw could never be accepted.
    std::vector<int> source(1000);
    // Distinct ascending values let the sort at the end restore the source exactly if no element
    // was lost or doubled.
    std::iota(source.begin(), source.end(), 0);
    const std::vector<int> before = source;
    std::vector<int> shuffled = ExtensionsLinq::Shuffle(source);
    EXPECT_EQ(source, before);
    EXPECT_NE(shuffled, source);  // the identity has probability 1/1000!
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, source);
}

}  // namespace ExtensionsLinqTest
