#pragma once
// DoorSetup: the level's doors as its presentation makes them. Build makes a door view for
// each door of the map, in the map's order (index i for the i-th door), under the level's
// object, at the door's place and turned by its rotation (its forward axis across the
// doorway). Each door has one leaf, "Leaf", hung at the doorway's left edge: a rigid body
// (dynamic, so the door starts closed and released), a hinge about the up axis limited to
// a quarter turn either way with a spring that brings it back to closed, and a solid box of
// the door's bullet body (or the doorway when the door's data is not found).

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/sim/AssetDatabase.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

class DoorView;

class DoorSetup {
public:
    // The level content of a leaf.
    static constexpr float LeafHeight = 2.5f;
    static constexpr float HingeSpring = 40;
    static constexpr float HingeDamper = 8;

    static std::vector<DoorView*> Build(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                        const Lockstep::AssetDatabase& database);
};

}  // namespace Game
