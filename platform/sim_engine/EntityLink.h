#pragma once
// EntityLink: the component that ties a scene object to the simulated entity it presents
// (EntityViews makes the object and sets the reference before the view's own components
// are added). The reference has the layout of the frame's entity references: index, version
// and entity kind.

#include "platform/engine/Behaviour.h"
#include "platform/sim/EntityId.h"

namespace Lockstep {

class EntityLink final : public Engine::Behaviour {
public:
    const EntityId& EntityRef() const { return _entity; }
    void SetEntityRef(const EntityId& entity) { _entity = entity; }

private:
    EntityId _entity;
};

}  // namespace Lockstep
