// Local notifications: pending until a pause, scheduled then with the delay left, withdrawn
// at the resume unless marked to survive, and one pause or resume handled per two frames.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/LocalNotificationManager.h"
#include "framework/app/SystemCore.h"
#include "platform/base/Clock.h"
#include "platform/engine/Runtime.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;

namespace {

constexpr std::int64_t start = 1'700'000'000'000;  // ms since 1970

// Runs the manager on a clock that the test moves by hand and an adapter that records what would
// go to the system. The manager is one shared instance, so each test starts and ends by clearing
// it.
class LocalNotificationTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        // The clock reads the fixture's own field, so TearDown has to reset the source before the
        // fixture is destroyed.
        Base::Clock::SetSource([this] { return now; });
        manager = LocalNotificationManager::Instance();
        auto adapter = std::make_unique<RecordingNotificationAdapter>();
        // The raw pointer is taken before ownership moves to the manager, and it is usable only
        // while that adapter stays set.
        recording = adapter.get();
        manager->SetAdapter(std::move(adapter));
        manager->CancelAll();
        // These marks are static and would carry over from an earlier test. From 0, frame 3 is the
        // first that lies more than two frames later, which is why three frames are run before any
        // test pauses.
        LocalNotificationManager::lastNotifExecutionFramePause = 0;
        LocalNotificationManager::lastNotifExecutionFrameUnpause = 0;
        Frames(3);  // the first frames of a run handle no pause
    }
    void TearDown() override {
        // The list does not say which event a handler was added to, so each one is removed from
        // both. Left in place, it would call into a finished test.
        for (const auto& h : handlers) {
            manager->onSchedulingRegister().Remove(h);
            manager->onSchedulingUnregister().Remove(h);
        }
        manager->CancelAll();
        LocalNotificationManager::LocalizedText = nullptr;
        SystemCore::Updater = {};
        Base::Clock::ResetSource();
        UpdateLoopTest::TearDown();
    }
    // Moves only the clock. No frame passes, so the two-frame guard is not affected.
    void Wait(double seconds) { now += static_cast<std::int64_t>(seconds * 1000); }

    // What the system holds: "id in <whole seconds>s".
    std::vector<std::string> Scheduled() const {
        std::vector<std::string> found;
        // Adding 0.5 before the cast rounds to the nearest second, so a delay of 69.7 reads as 70.
        for (const auto& s : recording->scheduled())
            found.push_back(s.notif->id + " in " + std::to_string(static_cast<long long>(s.fireDelay + 0.5)) + "s");
        return found;
    }
    // The handler writes both counts at the moment it runs, which shows whether the event came
    // before or after the scheduling. The journal is captured by reference and must outlive every
    // raising of the event.
    Handler<LocalNotificationManager&> Note(std::vector<std::string>& journal, std::string what) {
        Handler<LocalNotificationManager&> h([this, &journal, what](LocalNotificationManager& m) {
            journal.push_back(what + " " + std::to_string(m.pendingNotifications().Count()) + " pending, " +
                              std::to_string(recording->scheduled().size()) + " scheduled");
        });
        handlers.push_back(h);
        return h;
    }

    std::int64_t now = start;
    LocalNotificationManager* manager = nullptr;
    // Owned by the manager, not by the fixture.
    RecordingNotificationAdapter* recording = nullptr;
    std::vector<Handler<LocalNotificationManager&>> handlers;
};

// At the pause 30 seconds have gone by. The second notification has 100 - 30 = 70 left, and the
// one counted from the pause keeps its full 100. The one due after 10 seconds is 20 seconds late,
// and the one without a delay counts as expired too.
TEST_F(LocalNotificationTest, APauseSchedulesWhatIsPendingWithTheDelayLeftAndDropsWhatExpired) {
    manager->Send("comeBack24", "first", "Escape NOW!")->SetFireDelayFromNow(50);
    manager->Send("comeBack24", "second", "Escape NOW!")->SetFireDelayFromNow(100);  // replaces the first
    manager->Send("fromPause", "From pause", "")->SetFireDelayFromPause(100);
    manager->Send("soon", "Soon", "body")->SetFireDelayFromNow(10);
    manager->Send("never", "Never", "body");  // no delay set
    ASSERT_EQ(manager->pendingNotifications().Count(), 4u);
    EXPECT_EQ(manager->pendingNotifications().At("comeBack24")->title, "second");
    Wait(30);
    manager->OnAppPause(true);
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{"comeBack24 in 70s", "fromPause in 100s"}));
    EXPECT_EQ(manager->pendingNotifications().Count(), 0u);  // the dropped ones too
    // An empty body shows the title.
    EXPECT_EQ(recording->scheduled()[1].notif->body, "From pause");
    EXPECT_EQ(recording->scheduled()[0].notif->status, LocalNotificationEvent::Status::SystemPending);
    // One line for each dropped notification, "soon" and "never".
    EXPECT_EQ(LoggedWith("Fire date expired"), 2);
}

