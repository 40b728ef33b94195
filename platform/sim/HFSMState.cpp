/*
 * Looks up a state's asset links once, at load, and keeps plain pointer lists for running the
 * machine. Empty links are dropped and the rest keep their order, so positions can shift: A,
 * empty, B becomes A, B.
 */
#include "platform/sim/HFSMState.h"

#include "platform/sim/AssetDatabase.h"

namespace Lockstep {

namespace {

template <class T>
std::vector<const T*> ResolveLinks(const std::vector<AssetLinkT<T>>& links, const AssetDatabase& database) {
    std::vector<const T*> resolved;
    resolved.reserve(links.size());
    for (const AssetLinkT<T>& link : links) {
        if (const T* target = link.Instance(database)) {
            resolved.push_back(target);
        }
    }
    return resolved;
}

}  // namespace

void HFSMState::Loaded(const AssetDatabase& database) {
    _enter = ResolveLinks(OnEnter, database);
    _update = ResolveLinks(OnUpdate, database);
    _exit = ResolveLinks(OnExit, database);
    _children = ResolveLinks(Children, database);
    _transitions.clear();
    for (const HFSMTransition& transition : Transitions) {
        const HFSMState* target = transition.State.Instance(database);
        if (target != nullptr) {
            // A null decision is kept, meaning always true; only a missing target drops the
            // transition.
            _transitions.push_back({transition.Decision.Instance(database), target, transition.Event});
        }
    }
}

}  // namespace Lockstep
