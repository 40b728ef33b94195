/*
 * Provides the neutral defaults of a decision node: it never holds, and it combines no others.
 */
#include "platform/sim/HFSMDecision.h"

namespace Lockstep {

bool HFSMDecision::Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const {
    (void)f;
    (void)fsm;
    (void)e;
    (void)c;
    return false;
}

std::vector<const HFSMDecision*> HFSMDecision::Operands(const AssetDatabase& database) const {
    (void)database;
    // An empty list ends a walk over operands at this node.
    return {};
}

}  // namespace Lockstep
