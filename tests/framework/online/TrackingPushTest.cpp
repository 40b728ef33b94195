// The analytics event service against the stand-in backend (on 127.0.0.1, started and
// stopped by the fixture): the push body and its content type, the three flush triggers,
// the tracking id, the push switch and the buffer's bound while no id exists.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/online/OnlineSettings.h"
#include "framework/online/TrackingService.h"
#include "platform/backend/TrackingRoutes.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;

// Leaves the tracking service out of SetUp: each test creates it through Start, because the stored
// tracking id has to be chosen before the service exists.
class TrackingPushTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        previousFolder = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(folder.Path());
        // A clock that stands still gives events without a time of their own exactly
        // 1700000000000, so whole push bodies can be compared.
        Base::Clock::SetSource([] { return std::int64_t{1700000000000}; });
        OnlineSettings::ApplicationId = "app-7";
    }
    // These settings are static and would reach into later tests, so each is put back, and the
    // base tears down last.
    void TearDown() override {
        OnlineSettings::ApplicationId.reset();
        Base::Clock::ResetSource();
        Engine::Application::SetPersistentDataPath(previousFolder);
        StandInServiceTest::TearDown();
    }
    // Pushes go to "/prod-events", a path of one segment, which the identity routes would answer
    // if they were added before this route.
    void AddFirstRoutes() override { Backend::AddTrackingRoutes(backend); }

    // The service, with the tracking id stored beforehand when one is given.
    TrackingService* Start(const std::string& storedId) {
        // Must happen before AddComponent: the first test finds the id in the core right after
        // Start, with no frame in between.
        if (!storedId.empty()) Engine::Preferences::SetString(TrackingService::TrackingIdKey(), storedId);
        return online->AddComponent<TrackingService>();
    }
    // Numbers the kinds from 1, so Queue(tracking, 3) gives "e1", "e2" and "e3", and a test can
    // tell by the kind which events were kept.
    static void Queue(TrackingService* tracking, int count, const std::string& prefix = "e") {
        for (int i = 1; i <= count; ++i) {
            Event event;
            event.Kind = prefix + std::to_string(i);
            tracking->QueueEvent(std::move(event));
        }
    }
    // Reads the store anew on each call, so it can serve as the condition of a wait.
    std::vector<nlohmann::json> Pushes() {
        std::vector<nlohmann::json> pushes;
        for (const std::string& text : Backend::TrackingPushes(backend.store())) pushes.push_back(nlohmann::json::parse(text));
        return pushes;
    }

    CoreTests::TempFolder folder;
    std::string previousFolder;
};

TEST_F(TrackingPushTest, APushIsJsonWithTheAppTheTrackingIdAndEachEventsKeysAndTypes) {
    EXPECT_EQ(TrackingService::TrackingIdKey(), "prod-TrackingId");
    TrackingService* tracking = Start("tid-1");
    EXPECT_EQ(core->TrackingId, "tid-1");
    // One event brings its own time and properties, the other ("Bare1") neither. The first must
    // keep 42; the second gets the clock's time and null properties. The properties travel as JSON
    // text inside a string, not as a nested object.
    Event kept;
    kept.Kind = "Kept";
    kept.CreationTime = Base::DateTime::FromUnixMs(42);
    kept.Properties = R"({"level":3})";
    tracking->QueueEvent(kept);
    Queue(tracking, 1, "Bare");
    tracking->ForceFlushEvents();
    Frame();
    // The buffer is emptied in the frame after the flush is asked for, before the test waits for
    // the push to arrive.
    EXPECT_TRUE(tracking->Events().empty());
    // The route stores the push before the request is recorded: wait for both.
    RunUntil([&] { return Pushes().size() == 1 && backend.CountOf("POST", "/prod-events") == 1; });

    const Backend::RecordedRequest request = backend.Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/prod-events");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    const nlohmann::json body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body, nlohmann::json::parse(R"({"appId":"app-7","userId":"tid-1","events":[
        {"kind":"Kept","creationTime":42,"properties":"{\"level\":3}"},
        {"kind":"Bare1","creationTime":1700000000000,"properties":null}]})"));
    // The comparison above would also accept 42.0, since the JSON library compares numbers by
    // value, so the integer type is checked by itself.
    EXPECT_TRUE(body["events"][0]["creationTime"].is_number_integer());

    // Events handed over directly go at once, stamped, past the buffer.
    Event direct;
    direct.Kind = "Direct";
    // No flush and no frame of the buffer's period is needed for these: the wait only covers the
    // network.
    tracking->PushEvents({direct});
    RunUntil([&] { return Pushes().size() == 2; });
    EXPECT_EQ(Pushes()[1]["events"][0]["creationTime"], 1700000000000);
    // The stored id served: no UUID was asked for.
    for (const Backend::RecordedRequest& sent : backend.Requests()) EXPECT_EQ(sent.path, "/prod-events");
}

