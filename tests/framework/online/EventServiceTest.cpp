// The live-event service against the stand-in backend's event route.

#include "framework/online/EventService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/EventRoutes.h"
#include "platform/base/Format.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Base::DateTime;
using nlohmann::json;

// Both times are UTC and fall on whole seconds, so they come back equal after travelling as Unix
// milliseconds.
const DateTime kStart(2024, 7, 1, 12, 0, 0, 0, Base::DateTimeKind::Utc);
const DateTime kEnd(2024, 7, 8, 12, 0, 0, 0, Base::DateTimeKind::Utc);

class EventServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddEventRoutes(backend);
        events = online->AddComponent<EventService>();
        core->Login("p1", "token1");
    }
    // Keeps, in logging order, the messages that start like the self-test's output. Tests compare
    // the whole list, so an extra or missing line fails while unrelated logging doesn't matter.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        for (const std::string& m : logger->Messages())
            if (m.starts_with("Got ") || m.starts_with("Event received")) lines.push_back(m);
        return lines;
    }

    EventService* events = nullptr;
};

// Fetches once directly and once through the self-test. The single "Got 0 events" line at the end
// shows that the direct fetch logs no such line itself.
TEST_F(EventServiceTest, AnEmptyListGivesASuccessfulEmptyPackAndTheTestLogsOnlyTheCount) {
    OperationResult<LiveEvents::EventsPack> result;
    int finished = 0;
    result.Callback = [&](OperationResult<LiveEvents::EventsPack>&) { ++finished; };
    Run(events->GetEvents(result));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.Code, 200);
    ASSERT_TRUE(result.HasData());
    EXPECT_TRUE(result.Data->Events.empty());
    EXPECT_TRUE(result.Data->CurrentTime.has_value());
    ASSERT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(backend.Requests()[0].method, "GET");
    EXPECT_EQ(backend.Requests()[0].path, "/api/events/active");
    EXPECT_TRUE(backend.Requests()[0].body.empty());

    // The self-test asks only after 5 s of game time (20 frames of 0.25 s).
    const Engine::RoutineHandle test = events->StartCoroutine(events->Test());
    // 19 frames make 4.75 s, just short of the wait, so the count still stands at the 1 request of
    // the direct fetch.
    Frames(19);
    EXPECT_EQ(core->RequestsCount, 1);
    RunFramesWhile([&] { return test.IsRunning(); });
    EXPECT_EQ(core->RequestsCount, 2);
    EXPECT_EQ(EventLines(), (std::vector<std::string>{"Got 0 events"}));
}

TEST_F(EventServiceTest, EventsComeInOrderAndEventsWithoutTimesKeepThemEmpty) {
    // The events are written straight into the backend's store. The second has null for both times
    // and its metadata, to cover what an event may leave out.
    Backend::SetActiveEvents(backend.store(),
                             json::array({{{"name", "Double"}, {"appId", "cellblock"}, {"category", "xp"},
                                           {"startTime", kStart.ToUnixMs()}, {"endTime", kEnd.ToUnixMs()},
                                           {"metadata", json::binary({1, 2, 3})}},
                                          {{"name", "Open"}, {"appId", "cellblock"}, {"category", "live"},
                                           {"startTime", nullptr}, {"endTime", nullptr}, {"metadata", nullptr}}}));
    OperationResult<LiveEvents::EventsPack> result;
    Run(events->GetEvents(result));
    ASSERT_TRUE(result.HasData());
    // An ASSERT, because the indexing below would be undefined with fewer than two events.
    ASSERT_EQ(result.Data->Events.size(), 2u);
    const LiveEvents::Event& timed = result.Data->Events[0];
    EXPECT_EQ(timed.Name, "Double");
    EXPECT_EQ(timed.AppId, "cellblock");
    EXPECT_EQ(timed.Category, "xp");
    EXPECT_EQ(timed.StartTime, kStart);
    EXPECT_EQ(timed.EndTime, kEnd);
    EXPECT_EQ(timed.Metadata, (std::vector<std::uint8_t>{1, 2, 3}));
    const LiveEvents::Event& open = result.Data->Events[1];
    EXPECT_EQ(open.Name, "Open");
    EXPECT_FALSE(open.StartTime.has_value());
    EXPECT_FALSE(open.EndTime.has_value());
    // Null metadata reads as an empty byte list, whereas null times read as empty optionals.
    EXPECT_TRUE(open.Metadata.empty());

    Run(events->Test());
    // The category comes before the name. Missing times print as nothing, which leaves two spaces
    // after "from" and one trailing space, so don't trim the expected text.
    EXPECT_EQ(EventLines(), (std::vector<std::string>{
                                "Got 2 events",
                                Base::FormatV("Event received: xp Double from {0} to {1}", kStart, kEnd),
                                "Event received: live Open from  to ",
                            }));
}

TEST_F(EventServiceTest, AFailedOrUnreadableAnswerFinishesWithItsCodeAndNoDataAndTheTestLogsNothing) {
    // The answers are used up in this order: the first fetch gets the undecodable one, the second
    // the 503 and the self-test the 500. The byte 0xc1 is the one MessagePack reserves as never
    // used.
    backend.Script("GET", "/api/events/active", {{200, "\xc1"}, {503, "busy"}, {500}});
    // An answer that does not decode finishes too, with its code and no data.
    OperationResult<LiveEvents::EventsPack> undecoded;
    int undecodedFinishes = 0;
    undecoded.Callback = [&](OperationResult<LiveEvents::EventsPack>&) { ++undecodedFinishes; };
    Run(events->GetEvents(undecoded));
    EXPECT_EQ(undecodedFinishes, 1);
    // The code is that of the HTTP answer, which did succeed. Callers must therefore check HasData
    // and not rely on a 200 alone.
    EXPECT_EQ(undecoded.Code, 200);
    EXPECT_FALSE(undecoded.HasData());

    OperationResult<LiveEvents::EventsPack> result;
    int finished = 0;
    result.Callback = [&](OperationResult<LiveEvents::EventsPack>&) { ++finished; };
    Run(events->GetEvents(result));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.Code, 503);
    EXPECT_FALSE(result.HasData());
    Run(events->Test());
    // Three calls and three requests: none of the failures was retried.
    EXPECT_EQ(backend.Requests().size(), 3u);
    EXPECT_TRUE(EventLines().empty());
}

}  // namespace
