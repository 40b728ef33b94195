/*
 * Flattens a machine's linked states into a table of nodes, each holding its parent's index and
 * its level, and checks the graph along the way. Loading has a fixed order: the tree, the initial
 * state, the sorted event names, and last the checks of each state, which look things up in those
 * earlier results. A problem does not stop the load; it is logged and kept, and a single one makes
 * the root invalid. Afterwards the state lookups go through NodeOf and answer -1, null or 0 for a
 * state outside the tree.
 */
#include "platform/sim/HFSMRoot.h"

#include <algorithm>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Log.h"

namespace Lockstep {

namespace {

std::string Quoted(const Asset& asset) { return "'" + asset.Path() + "'"; }

std::string Item(const char* list, size_t index) { return "'" + std::string(list) + "[" + std::to_string(index) + "]'"; }

}  // namespace

void HFSMRoot::Loaded(const AssetDatabase& database) {
    // Nodes and errors are emptied first, so loading again neither reports old states as
    // duplicates nor keeps the root invalid for old problems.
    _nodes.clear();
    _nodeByStateId.clear();
    _errors.clear();

    AddStates(database, States, -1, "");

    _initial = InitialState.Instance(database);
    if (_initial == nullptr) {
        Problem("it names no initial state");
    } else if (!Contains(_initial)) {
        Problem("the initial state " + Quoted(*_initial) + " is not in its tree");
    }

    _events.clear();
    for (size_t i = 0; i < EventNames.size(); ++i) {
        const std::string& name = EventNames[i];
        if (name.empty()) {
            Problem(Item("EventNames", i) + " is empty");
        } else if (std::find(_events.begin(), _events.end(), name) != _events.end()) {
            Problem("the event '" + name + "' is registered twice");
        } else {
            _events.push_back(name);
        }
    }
    // Must come before the CheckState calls below: IsEventRegistered does a binary search, which
    // needs sorted names.
    std::sort(_events.begin(), _events.end());

    for (const Node& node : _nodes) {
        CheckState(database, *node.State);
    }
}

// Adds the states depth first, each parent before its children, so a parent's level is known when
// its children are added. A rejected state is skipped together with its children, while its
// siblings are still added.
void HFSMRoot::AddStates(const AssetDatabase& database, const std::vector<AssetLinkT<HFSMState>>& links, int32_t parent,
                         const std::string& where) {
    const int32_t level = parent < 0 ? 0 : _nodes[static_cast<size_t>(parent)].Level + 1;
    const char* list = parent < 0 ? "States" : "Children";
    for (size_t i = 0; i < links.size(); ++i) {
        const HFSMState* state = links[i].Instance(database);
        if (state == nullptr) {
            Problem(where + Item(list, i) + " names no state");
            continue;
        }
        // This also ends the recursion on a cycle: a state is added before its children are
        // walked, so one that lists itself or an enclosing state as a child is found here and not
        // entered again.
        if (Contains(state)) {
            Problem("the state " + Quoted(*state) + " is in its tree twice");
            continue;
        }
        // Levels count from 0, so with 8 levels a state at level 7 is accepted and its child, at
        // level 8, is refused. StateChain has no room for more.
        if (level >= MaxLevels) {
            Problem("the state " + Quoted(*state) + " is nested deeper than " + std::to_string(MaxLevels) + " levels");
            continue;
        }
        const int32_t index = static_cast<int32_t>(_nodes.size());
        _nodes.push_back({state, parent, level});
        _nodeByStateId.emplace(state->Id(), index);
        AddStates(database, state->Children, index, "state " + Quoted(*state) + ": ");
    }
}

void HFSMRoot::CheckState(const AssetDatabase& database, const HFSMState& state) {
    const std::string where = "state " + Quoted(state) + ": ";
    const std::pair<const char*, const std::vector<AssetLinkT<AIAction>>*> lists[] = {
        {"OnEnter", &state.OnEnter}, {"OnUpdate", &state.OnUpdate}, {"OnExit", &state.OnExit}};
    for (const auto& [name, actions] : lists) {
        for (size_t i = 0; i < actions->size(); ++i) {
            if ((*actions)[i].Instance(database) == nullptr) {
                Problem(where + Item(name, i) + " names no action");
            }
        }
    }
    // Shared by all transitions of this state, so a decision used by two of them is walked, and
    // its problems reported, only once, under the first.
    std::vector<const HFSMDecision*> checked;
    for (size_t i = 0; i < state.Transitions.size(); ++i) {
        const HFSMTransition& transition = state.Transitions[i];
        const std::string item = where + Item("Transitions", i);
        const HFSMState* target = transition.State.Instance(database);
        if (target == nullptr) {
            Problem(item + " names no state");
        } else if (!Contains(target)) {
            Problem(item + " goes to " + Quoted(*target) + ", which is not in its tree");
        }
        if (!transition.Event.empty() && !IsEventRegistered(transition.Event)) {
            Problem(item + " waits for the event '" + transition.Event + "', which it does not register");
        }
        // An empty decision link is no problem, since such a transition is always true.
        if (const HFSMDecision* decision = transition.Decision.Instance(database)) {
            std::vector<const HFSMDecision*> path;
            CheckDecision(database, decision, item, path, checked);
        }
    }
}

void HFSMRoot::CheckDecision(const AssetDatabase& database, const HFSMDecision* decision, const std::string& where,
                             std::vector<const HFSMDecision*>& path, std::vector<const HFSMDecision*>& checked) {
    // The path holds the decisions being walked, from the transition's own down to this one's
    // user. It must be tested before the checked list, which holds those decisions too and would
    // hide the cycle.
    if (std::find(path.begin(), path.end(), decision) != path.end()) {
        Problem(where + ": the decision " + Quoted(*decision) + " contains itself");
        return;
    }
    if (std::find(checked.begin(), checked.end(), decision) != checked.end()) {
        return;
    }
    checked.push_back(decision);
    path.push_back(decision);
    const std::vector<const HFSMDecision*> operands = decision->Operands(database);
    for (size_t i = 0; i < operands.size(); ++i) {
        if (operands[i] == nullptr) {
            Problem(where + ": the decision " + Quoted(*decision) + " has an operand " + std::to_string(i) +
                    " that names no decision");
        } else {
            CheckDecision(database, operands[i], where, path, checked);
        }
    }
    // Leaving the path but staying in the checked list lets two operands share a decision without
    // it counting as a cycle.
    path.pop_back();
}

void HFSMRoot::Problem(std::string message) {
    Log::Error("HFSMRoot '" + Path() + "': " + message);
    _errors.push_back(std::move(message));
}

bool HFSMRoot::IsEventRegistered(std::string_view name) const {
    // The transparent comparison lets the string view be compared directly, without building a
    // string.
    return std::binary_search(_events.begin(), _events.end(), name, std::less<>());
}

int32_t HFSMRoot::NodeOf(const HFSMState* state) const {
    if (state == nullptr) {
        return -1;
    }
    const auto it = _nodeByStateId.find(state->Id());
    // The id only finds the candidate; the pointer must match as well, so another state object
    // with the same id counts as outside the tree.
    return it != _nodeByStateId.end() && _nodes[static_cast<size_t>(it->second)].State == state ? it->second : -1;
}

int32_t HFSMRoot::LevelOf(const HFSMState* state) const {
    const int32_t node = NodeOf(state);
    return node < 0 ? -1 : _nodes[static_cast<size_t>(node)].Level;
}

const HFSMState* HFSMRoot::ParentOf(const HFSMState* state) const {
    const int32_t node = NodeOf(state);
    if (node < 0) {
        return nullptr;
    }
    const int32_t parent = _nodes[static_cast<size_t>(node)].Parent;
    return parent < 0 ? nullptr : _nodes[static_cast<size_t>(parent)].State;
}

int32_t HFSMRoot::ChainOf(const HFSMState* state, StateChain& chain) const {
    int32_t node = NodeOf(state);
    if (node < 0) {
        return 0;
    }
    // The level gives the chain's length, so it can be filled from the inside out: for a state at
    // level 2 the count is 3 and entries 2, 1 and 0 are written. Later entries are left as they
    // were.
    const int32_t count = _nodes[static_cast<size_t>(node)].Level + 1;
    for (int32_t level = count - 1; level >= 0; --level) {
        chain[static_cast<size_t>(level)] = _nodes[static_cast<size_t>(node)].State;
        node = _nodes[static_cast<size_t>(node)].Parent;
    }
    return count;
}

}  // namespace Lockstep

