/*
 * Runs ContainerHelper's path reads and writes over nested config trees, then its list, lookup,
 * compare and text-dump helpers over small collections. The path tests mostly start from the tree
 * that Sample builds and open a LogCapture before the first read, because the number of log lines
 * is what separates a failed conversion from a path that is simply missing. The list tests use
 * literal collections and check positions, defaults and exceptions. One test goes to PickByWeight
 * directly, so that the boundaries of a weighted pick can be checked with a fixed roll instead of
 * a random one.
 */
#include "core/util/ContainerHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "core/util/internal/WeightedPick.h"

namespace ContainerHelperTest {

using Framework::Any;
using Framework::Array;
using Framework::ConfigTree;
using Framework::ContainerHelper;
using Framework::Dictionary;

// A nested level is held through a shared pointer inside the Any, so whoever fetches the level can
// work on the same tree object. DictionariesOfLevels depends on this when it adds a key through
// the dictionary it got back.
Any Level(ConfigTree t) { return Any::Shared(std::make_shared<ConfigTree>(std::move(t))); }

// a -> { b -> 5 (64-bit), s -> "12", x -> "abc" }, framework -> { isDeprecated -> "true" }
ConfigTree Sample() {
    // The levels are built from the inside out: each is moved into its parent, so a key set on the
    // local after that move would not reach root.
    ConfigTree a;
    a.Set("b", Any(std::int64_t{5}));
    a.Set("s", Any("12"));
    a.Set("x", Any("abc"));
    ConfigTree framework;
    framework.Set("isDeprecated", Any("true"));
    ConfigTree root;
    root.Set("a", Level(std::move(a)));
    root.Set("framework", Level(std::move(framework)));
    root.Set("text", Any("leaf"));
    return root;
}

TEST(ContainerHelperPaths, ReadsWithAndWithoutConversion) {
    UtilTest::LogCapture log;
    const ConfigTree tree = Sample();
    // The stored 5 is 64-bit. The friendly read converts it to int and to float, and a conversion
    // that succeeds leaves the log empty.
    EXPECT_EQ(ContainerHelper::GetFriendlyPathValue<int>(&tree, "a/b", 0), 5);
    EXPECT_EQ(ContainerHelper::GetFriendlyPathValue<float>(&tree, "a/b", 0.f), 5.0f);
    EXPECT_TRUE(log.lines.empty());
    // The exact read does not take a 64-bit integer as a 32-bit one.
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "a/b", -1), -1);
    // ASSERT rather than EXPECT, because the lines below index the log and would read past its end
    // if nothing had been written.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Could not convert '5' to Int32");
    EXPECT_EQ(log.lines[0].level, Framework::LogSeverity::Error);
    EXPECT_EQ(ContainerHelper::GetPathValue<std::int64_t>(&tree, "a/b", 0), 5);
}

TEST(ContainerHelperPaths, FailedConversionsAreLoggedAndGiveTheDefault) {
    UtilTest::LogCapture log;
    const ConfigTree tree = Sample();
    // On a failed conversion the friendly read's message names the source type ("from String");
    // the Try form further down logs the same text without it.
    EXPECT_EQ(ContainerHelper::GetFriendlyPathValue<int>(&tree, "a/x", 7), 7);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Could not convert 'abc' from String to Int32");
    // An exact read does not parse text: "true" is a string, so the default false comes back and a
    // second line is logged. A converting read would have given true.
    EXPECT_FALSE(ContainerHelper::GetPathValue<bool>(&tree, "framework/isDeprecated", false));
    EXPECT_EQ(log.lines.size(), 2u);

    // The value 99 shows what happens to the out parameter: "12" overwrites it with 12, while the
    // failed read of "abc" returns false and leaves it at 99.
    int result = 99;
    EXPECT_TRUE(ContainerHelper::TryGetFriendlyPathValue<int>(tree, "a/s", result));
    EXPECT_EQ(result, 12);
    result = 99;
    EXPECT_FALSE(ContainerHelper::TryGetFriendlyPathValue<int>(tree, "a/x", result));
    EXPECT_EQ(result, 99);
    EXPECT_EQ(log.lines.back().text, "Could not convert 'abc' to Int32");
}

// A path that cannot be walked counts as absent, not as a conversion error. "text" is a leaf, so
// "text/b/c" stops there and gives the default, and asking for "text" as a dictionary gives null.
// A null tree behaves the same way, and none of these cases writes to the log.
TEST(ContainerHelperPaths, MissingPathsAreSilent) {
    UtilTest::LogCapture log;
    const ConfigTree tree = Sample();
    int result = 3;
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "text/b/c", 1), 1);
    EXPECT_EQ(ContainerHelper::GetFriendlyPathValue<int>(&tree, "a/none", 2), 2);
    EXPECT_FALSE(ContainerHelper::TryGetPathValue<int>(tree, "none/b", result));
    EXPECT_EQ(ContainerHelper::GetFriendlyPathDictionary<int>(&tree, "text"), nullptr);
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(nullptr, "a/b", 4), 4);
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(log.lines.empty());
}

