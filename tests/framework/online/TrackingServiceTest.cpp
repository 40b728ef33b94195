// Analytics events: stamping, buffering and the events of tracked services.

#include "framework/online/TrackingService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/app/TrackingManager.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/TrackedService.h"
#include "platform/base/Clock.h"
#include "platform/engine/GameObject.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::Online;

// A service with nothing of its own, giving access to the MakeEvent and QueueEvent it inherits.
class Tracked : public TrackedService<Tracked> {};

class TrackingServiceTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The core, the tracked service and the tracking service share one object. The clock is fixed
    // before they are created, so a stamp taken from it is always 1700000000000.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Base::Clock::SetSource([] { return std::int64_t{1700000000000}; });
        Engine::GameObject* online = Engine::GameObject::Create("Online");
        online->AddComponent<OnlineCore>();
        tracked = online->AddComponent<Tracked>();
        tracking = online->AddComponent<TrackingService>();
    }
    // Both hooks are static and outlive the objects, so they are cleared here; a leftover server
    // time would otherwise stamp the events of the next test.
    void TearDown() override {
        TrackingService::ExpectedServerTime = nullptr;
        Framework::TrackingManager::BackendEvents = nullptr;
        Base::Clock::ResetSource();
        UpdateLoopTest::TearDown();
    }
    Tracked* tracked = nullptr;
    TrackingService* tracking = nullptr;
};

TEST_F(TrackingServiceTest, EventsAreStampedWithTheServerTimeWhenKnownElseUtcNow) {
    // Null and zero properties are left out: of the four given, only "name" and "size" reach the
    // JSON text.
    const Event plain = Tracked::MakeEvent("BlobGet", {{"name", "a"}, {"empty", nullptr}, {"zero", 0}, {"size", 3}});
    EXPECT_EQ(plain.Kind, "BlobGet");
    EXPECT_EQ(plain.Properties, R"({"name":"a","size":3})");
    EXPECT_EQ(plain.CreationTime->ToUnixMs(), 1700000000000);

    // A known server time wins over the clock, giving 5000. A hook that is set but returns no time
    // falls back to the clock, just as if there were no hook.
    TrackingService::ExpectedServerTime = [] { return std::optional(Base::DateTime::FromUnixMs(5000)); };
    EXPECT_EQ(Tracked::MakeEvent("X", Framework::Json::object()).CreationTime->ToUnixMs(), 5000);
    TrackingService::ExpectedServerTime = [] { return std::optional<Base::DateTime>(); };
    EXPECT_EQ(Tracked::MakeEvent("X", Framework::Json::object()).CreationTime->ToUnixMs(), 1700000000000);
}

TEST_F(TrackingServiceTest, QueuedEventsKeepTheirTimeOrGetOneAndLoggedEventsArrive) {
    Event stamped;
    stamped.Kind = "Old";
    stamped.CreationTime = Base::DateTime::FromUnixMs(42);
    // Three ways lead into the one buffer: through a tracked service, directly, and through the
    // tracking manager's log. The events stand in the order of these calls, and only the one
    // without a time is stamped.
    tracked->QueueEvent(stamped);
    Event bare;
    bare.Kind = "New";
    tracking->QueueEvent(bare);
    Framework::TrackingManager::Instance()->LogEvent("PatchingStarted", {{"Id", "hotfix"}});

    ASSERT_EQ(tracking->Events().size(), 3u);
    EXPECT_EQ(tracking->Events()[0].CreationTime->ToUnixMs(), 42);
    EXPECT_EQ(tracking->Events()[1].CreationTime->ToUnixMs(), 1700000000000);
    EXPECT_EQ(tracking->Events()[2].Kind, "PatchingStarted");
    EXPECT_EQ(tracking->Events()[2].Properties, R"({"Id":"hotfix"})");

    // The MessagePack form uses the record's keys.
    const std::string json = tracking->MessagePack().SerializeJson(tracking->Events()[0]);
    // The time is written as a plain number of milliseconds. Properties that were never set come
    // out as an empty text here, whereas the JSON push body writes null for them.
    EXPECT_EQ(json, R"({"kind":"Old","creationTime":42,"properties":""})");
}

}  // namespace
