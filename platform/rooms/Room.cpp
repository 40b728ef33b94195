/*
 * Looks up a room's members by actor number with a linear search.
 */
#include "platform/rooms/Room.h"

#include <algorithm>
#include <utility>

namespace Rooms {

const Player* Room::Find(int32_t actor) const {
    const auto found =
        std::find_if(Players.begin(), Players.end(), [&](const Player& player) { return player.ActorNumber == actor; });
    // Points into Players, so adding or removing members can invalidate it.
    return found != Players.end() ? &*found : nullptr;
}

// as_const picks the const overload; without it this would call itself.
Player* Room::Find(int32_t actor) { return const_cast<Player*>(std::as_const(*this).Find(actor)); }

}  // namespace Rooms
