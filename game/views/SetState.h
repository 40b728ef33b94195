#pragma once
// SetState: a behaviour on a state (or sub-state machine) of a character's animator that, at
// chosen moments of that state, cross-fades a layer to a named state: the transition lasts
// blendDuration (a fraction of the state's length) and the target starts at normalizedTime.
// Each entry of paramsToSet applies at its moment; several entries of one moment apply in
// list order.

#include <string>
#include <vector>

#include "game/views/internal/StateMoments.h"

namespace Game {

class SetState final : public Internal::StateMoments<SetState> {
public:
    struct ParamsToSet {
        State triggerState = State::ON_STATE_ENTER;
        std::string stateName;
        float blendDuration = 0;
        int layerIndex = 0;
        float normalizedTime = 0;
    };

    std::vector<ParamsToSet> paramsToSet;

    // Applies every entry of that moment to the animator, in list order.
    void CheckParams(State state, Engine::Animator* animator) const {
        if (animator == nullptr) return;
        for (const ParamsToSet& entry : paramsToSet)
            if (entry.triggerState == state)
                animator->CrossFade(entry.stateName, entry.blendDuration, entry.layerIndex, entry.normalizedTime);
    }
};

}  // namespace Game