// Empty segments are ordinary keys and are not collapsed. The tree is "" -> { a -> 2, b -> { b ->
// 1 } } and a -> { "" -> 3 }, so "/a" splits into "" and "a" and reads 2, while "a/" splits into
// "a" and "" and reads 3.
TEST(ContainerHelperPaths, EverySegmentCounts) {
    ConfigTree inner;
    inner.Set("b", Any(1));
    ConfigTree empty;
    empty.Set("a", Any(2));
    empty.Set("b", Level(std::move(inner)));
    ConfigTree underA;
    underA.Set("", Any(3));
    ConfigTree tree;
    tree.Set("", Level(std::move(empty)));
    tree.Set("a", Level(std::move(underA)));
    EXPECT_EQ(ContainerHelper::SplitPath("a//b"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "/a", 0), 2);
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "a/", 0), 3);
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "//b/b", 0), 0);  // "" -> "" is missing
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "/b/b", 0), 1);
}

TEST(ContainerHelperPaths, SetPathValueMakesLevelsAndReplacesLeaves) {
    ConfigTree tree = Sample();
    // "text" held a leaf. Writing below it replaces that leaf with a level and makes "b" on the
    // way to "c".
    ContainerHelper::SetPathValue(&tree, "text/b/c", 8);
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "text/b/c", 0), 8);
    // The new leaf may have another type than the old one: here a string replaces a 64-bit
    // integer.
    ContainerHelper::SetPathValue(&tree, "a/b", std::string("now text"));
    EXPECT_EQ(ContainerHelper::GetPathValue<std::string>(&tree, "a/b", ""), "now text");
    // An empty path and a null tree are both ignored. The check below shows that the empty path
    // did not create a key "" either, although "" is a valid key inside longer paths.
    ContainerHelper::SetPathValue(&tree, "", 1);
    ContainerHelper::SetPathValue<int>(nullptr, "a", 1);
    EXPECT_FALSE(tree.ContainsKey(""));
}

TEST(ContainerHelperPaths, DictionariesOfLevels) {
    UtilTest::LogCapture log;
    ConfigTree tree = Sample();
    // Asked for Any, the helper hands back the level itself, so the key added through it is then
    // found by a path read on the tree.
    auto own = ContainerHelper::GetFriendlyPathDictionary<Any>(&tree, "a");
    ASSERT_NE(own, nullptr);
    own->Set("added", Any(1));
    EXPECT_EQ(ContainerHelper::GetPathValue<int>(&tree, "a/added", 0), 1);

    ConfigTree numbers;
    numbers.Set("a", Any(std::int64_t{1}));
    numbers.Set("b", Any("2"));
    tree.Set("n", Level(std::move(numbers)));
    // Asked for int, it gives a dictionary of converted values: the 64-bit 1 and the text "2"
    // become 1 and 2.
    auto typed = ContainerHelper::GetFriendlyPathDictionary<int>(&tree, "n");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->At("a"), 1);
    EXPECT_EQ(typed->At("b"), 2);

    // One value that does not convert makes the whole result null. The single log line describes
    // the level as a whole, not the value that failed.
    EXPECT_EQ(ContainerHelper::GetFriendlyPathDictionary<int>(&tree, "a"), nullptr);  // "abc" does not convert
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text,
              "Could not convert 'System.Collections.Generic.Dictionary`2[System.String,System.Object]' from "
              "Dictionary`2 to Dictionary<string, Int32>");
}

// The order a seed gives is not pinned down. What is checked is that the same vector comes back by
// reference, that equal input and seed give equal order, and, after sorting, that no element was
// lost or doubled.
TEST(ContainerHelperLists, ShuffleIsSeededAndInPlace) {
    std::vector<int> empty;
    std::vector<int> one{7};
    EXPECT_TRUE(ContainerHelper::Shuffle(empty, 3).empty());
    EXPECT_EQ(ContainerHelper::Shuffle(one, 3), std::vector<int>{7});
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    EXPECT_EQ(&ContainerHelper::Shuffle(a, 42), &a);
    ContainerHelper::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ContainerHelperLists, WeightedPickBoundaries) {
    // The weights add up to 4. Roll 0 falls to "a", rolls 1 to 3 fall to "b", and from 4 on the
    // roll is past the total and gives the empty default.
    Dictionary<std::string, int> weights{{"a", 1}, {"b", 3}};
    EXPECT_EQ(Framework::Internal::PickByWeight(weights, 0), "a");
    for (int r : {1, 2, 3}) EXPECT_EQ(Framework::Internal::PickByWeight(weights, r), "b") << r;
    for (int r = 4; r < 10; ++r) EXPECT_EQ(Framework::Internal::PickByWeight(weights, r), "") << r;
    const std::string picked = ContainerHelper::PickRandom(weights, 4);
    EXPECT_TRUE(picked == "a" || picked == "b");
}

TEST(ContainerHelperLists, RandomPicksOfEmptyCollections) {
    // The two differ on empty input: RandomElement gives a default value, PickRandom throws.
    EXPECT_EQ(ContainerHelper::RandomElement(std::vector<std::string>{}), "");
    EXPECT_THROW(ContainerHelper::PickRandom(Array<int>()), Base::ArgumentOutOfRangeException);
}

