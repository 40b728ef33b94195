/*
 * Runs a countdown from a stored start and length, with the end date derived from them. Start
 * replaces the scheduler and calls CheckIfCompleted, which either schedules its next check or goes
 * on to Complete; a looping timer comes back from there to Start. Application pauses enter through
 * OnApplicationPause and use the same check. Handlers may delete the timer, so code running after
 * them first tests the shared _alive flag.
 */
#include "framework/game/GameTimer.h"

#include <algorithm>
#include <cmath>

#include "core/SystemUpdater.h"
#include "framework/game/GameClock.h"
#include "framework/script/ScriptUtils.h"
#include "platform/base/Rounding.h"

namespace Framework::Game {

namespace {

constexpr double kTicksPerSecond = static_cast<double>(Base::DateTime::kTicksPerSecond);

Base::DateTime Now() { return GameClock::Current().Now(); }

// Calls the handler through a copy, so a handler that replaces itself or drops the timer
// runs to its end.
void Call(const GameTimer::OnCompleteHandler& handler, GameTimer& timer) {
    if (!handler) return;
    const GameTimer::OnCompleteHandler running = handler;
    running(timer);
}

}  // namespace

GameTimer::GameTimer() : _scheduler(std::make_unique<Invoker>("TimerModel")) {
    // Captures this, so the destructor has to unregister it, which it does through Destroy.
    _pauseHandler = [this](bool paused) { OnApplicationPause(paused); };
}

GameTimer::GameTimer(const std::string& optionnalIdentifier)
    : _scheduler(std::make_unique<Invoker>("TimerModel_" + optionnalIdentifier)) {
    if (!optionnalIdentifier.empty()) SetID(optionnalIdentifier);
    _pauseHandler = [this](bool paused) { OnApplicationPause(paused); };
}

GameTimer::~GameTimer() {
    *_alive = false;
    // Raised only here; Stop, Destroy and a restart do not tell these listeners.
    _destroyed.Raise();
    Destroy();
}

std::string GameTimer::SchedulerLabel() { return "TimerModel_" + ID().value_or(std::string()); }

// The end is cached, so this has to run after StartDate or Duration changes.
void GameTimer::ComputeEndDate() { _endDate = StartDate().AddSeconds(Duration()); }

void GameTimer::OnInitialized(bool fromSave) {
    if (!fromSave) return;
    // The constructor labelled the scheduler before the saved "ID" was known.
    if (_scheduler) _scheduler->objectId = SchedulerLabel();
    ComputeEndDate();
}

void GameTimer::Start() { Start(Now(), -1); }

void GameTimer::Start(const Base::DateTime& start, double duration) {
    Destroy();
    _scheduler = std::make_unique<Invoker>(SchedulerLabel());
    if (duration >= 0) SetDuration(duration);
    SetStartDate(start);
    ComputeEndDate();
    RegisterPauseHandler();
    // Can complete the timer before Start returns, if the period is already over, so handlers
    // should be in place beforehand.
    CheckIfCompleted();
}

void GameTimer::Destroy() {
    UnregisterPauseHandler();
    if (_scheduler) {
        _scheduler->KillAll();
        _scheduler.reset();
    }
}

void GameTimer::Pause() {
    Invoker::Pause(_scheduler.get());
    _pauseDate = Now();
}

void GameTimer::Resume() {
    Invoker::Resume(_scheduler.get());
    if (_pauseDate == Base::DateTime()) return;
    // After a pause of 90 seconds both start and end move 90 seconds later, which leaves the time
    // left as it was at the pause.
    const std::int64_t paused = Now().Ticks() - _pauseDate.Ticks();
    SetStartDate(StartDate().AddTicks(paused));
    ComputeEndDate();
    _pauseDate = Base::DateTime();
}

double GameTimer::GetTimeLeft() const {
    return static_cast<double>(_endDate.Ticks() - Now().Ticks()) / kTicksPerSecond;
}

// With a Duration of 60 and an end 130 seconds ago, 130 / 60 truncates to 2 and the result is 3.
int GameTimer::GetTickCount() { return Base::TruncateToInt(-GetTimeLeft() / Duration()) + 1; }

bool GameTimer::IsFinished() { return !Loop() && GetTimeLeft() <= 0; }

float GameTimer::GetProgressPercentage(float addTime) {
    if (GameClock::Current().ClockReliability() < 2) return 0;
    const double duration = Duration();
    // With a duration of 100, 30 seconds left and addTime 10, this is (100 - 20) / 100 = 0.8. A
    // start in the future gives a negative value, as only the top is capped.
    const float progress = static_cast<float>((duration - (GetTimeLeft() - addTime)) / duration);
    return std::min(progress, 1.0f);
}

void GameTimer::CheckIfCompleted() {
    if (!_scheduler) return;
    const double left = GetTimeLeft();
    if (left <= 0) {
        Complete();
        return;
    }
    // The wait only decides when to look again; the game clock decides whether the time is up.
    // With 0.2 seconds left, the check still waits a full second.
    _scheduler->Invoke(std::max(static_cast<float>(left), 1.0f), [this] { CheckIfCompleted(); });
}

void GameTimer::Complete() {
    // This local copy keeps the flag readable after a handler has deleted the timer and its
    // members.
    const std::shared_ptr<bool> alive = _alive;
    if (!Loop()) {
        _endDate = Now();
        CompleteOnce(alive);
        if (*alive) Destroy();
        return;
    }
    const int periods = Base::TruncateToInt(-GetTimeLeft() / Duration()) + 1;
    if (MaxTick() < 1) {
        CompleteOnce(alive);
    } else {
        // Three ended periods with MaxTick 2 report two completions; the flag is tested before
        // each, since any of them may delete the timer.
        for (int i = 0; *alive && i < std::min(periods, MaxTick()); ++i) CompleteOnce(alive);
    }
    // A handler may have deleted the timer or switched Loop off, and neither case starts a new
    // period.
    if (!*alive || !Loop()) return;
    // Keeps the original rhythm: 130 seconds overdue with a Duration of 60 leaves -10, so the new
    // period began ten seconds ago and ends in 50.
    const Base::DateTime restart = Now().AddSeconds(std::fmod(GetTimeLeft(), Duration()));
    Start(restart, -1);
}

void GameTimer::CompleteOnce(const std::shared_ptr<bool>& alive) {
    Call(OnComplete, *this);
    if (*alive) _completed.Raise();
}

void GameTimer::OnApplicationPause(bool paused) {
    if (!_scheduler) return;
    if (paused) {
        const std::shared_ptr<bool> alive = _alive;
        RegisterPauseHandler();
        CheckIfCompleted();
        // The check may have completed and deleted the timer, so the flag is tested before
        // _scheduler is read.
        if (*alive) Invoker::Pause(_scheduler.get());
        return;
    }
    if (GameClock::Current().IsSessionRunning()) {
        _scheduler->Resume();
        RegisterPauseHandler();
        CheckIfCompleted();
        return;
    }
    // Tries again every half second until the session runs. The flag is checked before this is
    // used, so a timer deleted in the meantime is not touched.
    QuorScript::ScriptUtils::CallDelayed(0.5f, [this, alive = std::weak_ptr<bool>(_alive)] {
        const std::shared_ptr<bool> living = alive.lock();
        if (living && *living) OnApplicationPause(false);
    });
}

void GameTimer::RegisterPauseHandler() {
    if (SystemUpdaterComponent* updater = SystemUpdater::Updater()) updater->OnPauseEvent().Add(_pauseHandler);
}

void GameTimer::UnregisterPauseHandler() {
    if (SystemUpdaterComponent* updater = SystemUpdater::Updater()) updater->OnPauseEvent().Remove(_pauseHandler);
}

}  // namespace Framework::Game