TEST_F(LocalNotificationTest, ResumeWithdrawsWhatDoesNotSurviveItAndTheEventsFrameTheSteps) {
    std::vector<std::string> journal;
    // The journal handler is added before the one that sends, so it sees only "kept" pending and
    // writes 1, not 2.
    manager->onSchedulingRegister().Add(Note(journal, "register"));
    manager->onSchedulingUnregister().Add(Note(journal, "unregister"));
    // A handler of the pause event may still send: it is scheduled by that same pause.
    handlers.push_back(manager->onSchedulingRegister().Add([](LocalNotificationManager& m) {
        m.Send("reminder", "Back", "soon")->SetFireDelayFromNow(60);
    }));
    // This must be marked to survive, or the resume would withdraw it as it does the reminder.
    manager->Send("kept", "Kept", "body")->SetFireDelayFromPause(500).SetPreserveOnAppResume(true);
    manager->OnAppPause(true);
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{"kept in 500s", "reminder in 60s"}));
    Frame();
    manager->OnAppPause(false);
    EXPECT_EQ(Scheduled(), std::vector<std::string>{"kept in 500s"});
    // The pause event comes before anything is scheduled, and the resume event after the
    // withdrawal, when only "kept" is left.
    EXPECT_EQ(journal, (std::vector<std::string>{"register 1 pending, 0 scheduled", "unregister 0 pending, 1 scheduled"}));
}

// Only a handled call moves its mark. The resume ignored in frame 6 leaves the resume mark at 4,
// so frame 7 is three frames later and passes. Had the ignored call moved the mark to 6, frame 7
// would be refused. Of the seven calls, four reach the journal.
TEST_F(LocalNotificationTest, APauseOrResumeWithinTwoFramesOfTheLastOneIsIgnored) {
    std::vector<std::string> journal;
    manager->onSchedulingRegister().Add(Note(journal, "register"));
    manager->onSchedulingUnregister().Add(Note(journal, "unregister"));
    manager->OnAppPause(true);  // frame 3: handled
    manager->OnAppPause(true);  // the same frame: ignored
    Frame();
    manager->OnAppPause(false);  // frame 4: handled (resumes count apart from pauses)
    Frames(2);
    manager->OnAppPause(true);   // frame 6: handled, 3 frames after the last pause
    manager->OnAppPause(false);  // ignored, 2 frames after the last resume
    Frame();
    manager->OnAppPause(true);   // frame 7: ignored
    manager->OnAppPause(false);  // handled
    EXPECT_EQ(journal, (std::vector<std::string>{"register 0 pending, 0 scheduled", "unregister 0 pending, 0 scheduled",
                                                 "register 0 pending, 0 scheduled", "unregister 0 pending, 0 scheduled"}));
}

TEST_F(LocalNotificationTest, TheUpdateLoopsPauseEventReachesTheManagerOnce) {
    // Initialize listens to the loop that this handle names, so it must be set before the call.
    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
    LocalNotificationManager::Initialize();
    LocalNotificationManager::Initialize();  // listens once
    manager->Send("comeBack48", "Riot", "Escape NOW!")->SetFireDelayFromNow(172810);
    Engine::Runtime::SendPause(true);
    // Losing the focus follows the pause in the same frame. The notification must still be
    // scheduled just once.
    Engine::Runtime::SendFocus(false);  // the same trip to the background
    EXPECT_EQ(Scheduled(), std::vector<std::string>{"comeBack48 in 172810s"});
    // The pause was handled in frame 3, where SetUp left the loop.
    EXPECT_EQ(LocalNotificationManager::lastNotifExecutionFramePause, 3);
}

TEST_F(LocalNotificationTest, TitleAndBodyAreLocalizedAndAnEmptyLocalizedBodyTakesTheTitle) {
    // Keys the function does not know come back unchanged, so "Plain" and "Body" pass through as
    // they are.
    LocalNotificationManager::LocalizedText = [](const std::string& key) {
        if (key == "Notif.Title") return std::string("Come back!");
        if (key == "Notif.Empty") return std::string();
        return key;
    };
    manager->Send("a", "Notif.Title", "Notif.Empty")->SetFireDelayFromPause(10);
    manager->Send("b", "Plain", "Body")->SetFireDelayFromPause(10);
    manager->OnAppPause(true);
    ASSERT_EQ(recording->scheduled().size(), 2u);
    // The body falls back to the localized title, not to the key "Notif.Title".
    EXPECT_EQ(recording->scheduled()[0].notif->title + "/" + recording->scheduled()[0].notif->body, "Come back!/Come back!");
    EXPECT_EQ(recording->scheduled()[1].notif->title + "/" + recording->scheduled()[1].notif->body, "Plain/Body");
}

