/*
 * Drives an agent's hierarchical state machine, whose whole memory is the HFSMData in the frame.
 * Each call resolves the stored ids into a root and a chain of states, then walks that chain from
 * the outermost state to the leaf, running actions and trying transitions. Actions and decisions
 * may themselves change the agent's state. After each one the current state's id is therefore
 * compared with the earlier one, and on a change the walk is abandoned, since its chain no longer
 * describes the agent.
 */
#include "platform/sim/HFSMManager.h"

#include <string>
#include <vector>

#include "platform/sim/AIAction.h"
#include "platform/sim/Assert.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/HFSMDecision.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/HFSMState.h"

namespace Lockstep {

namespace {

// An agent's root and the chain of its current state, outermost first.
struct Machine {
    const HFSMRoot* Root = nullptr;
    HFSMRoot::StateChain Chain{};
    // Chain[0] to Chain[Count - 1] are in use, the last being the current state. It is a snapshot,
    // valid until _CurrentState changes.
    int32_t Count = 0;
};

// False for data with no root.
bool Resolve(const FrameBase& f, const HFSMData& fsm, Machine& machine) {
    // An agent without a root is a normal case that callers skip quietly; a root or state that
    // cannot be resolved is an error.
    if (!fsm._Root.IsValid()) {
        return false;
    }
    machine.Root = f.Assets().FindById<HFSMRoot>(fsm._Root._id);
    if (machine.Root == nullptr) {
        AssertFail("HFSMManager: the agent's root (id " + std::to_string(fsm._Root._id) + ") is not in the asset database");
    }
    const HFSMState* current = f.Assets().FindById<HFSMState>(fsm._CurrentState._id);
    machine.Count = machine.Root->ChainOf(current, machine.Chain);
    if (machine.Count == 0) {
        AssertFail("HFSMManager: the agent's current state (id " + std::to_string(fsm._CurrentState._id) +
                   ") is not in the tree of the root '" + machine.Root->Path() + "'");
    }
    return true;
}

// Runs an action list; false when an action changed the agent's current state, which ends
// the list.
bool RunActions(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c, const std::vector<const AIAction*>& actions) {
    const int32_t state = fsm->_CurrentState._id;
    const int64_t count = static_cast<int64_t>(actions.size());
    int64_t i = 0;
    while (i < count) {
        const AIAction& action = *actions[static_cast<size_t>(i)];
        action.Update(f, e, c);
        // Checked before NextAction, so an action that moved the agent has no say in what follows.
        if (fsm->_CurrentState._id != state) {
            return false;
        }
        const int32_t next = action.NextAction(f, e, c);
        if (next == AIAction::NEXT_ACTION_DEFAULT) {
            // Apart from the default, an index may only jump forward, which guarantees that the
            // loop ends: action 1 answering 3 skips action 2. An index at or before the current
            // one stops the list, yet still returns true because the state is unchanged.
            ++i;
        } else if (next > i) {
            i = next;
        } else {
            break;
        }
    }
    return true;
}

// Extends a chain ending at a state with the first child of each state down to a leaf.
int32_t DescendToLeaf(HFSMRoot::StateChain& chain, int32_t count) {
    // Reads the last entry, so the chain must already hold at least one state.
    while (!chain[static_cast<size_t>(count - 1)]->ChildStates().empty()) {
        Assert(count < HFSMRoot::MaxLevels, "HFSMManager: a state is nested deeper than its root allows");
        chain[static_cast<size_t>(count)] = chain[static_cast<size_t>(count - 1)]->ChildStates().front();
        ++count;
    }
    return count;
}

// Makes the chain's leaf the current state, clears the times from `from` on and runs the
// enter actions of chain[from..], outermost first.
void Enter(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c, const HFSMRoot::StateChain& chain, int32_t count,
           int32_t from) {
    // Set before the enter actions run, so RunActions compares against the new leaf and notices an
    // enter action that moves the agent on.
    fsm->_CurrentState = AssetRefT<HFSMState>::From(chain[static_cast<size_t>(count - 1)]);
    fsm->Time = FP::Zero;
    // Levels above `from` belong to enclosing states that were not left, so their times keep
    // running. Deeper slots are cleared even beyond the new leaf.
    for (int32_t level = from; level < HFSMData::TimesSize; ++level) {
        fsm->Times[level] = FP::Zero;
    }
    for (int32_t level = from; level < count; ++level) {
        if (!RunActions(f, fsm, e, c, chain[static_cast<size_t>(level)]->EnterActions())) {
            return;
        }
    }
}

void Transition(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c, const Machine& machine, const HFSMState* target) {
    HFSMRoot::StateChain next{};
    const int32_t targetCount = machine.Root->ChainOf(target, next);
    if (targetCount == 0) {
        AssertFail("HFSMManager: the transition goes to '" + target->Path() + "', which is not in the tree of the root '" +
                   machine.Root->Path() + "'");
    }
    // A target with children is entered down to its first leaf, but targetCount still marks where
    // the target itself sits.
    const int32_t nextCount = DescendToLeaf(next, targetCount);
    // Shared enclosing states stay; the target itself is always left and entered again.
    int32_t kept = 0;
    // With A/B/C current and target A/D, A is kept, C and B exit, and D is entered. With target A,
    // targetCount - 1 is 0, so nothing is kept and A is left and entered anew.
    while (kept < machine.Count && kept < targetCount - 1 && machine.Chain[static_cast<size_t>(kept)] == next[static_cast<size_t>(kept)]) {
        ++kept;
    }
    // Exits run innermost first while _CurrentState still names the old leaf. If an exit action
    // moves the agent, this transition is dropped in favour of that move.
    for (int32_t level = machine.Count - 1; level >= kept; --level) {
        if (!RunActions(f, fsm, e, c, machine.Chain[static_cast<size_t>(level)]->ExitActions())) {
            return;
        }
    }
    Enter(f, fsm, e, c, next, nextCount, kept);
}

// Tries a state's transitions of one kind (step transitions for an empty event name) in
// order; true when one was taken or a decision changed the agent's state.
bool TryTransitions(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c, const Machine& machine, const HFSMState& state,
                    std::string_view event) {
    const int32_t current = fsm->_CurrentState._id;
    for (const HFSMState::ResolvedTransition& transition : state.ResolvedTransitions()) {
        if (transition.Event != event) {
            continue;
        }
        // A transition without a decision is unconditional, so later ones of the same kind in this
        // state are not reached.
        if (transition.Decision != nullptr) {
            const bool taken = transition.Decision->Decide(f, fsm, e, c);
            // This comes before the answer is looked at: once the decision has moved the agent,
            // its result belongs to a state already left.
            if (fsm->_CurrentState._id != current) {
                return true;
            }
            if (!taken) {
                continue;
            }
        }
        Transition(f, fsm, e, c, machine, transition.State);
        return true;
    }
    return false;
}

}  // namespace

void HFSMManager::Init(FrameBase& f, HFSMData* fsm, EntityId e, const HFSMRoot& root, AIContext& c) {
    Assert(fsm != nullptr, "HFSMManager::Init: no machine data");
    // Compares addresses, not just ids: the agent stores only the id, and later calls must find
    // this same root through the database.
    if (f.Assets().FindById(root.Id()) != &root) {
        AssertFail("HFSMManager::Init: the root '" + root.Path() + "' is not in the frame's asset database");
    }
    if (!root.IsValid()) {
        AssertFail("HFSMManager::Init: the root '" + root.Path() + "' has errors: " + root.Errors().front());
    }
    *fsm = HFSMData{};
    fsm->_Root = AssetRefT<HFSMRoot>::From(&root);
    HFSMRoot::StateChain chain{};
    const int32_t count = DescendToLeaf(chain, root.ChainOf(root.ResolvedInitialState(), chain));
    // Starting at level 0 enters the whole chain. No exit actions run for whatever the data held
    // before.
    Enter(f, fsm, e, c, chain, count, 0);
}

void HFSMManager::Update(FrameBase& f, FP deltaTime, HFSMData* fsm, EntityId e, AIContext& c) {
    Machine machine;
    if (fsm == nullptr || !Resolve(f, *fsm, machine)) {
        return;
    }
    for (int32_t level = 0; level < machine.Count; ++level) {
        const HFSMState& state = *machine.Chain[static_cast<size_t>(level)];
        // Time is added before the actions run, so they see this tick included. The level indexes
        // Times directly, so a chain must not be longer than HFSMData::TimesSize.
        fsm->Times[level] += deltaTime;
        // Reached only if no outer state ended the walk: when level 0 of three takes a transition,
        // neither Time nor the inner Times advance on the old chain.
        if (level == machine.Count - 1) {
            fsm->Time += deltaTime;
        }
        if (!RunActions(f, fsm, e, c, state.UpdateActions())) {
            return;
        }
        // Outer states are tried first and so win over inner ones. The new state's update actions
        // wait for the next call.
        if (TryTransitions(f, fsm, e, c, machine, state, std::string_view())) {
            return;
        }
    }
}

void HFSMManager::TriggerEvent(FrameBase& f, HFSMData* fsm, EntityId e, std::string_view eventName, AIContext& c) {
    Machine machine;
    // Resolve must come before the registration test, which reads the root it fills in. An event
    // the root does not know is ignored.
    if (fsm == nullptr || eventName.empty() || !Resolve(f, *fsm, machine) || !machine.Root->IsEventRegistered(eventName)) {
        return;
    }
    for (int32_t level = 0; level < machine.Count; ++level) {
        if (TryTransitions(f, fsm, e, c, machine, *machine.Chain[static_cast<size_t>(level)], eventName)) {
            return;
        }
    }
}

// Looks the state up by id alone, without checking that it lies in the root's tree.
const HFSMState* HFSMManager::CurrentState(const FrameBase& f, const HFSMData& fsm) {
    if (!fsm._Root.IsValid()) {
        return nullptr;
    }
    return f.Assets().FindById<HFSMState>(fsm._CurrentState._id);
}

}  // namespace Lockstep
