/*
 * Plays a match from options to result. PlayMatch creates the simulation, the scripted humans, the
 * ledger and a FrameWatch, then hands them to RunLocal or, with a sync-test option, to
 * PlaySyncTest. Both show their simulated frames to FrameWatch::Observe, which feeds the ledger
 * and the humans and notes whether the match has ended. When the run returns, PlayMatch settles
 * the kind of end from the sync-test report, the watch and the stop request, and takes the actors
 * from the ledger.
 */
#include "apps/match/MatchPlay.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/match/ActorLedger.h"
#include "platform/base/StopRequest.h"
#include "platform/sim/Runner.h"
#include "platform/sim/RunnerCallbacks.h"
#include "platform/sim/SyncTest.h"
#include "sim/scripted/FrameReader.h"
#include "sim/scripted/ScriptedHumans.h"
#include "sim/state/MatchSimulation.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/state/RuntimePlayer.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/TimersData.h"

namespace MatchApp {
namespace {

// Time the match may run past its length before the program stops it anyway.
constexpr int64_t OvertimeSeconds = 60;
// The largest tick limit: what a tick count holds.
constexpr int64_t MaxTickLimit = std::numeric_limits<int32_t>::max();

// Watches each simulated frame: the ledger and the scripted humans take it in, the progress
// callback hears of it, and the end of the match is noticed.
class FrameWatch {
public:
    // The ledger, the humans and the callback are kept as references, so they must outlive the
    // watch.
    FrameWatch(ActorLedger& ledger, Match::ScriptedHumans& humans, const ProgressCallback& progress, int32_t tickLimit,
               bool clockEndsTheMatch)
        : _ledger(ledger), _humans(humans), _progress(progress), _tickLimit(tickLimit), _clockEndsTheMatch(clockEndsTheMatch) {}

    // True once the frame shows the match over.
    bool Observe(const Lockstep::FrameBase& frame) {
        const Match::FrameReader reader(frame);
        _ledger.Observe(reader);
        _humans.SetFrame(&frame);
        // The end is worked out anew for each frame and so tells of the last one observed; it must
        // be set before the progress report, which carries it.
        _end = EndShown(reader);
        // Calling an empty std::function throws, and PlayMatch's default callback is empty.
        if (_progress) {
            const Match::_globals_& g = reader.Global();
            MatchProgress progress;
            progress.Tick = frame.Number();
            progress.TickLimit = _tickLimit;
            progress.TicksPerSecond = TicksPerSecond;
            progress.TimerLeft = g.timerLeft.FloorToInt();
            progress.Inmates = g.inmateNumber;
            progress.Cops = g.copNumber;
            progress.Escaped = reader.EscapedInmates();
            progress.End = _end;
            _progress(progress);
        }
        return _end.has_value();
    }
    const std::optional<MatchEnd>& End() const { return _end; }

private:
    // Game over when the rules have ended the match; else time ran out once the clock has
    // (where the clock's end is the program's to see).
    std::optional<MatchEnd> EndShown(const Match::FrameReader& reader) const {
        // Game over is tested first, so a frame in which the rules end the match and the clock is
        // also at zero counts as GameOver.
        if (reader.IsGameOver()) {
            return MatchEnd::GameOver;
        }
        // PlayMatch sets this flag for the money mode only; in the timed mode a clock at zero does
        // not end the run here.
        if (_clockEndsTheMatch && reader.Global().timerLeft <= Lockstep::FP::Zero) {
            return MatchEnd::TimeRanOut;
        }
        return std::nullopt;
    }

    ActorLedger& _ledger;
    Match::ScriptedHumans& _humans;
    const ProgressCallback& _progress;
    int32_t _tickLimit;
    bool _clockEndsTheMatch;
    std::optional<MatchEnd> _end;
};

// Joins the runner to this program: player records go out when the game starts, and simulated
// frames go to the watch.
class LocalCallbacks final : public Lockstep::RunnerCallbacks {
public:
    LocalCallbacks(int32_t humans, FrameWatch& watch) : _humans(humans), _watch(watch) {}

