/*
 * Holds two dictionaries, which keep their keys and values in parallel lists in insertion order,
 * to one set of rules. Form wraps each class template in a plain type, LinearDictionaryTest
 * unwraps it again as Dict, and each typed test therefore runs once per dictionary. Errors are
 * compared as text that joins the exception's type and message. The plain tests at the end cover
 * what differs between the two: how the lists are allocated and how callers may edit them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DictionaryNotReleased.h"
#include "core/DictionaryNotReleasedV2.h"

using Framework::DictionaryNotReleased;
using Framework::DictionaryNotReleasedV2;

namespace {

// Both dictionaries promise the same behaviour; every rule below runs on each.
template <template <class, class> class Dictionary>
struct Form {
    // GoogleTest's type lists take types, not templates; this alias lets a test choose the key and
    // value types afterwards.
    template <class K, class V>
    using Of = Dictionary<K, V>;
};

template <class F>
class LinearDictionaryTest : public ::testing::Test {
protected:
    template <class K, class V>
    using Dict = typename F::template Of<K, V>;

    // Walks the dictionary with a range-for, so the text shows the enumeration order as well as
    // the contents; each entry leaves a trailing space, the last one too.
    static std::string Order(const Dict<std::string, int>& dict) {
        std::string text;
        for (const auto& [key, value] : dict) text += key + "=" + std::to_string(value) + " ";
        return text;
    }

    static Dict<std::string, int> Abc() {
        Dict<std::string, int> dict;
        dict.Set("a", 1);
        dict.Set("b", 2);
        dict.Set("c", 3);
        return dict;
    }
};

using Forms = ::testing::Types<Form<DictionaryNotReleased>, Form<DictionaryNotReleasedV2>>;
TYPED_TEST_SUITE(LinearDictionaryTest, Forms);

// Turns the outcome of a call into text, "no error" when it returns normally. An exception not
// derived from Base::Exception passes through and fails the test.
template <class F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const Base::Exception& e) {
        return e.TypeName() + ": " + e.Message();
    }
    return "no error";
}

}  // namespace

TYPED_TEST(LinearDictionaryTest, KeepsInsertionOrderAndSetReplacesInPlace) {
    auto dict = this->Abc();
    EXPECT_EQ(this->Order(dict), "a=1 b=2 c=3 ");
    dict.Set("a", 10);
    EXPECT_EQ(this->Order(dict), "a=10 b=2 c=3 ");
    // Replacing "a" kept it in first place, but once removed it counts as new, so the next Set
    // puts it at the end.
    dict.Remove("a");
    dict.Set("a", 11);
    EXPECT_EQ(this->Order(dict), "b=2 c=3 a=11 ");
    EXPECT_EQ(dict.Count(), 3);
    EXPECT_EQ(dict["a"], 11);
}

TYPED_TEST(LinearDictionaryTest, AddOfAPresentKeyIsAnArgumentErrorAndKeepsTheOldValue) {
    typename TestFixture::template Dict<int, std::string> dict;
    dict.Add(7, "seven");
    EXPECT_EQ(ErrorOf([&] { dict.Add(7, "other"); }),
              "ArgumentException: Key 7 is already present in the dictionary");
    // The refused Add must leave the entry as it was, neither overwritten nor doubled.
    EXPECT_EQ(dict[7], "seven");
    EXPECT_EQ(dict.Count(), 1);
}

TYPED_TEST(LinearDictionaryTest, ReadingAnAbsentKeyIsAGeneralError) {
    typename TestFixture::template Dict<int, std::string> numbers;
    // Reading with [] does not insert a default the way std::map does; it throws.
    EXPECT_EQ(ErrorOf([&] { (void)numbers[5]; }), "Exception: Key 5 doesn't exist");
    typename TestFixture::template Dict<std::string, int> texts;
    EXPECT_EQ(ErrorOf([&] { (void)texts["x"]; }), "Exception: Key x doesn't exist");
    typename TestFixture::template Dict<std::shared_ptr<std::string>, int> objects;
    // A null pointer key has no text of its own, so the message spells it "null".
    EXPECT_EQ(ErrorOf([&] { (void)objects[nullptr]; }), "Exception: Key null doesn't exist");
}

TYPED_TEST(LinearDictionaryTest, TryGetValueReportsAbsenceWithTheDefault) {
    typename TestFixture::template Dict<std::string, std::shared_ptr<int>> dict;
    // Starts out non-null so the check below can tell that a failed lookup resets the output
    // instead of leaving it alone.
    auto value = std::make_shared<int>(1);
    EXPECT_FALSE(dict.TryGetValue("a", value));
    EXPECT_EQ(value, nullptr);
    dict.Set("a", nullptr);
    value = std::make_shared<int>(1);
    // Now a null is stored: the output is the same as for an absent key, and only the returned
    // bool tells them apart.
    EXPECT_TRUE(dict.TryGetValue("a", value));
    EXPECT_EQ(value, nullptr);
}

TYPED_TEST(LinearDictionaryTest, ContainsLooksAtKeysOrValues) {
    auto dict = this->Abc();
    EXPECT_TRUE(dict.ContainsKey("b"));
    EXPECT_FALSE(dict.ContainsKey("d"));
    EXPECT_TRUE(dict.ContainsValue(3));
    EXPECT_FALSE(dict.ContainsValue(4));
}

TYPED_TEST(LinearDictionaryTest, RemovingTheMiddleEntryMovesTheRestForward) {
    auto dict = this->Abc();
    dict.Remove("b");
    // Removing an absent key does nothing and raises no error.
    dict.Remove("zz");
    ASSERT_EQ(dict.Count(), 2);
    // Keys and values must shift together, since an entry is the pair at one index: "c" and its 3
    // both move from index 2 to 1.
    EXPECT_EQ(dict.keys[0], "a");
    EXPECT_EQ(dict.keys[1], "c");
    EXPECT_EQ(dict.values[0], 1);
    EXPECT_EQ(dict.values[1], 3);
}

// The enumerator goes by index. Removing "b" at index 1 slides "c" into that place, and the next
// step goes on to index 2, now "d", so "c" is never visited.
TYPED_TEST(LinearDictionaryTest, EnumerationSkipsTheEntryAfterARemovedCurrentOne) {
    auto dict = this->Abc();
    dict.Set("d", 4);
    std::string visited;
    for (auto e = dict.GetEnumerator(); e.MoveNext();) {
        const auto [key, value] = e.Current();
        visited += key;
        if (key == "b") dict.Remove(key);
    }
    EXPECT_EQ(visited, "abd");
}

TYPED_TEST(LinearDictionaryTest, EnumerationVisitsEntriesAddedMeanwhile) {
    auto dict = this->Abc();
    std::string visited;
    for (const auto& [key, value] : dict) {
        visited += key;
        // Added while the last entry is current: the walk must compare with the present count at
        // each step, not one taken at the start.
        if (key == "c") dict.Set("d", 4);
    }
    EXPECT_EQ(visited, "abcd");
}

TYPED_TEST(LinearDictionaryTest, ResetStartsTheEnumerationOver) {
    auto dict = this->Abc();
    auto e = dict.GetEnumerator();
    // Before the first MoveNext there is no current entry, and asking for one throws.
    EXPECT_THROW(e.Current(), Base::InvalidOperationException);
    ASSERT_TRUE(e.MoveNext());
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, "b");
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), (std::pair<std::string, int>("a", 1)));
    ASSERT_TRUE(e.MoveNext());
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    e.Dispose();
    // A disposed enumerator throws, unlike one that has merely run out, which returns false.
    EXPECT_THROW(e.MoveNext(), Base::InvalidOperationException);
}

TEST(DictionaryNotReleased, ListsStartWith32SlotsWhateverTheCapacity) {
    DictionaryNotReleased<int, std::string> dict(64);
    // The 64 passed in has no effect on the lists.
    EXPECT_EQ(dict.keys.Capacity(), 32);
    EXPECT_EQ(dict.values.Capacity(), 32);
    EXPECT_EQ(dict.Count(), 0);
}

TEST(DictionaryNotReleased, RemovalKeepsTheListsStorage) {
    DictionaryNotReleased<int, int> dict;
    for (int i = 0; i < 40; ++i) dict.Set(i, i);
    // Taken after the 40 entries are in, because growing past the first 32 slots to 64 may move
    // the storage; from here on it must stay put.
    const int* storage = dict.keys.buffer.data();
    // Removes the first entry each time, so all the remaining ones shift on every pass.
    for (int i = 0; i < 40; ++i) dict.Remove(i);
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_EQ(dict.keys.buffer.data(), storage);
    EXPECT_EQ(dict.keys.Capacity(), 64);
}

TEST(DictionaryNotReleasedV2, ListsAreOrdinaryVectorsReservedWithTheCapacity) {
    DictionaryNotReleasedV2<std::string, int> dict(100);
    // At least, not exactly: std::vector may reserve more than it is asked for.
    EXPECT_GE(dict.keys.capacity(), 100u);
    EXPECT_GE(dict.values.capacity(), 100u);
    dict.Set("a", 1);
    dict.Set("b", 2);
    // Callers edit the vectors themselves: drop the oldest entry.
    dict.keys.erase(dict.keys.begin());
    // Both vectors must lose the same index; otherwise "b", now at index 0, would be read with the
    // value of "a".
    dict.values.erase(dict.values.begin());
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict["b"], 2);
    using Numbers = DictionaryNotReleasedV2<int, int>;
    // The alias is needed because the macro would split its arguments at the comma in the
    // template's type list.
    EXPECT_THROW(Numbers(-1), Base::ArgumentOutOfRangeException);
}
