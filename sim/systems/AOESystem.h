#pragma once
// AOESystem: the area effects: casting them, following their actors and setting them off.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class AOESystem : public SystemBase,
                   public ISignalOnCastAOE {
public:
    void Update(Frame& f) override;

    void OnCastAOE(Frame& f, CastParams _params, const HitEffector* _AOEData) override;
};

}  // namespace Match
