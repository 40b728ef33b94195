// Persisted timers on a settable clock.

#include <memory>
#include <string>
#include <vector>

#include "framework/game/GameClock.h"
#include "tests/framework/game/SettableGameClock.h"
#include "framework/game/GameModule.h"
#include "framework/game/GameTimer.h"
#include "framework/save/SaveDataJson.h"
#include "framework/save/SaveObject.h"
#include "framework/app/TrustedClock.h"
#include "platform/base/Clock.h"
#include "platform/engine/Runtime.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/framework/save/MemoryStorage.h"

using Base::DateTime;
using Framework::Game::GameClock;
using Framework::Game::GameTimer;

namespace {

using GameTesting::SettableClock;

// Drives timers with a clock the test sets and frames it runs by hand. A timer works out its state
// from the clock's date, while the scheduler that wakes it counts frame time, so the two can be
// moved together or apart: together for the ordinary course, apart for suspension, restarts and
// late checks. Completions are counted through the timer's delegate. The clock is installed
// globally in the set-up and taken out again in the tear-down. Further down, the default clock and
// a timer kept inside a saved object are tested on the trusted clock instead.
class GameTimerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::Game::RegisterGameModule();
        GameClock::Set(clock);
    }
    void TearDown() override {
        // Null puts the default clock back, so no later test reads this fixture's clock.
        GameClock::Set(nullptr);
        UpdateLoopTest::TearDown();
    }
    // Moves the clock and the frames on together, 0.25 s a frame.
    void Pass(double seconds) {
        // 0.25 is exact in binary, so the steps add up without error: 9.75 s is 39 frames. The
        // clock moves before the frame, so a check that runs in that frame sees the new time.
        for (double done = 0; done < seconds; done += 0.25) {
            clock->now = clock->now.AddSeconds(0.25);
            Frame();
        }
    }
    DateTime Ago(double seconds) const { return clock->now.AddSeconds(-seconds); }
    // A timer that counts its completions.
    std::unique_ptr<GameTimer> Counting(const std::string& id = "t") {
        auto timer = std::make_unique<GameTimer>(id);
        timer->OnComplete = [this](GameTimer&) { ++completions; };
        return timer;
    }

    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
    int completions = 0;
};

