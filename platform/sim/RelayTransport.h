#pragma once
// RelayTransport: how a runner reaches the other members of a relayed session. A relay on
// the room service stands between the members: each member sends it the input of its own
// slot for each tick, and the relay closes a tick once it holds the inputs it waits for and
// sends every member the whole tick set, one input per slot: the member's own, the empty
// input where the relay stopped waiting for a late member, PlayerNotPresent where nobody
// holds the slot or its holder has left. Only a tick set confirms a tick, each member's own
// input included. The relay's messages arrive reliably and in order; a checksum report one
// member sends reaches every other member.
//
// The start comes first: each member asks the relay to start with its runtime
// configuration and its deterministic configuration (their byte forms). The relay answers
// every member whose deterministic configuration is the master's with a RelayStart: the
// master's two configurations, the actor number holding each slot, and the member's own
// slot. The runner is then started with those: PlayerCount = the slots, SlotOwners = the
// actor numbers, one local player (see Runner.h).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sim/PlayerInputTable.h"

namespace Lockstep {

struct RelayStart {
    // The most slots a relayed session has.
    static constexpr int32_t MaxSlots = 64;

    std::vector<uint8_t> RuntimeConfig;
    std::vector<uint8_t> DeterministicConfig;
    // The actor number holding each slot (-1: nobody).
    std::vector<int32_t> Actors;
    int32_t Slot = -1;

    friend bool operator==(const RelayStart&, const RelayStart&) = default;
};

struct TickSet {
    int32_t Tick = 0;
    // One per slot.
    std::vector<PlayerInput> Inputs;

    friend bool operator==(const TickSet&, const TickSet&) = default;
};

struct RelayedChecksum {
    int32_t Actor = -1;
    int32_t Tick = 0;
    uint64_t Checksum = 0;
};

class RelayTransport {
public:
    virtual ~RelayTransport() = default;

    // This member's actor number: the owner of its slot in RelayStart::Actors.
    virtual int32_t ActorNumber() const = 0;
    // The input of the member's slot for the tick, with the player data riding with it.
    virtual void SendInput(int32_t slot, int32_t tick, const PlayerInput& input) = 0;
    // The checksum of the member's verified frame of the tick, for the other members.
    virtual void SendChecksum(int32_t tick, uint64_t checksum) = 0;
    // The next tick set into `set` (its buffers reused); false when none has arrived.
    virtual bool ReceiveTickSet(TickSet& set) = 0;
    // The next checksum report of another member, or empty.
    virtual std::optional<RelayedChecksum> ReceiveChecksum() = 0;
};

}  // namespace Lockstep
