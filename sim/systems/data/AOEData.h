#pragma once
// AOEData: an effector that strikes an area: a circle of radius `range` that goes off
// `delay` seconds after the cast; canHitOwner lets it strike its own shooter. Apply is the
// effector's (OnHit with the record); OnCast raises OnCastAOE.

#include "platform/sim/FP.h"
#include "sim/systems/data/HitEffector.h"

namespace Match {

using Lockstep::FP;
using namespace Lockstep::Literals;

class AOEData : public HitEffector {
public:
    void OnCast(Frame& f, const CastParams& params) const override;

    FP range;
    FP delay = 0.2_FP;
    bool canHitOwner = true;
};

}  // namespace Match
