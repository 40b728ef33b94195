#pragma once
// HFSMDebugComponent: a development aid added to the scene object of an entity that a bot's
// state machine drives. When it starts it copies the entity's state-machine data from the
// default runner's current frame (the actor record's agent) and offers the entity reference
// and the id of the machine's root asset, so that a state-machine debugger can find the
// machine. An entity without a machine (a human's actor, another kind) logs "Object named
// <name> has no HFSM Agent. It canot be debugged". Nothing in the game reads the two values.
// It starts in its first update (the engine stand-in has no start hook).

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/sim/EntityId.h"
#include "platform/sim/HFSMAgent.h"
#include "platform/sim_engine/EntityLink.h"

namespace Game {

class HFSMDebugComponent final : public Engine::Behaviour {
public:
    // The link's entity, or none without a link.
    Lockstep::EntityId EntityRef() const;
    // The root asset's id, or empty (no machine, or no runner to find the asset in).
    std::string HFSMGuid() const;
    const Lockstep::HFSMData& Data() const { return _hfsmData; }

    // The start (see above); without a running runner it does nothing.
    void Start() override;

protected:
    void Update() override {
        if (!_started) Start();
    }

private:
    Engine::Handle<Lockstep::EntityLink> _viewRoot;
    Lockstep::HFSMData _hfsmData;
    bool _started = false;
};

}  // namespace Game
