#pragma once
// The wiring shared by the animator state behaviours: each of the seven moments at which the
// animator calls a state behaviour becomes one call of Self::CheckParams with that moment
// (the State value) and the animator; the callbacks' other arguments are not used. Each
// behaviour class gets its own State enumeration (one per Self).

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/StateMachineBehaviour.h"

namespace Game::Internal {

template <class Self>
class StateMoments : public Engine::StateMachineBehaviour {
public:
    enum class State {
        ON_STATE_ENTER = 0,
        ON_STATE_UPDATE = 1,
        ON_STATE_EXIT = 2,
        ON_STATE_MOVE = 3,
        ON_STATE_IK = 4,
        ON_STATE_MACHINE_ENTER = 5,
        ON_STATE_MACHINE_EXIT = 6,
    };

    void OnStateEnter(Engine::Animator* a, const Engine::AnimatorStateInfo&, int) override { At(State::ON_STATE_ENTER, a); }
    void OnStateUpdate(Engine::Animator* a, const Engine::AnimatorStateInfo&, int) override { At(State::ON_STATE_UPDATE, a); }
    void OnStateExit(Engine::Animator* a, const Engine::AnimatorStateInfo&, int) override { At(State::ON_STATE_EXIT, a); }
    void OnStateMove(Engine::Animator* a, const Engine::AnimatorStateInfo&, int) override { At(State::ON_STATE_MOVE, a); }
    void OnStateIK(Engine::Animator* a, const Engine::AnimatorStateInfo&, int) override { At(State::ON_STATE_IK, a); }
    void OnStateMachineEnter(Engine::Animator* a, int) override { At(State::ON_STATE_MACHINE_ENTER, a); }
    void OnStateMachineExit(Engine::Animator* a, int) override { At(State::ON_STATE_MACHINE_EXIT, a); }

    std::unique_ptr<Engine::StateMachineBehaviour> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

private:
    void At(State state, Engine::Animator* animator) const { static_cast<const Self*>(this)->CheckParams(state, animator); }
};

}  // namespace Game::Internal
