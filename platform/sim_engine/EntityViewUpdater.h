#pragma once
// EntityViewUpdater: the scene component that refreshes the entity views after every
// update of the frame (in its after-update, once every component's update, the runners'
// included, has run), so a scene that holds one shows the default runner's entities
// whichever component drives the runner. See EntityViews.

#include "platform/engine/Behaviour.h"
#include "platform/sim_engine/EntityViews.h"

namespace Lockstep {

class EntityViewUpdater final : public Engine::Behaviour {
protected:
    void LateUpdate() override { EntityViews::Refresh(); }
};

}  // namespace Lockstep
