// The client-side journal buffer: entry times from the level clock, the white list, and the
// flush to the tracking service.

#include "framework/online/JournalContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/JournalService.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/OnlineSettings.h"
#include "framework/online/ServerTimeFetcher.h"
#include "framework/online/TrackingService.h"
#include "platform/engine/GameObject.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::Online;
using Base::DateTime;

const DateTime kContextNoon(2024, 7, 1, 12, 0, 0, 0, Base::DateTimeKind::Utc);

class JournalContextTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        online = Engine::GameObject::Create("Online");
        online->AddComponent<OnlineCore>();
        online->AddComponent<JournalService>();
        // The server clock: noon, told after one second of real time (4 frames).
        Frames(4);
        online->AddComponent<ServerTimeFetcher>()->Clock.SetCurrentServerTime(kContextNoon);
    }
    void TearDown() override {
        OnlineSettings::OnlineEnabled = true;
        UpdateLoopTest::TearDown();
    }
    std::vector<std::string> Kinds(const JournalContext& context) const {
        std::vector<std::string> kinds;
        for (const JournalEntry& entry : context.BufferedEntries) kinds.push_back(entry.Kind);
        return kinds;
    }

    Engine::GameObject* online = nullptr;
};

TEST_F(JournalContextTest, EntriesAreTimedFromTheStartOnTheServerClockAndFilteredByTheWhiteList) {
    JournalContext all("Battle:1");
    JournalContext kills("Battle:1", {"Kill"});
    EXPECT_FLOAT_EQ(all.StartTime, 1.0f);
    EXPECT_EQ(all.StartDateTime, kContextNoon);
    EXPECT_EQ(all.MakeTime(3.5f), kContextNoon.AddSeconds(2.5));
    Frames(2);
    for (JournalContext* context : {&all, &kills}) {
        context->AddJsonEntry("Kill", R"({"by":"p1"})");
        context->AddJsonEntry("Chat", "{}");
    }
    EXPECT_EQ(Kinds(all), (std::vector<std::string>{"Kill", "Chat"}));
    EXPECT_EQ(Kinds(kills), (std::vector<std::string>{"Kill"}));
    const JournalEntry& kill = kills.BufferedEntries.front();
    EXPECT_EQ(kill, (JournalEntry{std::nullopt, "Battle:1", "Kill", kContextNoon.AddSeconds(0.5),
                                  std::vector<std::uint8_t>{'{', '"', 'b', 'y', '"', ':', '"', 'p', '1', '"', '}'}}));
}

TEST_F(JournalContextTest, FlushKeepsTheBufferWhileTrackingIsUnavailableThenHandsEveryEntryOver) {
    JournalContext context("Battle:1");
    context.AddJsonEntry("Kill", R"({"by":"p1"})");
    context.AddJsonEntry("Death", "{}");
    context.Flush();  // no tracking service yet
    EXPECT_EQ(context.BufferedEntries.size(), 2u);
    TrackingService* tracking = online->AddComponent<TrackingService>();
    OnlineSettings::OnlineEnabled = false;
    context.Flush();
    EXPECT_EQ(context.BufferedEntries.size(), 2u);
    EXPECT_TRUE(tracking->Events().empty());

    OnlineSettings::OnlineEnabled = true;
    context.Flush();
    EXPECT_TRUE(context.BufferedEntries.empty());
    ASSERT_EQ(tracking->Events().size(), 2u);
    EXPECT_EQ(tracking->Events()[0].Kind, "Kill");
    EXPECT_EQ(tracking->Events()[0].Properties, R"({"by":"p1"})");
    EXPECT_EQ(tracking->Events()[0].CreationTime, kContextNoon);
    EXPECT_EQ(tracking->Events()[1].Kind, "Death");
}

}  // namespace
