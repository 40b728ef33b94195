/*
 * Takes one snapshot of the entity link and of its actor's agent data at the start. The getters
 * answer from that snapshot afterwards, and only the root asset lookup goes back to the current
 * frame.
 */
#include "game/views/HFSMDebugComponent.h"

#include "core/Log.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/sim/HFSMRoot.h"

namespace Game {

void HFSMDebugComponent::Start() {
    if (_started) return;  // the engine's start, the first update's, or a direct call
    // Set before the frame is looked up, so a start that finds no frame still counts and later
    // updates do not try again.
    _started = true;
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return;
    auto* link = gameObject()->GetComponent<Lockstep::EntityLink>();
    _viewRoot = Engine::Handle<Lockstep::EntityLink>(link);
    _hfsmData = {};
    if (link != nullptr) {
        const Lockstep::EntityId& id = link->EntityRef();
        Match::EntityRef ref;
        ref._index = id.Index;
        ref._version = id.Version;
        ref._type = static_cast<Match::EntityTypes>(id.Type);
        // Of the presented kinds only actors carry a state-machine agent.
        if (ref.Type() == Match::EntityTypes::Actor)
            if (const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(ref)))
                _hfsmData = actor->Fields.HFSMAgent.Data;
    }
    // Default data stands for no machine, so a missing link, an entity that is not an actor and an
    // actor not found in the frame all end in this one log.
    if (_hfsmData == Lockstep::HFSMData{})
        Framework::Log::Error("Object named " + gameObject()->name() + " has no HFSM Agent. It canot be debugged");
}

Lockstep::EntityId HFSMDebugComponent::EntityRef() const {
    const Lockstep::EntityLink* link = _viewRoot.Get();
    return link != nullptr ? link->EntityRef() : Lockstep::EntityId::None();
}

std::string HFSMDebugComponent::HFSMGuid() const {
    if (!_hfsmData._Root.IsValid()) return {};
    const Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return {};
    const Lockstep::HFSMRoot* root = frame->FindAsset(_hfsmData._Root);
    return root != nullptr ? root->Guid() : std::string();
}

}  // namespace Game
