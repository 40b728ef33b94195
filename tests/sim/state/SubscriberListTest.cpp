// SubscriberList changed outside an invocation: in place, so that a view taking its
// subscriptions away as it goes costs no copy of everyone else's callbacks.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "sim/state/SubscriberList.h"
#include "testing/CountingAllocator.h"

namespace {

TEST(SubscriberList, RemovingOutsideAnInvocationAllocatesNothingAndKeepsTheOthersInOrder) {
    Match::SubscriberList<int> list;
    std::vector<int> seen;
    seen.reserve(64);
    // Larger than a std::function keeps inside itself, so any copy of the list would allocate.
    const std::array<int64_t, 8> padding{};
    std::vector<int64_t> handles;
    for (int i = 0; i < 8; ++i) {
        handles.push_back(list.Add([&seen, i, padding](int value) { seen.push_back(i * 10 + value + static_cast<int>(padding[0])); }));
    }
    const uint64_t before = Testing::CountingAllocator::Allocations();
    EXPECT_TRUE(list.Remove(handles[3]));
    EXPECT_TRUE(list.Remove(handles[0]));
    EXPECT_FALSE(list.Remove(handles[0]));
    list.Invoke(1);
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
    EXPECT_EQ(seen, (std::vector<int>{11, 21, 41, 51, 61, 71}));
}

TEST(SubscriberList, ChangesDuringAnInvocationLeaveItsCallbacksAsTheyWere) {
    Match::SubscriberList<int> list;
    std::vector<int> seen;
    int64_t second = 0;
    list.Add([&](int value) {
        seen.push_back(value);
        list.Remove(second);
        list.Clear();
        list.Add([&](int later) { seen.push_back(100 + later); });
    });
    second = list.Add([&](int value) { seen.push_back(10 + value); });
    list.Invoke(1);
    list.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 11, 102}));
    EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
