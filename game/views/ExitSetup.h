#pragma once
// ExitSetup: the level's exits as its presentation makes them: an exit view for each exit
// of the map, in the map's order (index i for the i-th exit, at its place, with its exit
// data's holder), and the escape panel (ExitInfo) with its information panel (gather bar
// "Fill" and price "Price"), helicopter model "Chopper" (its leaving clip "Leave"), the
// helicopter camera "ChopperCam" (CameraChopper, with its end clips "Victory" and "Defeat",
// its pivot "XRotator" and the helicopter as its target) on it, and one ladder. All are children of
// the level's object; the level manager deactivates the panel when it starts.

#include "platform/engine/GameObject.h"
#include "platform/sim/AssetDatabase.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

class ExitInfo;

class ExitSetup {
public:
    // The level content of the panel.
    static constexpr float ChopperYPosFly = 30;
    static constexpr float ChopperYPosCalled = 4;
    static constexpr float ExitInfosPosZFTUE = -3;
    static constexpr float ExitInfosPosZ = 0;
    static constexpr float LeaveClipLength = 3;
    static constexpr float EndClipLength = 3;

    static ExitInfo* Build(Engine::GameObject& level, const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database);
};

}  // namespace Game
