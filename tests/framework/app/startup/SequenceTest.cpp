// The entry component's sequence on a manual clock: the sixteen marks in the creation frame,
// the tasks a frame apart, the end handlers' order with the services' hooks, and the two
// durations reported to analytics.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SimpleTask.h"
#include "core/TaskQueue.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/startup/StartupHooks.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/input/Finger.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogViewer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/UnhandledExceptions.h"
#include "platform/tween/TweenSettings.h"
#include "platform/engine/Time.h"
#include "tests/framework/app/startup/StartupFixture.h"

namespace StartupTests {
namespace {

// An entry component with an optional main scene, a task of its game and an end handler that
// writes to the journal.
class SequenceMain : public MainBase {
public:
    // The scene name is taken by the constructor because the start sequence already runs inside
    // AddComponent; a name set afterwards would come too late for the queue.
    explicit SequenceMain(std::string scene = {}) { mainScene = std::move(scene); }
    // Null means that nothing is written. It may be set after creation, because the handler reads
    // it only when the queue ends.
    std::vector<std::string>* journal = nullptr;

protected:
    void FillGameQueue(TaskQueue& queue) override {
        queue.Enqueue(std::make_shared<SimpleTask>("GameSystems", [] {}));
        // The entry records two conditions at the moment the handler runs. With local saving still
        // barred and the game not yet started it reads "game end handler, saving waiting"; a
        // started game would add ", started".
        queue.onQueueEnd().Add([this] {
            if (journal != nullptr)
                journal->push_back(std::string("game end handler, saving ") +
                                   (Save::SaveManager::Instance().CanSaveLocally() ? "allowed" : "waiting") +
                                   (GameStarted() ? ", started" : ""));
        });
    }
};

class SequenceTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // A manual clock: each reading is 4 ms after the one before.
        Base::Clock::SetSource([this] { return sequenceClockMs += 4; });
    }
    void TearDown() override {
        // The hooks go first. The base teardown destroys the entry, which calls the session end
        // hook, and the hooks set by a test refer to a journal local to that test, which is gone
        // by now.
        StartupHooks::Reset();
        StartupTest::TearDown();
        // The source captures this fixture, so it is taken away before the fixture dies, but after
        // the base teardown, which may still read the clock.
        Base::Clock::ResetSource();
    }
    std::int64_t sequenceClockMs = 1'700'000'000'000;
};

// The "duration" of the recorded event of that name, or -1.
double SequenceEventDuration(const std::string& name) {
    // The first event of that name wins, so a test that depends on the value clears the recorded
    // events beforehand. An event without a "duration" property makes at() throw and fails the
    // test.
    for (const auto& event : TrackingManager::Instance()->Events())
        if (event.Name == name) return std::stod(event.Properties.at("duration"));
    return -1;
}

TEST_F(SequenceTest, TheSixteenMarksRunInTheCreationFrameAndEachTaskStartsAFrameAfterThePreviousWasSeenFinished) {
    struct Case {
        const char* scene;
        std::vector<std::string> tasks;
    };
    const std::vector<std::string> common{"QRDs", "Saves", "GameLogics", "CoreEnd", "FrameworkEnd", "GameSystems"};
    // A main scene puts one task in front and leaves the rest in order, so the two cases expect
    // six and seven tasks.
    std::vector<std::string> withScene{"LoadMainScene"};
    withScene.insert(withScene.end(), common.begin(), common.end());
    const Case cases[] = {{"", common}, {"Prison", withScene}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("main scene: ") + c.scene);
        const int creationFrame = Engine::Time::frameCount();
        main = Engine::GameObject::Create("Main")->AddComponent<SequenceMain>(c.scene);
        // An unchanged frame count shows that the whole sequence ran inside AddComponent, without
        // waiting for a frame.
        EXPECT_EQ(Engine::Time::frameCount(), creationFrame);
        std::vector<std::string> marks;
        for (int i = 0; i < main->Profiler().tags().size; ++i) marks.push_back(main->Profiler().tags().buffer[i]);
        EXPECT_EQ(marks, (std::vector<std::string>{"InitialSetups", "Tweens", "AssetManager", "SystemCore.Instantiate",
                                                    "InitializeGameConfig", "InitReporter", "InitFinger", "InitUI",
                                                    "TrustedClock.Instantiate", "TrustedClock.UpdateNetworkTimeOffset",
                                                    "HockeyAppHelper", "UI Config", "InitializeFramework", "InitPatchManager",
                                                    "InitializationQueue", "StartOthers"}));
        // Every mark is closed, each took the clock's readings of its own step.
        EXPECT_EQ(main->Profiler().currentIndex(), -1);
        // Two readings are at least 4 ms apart on this clock, so a step that was opened and closed
        // cannot have a time of 0.
        for (int i = 0; i < main->Profiler().times().size; ++i) EXPECT_GT(main->Profiler().times().buffer[i], 0) << marks[i];
        EXPECT_TRUE(main->TaskTimings().empty());  // the queue starts at the end of the frame
        EXPECT_NE(UI::Finger::Instance(), nullptr);

        std::vector<std::string> started;
        // Subscribing after creation misses no task, because the queue has not started yet. A task
        // without a name would appear as an empty string and break the comparison.
        main->InitializationQueue()->onTaskStart().Add([&](ITask& task) { started.push_back(task.Name().value_or("")); });
        ASSERT_TRUE(RunUntil([&] { return main->GameStarted(); }));
        EXPECT_EQ(started, c.tasks);
        const auto& timings = main->TaskTimings();
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(timings.size(), c.tasks.size());
        for (std::size_t i = 0; i < timings.size(); ++i) {
            EXPECT_EQ(timings[i].name, c.tasks[i]);
            EXPECT_TRUE(timings[i].finished) << timings[i].name;
            if (i > 0) {
                // The check is a lower bound because a task may take several frames. If one is
                // first seen in frame 10, the next may begin in frame 11 or later, but not in 10.
                EXPECT_GE(timings[i].firstFrame, timings[i - 1].firstFrame + 1) << timings[i].name;
            }
        }
        EXPECT_GE(timings.front().firstFrame, creationFrame);
        if (!std::string(c.scene).empty()) {
            EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Prison");
        }
        // The entry and the singletons are dropped here so that the next case starts from nothing,
        // as the first one did.
        Stop();
    }
}

