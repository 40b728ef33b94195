#pragma once
// MatchResult: what a played match reports: its settings, how far it ran and how it ended,
// the final frame's checksum and one row per actor that took part (in the order they
// appeared), and the sync test's findings when the match ran as one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/match/MatchOptions.h"
#include "platform/sim/SyncTest.h"

namespace MatchApp {

// How a match run ended: the match rules ended it (game over), the match clock ran out, the
// run reached its tick limit first, the sync test stopped it at a mismatch, or SIGINT or
// SIGTERM stopped the run (Base::StopRequest) before any of these.
enum class MatchEnd { GameOver, TimeRanOut, TickLimit, SyncTestMismatch, Stopped };

struct ActorResult {
    // "inmate" or "cop" (a human inmate revived as a cop is a cop).
    std::string Kind;
    std::string Nickname;
    // The player slot of a human, empty for a bot or a wave cop.
    std::optional<int32_t> Player;
    // Actors this one killed (bots included: the match credits only humans with kills,
    // the result counts every killer).
    int32_t Kills = 0;
    int32_t Deaths = 0;
    // Whether the inmate escaped (a cop never does).
    bool Escaped = false;
    // Cop points: 1 per kill as a cop, 5 for a revenge on one's own killer.
    int32_t Points = 0;

    friend bool operator==(const ActorResult&, const ActorResult&) = default;
};

struct SyncTestReport {
    int32_t RollbackTicks = 0;
    // Mismatches (0 or 1) and, at a mismatch, the first tick whose re-simulation differs,
    // both checksums and both frames' dumps.
    Lockstep::SyncTestResult Outcome;
};

struct MatchResult {
    int32_t Seed = 0;
    EscapeMode Mode = EscapeMode::Timed;
    int32_t Players = 0;
    int32_t Humans = 0;
    // Ticks simulated, and how the run ended.
    int32_t Ticks = 0;
    int32_t TicksPerSecond = 60;
    MatchEnd End = MatchEnd::TickLimit;
    // With MatchEnd::Stopped, the signal that stopped it (SIGINT or SIGTERM); else 0.
    int StopSignal = 0;
    uint64_t Checksum = 0;
    std::vector<ActorResult> Actors;
    std::optional<SyncTestReport> SyncTest;
};

}  // namespace MatchApp
