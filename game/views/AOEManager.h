#pragma once
// AOEManager: shows the cast of every area effect the simulation raises: the cast's named
// effect, facing up, and its sound, one unit above the cast point on the ground (the
// simulation's x and y are the world's x and z). The names come from the area effect's
// engine-side asset (AOEDataAsset); an event whose effector is not an area effect, or that
// has no engine-side asset, shows nothing. Subscribed from its creation to its destruction.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "sim/state/Events.h"

namespace Game {

class AOEManager final : public Engine::Behaviour {
public:
    void OnCastAOE(Match::EventOnCastAOE& e);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int64_t _subscription = 0;
};

}  // namespace Game
