#pragma once
// ViewedMatch: a headless match on the default data through the lockstep runner (a local
// game, every frame verified at once), with scripted humans in the first player slots and
// bots filling the rest. With views on, the entity views are refreshed after every step, as
// the client does after each runner update; the engine's frame pump runs once per step so
// that destroyed views go and new ones start.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/sim/Runner.h"
#include "platform/sim/RunnerCallbacks.h"
#include "platform/sim_engine/EntityViews.h"
#include "sim/scripted/ScriptedHumans.h"
#include "sim/state/MatchSimulation.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/state/RuntimePlayer.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/sim/systems/BotMatch.h"

namespace ViewsTesting {

class ViewedMatch : private Lockstep::RunnerCallbacks {
public:
    static constexpr int32_t TicksPerSecond = 60;

    // The match runs on `assets` (the default data unless given; the client's engine-side
    // database when the views look their holders up).
    ViewedMatch(int32_t seed, int32_t players, int32_t humans, bool views, const Lockstep::AssetDatabase* assets = nullptr)
        : _humans(humans),
          _views(views),
          _assets(assets != nullptr ? assets : &Match::Testing::BotMatch::DefaultData()),
          _map(_assets->Find<Match::ZudiduMapData>("Map")),
          _script(_map->BotNavMesh()),
          _input(_script) {
        Match::RuntimeConfig runtime;
        runtime.Seed = seed;
        runtime.gameConfig.maxPlayers = static_cast<uint8_t>(players);
        runtime.gameConfig.maxRealPlayers = static_cast<uint8_t>(humans);
        runtime.numberOfPlayers = humans;
        runtime.Map.Guid = _map->Guid();
        const int32_t slots = humans > 0 ? humans : 1;
        _runner = std::make_unique<Lockstep::Runner>(
            Match::SystemSetup::CreateSimulation(*_assets, runtime, slots, TicksPerSecond));
        Lockstep::StartParams params;
        params.Mode = Lockstep::GameMode::Local;
        params.Config.SimulationRate = TicksPerSecond;
        params.Config.InputDelay = 0;
        params.PlayerCount = slots;
        params.LocalPlayerCount = slots;
        params.Input = &_input;
        params.Callbacks = this;
        params.RunnerId = "views-test";
        _runner->Start("local", std::move(params));
        AfterUpdate();
    }
    ~ViewedMatch() override {
        _runner->Shutdown();
        if (_views) Lockstep::EntityViews::Refresh();
    }

    Lockstep::Runner& Runner() { return *_runner; }
    const Match::Frame& Frame() const { return static_cast<const Match::Frame&>(*_runner->CurrentFrame()); }

    void Step() {
        _runner->Step();
        AfterUpdate();
    }
    // Steps until the tick or until `stop` holds after a step.
    template <class Stop>
    void RunUntil(int32_t tick, Stop stop) {
        while (_runner->VerifiedTick() < tick) {
            Step();
            if (stop()) return;
        }
    }
    void RunTo(int32_t tick) {
        RunUntil(tick, [] { return false; });
    }

private:
    void AfterUpdate() {
        if (_views) Lockstep::EntityViews::Refresh();
        Engine::Runtime::RunFrame();
    }
    void OnGameStarted(Lockstep::Runner& runner) override {
        for (int32_t slot = 0; slot < _humans; ++slot) {
            Match::RuntimePlayer record;
            record.nickname = "Human " + std::to_string(slot + 1);
            Match::MatchSimulation::SendPlayerData(runner, slot, record);
        }
    }
    void OnTickSimulated(Lockstep::Runner&, const Lockstep::FrameBase& frame) override { _script.SetFrame(&frame); }

    int32_t _humans;
    bool _views;
    const Lockstep::AssetDatabase* _assets;
    const Match::ZudiduMapData* _map;
    Match::ScriptedHumans _script;
    Match::InputStreamProvider _input;
    std::unique_ptr<Lockstep::Runner> _runner;
};

}  // namespace ViewsTesting
