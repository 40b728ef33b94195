#pragma once
// Room and Player: a room on the service as its members see it. A room has a name, the
// members in join order, each with its actor number (1, 2, ... in join order, never reused
// in the room) and its typed properties, the room's own properties, and its flags: open
// (others may join), visible (found by a random join), the most members it takes. The
// master is the member present with the lowest actor number.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rooms/Properties.h"

namespace Rooms {

struct Player {
    int32_t ActorNumber = 0;
    Properties CustomProperties;

    friend bool operator==(const Player&, const Player&) = default;
};

struct Room {
    std::string Name;
    bool IsOpen = true;
    bool IsVisible = true;
    int32_t MaxPlayers = 0;
    int32_t MasterActor = 0;
    Properties CustomProperties;
    std::vector<Player> Players;

    int32_t PlayerCount() const { return static_cast<int32_t>(Players.size()); }
    // The member with that actor number, or null.
    const Player* Find(int32_t actor) const;
    Player* Find(int32_t actor);

    friend bool operator==(const Room&, const Room&) = default;
};

// What a room is created with.
struct RoomOptions {
    int32_t MaxPlayers = 0;
    bool IsVisible = true;
    bool IsOpen = true;
    // The server plug-in the room runs: the server's relay name, or none.
    std::string Plugin;
    Properties CustomProperties;
};

}  // namespace Rooms