TEST_F(GameTimerTest, CompletionHandlersRunAfterTheDelegateWhateverItBecomesAndNotOnceItDroppedTheTimer) {
    std::vector<std::string> order;
    auto timer = std::make_unique<GameTimer>("t");
    const Framework::Handler<> heard = [&] { order.push_back("handler " + std::to_string(completions)); };
    timer->OnCompleted().Add(heard);
    // The handler notes the count it finds; "handler 1" rather than "handler 0" shows that the
    // delegate ran first, although it was assigned later.
    timer->OnComplete = [this](GameTimer&) { ++completions; };  // assigned after the handler
    timer->SetLoop(true);
    timer->Start(clock->now, 1);
    Pass(1);
    EXPECT_EQ(order, std::vector<std::string>{"handler 1"});
    // Once the handler is removed, the second period still raises the count to 2 but adds no
    // entry.
    EXPECT_TRUE(timer->OnCompleted().Remove(heard));
    Pass(1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(order, std::vector<std::string>{"handler 1"});

    std::unique_ptr<GameTimer> dropped = Counting("d");
    // Replaces the counting delegate with one that destroys the timer from inside its own
    // completion.
    dropped->OnComplete = [&](GameTimer&) { dropped.reset(); };
    // A weak reference to the timer's lifetime can be asked after the timer is gone, when the
    // timer itself can not.
    std::weak_ptr<const void> lifetime = dropped->Lifetime();
    dropped->OnCompleted().Add([&] { order.push_back("after drop"); });
    dropped->OnDestroyed().Add([&] { order.push_back("destroyed"); });
    dropped->Start(clock->now, 1);
    Pass(1);
    EXPECT_EQ(dropped, nullptr);
    EXPECT_TRUE(lifetime.expired());
    // "after drop" is missing because the completion ends with the timer, while the destruction
    // handlers still run.
    EXPECT_EQ(order, (std::vector<std::string>{"handler 1", "destroyed"}));
}

TEST_F(GameTimerTest, ATimerCompletesOnceWhenItsTimeIsUpAndDropsItsScheduler) {
    auto timer = Counting();
    timer->Start(clock->now, 10);
    EXPECT_NEAR(timer->GetTimeLeft(), 10, 1e-9);
    EXPECT_EQ(timer->GetTickCount(), 0);  // a whole period left
    Pass(9.75);
    EXPECT_EQ(completions, 0);
    // The counts here fit elapsed time over the period, rounded up: 0 at the start, 9.75 / 10
    // gives 1, and 30 / 10 gives 3 at the end of the test.
    EXPECT_EQ(timer->GetTickCount(), 1);
    EXPECT_FLOAT_EQ(timer->GetProgressPercentage(), 0.975f);
    EXPECT_FALSE(timer->IsFinished());
    Pass(0.25);
    EXPECT_EQ(completions, 1);
    // A timer that does not loop gives up its scheduler on completion, which is why the 20 s
    // passed below bring no second call.
    EXPECT_EQ(timer->Scheduler(), nullptr);
    EXPECT_EQ(timer->EndDate(), clock->now);
    EXPECT_TRUE(timer->IsFinished());
    Pass(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->GetTickCount(), 3);  // 20 s past the end of a 10 s period
}

TEST_F(GameTimerTest, ATimerLoadedFromItsSavedPropertiesCompletesAcrossARestart) {
    auto before = Counting("chest");
    before->Start(clock->now, 60);
    // The application stops; 90 s later a new timer is made from the saved properties.
    auto after = Counting("");
    // Carries the state over key by key; the identifier "chest" replaces the empty one the new
    // timer was made with.
    for (const char* key : {"ID", "StartDate", "Duration", "Loop", "MaxTick"})
        after->SetProperty(key, before->GetProperty(std::string(key)));
    // Both timers count into the same number, so the old one has to go before time moves on.
    before.reset();
    clock->now = clock->now.AddSeconds(90);
    // The mark comes before the initialisation, as it does for an object read from a save.
    after->SetFromSave(true);
    after->Initialize();
    EXPECT_EQ(after->Scheduler()->objectId, "TimerModel_chest");
    // 60 s of duration less 90 s gone leaves -30: the time left is not held at zero.
    EXPECT_NEAR(after->GetTimeLeft(), -30, 1e-9);
    EXPECT_TRUE(after->IsFinished());
    EXPECT_EQ(completions, 0);  // a loaded timer waits for Start
    // A duration of -1 keeps the loaded 60 s. The end is already past, so the completion comes
    // inside this call, without a frame.
    after->Start(after->StartDate(), -1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(after->Duration(), 60);
    EXPECT_EQ(after->Scheduler(), nullptr);
}

TEST_F(GameTimerTest, ALoopingTimerReportsThePeriodsItMissedUpToItsTickLimitAndKeepsItsPhase) {
    struct Case {
        int maxTick;
        int expected;
    };
    // Five whole periods were missed. A limit of 3 cuts them to 3, a limit of 10 lets all 5
    // through, and a limit of 0 still gives one call.
    for (const Case c : {Case{3, 3}, Case{10, 5}, Case{0, 1}}) {
        completions = 0;
        auto timer = Counting();
        timer->SetLoop(true);
        timer->SetMaxTick(c.maxTick);
        const DateTime start = Ago(55);  // 5.5 periods of 10 s ago
        timer->Start(start, 10);
        EXPECT_EQ(completions, c.expected) << "MaxTick " << c.maxTick;
        // The next end is the sixth boundary counted from the start, 5 s from now, and not a full
        // period from now; the limit has no part in it.
        EXPECT_EQ(timer->EndDate(), start.AddSeconds(60)) << "MaxTick " << c.maxTick;
        ASSERT_NE(timer->Scheduler(), nullptr);
    }
}

TEST_F(GameTimerTest, ALoopingTimerGoesOnEveryPeriodAndAHandlerMayChangeItsLimitOrStopIt) {
    auto timer = Counting();
    timer->SetLoop(true);
    timer->Start(clock->now, 2);
    // 6 s hold three periods of 2 s, and the next end lies one period ahead.
    Pass(6);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(timer->EndDate(), clock->now.AddSeconds(2));

    // The limit is read again before each call: lowering it ends the run of calls.
    completions = 0;
    timer->SetMaxTick(5);
    timer->OnComplete = [&](GameTimer& t) {
        ++completions;
        t.SetMaxTick(2);
    };
    // 20 periods were missed and the limit of 5 would allow five calls; the first call lowers it
    // to 2, so the run ends after the second.
    timer->Start(Ago(40), 2);
    EXPECT_EQ(completions, 2);

    // A handler that clears Loop keeps the timer without a restart.
    timer->OnComplete = [&](GameTimer& t) { t.SetLoop(false); };
    const DateTime start = Ago(3);
    timer->Start(start, 2);
    // The end stays one period after the start, 1 s in the past, so the timer counts as finished
    // instead of moving to the next period.
    EXPECT_EQ(timer->EndDate(), start.AddSeconds(2));
    EXPECT_TRUE(timer->IsFinished());
}

TEST_F(GameTimerTest, PauseAndResumeMoveTheStartByThePausedSpanOnce) {
    auto timer = Counting();
    const DateTime start = clock->now;
    timer->Start(start, 10);
    Pass(2);
    timer->Pause();
    EXPECT_TRUE(timer->Scheduler()->isPaused());
    Pass(5);  // paused: nothing fires although the clock passes the first check
    timer->Resume();
    // The clock stands at 7 s, 5 of them paused. Start and end both move by 5, so 15 - 7 = 8 s are
    // left, as many as at the pause.
    EXPECT_EQ(timer->StartDate(), start.AddSeconds(5));
    EXPECT_EQ(timer->EndDate(), start.AddSeconds(15));
    // The pause date is back at its default value, and the second resume below finds no span to
    // add.
    EXPECT_EQ(timer->PauseDate(), DateTime());
    EXPECT_NEAR(timer->GetTimeLeft(), 8, 1e-9);
    timer->Resume();  // no pause since: nothing moves
    EXPECT_EQ(timer->StartDate(), start.AddSeconds(5));
    EXPECT_EQ(timer->EndDate(), start.AddSeconds(15));
    // Reaches 14.75 s, just short of the moved end at 15 s; the next frame completes the timer.
    Pass(7.75);
    EXPECT_EQ(completions, 0);
    Pass(0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(GameTimerTest, ChecksAreNeverSoonerThanOneSecond) {
    auto timer = Counting();
    // With 0.3 s left the check is still put off for a whole second of frame time.
    timer->Start(Ago(9.7), 10);  // 0.3 s left
    clock->now = clock->now.AddSeconds(0.5);
    Frames(3);  // 0.75 s of game time: the check is still waiting
    EXPECT_EQ(completions, 0);
    // The fourth frame makes up the full second, and the check finds the end long past.
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(GameTimerTest, ComingBackFromSuspensionWaitsForTheClockSession) {
    auto timer = Counting();
    timer->Start(clock->now, 10);
    Engine::Runtime::SendPause(true);
    EXPECT_TRUE(timer->Scheduler()->isPaused());
    // The application comes back while the clock's session is not running, so the timer must stay
    // paused rather than judge by an unready clock.
    clock->running = false;
    Engine::Runtime::SendPause(false);
    Frames(3);
    EXPECT_TRUE(timer->Scheduler()->isPaused());
    clock->running = true;
    Frames(2);  // the retry 0.5 s later finds the session running
    EXPECT_FALSE(timer->Scheduler()->isPaused());
    // Time passed while suspended: coming back checks at once.
    Engine::Runtime::SendPause(true);
    // The clock jumps past the 10 s end with no frame run, so the completion can only come from
    // the return to the foreground itself.
    clock->now = clock->now.AddSeconds(60);
    Engine::Runtime::SendPause(false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->Scheduler(), nullptr);
    Engine::Runtime::SendPause(true);  // no longer listening
    EXPECT_EQ(completions, 1);
}

TEST_F(GameTimerTest, ProgressIsZeroUntilTheClockIsConfirmedAndCappedAtOne) {
    auto timer = Counting();
    timer->SetLoop(true);
    timer->Start(clock->now, 10);
    clock->now = clock->now.AddSeconds(4);
    EXPECT_FLOAT_EQ(timer->GetProgressPercentage(), 0.4f);
    // The argument is added to the elapsed seconds: (4 + 20) / 10 is capped at 1, while (4 - 10) /
    // 10 gives -0.6, as there is no lower cap.
    EXPECT_FLOAT_EQ(timer->GetProgressPercentage(20), 1.0f);
    EXPECT_FLOAT_EQ(timer->GetProgressPercentage(-10), -0.6f);
    // At reliability 1 the progress reads 0, but the tick count is still worked out from the same
    // clock.
    clock->reliability = 1;
    EXPECT_EQ(timer->GetProgressPercentage(), 0);
    EXPECT_EQ(timer->GetTickCount(), 1);
}

TEST_F(GameTimerTest, AHandlerThatDropsTheTimerEndsItsCompletion) {
    auto timer = std::make_unique<GameTimer>("t");
    timer->SetLoop(true);
    timer->SetMaxTick(3);
    timer->OnComplete = [&](GameTimer&) {
        ++completions;
        timer.reset();
    };
    GameTimer* raw = timer.get();
    // Ten periods were missed and the limit is 3, yet one call is made, because the first destroys
    // the timer. The raw pointer dangles from then on and is not used again.
    raw->Start(Ago(100), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer, nullptr);

    // Completing while the application is being suspended.
    timer = Counting();
    timer->OnComplete = [&](GameTimer&) { timer.reset(); };
    timer->Start(clock->now, 10);
    // The clock passes the end without a frame, so the completion happens within the suspension
    // call, and the timer is destroyed while it handles that call.
    clock->now = clock->now.AddSeconds(11);
    Engine::Runtime::SendPause(true);
    EXPECT_EQ(timer, nullptr);
    // Coming back must not reach the destroyed timer; it also leaves the application resumed for
    // the next test.
    Engine::Runtime::SendPause(false);
}

TEST_F(GameTimerTest, SchedulersAreLabelledAfterTheIdentifier) {
    // Without an identifier the label is the bare prefix.
    EXPECT_EQ(GameTimer().Scheduler()->objectId, "TimerModel");
    GameTimer unnamed("");
    // An empty identifier is stored as none at all.
    EXPECT_FALSE(unnamed.ID().has_value());
    GameTimer named("daily");
    EXPECT_EQ(named.ID(), "daily");
    EXPECT_EQ(named.Scheduler()->objectId, "TimerModel_daily");
    unnamed.Start(clock->now, 5);
    // After a start the separator is there even though nothing follows it.
    EXPECT_EQ(unnamed.Scheduler()->objectId, "TimerModel_");
    unnamed.Stop();
    EXPECT_EQ(unnamed.Scheduler(), nullptr);
}

}  // namespace

namespace {

// With no clock set, the current one answers from the trusted clock: its time, its reliability and
// whether its online check has finished.
TEST(GameClockDefault, IsTheTrustedClock) {
    Framework::Game::GameClock::Set(nullptr);
    Framework::TrustedClock* trusted = Framework::TrustedClock::Instance();
    // A fixed time source makes two successive readings equal, so they can be compared exactly.
    Base::Clock::SetSource([] { return std::int64_t{1'000'000'000'000}; });
    trusted->localTimeOffset = 3600;
    trusted->SetClockReliability(1);
    GameClock& clock = GameClock::Current();
    EXPECT_EQ(clock.Now(), trusted->Now());
    // A positive offset means the device is ahead, so it is taken off the device time.
    EXPECT_EQ(clock.Now(), Base::Clock::Now().AddSeconds(-3600));
    EXPECT_EQ(clock.ClockReliability(), 1);
    EXPECT_TRUE(clock.IsSessionRunning());
    trusted->onlineCheckFinished = false;
    EXPECT_FALSE(clock.IsSessionRunning());
    trusted->onlineCheckFinished = true;
    // The trusted clock is one shared object; its offset, reliability and time source are put back
    // for the tests that follow.
    trusted->localTimeOffset = 0;
    trusted->SetClockReliability(0);
    Base::Clock::ResetSource();
}

}  // namespace

// A timer held by its owner's save object, written as JSON, read back in a new run and
// checked on the trusted clock.
namespace {

// A save object that owns one timer, so that the timer is written and read as a nested object.
class Chest : public Framework::Save::SaveObject {
public:
    std::shared_ptr<GameTimer> Timer() { return GetProperty<std::shared_ptr<GameTimer>>("Timer"); }
    void SetTimer(std::shared_ptr<GameTimer> timer) { SetProperty("Timer", timer); }

    // Serialising goes through this registration: the type's name, its base, a constructor for the
    // object made on loading, and the property under the same key the accessors use.
    static void Reflect(Framework::TypeBuilder<Chest>& t) {
        t.Name("GameTests", "Chest").Base<Framework::Save::SaveObject>().Constructor<>();
        t.Property("Timer", &Chest::Timer, &Chest::SetTimer);
    }
};

// Runs on the default trusted clock over a device time the test controls. The trusted clock is
// shared, so the tear-down undoes each setting made here.
class SavedGameTimerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::Game::RegisterGameModule();
        GameClock::Set(nullptr);
        // The source refers to this fixture, so it has to be reset before the fixture is
        // destroyed.
        Base::Clock::SetSource([this] { return deviceMs; });
        trusted = Framework::TrustedClock::Instance();
        trusted->localTimeOffset = 30;  // the device runs 30 s ahead
        trusted->SetClockReliability(2);
        trusted->sessionStarted = trusted->onlineCheckFinished = true;
    }
    void TearDown() override {
        trusted->localTimeOffset = 0;
        trusted->SetClockReliability(0);
        trusted->sessionStarted = trusted->onlineCheckFinished = false;
        Base::Clock::ResetSource();
        UpdateLoopTest::TearDown();
    }
    void Pass(double seconds) {
        for (double done = 0; done < seconds; done += 0.25) {
            // 250 ms of device time go with each frame, keeping the date and the frame time in
            // step.
            deviceMs += 250;
            Frame();
        }
    }

    Framework::TrustedClock* trusted = nullptr;
    std::int64_t deviceMs = 1'800'000'000'000;
    int completions = 0;
};

TEST_F(SavedGameTimerTest, ATimerSavedAndLoadedInANewRunCompletesOnTime) {
    std::string text;
    {
        // The inner scope ends the first run: its chest and timer are gone before the text is read
        // back, so nothing but the text carries over.
        auto chest = std::make_shared<Chest>();
        auto timer = std::make_shared<GameTimer>("chest");
        chest->SetTimer(timer);
        timer->Start(GameClock::Current().Now(), 100);
        Pass(10);
        text = Framework::Save::SaveDataJson::Serialize(Framework::Any(chest));
    }
    // The application is closed for a minute.
    deviceMs += 60'000;
    // Loaded as a storage loads its objects: marked as read from the save, bound by name (which
    // carries the mark to the timer), then initialised by its owner.
    auto chest = Framework::Save::SaveDataJson::Deserialize<Chest>(text);
    ASSERT_NE(chest, nullptr);
    // The storage is registered first because the chest is bound to it by name two lines below.
    Framework::Save::SaveManager::Instance().AddLocalStorage(std::make_unique<SaveTests::MemoryStorage>("chests"));
    chest->SetFromSave(true);
    chest->SetStorage(std::string("chests"));
    chest->Initialize();
    std::shared_ptr<GameTimer> timer = chest->Timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->ID(), "chest");
    EXPECT_EQ(timer->Duration(), 100);
    EXPECT_EQ(timer->Scheduler()->objectId, "TimerModel_chest");
    // 100 s less the 10 s run and the 60 s closed leave 30. The device's 30 s lead cancels out, as
    // start and present are both read from the trusted clock.
    EXPECT_NEAR(timer->GetTimeLeft(), 30, 1e-6);
    // The loaded timer is a new object, so the delegate is assigned again, and before the start,
    // which may complete the timer at once.
    timer->OnComplete = [this](GameTimer&) { ++completions; };
    // Starting from the loaded date with -1 keeps both the phase and the saved 100 s.
    timer->Start(timer->StartDate(), -1);
    Pass(29.75);
    EXPECT_EQ(completions, 0);
    Pass(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->IsFinished());
    // Unbinds the chest from its storage before the test ends.
    chest->SetStorage(std::nullopt);
}

}  // namespace
