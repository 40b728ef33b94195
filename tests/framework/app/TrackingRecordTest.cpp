// The tracking front's record: every form of event kept with its names in order and its
// values, read at once or later, a held list seeing later events, and an event that only the
// record takes allocating nothing once warm.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "testing/CountingAllocator.h"

using Framework::TrackingManager;

namespace {

class TrackingRecordTest : public ::testing::Test {
protected:
    // A front of the test's own, whose record no other test has read.
    TrackingManager front;
    TrackingManager* tracking = &front;
};

// A long name and value, past the strings' own storage.
const std::string LongName = "ammunitionCollectedDuringTheMatch";
const std::string LongValue = "a value long enough to need a block of its own";

void LogEveryForm(TrackingManager& tracking) {
    tracking.LogEvent("Map", TrackingManager::Properties{{"b", "2"}, {"a", "1"}});
    tracking.LogEvent("Pairs", {"z", "26"}, {"", "dropped"}, {LongName, LongValue});
    tracking.LogOrderedEvent("Ordered", {{"type", "Kill"}, {LongName, "first"}, {"", "no name"}, {LongName, LongValue}});
    tracking.LogEvent("Empty", TrackingManager::Properties{});
}

void ExpectEveryForm(const std::vector<TrackingManager::Event>& events) {
    struct Row {
        const char* name;
        TrackingManager::Properties properties;
        std::vector<std::string> order;
    };
    const Row rows[] = {
        {"Map", {{"a", "1"}, {"b", "2"}}, {"a", "b"}},
        {"Pairs", {{"z", "26"}, {LongName, LongValue}}, {LongName, "z"}},
        // A later value of a name keeps the name's first place.
        {"Ordered", {{"type", "Kill"}, {LongName, LongValue}, {"", "no name"}}, {"type", LongName, ""}},
        {"Empty", {}, {}},
    };
    ASSERT_EQ(events.size(), std::size(rows));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].Name, rows[i].name);
        EXPECT_EQ(events[i].Properties, rows[i].properties) << rows[i].name;
        EXPECT_EQ(events[i].Order, rows[i].order) << rows[i].name;
    }
}

TEST_F(TrackingRecordTest, EveryFormIsKeptWithItsNamesInOrderReadAfterwardsOrHeldFromBefore) {
    LogEveryForm(*tracking);
    ExpectEveryForm(tracking->Events());

    tracking->Clear();
    EXPECT_TRUE(tracking->Events().empty());
    const std::vector<TrackingManager::Event>& held = tracking->Events();
    LogEveryForm(*tracking);
    ExpectEveryForm(held);
}

// With the backend's service installed, the record and the service see the same events.
TEST_F(TrackingRecordTest, EveryFormHandedToTheBackendServiceIsKeptAsItIsHandedOn) {
    std::vector<std::pair<std::string, TrackingManager::Properties>> handed;
    TrackingManager::BackendEvents = [&](const std::string& name, const TrackingManager::Properties& properties) {
        handed.emplace_back(name, properties);
    };
    LogEveryForm(*tracking);
    TrackingManager::BackendEvents = nullptr;
    const std::vector<TrackingManager::Event>& events = tracking->Events();
    ExpectEveryForm(events);
    ASSERT_EQ(handed.size(), events.size());
    for (std::size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i].first, events[i].Name);
        EXPECT_EQ(handed[i].second, events[i].Properties) << events[i].Name;
    }
}

TEST_F(TrackingRecordTest, AnOrderedEventOnlyTheRecordTakesAllocatesNothingOnceWarm) {
    const TrackingManager::OrderedProperties properties{{"timeSpent", "60"}, {LongName, LongValue}, {"rolls", "3"}};
    tracking->LogOrderedEvent("InGameLogs", properties);
    tracking->Clear();
    tracking->LogOrderedEvent("InGameLogs", properties);
    for (int round = 0; round < 3; ++round) {
        const uint64_t before = Testing::CountingAllocator::Allocations();
        tracking->LogOrderedEvent("InGameLogs", properties);
        EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u) << round;
    }
    const std::vector<TrackingManager::Event>& events = tracking->Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back().Properties.at(LongName), LongValue);
    EXPECT_EQ(events.back().Order, (std::vector<std::string>{"timeSpent", LongName, "rolls"}));
}

}  // namespace
