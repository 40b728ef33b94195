/*
 * Checks a growable list that keeps its storage and old contents after Clear. The buffer holds the
 * whole capacity and size says how many slots count as elements; indexing is checked against the
 * buffer, while searching and enumeration stop at the count. Storage begins at 32 slots and
 * doubles as elements are added; Release drops it, and ToArray cuts it down to the elements.
 * Removing an element resets the slot it vacates, which Clear does not do. Indices past the count
 * are tolerated by Insert and the removals, while negative ones raise an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ListNotReleased.h"

using Framework::ListNotReleased;

namespace {

ListNotReleased<std::string> Letters(std::initializer_list<const char*> items) {
    ListNotReleased<std::string> list;
    for (const char* item : items) list.Add(item);
    return list;
}

// Copies the counted elements and leaves out the unused or leftover slots behind them.
std::vector<std::string> Elements(const ListNotReleased<std::string>& list) {
    return std::vector<std::string>(list.buffer.begin(), list.buffer.begin() + list.size);
}

using Strings = std::vector<std::string>;

}  // namespace

// --- storage: growth, Clear, Release, Reserve, ToArray ---

TEST(ListNotReleasedStorage, GrowsFromNothingTo32Then64Then128) {
    ListNotReleased<int> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.HasBuffer());
    std::vector<int> capacities;
    for (int i = 0; i < 65; ++i) {
        list.Add(i);
        // Samples on both sides of each growth: the 32nd element still fits, the 33rd makes 64
        // slots, the 65th makes 128.
        if (i == 0 || i == 31 || i == 32 || i == 63 || i == 64) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{32, 32, 64, 64, 128}));
    for (int i = 0; i < 65; ++i) EXPECT_EQ(list.buffer[i], i);
}

TEST(ListNotReleasedStorage, ACapacityOnANewListAlwaysGives32Slots) {
    for (int capacity : {-1, 0, 4, 30, 100}) {
        // The number passed does not change the size, and this constructor leaves the value-type
        // mark at false even for int.
        ListNotReleased<int> list(capacity);
        EXPECT_EQ(list.Capacity(), 32) << capacity;
        EXPECT_EQ(list.Count(), 0);
        EXPECT_FALSE(list.isValueType());
    }
}

TEST(ListNotReleasedStorage, OnlyTheParameterlessConstructorMarksValueTypes) {
    EXPECT_TRUE(ListNotReleased<int>().isValueType());
    EXPECT_FALSE(ListNotReleased<std::shared_ptr<int>>().isValueType());
    EXPECT_FALSE(ListNotReleased<const char*>().isValueType());
}

TEST(ListNotReleasedStorage, ClearKeepsTheSameArrayAndItsLeftovers) {
    ListNotReleased<std::string> list = Letters({"a", "b", "c"});
    const std::string* storage = list.buffer.data();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.buffer.data(), storage);
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list[2], "c");
    list.Add("x");
    EXPECT_EQ(list[0], "x");
    EXPECT_EQ(list[1], "b");
    EXPECT_EQ(list.buffer.data(), storage);
}

TEST(ListNotReleasedStorage, ReserveOneAfterClearExposesTheOldFirstElement) {
    ListNotReleased<std::string> list = Letters({"a", "b"});
    list.Clear();
    // Raises the count without writing the slot, so the caller gets whatever was there: "a" after
    // Clear, 0 in a newly made array. Whoever uses it must set the slot if the old value matters.
    list.ReserveOne();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[list.Count() - 1], "a");

    ListNotReleased<int> fresh;
    fresh.ReserveOne();
    EXPECT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Capacity(), 32);
    EXPECT_EQ(fresh[0], 0);
}

TEST(ListNotReleasedStorage, ReleaseDropsTheArrayAndTheNextAddMakes32Slots) {
    ListNotReleased<int> list;
    for (int i = 0; i < 40; ++i) list.Add(i);
    list.Release();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.HasBuffer());
    list.Add(1);
    EXPECT_EQ(list.Capacity(), 32);
}

TEST(ListNotReleasedStorage, ToArrayTrimsAndReturnsTheListsOwnStorage) {
    ListNotReleased<std::string> list = Letters({"a", "b", "c"});
    const std::vector<std::string>& array = list.ToArray();
    // A reference to the buffer itself, not a copy, so it changes with the list: the Add below
    // brings the array back to 32 slots as well.
    EXPECT_EQ(&array, &list.buffer);
    EXPECT_EQ(array, (Strings{"a", "b", "c"}));
    EXPECT_EQ(list.Capacity(), 3);
    list.Add("d");  // twice 3 is below 32
    EXPECT_EQ(list.Capacity(), 32);

    ListNotReleased<int> full;
    for (int i = 0; i < 32; ++i) full.Add(i);
    const int* storage = full.buffer.data();
    EXPECT_EQ(full.ToArray().data(), storage);  // a full array stays

    ListNotReleased<int> empty(10);
    EXPECT_TRUE(empty.ToArray().empty());
    EXPECT_FALSE(empty.HasBuffer());
}

TEST(ListNotReleasedStorage, ReserveMakesExactlyTheCapacityOnceThereIsStorage) {
    ListNotReleased<int> list;
    list.Add(7);
    list.Reserve(50);
    EXPECT_EQ(list.Capacity(), 50);
    EXPECT_EQ(list[0], 7);
    list.Reserve(0);
    EXPECT_EQ(list.Capacity(), 50);

    // Without elements the storage may shrink (its leftovers are not carried over).
    list.Clear();
    list.Reserve(10);
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(list[0], 0);
}

TEST(ListNotReleasedStorage, ReserveBelowTheStorageWithElementsFailsAndChangesNothing) {
    ListNotReleased<int> list;
    list.Add(1);
    // One element would fit into 10 slots, yet the call fails, since the request is held against
    // the 32 slots and not against the count.
    EXPECT_THROW(list.Reserve(10), Base::ArgumentException);
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], 1);
}

// --- indexer: checked against the storage, not against Count ---

TEST(ListNotReleasedIndexer, ReadsAndWritesLeftoverSlotsWithoutChangingCount) {
    ListNotReleased<int> list;
    list.Add(1);
    // Slot 5 lies past the count but within the 32 slots, so it takes the value without becoming
    // an element.
    list[5] = 9;
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[5], 9);
    EXPECT_EQ(list[31], 0);
}

TEST(ListNotReleasedIndexer, OutsideTheStorageIsAnOutOfRangeError) {
    ListNotReleased<int> none;
    EXPECT_THROW(none[0], Base::IndexOutOfRangeException);
    ListNotReleased<int> list;
    list.Add(1);
    EXPECT_THROW(list[-1], Base::IndexOutOfRangeException);
    EXPECT_THROW(list[32], Base::IndexOutOfRangeException);
    const ListNotReleased<int>& view = list;
    EXPECT_THROW(view[32], Base::IndexOutOfRangeException);
}

// --- adding ---

TEST(ListNotReleasedAdd, AddRangeGrowsStepByStepAndCanAppendTheListToItself) {
    ListNotReleased<int> list;
    list.AddRange(std::vector<int>(100, 3));
    EXPECT_EQ(list.Count(), 100);
    EXPECT_EQ(list.Capacity(), 128);

    ListNotReleased<std::string> self = Letters({"a", "b"});
    // The number to copy must be fixed before the first element is added; a loop testing the
    // growing count would never end.
    self.AddRange(self);
    EXPECT_EQ(Elements(self), (Strings{"a", "b", "a", "b"}));

    ListNotReleased<std::string> other;
    other.AddRange(self);
    other.AddRange(std::vector<std::string>{});
    EXPECT_FALSE(ListNotReleased<int>().HasBuffer());
    EXPECT_EQ(Elements(other), (Strings{"a", "b", "a", "b"}));
}

TEST(ListNotReleasedAdd, AddRangeFromASequenceAddsInOrder) {
    ListNotReleased<std::string> list = Letters({"a"});
    const std::initializer_list<const char*> more = {"b", "c"};
    list.AddRange(more);
    EXPECT_EQ(Elements(list), (Strings{"a", "b", "c"}));
}

TEST(ListNotReleasedAdd, AddOfAnElementOfTheFullListItselfSurvivesGrowth) {
    ListNotReleased<std::string> list;
    for (int i = 0; i < 32; ++i) list.Add(std::to_string(i));
    // The argument refers to a slot of the full array that this Add replaces, so its value has to
    // be secured before the old storage goes.
    list.Add(list[0]);
    EXPECT_EQ(list[32], "0");
}

TEST(ListNotReleasedAdd, InsertAtOrPastTheEndAppendsAndAtZeroShiftsEverything) {
    ListNotReleased<std::string> list = Letters({"a", "b"});
    list.Insert(2, "c");
    list.Insert(10, "d");
    EXPECT_EQ(Elements(list), (Strings{"a", "b", "c", "d"}));
    list.Insert(0, "z");
    EXPECT_EQ(Elements(list), (Strings{"z", "a", "b", "c", "d"}));
    list.Insert(2, "m");
    EXPECT_EQ(Elements(list), (Strings{"z", "a", "m", "b", "c", "d"}));

    ListNotReleased<int> none;
    none.Insert(3, 1);
    EXPECT_EQ(none.Count(), 1);
    EXPECT_EQ(none[0], 1);
}

// --- removing ---

TEST(ListNotReleasedRemove, RemoveTakesTheFirstOccurrenceAndKeepsOrder) {
    ListNotReleased<std::string> list = Letters({"a", "b", "a", "c"});
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(Elements(list), (Strings{"b", "a", "c"}));
    EXPECT_FALSE(list.Remove("x"));
    EXPECT_FALSE(ListNotReleased<std::string>().Remove("a"));

    // A comparer replaces equality: no element has two characters, so "zz" finds nothing, while
    // "z" matches "b", the first of length one.
    auto sameLength = [](const std::string& l, const std::string& r) { return l.size() == r.size(); };
    EXPECT_FALSE(list.Remove("zz", sameLength));
    EXPECT_TRUE(list.Remove("z", sameLength));
    EXPECT_EQ(Elements(list), (Strings{"a", "c"}));
}

TEST(ListNotReleasedRemove, RemovalResetsTheVacatedSlots) {
    ListNotReleased<std::shared_ptr<int>> list;
    auto kept = std::make_shared<int>(1);
    auto removed = std::make_shared<int>(2);
    list.Add(removed);
    list.Add(kept);
    list.RemoveAt(0);
    EXPECT_EQ(removed.use_count(), 1);  // the list no longer refers to it
    EXPECT_EQ(list[0], kept);
    // Index 0 now holds what moved down, so slot 1 has to be emptied; otherwise the list would
    // keep a second reference to kept.
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list.Pop(), kept);
    EXPECT_EQ(list[0], nullptr);
}

TEST(ListNotReleasedRemove, RemoveByMatchTakesTheFirstHit) {
    ListNotReleased<int> list;
    for (int v : {1, 4, 6}) list.Add(v);
    EXPECT_TRUE(list.Remove([](const int& v) { return v % 2 == 0; }));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], 6);
    EXPECT_FALSE(list.Remove([](const int& v) { return v > 10; }));
    // An empty predicate is an error once there are elements to test; an empty list returns false
    // before looking at it.
    EXPECT_THROW(list.Remove(ListNotReleased<int>::Predicate{}), Base::ArgumentNullException);
    EXPECT_FALSE(ListNotReleased<int>().Remove(ListNotReleased<int>::Predicate{}));
}

TEST(ListNotReleasedRemove, RemoveAtPastTheCountChangesNothing) {
    ListNotReleased<std::string> list = Letters({"a", "b"});
    list.RemoveAt(2);
    list.RemoveAt(40);
    EXPECT_EQ(Elements(list), (Strings{"a", "b"}));
    ListNotReleased<int>().RemoveAt(0);
}

TEST(ListNotReleasedRemove, RemoveRangeRemovesWholeRangesOnly) {
    struct Case {
        int index, count;
        Strings expected;
    };
    const Case cases[] = {
        {1, 2, {"a", "d"}},
        {2, 3, {"a", "b", "c", "d"}},  // runs past the end: nothing
        {0, 4, {}},
        {1, 0, {"a", "b", "c", "d"}},
        {1, -1, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        ListNotReleased<std::string> list = Letters({"a", "b", "c", "d"});
        // A range is removed whole or not at all: index 2 with count 3 would end at 5, past the
        // four elements, and is not shortened to fit.
        list.RemoveRange(c.index, c.count);
        EXPECT_EQ(Elements(list), c.expected) << c.index << "," << c.count;
    }
}

TEST(ListNotReleasedRemove, NegativeIndicesAreOutOfRangeAndChangeNothing) {
    ListNotReleased<std::string> list = Letters({"a", "b"});
    EXPECT_THROW(list.RemoveAt(-1), Base::ArgumentOutOfRangeException);
    // This range would end at 1, inside the list, so a check of its end alone would miss the bad
    // start.
    EXPECT_THROW(list.RemoveRange(-1, 2), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(-1, "x"), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Elements(list), (Strings{"a", "b"}));
}

TEST(ListNotReleasedRemove, PopOnAnEmptyListGivesTheDefault) {
    EXPECT_EQ(ListNotReleased<int>().Pop(), 0);
    EXPECT_EQ(ListNotReleased<std::shared_ptr<int>>().Pop(), nullptr);
    ListNotReleased<std::string> list = Letters({"a", "b"});
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list.Count(), 1);
}

// --- searching ---

TEST(ListNotReleasedSearch, SearchesOnlyTheCountedElements) {
    ListNotReleased<std::string> list = Letters({"a", "b", "c"});
    list.Clear();
    list.Add("x");
    EXPECT_TRUE(list.Contains("x"));
    EXPECT_FALSE(list.Contains("b"));  // a leftover, not an element
    EXPECT_EQ(list.IndexOf("x"), 0);
    EXPECT_EQ(list.IndexOf("c"), -1);
    EXPECT_EQ(ListNotReleased<int>().IndexOf(0), -1);
    // Find gives the default value when nothing matches, so "" cannot be told from a found empty
    // string. An empty predicate gives the same and, unlike in Remove, raises nothing.
    EXPECT_EQ(list.Find([](const std::string& s) { return s == "x"; }), "x");
    EXPECT_EQ(list.Find([](const std::string& s) { return s == "b"; }), "");
    EXPECT_EQ(list.Find({}), "");
}

// --- sorting ---

TEST(ListNotReleasedSort, AscendingSortComparesAdjacentPairsAndRestartsBeforeTheFirstSwap) {
    ListNotReleased<int> list;
    for (int v : {3, 1, 2}) list.Add(v);
    std::vector<std::pair<int, int>> calls;
    list.Sort([&](const int& l, const int& r) {
        calls.emplace_back(l, r);
        return l - r;
    });
    // From 3,1,2 the first pass swaps 3 with 1 and then 3 with 2, giving 1,2,3. The second pass
    // compares (1,2) and (2,3), swaps nothing and so ends the sort.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {1, 2}, {2, 3}}));
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(list[2], 3);
}

TEST(ListNotReleasedSort, IsStableAndEndsAfterAPassWithoutSwaps) {
    ListNotReleased<std::pair<int, char>> list;
    const std::initializer_list<std::pair<int, char>> items = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
    list.AddRange(items);
    int calls = 0;
    list.Sort([&](const auto& l, const auto& r) {
        ++calls;
        return l.first - r.first;
    });
    std::string order;
    for (const auto& p : list) order += p.second;
    // Keys 2,1,2,1,0 sort to 0,1,1,2,2; b stays ahead of d and a ahead of c because equal
    // neighbours are not swapped.
    EXPECT_EQ(order, "ebdac");

    ListNotReleased<int> same;
    for (int v : {5, 4, 3}) same.Add(v);
    calls = 0;
    same.Sort([&](const int&, const int&) {
        ++calls;
        return 0;
    });
    EXPECT_EQ(calls, 2);  // one pass
    EXPECT_EQ(same[0], 5);
    EXPECT_EQ(same[2], 3);
}

TEST(ListNotReleasedSort, AComparerIsNeededFromTwoElements) {
    ListNotReleased<int> list;
    // With fewer than two elements nothing is compared, so the missing comparer goes unnoticed
    // until the second Add.
    list.Sort({});
    list.Add(1);
    list.Sort({});
    list.Add(0);
    EXPECT_THROW(list.Sort({}), Base::ArgumentNullException);
}

// --- enumeration reads the live list ---

TEST(ListNotReleasedEnumeration, RemovingTheCurrentElementSkipsTheNextOne) {
    ListNotReleased<std::string> list = Letters({"a", "b", "c", "d"});
    std::string visited;
    int position = 0;
    for (const std::string& item : list) {
        visited += item;
        // Removing index 1 moves "c" into it, while the enumerator goes on to index 2, where "d"
        // now lies. The position is kept by hand because the loop offers no index.
        if (item == "b") list.RemoveAt(position);
        ++position;
    }
    EXPECT_EQ(visited, "abd");
}

TEST(ListNotReleasedEnumeration, VisitsAppendedElementsAndStopsAfterClear) {
    ListNotReleased<int> list;
    list.Add(1);
    std::vector<int> visited;
    for (int item : list) {
        visited.push_back(item);
        // The end is tested against the current count at each step, so 1 adds 2, 2 adds 3, and 3
        // adds nothing and ends the loop.
        if (item < 3) list.Add(item + 1);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));

    visited.clear();
    for (int item : list) {
        visited.push_back(item);
        list.Clear();
    }
    EXPECT_EQ(visited, (std::vector<int>{1}));

    // A list without storage must give no steps; the body reports a failure if it runs.
    for (int item : ListNotReleased<int>()) ADD_FAILURE() << item;
}

TEST(ListNotReleasedEnumeration, TheBodyMayGrowTheListWhileHoldingTheElement) {
    ListNotReleased<std::string> list;
    for (int i = 0; i < 32; ++i) list.Add(std::string(20, static_cast<char>('a' + i % 26)));
    int visited = 0;
    for (const std::string& item : list) {
        if (visited++ == 0) list.Add("grown");  // replaces the storage
        // Read after the storage was replaced, so the enumerator must hold the element in a way
        // that outlives the old array; a reference into it would dangle. The added element makes
        // the 33rd visit.
        EXPECT_EQ(item.size(), item == "grown" ? 5u : 20u);
    }
    EXPECT_EQ(visited, 33);
}