TEST_F(LocalNotificationTest, FireDatesAndDelays) {
    const Base::DateTime pauseAt = Base::DateTime::FromUnixMs(start + 30'000);
    struct Case {
        const char* name;
        std::function<void(LocalNotificationEvent&)> set;
        double delayAtPause;
        std::int64_t fireMs;  // since start
    };
    // The pause comes 30 seconds after the start. A delay of 100 from now leaves 70 and fires at
    // 100, while 100 from the pause stays 100 and fires at 130. The fixed date at 60 leaves 30.
    // The delay of 45 given to the constructor counts from its creation and leaves 15.
    const Case cases[] = {
        {"from now", [](LocalNotificationEvent& e) { e.SetFireDelayFromNow(100); }, 70, 100'000},
        {"from pause", [](LocalNotificationEvent& e) { e.SetFireDelayFromPause(100); }, 100, 130'000},
        {"at a date", [](LocalNotificationEvent& e) { e.SetFireDate(Base::DateTime::FromUnixMs(start + 60'000)); }, 30, 60'000},
        {"constructed with seconds", [](LocalNotificationEvent& e) { e = LocalNotificationEvent("x", "t", "b", 45); }, 15, 45'000},
    };
    for (const Case& c : cases) {
        // The clock goes back to the start before the setter runs, because a delay from now is
        // anchored to the time of that call. It then moves to the pause before the results are
        // read.
        now = start;
        LocalNotificationEvent e;
        c.set(e);
        now = pauseAt.ToUnixMs();
        EXPECT_DOUBLE_EQ(e.ComputeFireDelay(), c.delayAtPause) << c.name;
        EXPECT_EQ(e.ComputeFireDate().ToUnixMs(), start + c.fireMs) << c.name;
    }
}

TEST_F(LocalNotificationTest, DeepLinksAreThePathAndTheQueryOfTheParameters) {
    const std::string shop = "shop";
    const std::vector<std::string> pairs = {"item", "3", "odd"};
    const LaunchArgumentHelper::UntypedDictionary dict = {{Any(std::string("a")), Any(std::string("1"))}, {Any(std::string("n")), Any(2)}};
    struct Case {
        std::function<void(LocalNotificationEvent&)> set;
        std::string customInfo;
    };
    // The path and the query go into one string, and a setter for just one of them leaves the
    // other out. The list of three drops "odd", which has no value.
    const Case cases[] = {
        {[&](LocalNotificationEvent& e) { e.SetDeepLink(&shop, &dict); }, "shop?a=1&n=2"},
        {[&](LocalNotificationEvent& e) { e.SetDeepLink(&shop, &pairs); }, "shop?item=3"},
        {[&](LocalNotificationEvent& e) { e.SetDeepLinkPath(shop); }, "shop"},
        {[&](LocalNotificationEvent& e) { e.SetDeepLinkParameters(&pairs); }, "?item=3"},
        {[&](LocalNotificationEvent& e) { e.SetDeepLinkParameters(static_cast<const LaunchArgumentHelper::UntypedDictionary*>(nullptr)); }, ""},
    };
    for (const Case& c : cases) {
        LocalNotificationEvent e;
        // The old text shows that every setter replaces what was there and does not append to it.
        e.customInfo = "old";
        c.set(e);
        EXPECT_EQ(e.customInfo, c.customInfo);
        // The stored text has no scheme. GetDeepLink puts the app's own link prefix in front, so
        // the same text follows the application identifier.
        EXPECT_EQ(e.GetDeepLink(), LaunchArgumentHelper::DefaultAppLinkUrl() + c.customInfo);
    }
}

TEST_F(LocalNotificationTest, AnEventSendsItselfToTheManager) {
    // The event is held by a shared_ptr because Send returns one to the event itself. The manager
    // then keeps that same object, not a copy, so later changes to it would show in the pending
    // list.
    auto notif = std::make_shared<LocalNotificationEvent>("self", "t", "b");
    EXPECT_EQ(notif->Send(), notif);
    EXPECT_EQ(manager->pendingNotifications().At("self"), notif);
    EXPECT_EQ(manager->GetNotifications().size(), 1u);
}

}  // namespace