TEST(ContainerHelperLists, IndexedFindAndRemove) {
    const Array<std::string> abc{"a", "b", "c"};
    struct Case {
        int index;
        const char* expected;
    };
    // Negative indexes count from the end: with three elements -1 is position 2 and -3 is position
    // 0. Both -4 and 3 fall outside and give the default instead of throwing.
    for (const Case& c : {Case{-1, "c"}, Case{-3, "a"}, Case{-4, ""}, Case{3, ""}, Case{1, "b"}})
        EXPECT_EQ(ContainerHelper::GetIndexed(abc, c.index), c.expected) << c.index;

    // Starting at 5 shows that a miss resets the index to 0. Since 0 is also a valid position, a
    // caller cannot tell a miss from a match on the first element by the index alone.
    int index = 5;
    EXPECT_EQ(ContainerHelper::Find(&abc, index, [](const std::string& s) { return s == "z"; }), "");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ContainerHelper::Find(&abc, index, [](const std::string& s) { return s == "c"; }), "c");
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(ContainerHelper::ExistsAt<std::string>(nullptr, index, [](const std::string&) { return true; }));
    EXPECT_EQ(ContainerHelper::IndexOf(abc, std::string("b")), 1);
    EXPECT_EQ(ContainerHelper::IndexOf(abc, std::string("q")), -1);

    std::vector<std::string> list{"a", "b", "c", "d"};
    // The last element fills the gap, so order is not kept: removing position 1 of a, b, c, d puts
    // d there and gives a, d, c.
    ContainerHelper::FastRemove(list, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "d", "c"}));
    ContainerHelper::FastRemove(list, std::string("c"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "d"}));
    // A value that is not in the list throws here, whereas IndexOf answers -1.
    EXPECT_THROW(ContainerHelper::FastRemove(list, std::string("zz")), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ContainerHelper::FastRemove(list, 5), Base::ArgumentOutOfRangeException);

    std::vector<std::string> move{"a", "b", "c", "d"};
    // The element is taken out and put back so that it ends at the target position: "a" goes to 2
    // while "b" and "c" move down. Index 4 equals the size and is refused.
    ContainerHelper::MoveToIndex(move, 0, 2);
    EXPECT_EQ(move, (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_THROW(ContainerHelper::MoveToIndex(move, 0, 4), Base::ArgumentOutOfRangeException);

    // "a" is already in the list and is not added again, "e" is new, so the size goes from 4 to 5.
    ContainerHelper::AddNoDouble(move, std::string("a"));
    ContainerHelper::AddNoDouble(move, std::string("e"));
    EXPECT_EQ(move.size(), 5u);
}

TEST(ContainerHelperLists, IsEqualAnswersForAbsentValues) {
    using Map = Dictionary<std::string, Any>;
    Map a{{"k", Any(1)}, {"n", Any()}};
    Map same{{"k", Any(1)}, {"n", Any()}};
    Map differs{{"k", Any(1)}, {"n", Any(2)}};
    EXPECT_TRUE(ContainerHelper::IsEqual(&a, &a));
    EXPECT_TRUE(ContainerHelper::IsEqual(&a, &same));
    // An absent value differs from a present one whichever side it is on, so the pair is compared
    // in both directions.
    EXPECT_FALSE(ContainerHelper::IsEqual(&a, &differs));
    EXPECT_FALSE(ContainerHelper::IsEqual(&differs, &a));
    // A bare nullptr gives the compiler nothing to deduce from, so the types are spelled out; the
    // extra parentheses keep their comma from splitting the macro's arguments.
    EXPECT_FALSE((ContainerHelper::IsEqual<std::string, Any>(&a, nullptr)));
    Dictionary<std::string, int> x{{"a", 1}};
    Dictionary<std::string, int> y{{"a", 2}};
    EXPECT_FALSE(ContainerHelper::IsEqual(&x, &y));
}

TEST(ContainerHelperLists, TextDumpsAndMerges) {
    // An absent element reads "null" and carries no type in the second dump. A null list also
    // reads "null", while an empty one gives an empty text.
    const Array<Any> values{Any(1), Any(), Any("x")};
    EXPECT_EQ(ContainerHelper::GetFormattedValues(&values), "1, null, x");
    EXPECT_EQ(ContainerHelper::GetFormattedValueTypes(&values), "1(System.Int32), null, x(System.String)");
    EXPECT_EQ(ContainerHelper::GetFormattedValues<int>(nullptr), "null");
    const Array<int> none;
    EXPECT_EQ(ContainerHelper::GetFormattedValues(&none), "");
    // Merge takes either a single value or a second list: 1 + 1 elements here, 2 + 2 below.
    const std::vector<Any> merged = ContainerHelper::Merge(std::vector<Any>{Any(1)}, Any("two"));
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[1].As<std::string>(), "two");
    EXPECT_EQ(ContainerHelper::Merge(merged, merged).size(), 4u);
    EXPECT_TRUE(ContainerHelper::IsNullOrEmpty<int>(static_cast<const std::vector<int>*>(nullptr)));
}

}  // namespace ContainerHelperTest
