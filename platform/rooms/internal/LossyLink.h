#pragma once
// LossyLink: what a DatagramLoss does to the datagrams an ENet host receives, through ENet's
// intercept hook, which sees each datagram before ENet reads it and may skip it or put
// another in its place.
//   - A dropped datagram is skipped.
//   - With a delay, every other datagram is copied and skipped, and once its time has come
//     it is put in the place of a later one. So that one comes when nothing else does, the
//     link sends its host a one-byte nudge for each datagram due (from a socket of its own,
//     whose nudges are never taken in themselves): Nudge before each service, and wait no
//     longer than NextDue.
// All on the host's network thread.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/DatagramLoss.h"
#include "platform/sim/RNGSession.h"

namespace Rooms::internal {

class LossyLink {
public:
    LossyLink(ENetHost* host, DatagramLoss loss);
    ~LossyLink();
    LossyLink(const LossyLink&) = delete;
    LossyLink& operator=(const LossyLink&) = delete;

    // What the intercept hook answers for the datagram the host just received: 1 to skip it,
    // 0 to take it in (maybe a held one in its place).
    int Intercept(ENetHost* host, int64_t now);
    // Sends a nudge for each held datagram whose time has come.
    void Nudge(int64_t now);
    // When the next held datagram is due, if one is held.
    std::optional<int64_t> NextDue() const;

private:
    struct Held {
        std::vector<uint8_t> Bytes;
        ENetAddress From{};
        int64_t Due = 0;
    };

    bool DropsNext();
    // Where the host receives (a host without an address of its own: on 127.0.0.1).
    void ResolveHostAddress();

    DatagramLoss _loss;
    ENetHost* _host;
    Lockstep::RNGSession _draws;
    std::deque<Held> _held;
    // The datagram ENet is reading in the place of the one received (kept until the next).
    Held _current;
    ENetSocket _nudges = ENET_SOCKET_NULL;
    ENetAddress _nudgeFrom{};
    ENetAddress _hostAddress{};
    size_t _nudged = 0;
};

}  // namespace Rooms::internal
