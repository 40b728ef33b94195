/*
 * Drives a storage that keeps its writes in memory through timed saves, hanging passes, lock
 * tracking and error reports. The fixture takes over process-wide state (the save manager, the
 * clock source, the updater) in SetUp and gives it back in TearDown, so tests do not leak into
 * each other. Two times run side by side: Frames moves the frame time that timers and checks run
 * on, while nowMs moves the wall clock that a pass's age is measured by. Reports are looked up in
 * the logger at once, but tracking events leave from a main-thread queue and need one more frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/SystemCore.h"
#include "framework/app/TrackingManager.h"
#include "framework/save/ClockTimer.h"
#include "framework/save/FrameTimer.h"
#include "framework/save/SaveModule.h"
#include "platform/base/Clock.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/framework/save/MemoryStorage.h"

using namespace SaveTests;

namespace {

// Frames of 0.25 s; the wall clock is set by the test.
class BaseStorageTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        RegisterSaveModule();
        SaveManager::Instance().Reset();
        // The lambda captures the fixture and reads nowMs at each call, so adding to nowMs moves
        // the clock at once. TearDown has to reset the source, or the clock would go on reading a
        // destroyed fixture.
        Base::Clock::SetSource([this] { return nowMs; });
        SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
        TrackingManager::Instance()->Clear();
        storage = NewStorage();
    }
    void TearDown() override {
        SaveManager::Instance().Reset();
        SystemCore::Updater = {};
        Base::Clock::ResetSource();
        UpdateLoopTest::TearDown();
    }
    // Joins the properties of each "[BUG SAVE]" event into one text such as
    // "a=1;b=2;type=Broken;", so that a test can compare whole events, their order included.
    std::vector<std::string> BugEvents() const {
        std::vector<std::string> out;
        for (const auto& e : TrackingManager::Instance()->Events()) {
            if (e.Name != "[BUG SAVE]") continue;
            std::string text;
            for (const auto& [k, v] : e.Properties) text += k + "=" + v + ";";
            out.push_back(text);
        }
        return out;
    }
    std::int64_t nowMs = 1'000'000;
    MemoryStorage* storage = nullptr;
};

}  // namespace

TEST(SaveTimerTest, FrameTimerFiresEveryIntervalUpdates) {
    struct Case {
        int interval;
        std::vector<bool> fired;
        std::vector<float> counts;
    };
    // With an interval of 3 the count goes 1, 2 and falls back to 0 on the update that fires. An
    // interval of 0 behaves like 1: it fires on each update.
    const Case cases[] = {
        {3, {false, false, true, false, false, true}, {1, 2, 0, 1, 2, 0}},
        {1, {true, true, true}, {0, 0, 0}},
        {0, {true, true, true}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        FrameTimer timer(c.interval);
        for (std::size_t i = 0; i < c.fired.size(); ++i) {
            timer.Update();
            EXPECT_EQ(timer.IsTriggered(), c.fired[i]) << i;
            EXPECT_EQ(timer.CurrentTime(), c.counts[i]) << i;
        }
    }
    // One update before the pause and two during it leave the count at 1.
    FrameTimer paused(3);
    paused.Update();
    paused.SetPaused(true);
    paused.Update();
    paused.Update();
    EXPECT_EQ(paused.CurrentTime(), 1);
}

TEST(SaveTimerTest, NegativeIntervalsAreRefused) {
    // Gives "message|parameter" of the exception, or "none" when nothing is thrown, so that a
    // missing refusal fails the comparison too.
    const auto message = [](auto&& make) -> std::string {
        try {
            make();
        } catch (const Base::ArgumentException& e) {
            return std::string(e.what()) + "|" + e.ParamName();
        }
        return "none";
    };
    EXPECT_EQ(message([] { FrameTimer t(-1); }), "Frame interval must be greater or equal to zero|frameInterval");
    EXPECT_EQ(message([] { ClockTimer t(-1); }), "Interval must be greater or equal to zero|interval");
    EXPECT_EQ(message([] { ClockTimer(1).SetInterval(-0.5f); }), "Interval cannot be inferior to zero|value");
}

TEST_F(BaseStorageTest, ClockTimerAddsFrameTimeAndDropsTheExcess) {
    // At 0.25 s a frame the sum goes 0.25, 0.5, 0.75 and fires on the third frame. The 0.15 s over
    // is dropped: if it were carried, the next sums would be 0.4 and 0.65 and the timer would fire
    // on the fifth frame, not the sixth.
    ClockTimer timer(0.6f);
    ClockTimer everyFrame(0);
    std::vector<bool> fired;
    probe->onUpdate = [&] {
        timer.Update();
        everyFrame.Update();
        EXPECT_TRUE(everyFrame.IsTriggered());
        fired.push_back(timer.IsTriggered());
    };
    Frames(6);
    EXPECT_EQ(fired, (std::vector<bool>{false, false, true, false, false, true}));
    timer.SetPaused(true);
    Frames(1);
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    // The callback holds references to this test's locals, so it must be gone before they are; a
    // later frame would call into dead objects.
    probe->onUpdate = nullptr;
}

TEST_F(BaseStorageTest, TimedSavesNeedTheFrameworkATimerAndChanges) {
    SystemCore* core = SystemCore::Instance() ? SystemCore::Instance() : SystemCore::Instantiate();
    core->isInitialized = false;
    storage->Push(Any(1));
    storage->Update();  // the framework is not initialised: nothing
    storage->ForceSave();
    EXPECT_EQ(storage->writes, 0);
    core->isInitialized = true;
    storage->Update();  // no timer
    EXPECT_EQ(storage->writes, 0);
    storage->SetTimer(std::make_unique<FrameTimer>(2));
    storage->Update();
    EXPECT_EQ(storage->writes, 0);
    storage->Update();
    EXPECT_EQ(storage->writes, 1);
    EXPECT_FALSE(storage->IsDirty());
    // The timer counts to 1 and then fires again, but the last pass left the storage clean, so the
    // write count stays at 1.
    storage->Update();
    storage->Update();  // fired, but nothing to save
    EXPECT_EQ(storage->writes, 1);
    storage->Disable();
    EXPECT_TRUE(storage->Timer()->Paused());
    storage->Push(Any(2));
    storage->Save(false);  // disabled: no pass
    EXPECT_EQ(storage->SaveCount(), 1);
    storage->Enable();
    SystemCore::Release();
}

TEST_F(BaseStorageTest, TheWatchdogEndsAPassThatNeverEnds) {
    storage->hang = true;
    storage->Save(false);
    ASSERT_TRUE(storage->IsSaving());
    // The limit lies between 4900 ms and 5000 ms of wall-clock time: the checks at 4900 ms leave
    // the pass alone, and after 100 ms more the next check ends it.
    nowMs += 4900;
    Frames(4);  // 1 s of frame time: two checks, neither late enough
    EXPECT_TRUE(storage->IsSaving());
    nowMs += 100;
    Frames(2);
    EXPECT_FALSE(storage->IsSaving());
    EXPECT_FALSE(storage->SaveStartDate().has_value());
    EXPECT_EQ(LoggedWith("Should have occured\ncontext: " + storage->Name()), 1);
    Frame();  // the event goes out from the main-thread queue
    EXPECT_EQ(BugEvents().size(), 1u);
}

TEST_F(BaseStorageTest, TheWatchdogReportsButKeepsAPassThatHoldsTheFileLock) {
    storage->hang = true;
    storage->Save(false);
    storage->EnterLock(storage->FileLock(), "Write");
    // 6000 ms would end a pass that holds no lock. Here the held file lock turns the ending into a
    // report that names the holder, and the pass stays open until EndSave.
    nowMs += 6000;
    Frames(2);
    EXPECT_TRUE(storage->IsSaving());
    EXPECT_EQ(LoggedWith("fileLock: Write"), 1);
    storage->ExitLock(storage->FileLock());
    storage->EndSave();
    EXPECT_FALSE(storage->IsSaving());
}

TEST_F(BaseStorageTest, LockTrackingReportsNestedAndUnbalancedUse) {
    storage->EnterLock(storage->DataLock(), "Load");
    // Entering a lock that is already held is reported, yet the name is still recorded, newest
    // first.
    storage->EnterLock(storage->DataLock(), "Push");
    EXPECT_EQ(LoggedWith("EnterLock Invalid context\ncontext: data\ndetails: 'Load' => 'Push'"), 1);
    EXPECT_EQ(storage->LockNames(storage->DataLock()), (std::vector<std::string>{"Push", "Load"}));
    storage->ExitLock(storage->DataLock());
    EXPECT_EQ(LoggedWith("ExitLock Invalid empty context\ncontext: data\ndetails: 'Push, Load'"), 1);
    storage->ExitLock(storage->DataLock());
    // Leaving a lock that was not entered is reported with an empty list of names instead of
    // failing.
    storage->ExitLock(storage->FileLock());
    EXPECT_EQ(LoggedWith("ExitLock Invalid empty context\ncontext: file\ndetails: ''"), 1);
}

TEST_F(BaseStorageTest, ReportsLeaveOutPairsWithoutAName) {
    BaseStorage::DebugTracking("Broken", {{"a", "1"}, {"", "hidden"}, {"b", "2"}});
    // The worker is joined before the check, so both reports are already made when the event list
    // is found empty; the next frame sends them in the order they were made.
    std::thread worker([] { BaseStorage::DebugTracking("FromWorker", {{"", "hidden"}, {"c", "3"}}); });
    worker.join();
    EXPECT_TRUE(BugEvents().empty());  // sent from the main thread only
    Frame();
    EXPECT_EQ(LoggedWith("Broken\na: 1\nb: 2"), 1);
    EXPECT_EQ(LoggedWith("hidden"), 0);
    EXPECT_EQ(BugEvents(), (std::vector<std::string>{"a=1;b=2;type=Broken;", "c=3;type=FromWorker;"}));
    // This form goes to the log alone: the event count stays at 2.
    BaseStorage::DebugTrackingInfo("Only traced", {{"x", "y"}});
    Frame();
    EXPECT_EQ(LoggedWith("Only traced\nx: y"), 1);
    EXPECT_EQ(BugEvents().size(), 2u);
}
