#pragma once
// CommandSetup: the deterministic commands of a match. The match carries player inputs
// only, so there are none.

#include <memory>
#include <vector>

#include "platform/sim/DeterministicCommand.h"
#include "platform/sim/SimulationConfig.h"
#include "sim/state/RuntimeConfig.h"

namespace Match {

class CommandSetup {
public:
    // An empty list; the arguments are not read.
    static std::vector<std::shared_ptr<Lockstep::DeterministicCommand>> CreateCommands(
        const RuntimeConfig& gameConfig, const Lockstep::SimulationConfig* simulationConfig) {
        (void)gameConfig;
        (void)simulationConfig;
        return {};
    }
};

}  // namespace Match
