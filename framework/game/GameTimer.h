#pragma once
// A countdown that survives restarts: its start moment and length are properties of a save
// object (usually held by its owner's save object), measured on the game clock
// (GameClock.h) rather than on the device clock, so changing the phone's time does not
// shorten it. While it runs it checks itself through its own Invoker, calls OnComplete when
// the time is up and may loop, reporting the periods that went by while nobody looked.
//
//   auto timer = std::make_shared<GameTimer>("chest");
//   timer->OnComplete = [](GameTimer& t) { ... };
//   timer->Start(GameClock::Current().Now(), 3600);    // an hour from now
//
// OnComplete is the owner's one delegate (assigning replaces it). Everyone else listens to
// the handler list OnCompleted, raised after the delegate at each completion, so that the
// owner's assignment never drops another's handler; OnDestroyed tells listeners that the
// timer is gone.
//
// Saved properties: "ID" (text), "StartDate" (date-time, the start of the current period),
// "Duration" (double, seconds of one period), "Loop" (bool), "MaxTick" (int, the most
// completions reported at once by a looping timer; 0 or less means one) and "IsPaused"
// (bool, a stored flag that no operation reads or writes).
//
// Checks run in scaled game time, never sooner than one second apart, and are paused while
// the application is suspended; coming back, they resume once the clock's session runs.
// A looping timer needs a positive Duration. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "framework/save/SaveData.h"
#include "framework/util/IGameTimer.h"
#include "framework/util/Invoker.h"
#include "platform/base/DateTime.h"

namespace Framework::Game {

class GameTimer : public Save::SaveData, public IGameTimer {
public:
    using OnCompleteHandler = std::function<void(GameTimer&)>;

    // Called at each completion (a looping timer: once per reported period); may be empty.
    OnCompleteHandler OnComplete;

    // A scheduler labelled "TimerModel".
    GameTimer();
    // Sets "ID" unless the identifier is empty; the scheduler is labelled "TimerModel_" + it.
    explicit GameTimer(const std::string& optionnalIdentifier);
    ~GameTimer() override;

    // Start(now, -1).
    void Start();
    // Begins a period at `start`; a negative duration keeps the saved "Duration". Replaces
    // the scheduler (pending checks are dropped) and checks at once.
    void Start(const Base::DateTime& start, double duration);
    // The same as Destroy.
    void Stop() { Destroy(); }
    // Stops listening to pause events and drops the scheduler with its pending checks.
    void Destroy();
    // Pauses the pending checks and notes the moment.
    void Pause();
    // Resumes the pending checks; after a Pause, moves "StartDate" and the end later by the
    // paused span and forgets the pause moment, so a second Resume moves nothing.
    void Resume();

    // Seconds from now to the end; negative once the end has passed.
    double GetTimeLeft() const override;
    // (int)(-time left / Duration) + 1: the periods that have ended, the current one counted.
    int GetTickCount();
    // Not looping and no time left.
    bool IsFinished() override;
    EventAccess<> OnCompleted() override { return {_completed, EventAccess<>::Adding::Combine}; }
    EventAccess<> OnDestroyed() override { return {_destroyed, EventAccess<>::Adding::Combine}; }
    std::weak_ptr<const void> Lifetime() const override { return _alive; }
    // The fraction done (with `addTime` seconds more), capped at 1; 0 while the clock is not
    // confirmed.
    float GetProgressPercentage() { return GetProgressPercentage(0); }
    float GetProgressPercentage(float addTime);

    std::optional<std::string> ID() { return GetProperty<std::optional<std::string>>("ID"); }
    void SetID(const std::string& value) { SetProperty("ID", value); }
    Base::DateTime StartDate() { return GetProperty<Base::DateTime>("StartDate"); }
    void SetStartDate(const Base::DateTime& value) { SetProperty("StartDate", value); }
    double Duration() { return GetProperty<double>("Duration"); }
    void SetDuration(double value) { SetProperty("Duration", value); }
    bool Loop() { return GetProperty<bool>("Loop"); }
    void SetLoop(bool value) { SetProperty("Loop", value); }
    int MaxTick() { return GetProperty<int>("MaxTick"); }
    void SetMaxTick(int value) { SetProperty("MaxTick", value); }
    bool IsPaused() { return GetProperty<bool>("IsPaused"); }
    void SetIsPaused(bool value) { SetProperty("IsPaused", value); }

    // The end of the current period ("StartDate" plus "Duration" seconds).
    const Base::DateTime& EndDate() const { return _endDate; }
    // The moment of the last Pause not yet resumed; the zero date otherwise.
    const Base::DateTime& PauseDate() const { return _pauseDate; }
    // Runs the self-checks; nullptr after Destroy.
    Invoker* Scheduler() const { return _scheduler.get(); }

    // The saved properties form the timer's JSON.
    static void Reflect(TypeBuilder<GameTimer>& t) {
        t.Name("Framework.Game", "GameTimer").Base<Save::SaveData>().Implements<IGameTimer>().Constructor<>();
        t.Property("ID", &GameTimer::ID, &GameTimer::SetID)
            .Property("StartDate", &GameTimer::StartDate, &GameTimer::SetStartDate)
            .Property("IsPaused", &GameTimer::IsPaused, &GameTimer::SetIsPaused)
            .Property("Duration", &GameTimer::Duration, &GameTimer::SetDuration)
            .Property("Loop", &GameTimer::Loop, &GameTimer::SetLoop)
            .Property("MaxTick", &GameTimer::MaxTick, &GameTimer::SetMaxTick);
    }

protected:
    // Loaded from a save: the scheduler is labelled after "ID" and the end recomputed. A
    // loaded timer does not check itself until Start.
    void OnInitialized(bool fromSave) override;

private:
    void CheckIfCompleted();
    void Complete();
    // One reported completion: the delegate, then the handler list unless the delegate
    // dropped the timer.
    void CompleteOnce(const std::shared_ptr<bool>& alive);
    void OnApplicationPause(bool paused);
    void RegisterPauseHandler();
    void UnregisterPauseHandler();
    std::string SchedulerLabel();
    void ComputeEndDate();

    Base::DateTime _endDate;
    Base::DateTime _pauseDate;
    std::unique_ptr<Invoker> _scheduler;
    Handler<bool> _pauseHandler;
    HandlerList<> _completed;
    HandlerList<> _destroyed;
    // Cleared by the destructor, so a handler that drops the timer ends its completion.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Framework::Game
