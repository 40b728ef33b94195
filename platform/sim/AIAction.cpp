/*
 * Supplies the defaults for action nodes: Update changes nothing, and NextAction lets the list
 * continue in order.
 */
#include "platform/sim/AIAction.h"

namespace Lockstep {

void AIAction::Update(FrameBase& f, EntityId e, AIContext& c) const {
    (void)f;
    (void)e;
    (void)c;
}

int32_t AIAction::NextAction(FrameBase& f, EntityId e, AIContext& c) const {
    (void)f;
    (void)e;
    (void)c;
    return NEXT_ACTION_DEFAULT;
}

}  // namespace Lockstep