// A behaviour whose first update throws.
class SequenceThrower : public Engine::Behaviour {
protected:
    void Update() override {
        // The flag is set before the throw, so later updates pass quietly and the exception can be
        // counted exactly once.
        if (!std::exchange(_thrown, true)) throw std::runtime_error("thrown by the update");
    }

private:
    bool _thrown = false;
};

TEST_F(SequenceTest, TheInitialSetupsRecordTheEngineSettingsAndEscapedExceptionsReachTheEntrysHandler) {
    // All three calls precede the creation: the size is what the entry records, hidden input is
    // the opposite of what the setup must leave, and the reset makes the tween settings checked
    // below come from this start.
    Engine::Screen::SetSize(1280, 720);
    Engine::TouchScreenKeyboard::SetHideInput(true);
    Tween::TweenSettings::Reset();
    main = Engine::GameObject::Create("Main")->AddComponent<SequenceMain>();
    EXPECT_EQ(main->InitialResolution().width, 1280);
    EXPECT_EQ(main->InitialResolution().height, 720);
    using Engine::Application;
    using Engine::LogType;
    using Engine::StackTraceLogType;
    EXPECT_EQ(Application::GetStackTraceLogType(LogType::Log), StackTraceLogType::None);
    EXPECT_EQ(Application::GetStackTraceLogType(LogType::Warning), StackTraceLogType::None);
    for (LogType kept : {LogType::Error, LogType::Assert, LogType::Exception})
        EXPECT_EQ(Application::GetStackTraceLogType(kept), StackTraceLogType::ScriptOnly);
    EXPECT_FALSE(Application::javaBridgeDebug());
    EXPECT_EQ(Application::backgroundLoadingPriority(), Engine::ThreadPriority::High);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Engine::TouchScreenKeyboard::hideInput());
    const Tween::TweenSettingsRecord& tweens = Tween::TweenSettings::Current();
    EXPECT_TRUE(tweens.initialized);
    EXPECT_FALSE(tweens.recycleAllByDefault);
    EXPECT_TRUE(tweens.useSafeMode);
    EXPECT_EQ(tweens.logBehaviour, Tween::LogBehaviour::ErrorsOnly);
    EXPECT_EQ(tweens.tweenersCapacity, 100);
    EXPECT_EQ(tweens.sequencesCapacity, 30);
    // The viewer: made on the entry object with its receiver; circles no longer open it.
    Engine::LogViewer* viewer = main->reporter.Get();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->gameObject(), main->gameObject());
    EXPECT_NE(viewer->gameObject()->GetComponent<Engine::LogViewerMessageReceiver>(), nullptr);
    // This is the largest signed 32-bit value, a count of circles that is not reached in practice.
    EXPECT_EQ(viewer->numOfCircleToShow, 2147483647);
    EXPECT_FALSE(viewer->forceErrorDisplay);
    // Both calls are static, so they have to find the viewer through the running entry. The flag
    // checked as false just above must now be true.
    MainBase::ToggleReporter();
    MainBase::ForceReporterPop();
    EXPECT_TRUE(viewer->shown());
    EXPECT_TRUE(viewer->forceErrorDisplay);

    // An exception escaping a behaviour reaches HandleUnhandledException, once.
    Engine::GameObject::Create("Thrower")->AddComponent<SequenceThrower>();
    // The first frame runs the throwing update. The second runs one that does not throw, and the
    // counts of 1 show that nothing is reported again.
    Frame();
    Frame();
    // The text stops after the outer namespace because the class sits in an unnamed one, whose
    // printed form differs between compilers.
    EXPECT_EQ(LoggedWith("Exception not handled for object Thrower of type StartupTests::"), 1);
    EXPECT_EQ(LoggedWith("thrown by the update"), 1);
    // The entry's end takes its handler away.
    Stop();
    EXPECT_EQ(Engine::UnhandledExceptions::Count(), 0);
}

