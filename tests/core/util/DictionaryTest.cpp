// The dictionary: order of first addition, replacing in place, removal keeping the others'
// order, copies that stand alone, and a cleared dictionary filled again allocating nothing.

#include "core/util/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/CountingAllocator.h"

using Framework::Dictionary;

namespace {

// Copies the entries in iteration order, so that comparing the result checks order as well as
// content.
std::vector<std::pair<std::string, int>> Entries(const Dictionary<std::string, int>& d) {
    return {d.begin(), d.end()};
}

TEST(DictionaryTest, KeysKeepTheOrderOfTheirFirstAdditionThroughSetsRemovalsAndClears) {
    Dictionary<std::string, int> d{{"b", 1}, {"a", 2}};
    d.Set("c", 3);
    // "b" is already there: its value becomes 4, but it stays in front of "a" and "c".
    d.Set("b", 4);
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"b", 4}, {"a", 2}, {"c", 3}}));
    // "a" sits in the middle, so "c" moves up one place and must still be found by its key
    // afterwards.
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(d.At("c"), 3);
    d.Clear();
    EXPECT_TRUE(d.Empty());
    EXPECT_EQ(d.Find("b"), nullptr);
    // The order starts afresh after Clear: "c" now comes first, and no earlier position is
    // remembered.
    for (const char* key : {"c", "a", "b", "d"}) d.Set(key, 7);
    EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"c", 7}, {"a", 7}, {"b", 7}, {"d", 7}}));
    for (const char* key : {"a", "b", "c", "d"}) EXPECT_EQ(d.At(key), 7) << key;
}

TEST(DictionaryTest, ACopyStandsAloneAndACopyOfAClearedOneHoldsNothing) {
    Dictionary<std::string, int> original{{"a", 1}};
    Dictionary<std::string, int> copy = original;
    // Changes go both ways after the copy: a key is added to the copy and the original is cleared,
    // and neither may show in the other.
    copy.Set("b", 2);
    original.Clear();
    EXPECT_EQ(Entries(copy), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    Dictionary<std::string, int> assigned;
    // Assigning from a cleared dictionary must give one that is empty and can still be filled and
    // searched.
    assigned = original;
    EXPECT_TRUE(assigned.Empty());
    assigned.Set("c", 3);
    EXPECT_EQ(assigned.At("c"), 3);
    Dictionary<std::string, int> moved = std::move(copy);
    EXPECT_EQ(moved.At("b"), 2);
}

TEST(DictionaryTest, AClearedDictionaryFilledAgainAllocatesNothing) {
    // The key strings are made before counting starts. They have at most 12 characters, which
    // common standard libraries store inside the string object, so copying one needs no heap
    // memory.
    const std::vector<std::string> keys{"BuildNumber", "BuildName", "PatchVersion", "DeviceModel"};
    Dictionary<std::string, int> d;
    for (int round = 0; round < 3; ++round) {
        d.Clear();
        // The counter is read just before and just after the filling, so only the difference
        // counts, not what the test allocated earlier.
        const uint64_t before = Testing::CountingAllocator::Allocations();
        for (const std::string& key : keys) d.Set(key, round);
        const uint64_t allocations = Testing::CountingAllocator::Allocations() - before;
        // The first filling makes the entries' and the index's room.
        if (round > 0) {
            EXPECT_EQ(allocations, 0u) << round;
        }
        for (const std::string& key : keys) EXPECT_EQ(d.At(key), round) << key;
    }
}

}  // namespace
