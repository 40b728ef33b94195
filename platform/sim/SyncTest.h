#pragma once
// The sync test: a check that a simulation re-simulates exactly, as rollbacks need. The
// match runs as a local game; after every tick t it rolls back RollbackTicks ticks (to
// tick max(0, t - K)), re-simulates up to t with the same inputs, and compares the
// checksum of the re-simulated frame with the one of the first run. The first mismatch
// stops the test; the re-simulation is then repeated tick by tick to find the first tick
// that differs, and the result holds both frames' dumps of that tick. State kept outside
// the frame, bytes the copy misses, or anything that makes two runs of one tick differ
// shows up here.
//
// The first run's frames are verified and their events delivered as a local game's are;
// the re-simulated frames' events are not delivered.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/FrameBase.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim/SimulationSetup.h"

namespace Lockstep {

struct SyncTestOptions {
    static constexpr int32_t MaxRollbackTicks = 7;

    // 1..MaxRollbackTicks.
    int32_t RollbackTicks = MaxRollbackTicks;
    int32_t PlayerCount = 1;
    // The player slots whose input the provider gives every tick; nobody holds the others.
    std::vector<int32_t> PolledPlayers;
    // Player records (slot, record bytes) handed in with the inputs of tick 1, with the
    // actor number slot + 1.
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> PlayerData;
    // The test ends after this many ticks (at least 1), or earlier when Finished says so
    // of a first-run frame.
    int32_t MaxTicks = 1;
    std::function<bool(const FrameBase& frame)> Finished;
};

struct SyncTestResult {
    int32_t Ticks = 0;
    // 0, or 1 when the test stopped at a mismatch.
    int32_t Mismatches = 0;
    int32_t FirstMismatchTick = -1;
    uint64_t FirstChecksum = 0;
    uint64_t ResimulatedChecksum = 0;
    std::string FirstDump;
    std::string ResimulatedDump;
};

// Options out of range throw ArgumentOutOfRange (naming the option).
SyncTestResult RunSyncTest(const SimulationSetup& setup, InputProvider& input, const SyncTestOptions& options);

}  // namespace Lockstep
