#pragma once
// SetLayerWeight: a behaviour on a state (or sub-state machine) of a character's animator
// that, at chosen moments of that state, sets the weights of animator layers. Each entry of
// paramsToSet applies at its moment; several entries of one moment apply in list order, so
// the last one for a layer wins.

#include <vector>

#include "game/views/internal/StateMoments.h"

namespace Game {

class SetLayerWeight final : public Internal::StateMoments<SetLayerWeight> {
public:
    struct ParamsToSet {
        State triggerState = State::ON_STATE_ENTER;
        int layerIndex = 0;
        float layerWeight = 0;
    };

    std::vector<ParamsToSet> paramsToSet;

    // Applies every entry of that moment to the animator, in list order.
    void CheckParams(State state, Engine::Animator* animator) const {
        if (animator == nullptr) return;
        for (const ParamsToSet& entry : paramsToSet)
            if (entry.triggerState == state) animator->SetLayerWeight(entry.layerIndex, entry.layerWeight);
    }
};

}  // namespace Game
