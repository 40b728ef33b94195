#pragma once
// HFSMDecision: the base of the bot toolkit's decision nodes, which guard the transitions
// of a state machine. Decide(f, fsm, e, c) answers for entity e, whose machine data is fsm.
// Like actions, decisions are shared data assets and keep no per-agent state.
//
// The base class is registered as "HFSMDecision" with its one field "Label"; node classes
// inherit it (Inherits<HFSMDecision>()). The base itself is never true.

#include <string>
#include <vector>

#include "platform/sim/AIContext.h"
#include "platform/sim/Asset.h"
#include "platform/sim/EntityId.h"

namespace Lockstep {

class FrameBase;
struct HFSMData;

class HFSMDecision : public Asset {
public:
    std::string Label;

    virtual bool Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const;

    // The decisions this one combines (null where a link is empty), looked up in the
    // database; a machine's root walks them to refuse decisions that contain themselves.
    virtual std::vector<const HFSMDecision*> Operands(const AssetDatabase& database) const;
};

}  // namespace Lockstep
