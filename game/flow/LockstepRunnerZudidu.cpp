/*
 * Starts a local match once the scene is up, advances its runner each frame and shuts it down with
 * the object. Awake only launches the StartUp coroutine, which either ends early, leaving _runner
 * null, or creates and starts the runner. Update and the teardown methods therefore test for null.
 * The runner calls back into OnGameStarted, which hands over the player records.
 */
#include "game/flow/LockstepRunnerZudidu.h"

#include <algorithm>

#include "game/flow/LockstepManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/MapData.h"
#include "sim/state/MatchSimulation.h"
#include "sim/systems/SystemSetup.h"

namespace Game {

LockstepRunnerZudidu::~LockstepRunnerZudidu() {
    if (_runner != nullptr) _runner->Shutdown();
}

void LockstepRunnerZudidu::Awake() { StartCoroutine(StartUp()); }

Engine::Routine LockstepRunnerZudidu::StartUp() {
    // The scene's start: its objects are all made and set up by then.
    co_await Engine::NextFrame{};
    LockstepManager* manager = LockstepManager::Exists() ? LockstepManager::Instance() : nullptr;
    if ((manager != nullptr && manager->Network().IsConnected()) ||
        Lockstep::Runner::Default() != nullptr)
        co_return;
    Engine::Debug::Log("Starting the simulation in local debug mode");
    const Lockstep::MapData* mapData = Lockstep::MapData::Find();
    if (mapData == nullptr) {
        Engine::Debug::LogError(NoMapData, this);
        co_return;
    }
    Config.Map.Guid = mapData->MapGuid();
    // An empty Players list still gives a one-player match, for which OnGameStarted then sends no
    // record; three records give three players, all local.
    const auto players = std::max<std::int32_t>(1, static_cast<std::int32_t>(Players.size()));
    _assets = Lockstep::EngineAssetDatabase::Simulation();
    if (_assets == nullptr || Lockstep::InputProvider::Registered() == nullptr) {
        Engine::Debug::LogError("The local debug start needs the simulation's assets and an input provider", this);
        co_return;
    }
    // The simulation is built from a reference to the database, so _assets holds shared ownership;
    // being declared before _runner, it is also released after it.
    _runner = std::make_unique<Lockstep::Runner>(
        Match::SystemSetup::CreateSimulation(*_assets, Config, players, LockstepManager::TicksPerSecond));
    Lockstep::StartParams params;
    params.Mode = Lockstep::GameMode::Local;
    params.Config = deterministicConfig;
    params.RunnerId = LockstepManager::LocalRunnerId;
    params.PlayerCount = players;
    params.LocalPlayerCount = players;
    params.Callbacks = this;
    _runner->Start(LockstepManager::LocalRunnerId, params);
}

void LockstepRunnerZudidu::Update() {
    // Unscaled seconds become whole microseconds, so the time scale doesn't slow the match: 0.25 s
    // gives 250000.
    if (_runner != nullptr)
        _runner->Update(static_cast<std::int64_t>(static_cast<double>(Engine::Time::unscaledDeltaTime()) * 1e6));
}

void LockstepRunnerZudidu::OnDestroy() {
    if (_runner != nullptr) _runner->Shutdown();
}

void LockstepRunnerZudidu::OnGameStarted(Lockstep::Runner& runner) {
    // The index in Players is the player's number, so reordering the list changes who plays which
    // slot.
    for (std::size_t i = 0; i < Players.size(); ++i)
        Match::MatchSimulation::SendPlayerData(runner, static_cast<std::int32_t>(i), Players[i]);
}

}  // namespace Game
