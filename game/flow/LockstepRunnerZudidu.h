#pragma once
// LockstepRunnerZudidu: the level scene's own starter, for a level opened alone (without the
// game around it): when its scene starts (the first frame after it was made) and neither a room connection nor a runner exists,
// it plays the scene's map locally with its own configuration and player records, as
// "LOCALDEBUG". Without a map-data object in the scene it fails with "No MapData object
// found, can't debug start scene". The runner follows real time (Update). Main thread only.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/Runner.h"
#include "platform/sim/RunnerCallbacks.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/state/RuntimePlayer.h"

namespace Lockstep {
class AssetDatabase;
}

namespace Game {

class LockstepRunnerZudidu : public Engine::Behaviour, public Lockstep::RunnerCallbacks {
public:
    static constexpr const char* NoMapData = "No MapData object found, can't debug start scene";

    Match::RuntimeConfig Config;
    std::vector<Match::RuntimePlayer> Players;
    Lockstep::DeterministicConfig deterministicConfig;

    ~LockstepRunnerZudidu() override;

    // The runner it started, or null.
    Lockstep::Runner* Runner() const { return _runner.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnGameStarted(Lockstep::Runner& runner) override;

private:
    Engine::Routine StartUp();

    std::shared_ptr<const Lockstep::AssetDatabase> _assets;
    std::unique_ptr<Lockstep::Runner> _runner;
};

}  // namespace Game
