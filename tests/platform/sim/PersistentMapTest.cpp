/*
 * Checks a map whose copies share their contents until one of them is written to. The tests
 * compare entry addresses to see what is shared, and compare contents with a std::map to see that
 * writes to one copy never reach another. Visiting order matters too, because the helper below
 * lists entries in the order ForEach gives them.
 */
#include "platform/sim/PersistentMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/RNGSession.h"

namespace Lockstep {
namespace {

using EntryList = std::vector<std::pair<int32_t, std::string>>;

// Keeps the visiting order and does not sort, so comparing the result with another list checks
// order and contents together.
EntryList Entries(const PersistentMap<std::string>& map) {
    EntryList entries;
    map.ForEach([&](int32_t key, const std::string& value) { entries.emplace_back(key, value); });
    return entries;
}

TEST(PersistentMap, ACopySharesTheMapUntilOneSideChanges) {
    PersistentMap<std::string> a;
    a.Set(2, "two");
    a.Set(0, "zero");
    PersistentMap<std::string> b = a;
    EXPECT_TRUE(b.SharesStateWith(a));
    // Find returns a pointer, so equal results mean one shared entry and not just equal text.
    EXPECT_EQ(b.Find(2), a.Find(2));  // the very same entry
    b.Set(2, "deux");
    b.Set(5, "five");
    EXPECT_FALSE(b.SharesStateWith(a));
    EXPECT_EQ(*a.Find(2), "two");
    EXPECT_EQ(a.Find(5), nullptr);
    EXPECT_EQ(a.Count(), 2u);
    EXPECT_EQ(*b.Find(2), "deux");
    EXPECT_EQ(b.Count(), 3u);
    EXPECT_EQ(b.Find(0), a.Find(0));  // untouched entries stay shared
}

TEST(PersistentMap, VisitsEntriesInAscendingKeyOrder) {
    PersistentMap<std::string> map;
    for (int32_t key : {7, -3, 12, 0, 5}) {
        map.Set(key, std::to_string(key));
    }
    const auto entries = Entries(map);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.front().first, -3);
    EXPECT_EQ(entries.back().first, 12);
    // Pairs compare by key first, and the keys are distinct, so the values never decide the order.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
}

TEST(PersistentMap, AgreesWithAnOrderedMapUnderRandomChanges) {
    // The fixed seed repeats the same keys in each run. About a thousand possible keys for 3000
    // writes means many of them overwrite an existing entry.
    RNGSession rng(5);
    PersistentMap<std::string> map;
    std::map<int32_t, std::string> reference;
    std::vector<PersistentMap<std::string>> snapshots;
    std::vector<std::map<int32_t, std::string>> referenceSnapshots;
    for (int i = 0; i < 3000; ++i) {
        const int32_t key = rng.Next(-500, 500);
        const std::string value = std::to_string(i);
        map.Set(key, value);
        reference[key] = value;
        // Takes a snapshot at steps 0, 500 and so on up to 2500, six in total.
        if (i % 500 == 0) {
            snapshots.push_back(map);
            referenceSnapshots.push_back(reference);
        }
    }
    ASSERT_EQ(map.Count(), reference.size());
    EXPECT_EQ(Entries(map), EntryList(reference.begin(), reference.end()));
    // Compared only after the last write, so a later Set that changed shared entries in place
    // would show up here.
    for (size_t s = 0; s < snapshots.size(); ++s) {
        EXPECT_EQ(Entries(snapshots[s]), EntryList(referenceSnapshots[s].begin(), referenceSnapshots[s].end()));
    }
}

TEST(PersistentMap, AnExceptionInTheVisitorPropagates) {
    PersistentMap<int> map;
    map.Set(1, 1);
    map.Set(2, 2);
    int visited = 0;
    EXPECT_THROW(map.ForEach([&](int32_t, int) {
        ++visited;
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    // Two entries are stored but the count is 1: the throw ends the visit at once.
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace Lockstep
