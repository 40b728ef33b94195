#pragma once
// HFSMRoot: the root of a hierarchical state machine, a data asset.
//
//   "Label"         text for people reading the graph
//   "States"        the outermost states (level 0); each state's "Children" are one level
//                   deeper, at most HFSMData::TimesSize (8) levels in all
//   "InitialState"  the state entered by HFSMManager::Init (required); when it has
//                   children, its first child is entered too, and so on down
//   "EventNames"    the events the machine handles; triggering any other name does nothing
//
// When loaded, the root works out its tree (each state's parent and level) and checks the
// graph: every state in the tree once, no deeper than 8 levels; the initial state and
// every transition's target in the tree; every event transition waiting for a registered
// event; no empty link among the actions, transitions and decisions of its states; no
// decision that contains itself. Each problem is logged ("HFSMRoot 'X': ...") and kept in
// Errors(); a root with problems is not valid, and HFSMManager::Init refuses it.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/HFSMAgent.h"
#include "platform/sim/HFSMState.h"

namespace Lockstep {

class HFSMRoot : public Asset {
public:
    static constexpr int32_t MaxLevels = HFSMData::TimesSize;
    // A state and its enclosing states, outermost first.
    using StateChain = std::array<const HFSMState*, MaxLevels>;

    std::string Label;
    std::vector<AssetLinkT<HFSMState>> States;
    AssetLinkT<HFSMState> InitialState;
    std::vector<std::string> EventNames;

    void Loaded(const AssetDatabase& database) override;

    bool IsValid() const { return _errors.empty(); }
    const std::vector<std::string>& Errors() const { return _errors; }

    // The initial state as loaded (null when the link is empty).
    const HFSMState* ResolvedInitialState() const { return _initial; }
    bool IsEventRegistered(std::string_view name) const;
    bool Contains(const HFSMState* state) const { return NodeOf(state) >= 0; }
    // 0 for an outermost state; -1 for a state outside the tree.
    int32_t LevelOf(const HFSMState* state) const;
    // Null for an outermost state or a state outside the tree.
    const HFSMState* ParentOf(const HFSMState* state) const;
    // Fills chain[0..level] with the state's enclosing states and the state itself,
    // outermost first; returns the count (0 for a state outside the tree).
    int32_t ChainOf(const HFSMState* state, StateChain& chain) const;

private:
    struct Node {
        const HFSMState* State = nullptr;
        int32_t Parent = -1;
        int32_t Level = 0;
    };

    int32_t NodeOf(const HFSMState* state) const;
    void AddStates(const AssetDatabase& database, const std::vector<AssetLinkT<HFSMState>>& links, int32_t parent,
                   const std::string& where);
    void CheckState(const AssetDatabase& database, const HFSMState& state);
    void CheckDecision(const AssetDatabase& database, const HFSMDecision* decision, const std::string& where,
                       std::vector<const HFSMDecision*>& path, std::vector<const HFSMDecision*>& checked);
    void Problem(std::string message);

    std::vector<Node> _nodes;
    std::map<int32_t, int32_t> _nodeByStateId;
    std::vector<std::string> _events;  // sorted
    const HFSMState* _initial = nullptr;
    std::vector<std::string> _errors;
};

}  // namespace Lockstep
