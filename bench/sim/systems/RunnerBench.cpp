// What a rollback costs on a mid-match frame of the default data (four players, ten
// seconds of a local match through the runner): copying the frame beside a plain memcpy of
// the same bytes, its checksum in both forms, and an eight-tick rollback (a copy of the
// verified frame and eight predicted ticks of the match's systems, events delivered).

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/GameBase.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/Runner.h"
#include "platform/sim/TickSimulation.h"
#include "sim/state/Frame.h"
#include "sim/state/MatchSimulation.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/MatchAssetClasses.h"

namespace {

using Lockstep::FP;

constexpr int32_t Players = 4;

// Player p's n-th input: moving and turning, firing now and then.
class ScriptedInput : public Match::InputProvider {
public:
    std::pair<Match::Input, int32_t> PollInput(int32_t player) override {
        const int32_t n = ++_polls[player];
        Match::Input input;
        input.movement = {FP::FromInt((n + player) % 5 - 2) / 2, FP::FromInt((n / 3 + player) % 3 - 1)};
        input.rotation = FP::FromInt(n % 9 - 4) / 8;
        input.fire = Match::Button::FromBool((n + player) % 6 < 2);
        return {input, Lockstep::InputFlags::Repeatable};
    }

private:
    std::map<int32_t, int32_t> _polls;
};

class SendPlayers : public Lockstep::RunnerCallbacks {
public:
    void OnGameStarted(Lockstep::Runner& runner) override {
        for (int32_t player : runner.LocalPlayers()) {
            Match::MatchSimulation::SendPlayerData(runner, player, Match::RuntimePlayer{"P" + std::to_string(player), 0});
        }
    }
};

struct MidMatch {
    explicit MidMatch(bool crossPlatform = false) {
        Match::RegisterMatchAssetClasses(db);
        db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
        context->Assets = &db;
        Match::RuntimeConfig runtime;
        runtime.Seed = 99;
        runtime.gameConfig.maxPlayers = Players;
        runtime.numberOfPlayers = Players;
        runtime.Map.Guid = db.Find("Map")->Guid();
        Match::MatchSimulationConfig match;
        match.RuntimeConfig = std::make_shared<const Match::RuntimeConfig>(runtime);
        match.Systems = Match::SystemSetup::CreateSystems(runtime, nullptr);
        match.Context = context;
        match.PlayerCount = Players;
        match.ChecksumCrossPlatformDeterminism = crossPlatform;
        setup = Match::MatchSimulation::Setup(match);
        runner = std::make_unique<Lockstep::Runner>(setup);
        Lockstep::StartParams params;
        params.Mode = Lockstep::GameMode::Local;
        params.PlayerCount = Players;
        params.LocalPlayerCount = Players;
        params.Input = &input;
        params.Callbacks = &send;
        runner->Start("LOCALDEBUG", params);
        for (int i = 0; i < 600; ++i) {
            runner->Step();
        }
    }

    const Match::Frame& Frame() const { return static_cast<const Match::Frame&>(*runner->VerifiedFrame()); }
    std::unique_ptr<Lockstep::FrameBase> NewFrame() { return setup.CreateFrame(delivery); }

    Lockstep::AssetDatabase db;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    Lockstep::SimulationSetup setup;
    std::shared_ptr<Lockstep::EventDelivery> delivery =
        std::make_shared<Lockstep::EventDelivery>(Match::FrameEvents::EVENT_TYPE_COUNT);
    ScriptedInput scripted;
    Match::InputStreamProvider input{scripted};
    SendPlayers send;
    std::unique_ptr<Lockstep::Runner> runner;
};

int64_t FrameBytes() { return static_cast<int64_t>(sizeof(Match::_globals_) + sizeof(Match::_entities_)); }

void BM_CopyFromMidMatchFrame(benchmark::State& state) {
    MidMatch match;
    std::unique_ptr<Lockstep::FrameBase> target = match.NewFrame();
    for (auto _ : state) {
        target->CopyFrom(match.Frame());
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * FrameBytes());
    int64_t live = 0;
    for (const Match::Entity* entity : const_cast<Match::Frame&>(match.Frame()).GetAllEntitiesUnsafe()) {
        live += entity->_flags != Match::EntityFlags::None ? 1 : 0;
    }
    state.counters["live entities"] = static_cast<double>(live);
}
BENCHMARK(BM_CopyFromMidMatchFrame);

// The baseline: the same frame's two blocks copied with memcpy into plain buffers.
void BM_MemcpyOfTheMidMatchFramesBytes(benchmark::State& state) {
    MidMatch match;
    std::vector<unsigned char> from(static_cast<size_t>(FrameBytes()));
    std::memcpy(from.data(), match.Frame().Global(), sizeof(Match::_globals_));
    std::memcpy(from.data() + sizeof(Match::_globals_), match.Frame().Entities(), sizeof(Match::_entities_));
    std::vector<unsigned char> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(Match::_globals_));
        std::memcpy(to.data() + sizeof(Match::_globals_), from.data() + sizeof(Match::_globals_), sizeof(Match::_entities_));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * FrameBytes());
}
BENCHMARK(BM_MemcpyOfTheMidMatchFramesBytes);

// The checksum the peers compare: the memory image of both blocks, or the CRC of the
// serialised frame when cross-platform checksums are asked for.
void BM_ChecksumMidMatchFrame(benchmark::State& state) {
    MidMatch match(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(match.Frame().CalculateChecksum());
    }
    state.SetBytesProcessed(state.iterations() * FrameBytes());
}
BENCHMARK(BM_ChecksumMidMatchFrame)->ArgName("crossPlatform")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A rollback as the runner makes it: the predicted frame copied from the verified one,
// then eight ticks simulated with the players' inputs and their events delivered.
void BM_RollbackEightTicks(benchmark::State& state) {
    MidMatch match;
    std::unique_ptr<Lockstep::FrameBase> predicted = match.NewFrame();
    std::vector<std::vector<uint8_t>> bytes;
    for (int32_t player = 0; player < Players; ++player) {
        Lockstep::PolledInput polled;
        match.input.PollInput(player, polled);
        bytes.push_back(polled.Bytes);
    }
    std::vector<Lockstep::TickInput> inputs;
    for (const auto& input : bytes) {
        inputs.push_back({input, Lockstep::InputFlags::Repeatable, nullptr});
    }
    Lockstep::GameBase game;
    const int32_t base = match.Frame().Number();
    for (auto _ : state) {
        predicted->CopyFrom(match.Frame());
        for (int32_t tick = base + 1; tick <= base + 8; ++tick) {
            Lockstep::SimulateTick(match.setup, *predicted, tick, false, inputs);
            predicted->DeliverEvents(game);
        }
        benchmark::DoNotOptimize(predicted.get());
    }
}
BENCHMARK(BM_RollbackEightTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
