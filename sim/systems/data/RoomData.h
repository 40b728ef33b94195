#pragma once
// The rooms of a map.
//   RoomData         one room: editorData, roomName, triggers (1 to 8 boxes that make up
//                    the room's area), its props (staticDestructibles, dynamicDestructibles)
//                    and shinyRatio, the range (min, max) of the share of its props that
//                    are shiny
//   RoomEditorData   what the level editor keeps: roomName, shinyRatio, isExterior (the
//                    yard and other open-air rooms)
//   RoomTriggerData  position of a trigger, and its body (its box extents also give the
//                    room's rectangle there)

#include <string>
#include <vector>

#include "platform/sim/FPVector2.h"
#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/Transform2D.h"
#include "sim/systems/data/DestructibleData.h"

namespace Match {

using Lockstep::FPVector2;
using namespace Lockstep::Literals;

struct RoomEditorData {
    std::string roomName;
    FPVector2 shinyRatio{0.1_FP, 0.2_FP};
    bool isExterior = false;
};

struct RoomTriggerData {
    Lockstep::Transform2D position;
    Lockstep::Shape2DConfig shapeConfig;
};

class RoomData {
public:
    RoomEditorData editorData;
    std::string roomName;
    std::vector<RoomTriggerData> triggers;
    std::vector<DestructibleData> staticDestructibles;
    std::vector<DestructibleData> dynamicDestructibles;
    FPVector2 shinyRatio{0.1_FP, 0.2_FP};
};

}  // namespace Match
