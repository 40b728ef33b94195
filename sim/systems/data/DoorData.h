#pragma once
// DoorData: one kind of door. shapeConfig: its box extents give the doorway rectangle that
// actors stand in; shapeConfigBullet: the body that stops shots.

#include "platform/sim/Asset.h"
#include "platform/sim/Shape2DConfig.h"

namespace Match {

class DoorData : public Lockstep::Asset {
public:
    Lockstep::Shape2DConfig shapeConfig;
    Lockstep::Shape2DConfig shapeConfigBullet;
};

}  // namespace Match