TEST_F(SequenceTest, AViewerInTheScenesIsTakenAsTheReporter) {
    auto* existing = Engine::GameObject::Create("Viewer")->AddComponent<Engine::LogViewer>();
    // Both values differ from what the setup leaves, so the checks below prove that a viewer found
    // in the scene is configured like a new one.
    existing->numOfCircleToShow = 3;
    existing->forceErrorDisplay = true;
    main = Engine::GameObject::Create("Main")->AddComponent<SequenceMain>();
    EXPECT_EQ(main->reporter.Get(), existing);
    // No second viewer is made on the entry object; the receiver is added to the object that
    // already holds the viewer.
    EXPECT_EQ(main->gameObject()->GetComponent<Engine::LogViewer>(), nullptr);
    EXPECT_NE(existing->gameObject()->GetComponent<Engine::LogViewerMessageReceiver>(), nullptr);
    EXPECT_EQ(existing->numOfCircleToShow, 2147483647);
    EXPECT_FALSE(existing->forceErrorDisplay);
}

TEST_F(SequenceTest, ThePresentUIRootIsKeptAndNoSecondFingerIsMade) {
    Engine::GameObject* uiRoot = Engine::GameObject::Create("UI Root");
    // The object is called "hub" on purpose: a search for "Finger" can then succeed only if the
    // start made one of its own.
    UI::Finger* hub = Engine::GameObject::Create("hub")->AddComponent<UI::Finger>();
    main = Engine::GameObject::Create("Main")->AddComponent<SequenceMain>();
    EXPECT_EQ(SystemCore::config().UIRoot.Get(), uiRoot);
    EXPECT_EQ(UI::Finger::Instance(), hub);
    EXPECT_EQ(Engine::GameObject::Find("Finger"), nullptr);
}

TEST_F(SequenceTest, TheEndHandlersRunGameThenTrackingThenGameStartedAndLoadingEndIsNeverBeforeFrameworkInitialized) {
    std::vector<std::string> journal;
    // The hooks are set before the entry exists, since the first two are called ahead of the end
    // handlers. Those given the entry write its name, which shows that they receive the right
    // object.
    StartupHooks::LaunchEvents = [&] { journal.push_back("launch events"); };
    StartupHooks::PushMessaging = [&](Engine::GameObject& entry) { journal.push_back("push messaging on " + entry.name()); };
    StartupHooks::AnalyticsSessionStart = [&] { journal.push_back("session start"); };
    StartupHooks::AttributionStart = [&](Engine::GameObject& entry) { journal.push_back("attribution on " + entry.name()); };
    StartupHooks::AnalyticsSessionEnd = [&] { journal.push_back("session end"); };
    // Events left from earlier starts would be found first by the duration lookup, so they are
    // removed before this one.
    TrackingManager::Instance()->Clear();
    // The derived pointer is kept because the fixture's main is a MainBase, which has no journal.
    auto* sequence = Engine::GameObject::Create("Main")->AddComponent<SequenceMain>();
    sequence->journal = &journal;
    main = sequence;
    ASSERT_TRUE(RunUntil([&] { return main->GameStarted(); }));
    // Saving is allowed by now, while the game's own handler still saw it as waiting, so the
    // switch comes after that handler.
    EXPECT_TRUE(Save::SaveManager::Instance().CanSaveLocally());
    EXPECT_EQ(journal, (std::vector<std::string>{"launch events", "push messaging on Main", "game end handler, saving waiting",
                                                  "session start", "attribution on Main"}));
    const double initialized = SequenceEventDuration("Framework Initialized");
    const double loadingEnd = SequenceEventDuration("Loading End");
    EXPECT_GT(initialized, 0);
    // Both durations must exist and the loading end may equal the other but not be smaller. A
    // missing event would give -1 and fail one of the two checks.
    EXPECT_GE(loadingEnd, initialized);
    // With the earlier entries removed, the one left after Stop comes from the destruction of the
    // entry.
    journal.clear();
    Stop();
    EXPECT_EQ(journal, std::vector<std::string>{"session end"});
}

}  // namespace
}  // namespace StartupTests
