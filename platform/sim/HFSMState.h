#pragma once
// HFSMState: one state of a hierarchical state machine, a data asset.
//
//   "Label"        text for people reading the graph
//   "OnEnter"      actions run, in order, when the machine enters the state
//   "OnUpdate"     actions run, in order, each time the state is stepped
//   "OnExit"       actions run, in order, when the machine leaves the state
//   "Transitions"  HFSMTransition records, tried in order:
//                    "State"     the state to go to (required)
//                    "Decision"  the guard; left out (or null): always true
//                    "Event"     left out: tried when the state is stepped, after its
//                                update actions; set: tried only when that event is
//                                triggered (an event transition)
//   "Children"     the states inside this one; the first is entered whenever this state
//                  is entered without a child being named
//
// Where a state sits in its machine (parent, level) is worked out by the machine's root
// (HFSMRoot), so the tree is written once, through the roots' "States" and the states'
// "Children". Empty links in the lists are reported by the root and skipped at run time.

#include <string>
#include <vector>

#include "platform/sim/AIAction.h"
#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/HFSMDecision.h"

namespace Lockstep {

class HFSMState;

struct HFSMTransition {
    AssetLinkT<HFSMDecision> Decision;
    AssetLinkT<HFSMState> State;
    std::string Event;
};

class HFSMState : public Asset {
public:
    struct ResolvedTransition {
        const HFSMDecision* Decision = nullptr;  // null: always true
        const HFSMState* State = nullptr;
        std::string Event;  // empty: tried on a step
    };

    std::string Label;
    std::vector<AssetLinkT<AIAction>> OnEnter;
    std::vector<AssetLinkT<AIAction>> OnUpdate;
    std::vector<AssetLinkT<AIAction>> OnExit;
    std::vector<HFSMTransition> Transitions;
    std::vector<AssetLinkT<HFSMState>> Children;

    void Loaded(const AssetDatabase& database) override;

    // The lists with their links looked up (empty links left out); valid once loaded.
    const std::vector<const AIAction*>& EnterActions() const { return _enter; }
    const std::vector<const AIAction*>& UpdateActions() const { return _update; }
    const std::vector<const AIAction*>& ExitActions() const { return _exit; }
    // Transitions whose target is empty are left out.
    const std::vector<ResolvedTransition>& ResolvedTransitions() const { return _transitions; }
    // Empty links left out; the first is the state entered by default.
    const std::vector<const HFSMState*>& ChildStates() const { return _children; }

private:
    std::vector<const AIAction*> _enter;
    std::vector<const AIAction*> _update;
    std::vector<const AIAction*> _exit;
    std::vector<ResolvedTransition> _transitions;
    std::vector<const HFSMState*> _children;
};

}  // namespace Lockstep
