#pragma once
// HideData: one kind of bush. shapeConfig: the body of the bush and, by its box extents, the
// hiding rectangle.

#include "platform/sim/Asset.h"
#include "platform/sim/Shape2DConfig.h"

namespace Match {

class HideData : public Lockstep::Asset {
public:
    Lockstep::Shape2DConfig shapeConfig;
};

}  // namespace Match
