#include "sim/systems/AOESystem.h"

namespace Match {

void AOESystem::Update(Frame& f) { (void)f; }

void AOESystem::OnCastAOE(Frame& f, CastParams _params, const HitEffector* _AOEData) {
    (void)f;
    (void)_params;
    (void)_AOEData;
}

}  // namespace Match
