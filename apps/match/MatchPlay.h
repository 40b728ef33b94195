#pragma once
// PlayMatch: plays one whole match headless on the given data, as the options say: the
// runtime configuration (seed, players, humans, escape mode) on the prison map, the
// match's systems, the scripted humans in player slots 0..humans-1 (each sends its record
// at the start), bots filling the other places. The match runs on the lockstep runner as a
// local game (every frame verified at once), or, with a sync-test option, through the sync
// test, which rolls back and re-simulates after every tick; either way it stops at game
// over, when the match clock has run out, at the tick limit, (sync test) at the first
// mismatch, or at the first tick after a stop request (SIGINT or SIGTERM while the program
// holds a Base::StopRequest).
//
// The match ends for everybody when the rules end it or when the clock has run out. In the
// timed mode the clock's end is the helicopter's departure (the match length is the
// helicopter's stages added up), with which the rules end the match themselves: the run
// waits for it rather than cut it short by the ticks the stages round up to.
//
// The progress callback sees every simulated tick of the run. Misuse of the simulation
// (a configuration it refuses) throws its exceptions.

#include <cstdint>
#include <functional>
#include <optional>

#include "apps/match/MatchData.h"
#include "apps/match/MatchOptions.h"
#include "apps/match/MatchResult.h"
#include "platform/sim/FP.h"
#include "platform/sim/SimulationSetup.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/state/RuntimePlayer.h"

namespace MatchApp {

struct MatchProgress {
    int32_t Tick = 0;
    int32_t TickLimit = 0;
    int32_t TicksPerSecond = 60;
    // The match clock in whole seconds (floor), inmates and cops in play, inmates escaped
    // so far (each actor's own mark).
    int32_t TimerLeft = 0;
    int32_t Inmates = 0;
    int32_t Cops = 0;
    int32_t Escaped = 0;
    // Set on the tick the match ends (game over or the clock run out).
    std::optional<MatchEnd> End;
};

using ProgressCallback = std::function<void(const MatchProgress& progress)>;

constexpr int32_t TicksPerSecond = 60;

// The player slots of the match: 0..humans-1 hold the humans; a match of bots only still
// has one slot, which nobody holds.
int32_t SlotCount(const MatchOptions& options);
// The record human slot `slot` sends at the start ("Human 1" for slot 0).
Match::RuntimePlayer HumanRecord(int32_t slot);
// The runtime configuration the options ask for: seed, players, humans, escape mode, the
// data's prison map.
Match::RuntimeConfig RuntimeConfigFor(const MatchData& data, const MatchOptions& options);
// The match of that runtime configuration on the data with that many player slots, ready
// for the runner or the sync test: its systems and frames.
Lockstep::SimulationSetup CreateSimulation(const MatchData& data, const Match::RuntimeConfig& runtime, int32_t slots);
// The match of the options on that data (their runtime configuration and slots).
Lockstep::SimulationSetup CreateSimulation(const MatchData& data, const MatchOptions& options);

// The match length of the mode, in seconds: the timer asset's gameDuration in the money mode,
// its three helicopter stages added up in the timed mode (0 when the data has no timers).
Lockstep::FP MatchLength(const MatchData& data, EscapeMode mode);
// The tick limit of a match without --ticks: the whole seconds of the match length, one
// more second and one more minute, computed in 64 bits and capped to what a tick count
// holds (0 for a length far below 0).
int32_t DefaultTickLimit(Lockstep::FP matchLength);

MatchResult PlayMatch(const MatchData& data, const MatchOptions& options, const ProgressCallback& progress = {});

}  // namespace MatchApp
