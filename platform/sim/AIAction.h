#pragma once
// AIAction: the base of the bot toolkit's action nodes. An action is a data asset shared by
// every agent whose state lists it (in its enter, update or exit list), so it keeps no
// per-agent state in its fields: what an agent must remember lies in its blackboard and in
// its entity.
//
// A state runs a list of actions in order: Update, then NextAction says where the list goes
// on: NEXT_ACTION_DEFAULT (-1) with the next action; an index after the current one jumps
// there (skipping the actions between; an index past the end ends the list); any other
// value would go back or stay, and ends the list. A list also ends as soon as an action has
// changed the agent's state (by triggering an event).
//
// The base class is registered as "AIAction" with its one field "Label" (a text for people
// reading the graph); node classes inherit it (Inherits<AIAction>()). The base itself does
// nothing.

#include <cstdint>
#include <string>

#include "platform/sim/AIContext.h"
#include "platform/sim/Asset.h"
#include "platform/sim/EntityId.h"

namespace Lockstep {

class FrameBase;

class AIAction : public Asset {
public:
    static constexpr int32_t NEXT_ACTION_DEFAULT = -1;

    std::string Label;

    virtual void Update(FrameBase& f, EntityId e, AIContext& c) const;
    virtual int32_t NextAction(FrameBase& f, EntityId e, AIContext& c) const;
};

}  // namespace Lockstep
