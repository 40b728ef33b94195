// Launch events on the manual frame clock: what is dropped, when listeners hear of an event,
// and the counts.

#include <gtest/gtest.h>

#include "framework/app/AppLaunch.h"
#include "framework/app/SystemCore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/android/AndroidJava.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;

namespace {

class AppLaunchTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        savedId = Engine::Application::identifier();
        Engine::Application::SetIdentifier("com.test.game");
        SystemCore::Instantiate()->isInitialized = true;
        SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
        AppLaunch::Reset();
        AppLaunch::onOpenEvent().Add(listener);
    }
    void TearDown() override {
        AppLaunch::onOpenEvent().Remove(listener);
        Engine::Android::FakeActivity::Unregister();
        AppLaunch::Reset();
        SystemCore::Updater = {};
        SystemCore::Release();
        Engine::Application::SetIdentifier(savedId);
        UpdateLoopTest::TearDown();
    }
    void OpenWith(const std::string& url) {
        Engine::Android::FakeActivity fake;
        fake.dataUri = url;
        fake.Register();
    }
    std::vector<std::string> heard;
    Handler<const AppLaunch::EventPtr&> listener{[this](const AppLaunch::EventPtr& e) { heard.push_back(e->ToString()); }};
    std::string savedId;
};

TEST_F(AppLaunchTest, SameIntentUrlOverResumesGivesOneEventAndBarePackageLinkNone) {
    OpenWith("com.test.game://?a=1");
    AppLaunch::Initialize();
    Frames(2);
    EXPECT_TRUE(heard.empty());  // links wait three frames
    Frame();
    for (int i = 0; i < 3; ++i) {
        Engine::Runtime::SendPause(false);
        Frames(4);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"AppResume - com.test.game://?a=1"}));
    OpenWith("com.test.game://?a=2");  // a new link reopening the running application
    Engine::Runtime::SendPause(false);
    Frames(4);
    EXPECT_EQ(heard.size(), 2u);

    AppLaunch::TriggerCommandLineEvent("com.test.game://");
    Frames(4);
    EXPECT_EQ(LoggedWith("Discarding non-important event:AppResume - com.test.game://"), 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AppLaunchTest, DuplicateTestRunsOneWay) {
    struct Case {
        std::string first, second;
        bool secondHeard;
    };
    const Case cases[] = {
        {"x://h?a=1&b=2", "x://h?a=1", false},
        {"x://h?a=1", "x://h?a=1&b=2", true},
        {"x://h?a=1", "x://other?a=1", true},
        {"x://h?a=1", "x://h?a=2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.second);
        AppLaunch::Reset();
        heard.clear();
        AppLaunch::TriggerCommandLineEvent(c.first);
        Frames(3);
        AppLaunch::TriggerCommandLineEvent(c.second);
        Frames(3);
        EXPECT_EQ(heard.size(), c.secondHeard ? 2u : 1u);
    }
    EXPECT_EQ(LoggedWith("Preventing duplicate trigger - FROM AppResume - x://h?a=1&b=2 TO AppResume - x://h?a=1"), 1);
}

TEST_F(AppLaunchTest, NotificationTapWithoutUrlGetsPackageLinkAndSkipsTheWait) {
    AppLaunchEvent::UntypedDictionary extra{{std::string("reward"), 5}, {std::string("empty"), Any()}};
    AppLaunch::TriggerNotifEvent(std::string("n1"), "", &extra);
    EXPECT_EQ(heard, (std::vector<std::string>{"Notif - com.test.game:// - empty=null, reward=5"}));
    EXPECT_EQ(AppLaunch::lastLaunchEvent()->id, "n1");
}

TEST_F(AppLaunchTest, EventDuringStartUpIsPendingUntilTheCoreIsInitialised) {
    SystemCore::Instance()->isInitialized = false;
    AppLaunch::TriggerNotifEvent(std::nullopt, "x://h?a=1", nullptr);
    Frames(2);
    EXPECT_TRUE(heard.empty());
    ASSERT_NE(AppLaunch::GetPendingUnconsumedEvent(), nullptr);
    SystemCore::Instance()->isInitialized = true;
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"Notif - x://h?a=1"}));
    EXPECT_EQ(LoggedWith("Notif can be handled"), 1);
}

TEST_F(AppLaunchTest, ListenerOnceCountsAndResetDeliversTheStartLinkAgain) {
    AppLaunch::onOpenEvent().Add(listener);
    OpenWith("x://h?a=1");
    AppLaunch::CheckIntentUri();
    Frames(3);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(AppLaunch::GetUnconsumedEventsCount(), 1);
    AppLaunch::ConsumeEvent(AppLaunch::GetPendingUnconsumedEvent());
    EXPECT_EQ(AppLaunch::GetUnconsumedEventsCount(), 0);
    EXPECT_EQ(AppLaunch::GetStoredEventsCount(), 1);
    AppLaunch::Reset();
    Frames(3);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(AppLaunch::GetUnconsumedEventsCount(), 1);
}

}  // namespace

namespace {
TEST_F(AppLaunchTest, WithoutAnUpdateLoopAnEventIsDroppedWithAWarning) {
    SystemCore::Updater = {};
    AppLaunch::TriggerNotifEvent(std::string("n1"), "x://h?a=1", nullptr);
    EXPECT_EQ(LoggedWith("No update loop: event dropped: Notif - x://h?a=1"), 1);
    EXPECT_EQ(AppLaunch::lastLaunchEvent(), nullptr);
}
}  // namespace
