#pragma once
// Whether an event's entity is the one a view's entity link names: the whole reference
// (index, version and kind), so a view never takes the events of an entity that reused its
// slot. No link names nothing.

#include "platform/sim_engine/EntityLink.h"
#include "sim/state/EntityRef.h"

namespace Game::Internal {

inline bool LinksTo(const Lockstep::EntityLink* link, const Match::EntityRef& entity) {
    return link != nullptr && Match::EntityRef::FromEntityId(link->EntityRef()) == entity;
}

}  // namespace Game::Internal
