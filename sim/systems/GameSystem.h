#pragma once
// GameSystem: the match clock and the end of the match.
//
// A match runs in one of two escape modes, chosen by the developer switch goldEscape: the
// timed mode (the ordinary one: a helicopter comes at a fixed time and takes every inmate
// standing in the exit area) and the money mode (an exit opens when an inmate collects
// money; inmates who carry the price escape one by one). The match length is the sum of the
// three NoGold durations of the timer asset in the timed mode and its gameDuration in the
// money mode (GameDuration); the shared timer asset itself is never changed, so matches of
// either mode can follow each other in one process.
//
// OnInit seeds the frame's generator with the configuration's seed; stores the "LayerData",
// "Timers" (or "FastTimers" under the useFastTimers switch) and "GameplayData" assets in the
// global record; and starts the clocks: timerLeft at the match length, currentTimerLeft (the
// timed mode's helicopter countdown) at chopperCalledDurationNoGold, timerCops at
// copsWavesInterval, emergencyMode false, actorEscaped 0. A missing timer asset fails the
// assertion; a frame without an asset database only gets its seed (logged as an error).
//
// Update counts both clocks down while they are above 0 (they are not clamped: the last
// step leaves them at or a little below 0) and raises OnTimerChanged with the new whole
// seconds (floor) each time timerLeft crosses a whole second.
//
// GameOver (one actor's match ends; a win is an escape) raises OnActorWin for a winner, then
// OnGameOver with the actor's report; a winner's body is disabled and it is marked escaped.
// GlobalGameOver (the whole match ends) raises GameOver for every active, unculled actor not
// yet escaped (isWin for everyone, except that cops win while no inmate has escaped), then
// disables the game's nine systems, this one last.

#include "platform/sim/FP.h"
#include "sim/state/SystemBase.h"

namespace Match {

class TimersData;

class GameSystem : public SystemBase,
                   public ISignalGameOver,
                   public ISignalGlobalGameOver {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void GameOver(Frame& f, EntityRef actor, bool isWin) override;
    void GlobalGameOver(Frame& f, bool isWin) override;

    // The identifiers of the assets the match set-up stores.
    static constexpr const char* TimersPath = "Timers";
    static constexpr const char* FastTimersPath = "FastTimers";
    static constexpr const char* LayerDataPath = "LayerData";
    static constexpr const char* GameplayDataPath = "GameplayData";

    // The match length of this frame's mode with its timer asset: the sum of the three
    // NoGold durations in the timed mode, gameDuration in the money mode. The rules read
    // this instead of the asset's gameDuration.
    static FP GameDuration(const Frame& f);
};

}  // namespace Match