    void OnGameStarted(Lockstep::Runner& runner) override {
        // Counts humans, not slots: a match of bots only has one slot but sends no record.
        for (int32_t slot = 0; slot < _humans; ++slot) {
            Match::MatchSimulation::SendPlayerData(runner, slot, HumanRecord(slot));
        }
    }
    void OnTickSimulated(Lockstep::Runner& runner, const Lockstep::FrameBase& frame) override {
        (void)runner;
        // The returned flag is not needed, as RunLocal's loop asks the watch for its end.
        _watch.Observe(frame);
    }

private:
    int32_t _humans;
    FrameWatch& _watch;
};

void RunLocal(const Lockstep::SimulationSetup& setup, const MatchOptions& options, Lockstep::InputProvider& input,
              FrameWatch& watch, int32_t tickLimit, MatchResult& result) {
    // Declared before the runner, which holds a pointer to it, and so destroyed after it.
    LocalCallbacks callbacks(options.Humans, watch);
    Lockstep::Runner runner(setup);
    Lockstep::StartParams params;
    params.Mode = Lockstep::GameMode::Local;
    params.Config.SimulationRate = TicksPerSecond;
    // Nobody to wait for: each tick runs on the input polled for it.
    params.Config.InputDelay = 0;
    params.PlayerCount = SlotCount(options);
    params.LocalPlayerCount = SlotCount(options);
    params.Input = &input;
    params.Callbacks = &callbacks;
    params.RunnerId = "cellblock-match";
    runner.Start("local", std::move(params));
    // The conditions are tested between steps, so a stop request lets the current step finish, and
    // the frame that ended the match is already in the ledger.
    while (runner.VerifiedTick() < tickLimit && !watch.End() && !Base::StopRequest::Requested()) {
        runner.Step();
    }
    // Tick count and checksum are both read before Shutdown, with no step between them, so they
    // belong to the same verified frame.
    result.Ticks = runner.VerifiedTick();
    result.Checksum = runner.VerifiedFrame()->CalculateChecksum();
    runner.Shutdown();
}

void PlaySyncTest(const Lockstep::SimulationSetup& setup, const MatchOptions& options, Lockstep::InputProvider& input,
                 FrameWatch& watch, int32_t tickLimit, MatchResult& result) {
    Lockstep::SyncTestOptions test;
    // Needs options.SyncTest to be set; PlayMatch calls this function only then.
    test.RollbackTicks = *options.SyncTest;
    test.PlayerCount = SlotCount(options);
    // Only human slots are polled and given a record; without humans both lists stay empty
    // although PlayerCount is 1.
    for (int32_t slot = 0; slot < options.Humans; ++slot) {
        test.PolledPlayers.push_back(slot);
        test.PlayerData.emplace_back(slot, Match::RuntimePlayer::ToByteArray(HumanRecord(slot)));
    }
    test.MaxTicks = tickLimit;
    // The test's frames are gone when it returns, so each one's checksum is taken as it is
    // shown: the last one is the result's.
    test.Finished = [&](const Lockstep::FrameBase& frame) {
        result.Checksum = frame.CalculateChecksum();
        // Observe stands on the left so that it runs for every frame shown: the other way round, a
        // stop request would keep the last frame out of the ledger.
        return watch.Observe(frame) || Base::StopRequest::Requested();
    };
    SyncTestReport report;
    report.RollbackTicks = test.RollbackTicks;
    report.Outcome = Lockstep::RunSyncTest(setup, input, test);
    // Read before the report is moved into the result on the next line.
    result.Ticks = report.Outcome.Ticks;
    result.SyncTest = std::move(report);
}

}  // namespace

int32_t SlotCount(const MatchOptions& options) { return std::max(1, options.Humans); }

Match::RuntimePlayer HumanRecord(int32_t slot) {
    Match::RuntimePlayer record;
    record.nickname = "Human " + std::to_string(slot + 1);
    record.characterIndex = 0;
    return record;
}

Match::RuntimeConfig RuntimeConfigFor(const MatchData& data, const MatchOptions& options) {
    Match::RuntimeConfig runtime;
    runtime.Seed = options.Seed;
    // The casts lose nothing for options from ParseOptions, which allows at most 32 players and 22
    // humans.
    runtime.gameConfig.maxPlayers = static_cast<uint8_t>(options.Players);
    runtime.gameConfig.maxRealPlayers = static_cast<uint8_t>(options.Humans);
    runtime.numberOfPlayers = options.Humans;
    runtime.cheats.goldEscape = options.Mode == EscapeMode::Money;
    runtime.Map.Guid = data.Map().Guid();
    return runtime;
}

Lockstep::SimulationSetup CreateSimulation(const MatchData& data, const Match::RuntimeConfig& runtime, int32_t slots) {
    return Match::SystemSetup::CreateSimulation(data.Assets(), runtime, slots, TicksPerSecond);
}

Lockstep::SimulationSetup CreateSimulation(const MatchData& data, const MatchOptions& options) {
    return CreateSimulation(data, RuntimeConfigFor(data, options), SlotCount(options));
}

// Without timers the length is 0, which DefaultTickLimit still turns into 61 seconds, or 3660
// ticks.
Lockstep::FP MatchLength(const MatchData& data, EscapeMode mode) {
    const auto* timers = data.Assets().Find<Match::TimersData>(Match::GameSystem::TimersPath);
    if (timers == nullptr) {
        return Lockstep::FP::Zero;
    }
    return mode == EscapeMode::Money ? timers->gameDuration : timers->TimedModeDuration();
}

int32_t DefaultTickLimit(Lockstep::FP matchLength) {
    // The whole seconds (floor) in 64 bits: a length may be far beyond an int32 of seconds.
    const int64_t seconds = (matchLength.RawValue >> Lockstep::FP::FractionalBits) + 1 + OvertimeSeconds;
    // A length of 90.5 seconds gives 90 + 1 + 60 = 151 seconds, or 9060 ticks. Clamping comes
    // before the cast, so a huge length becomes the largest int32_t and one of -100 seconds
    // becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds * TicksPerSecond, 0, MaxTickLimit));
}

MatchResult PlayMatch(const MatchData& data, const MatchOptions& options, const ProgressCallback& progress) {
    const Lockstep::SimulationSetup setup = CreateSimulation(data, options);
    MatchResult result;
    result.Seed = options.Seed;
    result.Mode = options.Mode;
    result.Players = options.Players;
    result.Humans = options.Humans;
    result.TicksPerSecond = TicksPerSecond;

    const int32_t tickLimit = options.Ticks.value_or(DefaultTickLimit(MatchLength(data, options.Mode)));
    Match::ScriptedHumans humans(data.Map().BotNavMesh());
    Match::InputStreamProvider input(humans);
    // The ledger hears deaths only while it exists, so it has to be constructed before the run
    // starts.
    ActorLedger ledger;
    FrameWatch watch(ledger, humans, progress, tickLimit, options.Mode == EscapeMode::Money);
    if (options.SyncTest) {
        PlaySyncTest(setup, options, input, watch, tickLimit, result);
    } else {
        RunLocal(setup, options, input, watch, tickLimit, result);
    }
    const bool mismatch = result.SyncTest && result.SyncTest->Outcome.Mismatches > 0;
    // A mismatch outranks whatever end the watch saw; with neither, the tick limit is assumed
    // until the next test.
    result.End = mismatch ? MatchEnd::SyncTestMismatch : watch.End().value_or(MatchEnd::TickLimit);
    // A stop counts only if it cut the run short: with a limit of 600, a request that ends the run
    // at tick 250 gives Stopped, while one arriving after tick 600 leaves TickLimit. A match
    // already over keeps its own end.
    if (result.End == MatchEnd::TickLimit && result.Ticks < tickLimit && Base::StopRequest::Requested()) {
        result.End = MatchEnd::Stopped;
        result.StopSignal = Base::StopRequest::Signal();
    }
    result.Actors = ledger.Results();
    return result;
}

}  // namespace MatchApp
