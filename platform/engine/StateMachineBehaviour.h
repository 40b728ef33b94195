#pragma once
// A behaviour attached to a state (or a sub-state machine) of an animator's state machine:
// the animator calls it when the state is entered, updated, left, at its root-motion and
// inverse-kinematics steps, and when the sub-state machine is entered or left. Nothing
// animates here, so the host of the animation (or a test) reports those moments through
// Animator::NotifyState. A copy of an animator gets copies of its behaviours (Clone).

#include <memory>

namespace Engine {

class Animator;

// The state a callback is about.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateMove(Animator* animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateIK(Animator* animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateMachineEnter(Animator* animator, int stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
    virtual void OnStateMachineExit(Animator* animator, int stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }

    // The behaviour for a copy of its animator; nullptr leaves it out of copies.
    virtual std::unique_ptr<StateMachineBehaviour> Clone() const { return nullptr; }
};

}  // namespace Engine
