#pragma once
// SystemSetup: the system list of a match. Its order is the order in which the systems run
// within a tick and receive signals, so it is part of the rules:
//   0 the physics pre-step, 1 the navigation-agent system, 2 TimeSystem, 3 GameSystem,
//   4 RoomSystem, 5 LevelSystem, 6 ActorSystem, 7 WeaponSystem, 8 ProjectileSystem,
//   9 AOESystem, 10 DestructibleSystem, 11 the animator system.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/SimulationSetup.h"
#include "platform/sim/SystemBase.h"
#include "sim/state/RuntimeConfig.h"

namespace Match {

class SystemSetup {
public:
    static constexpr size_t SystemCount = 12;

    // A fresh instance of each of the 12 systems, in list order; the arguments are not read.
    static std::vector<std::shared_ptr<Lockstep::SystemBase>> CreateSystems(const RuntimeConfig& gameConfig,
                                                                            const Lockstep::SimulationConfig* simulationConfig);

    // The match of the runtime configuration on the assets with that many player slots at
    // that tick rate, ready for a runner: a fresh system list and frames sharing one context
    // over the assets, which must outlive them.
    static Lockstep::SimulationSetup CreateSimulation(const Lockstep::AssetDatabase& assets, const RuntimeConfig& runtime,
                                                      int32_t slots, int32_t simulationRate);
};

}  // namespace Match