TEST_F(TrackingPushTest, MoreThanFiftyGoOnTheNextFrameAndFewerWaitForThePeriod) {
    TrackingService* tracking = Start("tid-2");
    // The bound is strict: 51 events leave on the next frame, while the 50 queued afterwards are
    // all still there one frame later.
    Queue(tracking, 51);
    Frame();
    EXPECT_TRUE(tracking->Events().empty());
    Queue(tracking, 50, "late");
    Frame();
    EXPECT_EQ(tracking->Events().size(), 50u);
    // Nothing more is queued or forced here, so only the period can empty the buffer, and it has
    // to do so within 400 frames.
    RunUntil([&] { return tracking->Events().empty(); }, 400);
    RunUntil([&] { return Pushes().size() == 2; });
    const std::vector<nlohmann::json> pushes = Pushes();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0]["events"].size(), 51u);
    EXPECT_EQ(pushes[1]["events"].size(), 50u);
    EXPECT_EQ(pushes[1]["events"][0]["kind"], "late1");
}

TEST_F(TrackingPushTest, WithoutATrackingIdNothingIsPushedAndTheBufferKeepsTheLatestThousand) {
    auto logger = std::make_shared<LogTests::RecordingLogger>();
    Framework::Log::AddLogger(logger);
    TrackingService* tracking = Start("");
    EXPECT_TRUE(core->TrackingId.empty());
    // 200 events are over the bound of fifty and a flush is forced as well, yet without an id
    // neither trigger may send or drop them.
    Queue(tracking, 200);
    tracking->ForceFlushEvents();
    Frame();
    Frame();
    EXPECT_EQ(tracking->Events().size(), 200u);
    // 200 + 1000 makes 1200, so the oldest 200 fall out: all of the "e" events go, and "more1" is
    // now the first.
    Queue(tracking, 1000, "more");
    ASSERT_EQ(tracking->Events().size(), 1000u);
    EXPECT_EQ(tracking->Events().front().Kind, "more1");
    EXPECT_EQ(tracking->Events().back().Kind, "more1000");
    // The warning appears once, although 200 events were dropped.
    EXPECT_EQ(logger->Count("dropping the oldest"), 1);
    EXPECT_EQ(core->RequestsCount, 0);
    Framework::Log::RemoveLogger(logger);
}

TEST_F(TrackingPushTest, WithPushingOffAFlushEmptiesTheBufferAndSendsNothing) {
    TrackingService* tracking = Start("tid-3");
    // Unlike a missing id, which keeps events waiting, this switch discards them: after the flush
    // the three events are gone and cannot be sent later by switching it on again.
    tracking->canPushEvent = false;
    Queue(tracking, 3);
    tracking->ForceFlushEvents();
    Frame();
    EXPECT_TRUE(tracking->Events().empty());
    EXPECT_EQ(core->RequestsCount, 0);
}

}  // namespace
