/*
 * Builds the parts a match needs and passes them to MatchSimulation::Setup. CreateSimulation
 * gathers the runtime configuration, the systems from CreateSystems and a frame context in one
 * MatchSimulationConfig. Each call makes new systems and a new context, so two simulations share
 * only the assets.
 */
#include "sim/systems/SystemSetup.h"

#include "platform/sim/AnimatorSystem.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/NavMeshAgentSystem.h"
#include "platform/sim/PhysicsSystem2D.h"
#include "sim/systems/AOESystem.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/DestructibleSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/ProjectileSystem.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/TimeSystem.h"
#include "sim/state/MatchSimulation.h"
#include "sim/systems/WeaponSystem.h"

namespace Match {

std::vector<std::shared_ptr<Lockstep::SystemBase>> SystemSetup::CreateSystems(const RuntimeConfig& gameConfig,
                                                                             const Lockstep::SimulationConfig* simulationConfig) {
    (void)gameConfig;
    (void)simulationConfig;
    // TimeSystem stands before the game's other systems, so in their updates elapsedTime already
    // includes the current tick. SystemCount in the header has to change along with this list.
    return {
        std::make_shared<Lockstep::PhysicsSystem2D>(),
        std::make_shared<Lockstep::NavMeshAgentSystem>(),
        std::make_shared<TimeSystem>(),
        std::make_shared<GameSystem>(),
        std::make_shared<RoomSystem>(),
        std::make_shared<LevelSystem>(),
        std::make_shared<ActorSystem>(),
        std::make_shared<WeaponSystem>(),
        std::make_shared<ProjectileSystem>(),
        std::make_shared<AOESystem>(),
        std::make_shared<DestructibleSystem>(),
        std::make_shared<Lockstep::AnimatorSystem>(),
    };
}

Lockstep::SimulationSetup SystemSetup::CreateSimulation(const Lockstep::AssetDatabase& assets, const RuntimeConfig& runtime,
                                                        int32_t slots, int32_t simulationRate) {
    auto context = std::make_shared<Lockstep::FrameContext>();
    // Only the address is stored, with no ownership.
    context->Assets = &assets;
    MatchSimulationConfig config;
    // The configuration is copied, so the caller may change or destroy its own afterwards.
    config.RuntimeConfig = std::make_shared<const RuntimeConfig>(runtime);
    // The null simulation configuration is acceptable because CreateSystems ignores it.
    config.Systems = CreateSystems(runtime, nullptr);
    config.Context = context;
    config.PlayerCount = slots;
    config.SimulationRate = simulationRate;
    return MatchSimulation::Setup(config);
}

}  // namespace Match
