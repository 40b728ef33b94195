#pragma once
// HFSMManager: runs hierarchical state machines. An agent's machine data (HFSMData, kept in
// the frame's entity records) names its root and its current state, the innermost state
// it is in (a leaf); the states around it are its enclosing states. Times[level] is the
// time spent in the state at that level of the current chain (level 0 the outermost) and
// Time the time spent in the current state.
//
// Init: the data is cleared, the root stored and the root's initial state entered, running
// the enter actions of each state entered, outermost first.
//
// Update, one step: the chain is stepped from the outermost state inward. Stepping a state
// adds the delta time to its level's time (and to Time, for the current state), runs its
// update actions in order and then tries its step transitions in order; the first whose
// decision is true is taken and ends the step, so a transition taken by an enclosing state
// keeps the states inside it from being stepped.
//
// Taking a transition to state T: the states kept are those the current chain and T's chain
// share, T itself excepted (so a transition to the state itself, or to an enclosing state,
// leaves and enters it again). The states left run their exit actions, innermost first;
// then the current state becomes T (or, when T has children, its first child, and so on
// down), the times of every level from the first state entered are set to 0, and the states
// entered run their enter actions, outermost first.
//
// TriggerEvent acts at once: when the root registers the name, the chain's event
// transitions for it are tried, outermost state first, each in list order, and the first
// whose decision is true (or that has none) is taken. A name the root does not register,
// or no such transition, does nothing.
//
// An action (or a decision) that changes the agent's state, by triggering an event, ends
// the list or step it was called from: the remaining actions of the list do not run and no
// further transition is tried.
//
// Data with no root (all zero: an entity no machine drives) is left alone by Update and
// TriggerEvent.

#include <string_view>

#include "platform/sim/AIContext.h"
#include "platform/sim/EntityId.h"
#include "platform/sim/FP.h"
#include "platform/sim/HFSMAgent.h"

namespace Lockstep {

class FrameBase;
class HFSMRoot;
class HFSMState;

class HFSMManager {
public:
    // The root must be a valid root of the frame's asset database (the assertion fails
    // otherwise).
    static void Init(FrameBase& f, HFSMData* fsm, EntityId e, const HFSMRoot& root, AIContext& c);
    static void Update(FrameBase& f, FP deltaTime, HFSMData* fsm, EntityId e, AIContext& c);
    static void TriggerEvent(FrameBase& f, HFSMData* fsm, EntityId e, std::string_view eventName, AIContext& c);

    // The agent's current state; null for data with no root.
    static const HFSMState* CurrentState(const FrameBase& f, const HFSMData& fsm);
};

}  // namespace Lockstep
