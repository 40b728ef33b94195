#pragma once
// Transport: how a lockstep runner reaches the other peers of its session. Datagrams may be
// lost, delayed or reordered, never altered; the runner resends what was not acknowledged.
// The sender of a received datagram is the one the transport vouches for (the networked
// room service knows who sent what); the runner still checks that it is a peer of the
// session and that it only speaks for its own player slots.
//
// The in-process network (InProcessNetwork) implements it for tests. Across processes a
// session runs relayed instead, over the room service's RelayTransport (RelayTransport.h).

#include <cstdint>
#include <optional>
#include <vector>

namespace Lockstep {

struct Datagram {
    int32_t From = -1;
    std::vector<uint8_t> Bytes;
};

class Transport {
public:
    virtual ~Transport() = default;

    // This peer's number in the session (the numbers the session's slot owners use).
    virtual int32_t LocalPeer() const = 0;
    // This peer's actor number on the networking service (carried with its players' data).
    virtual int32_t ActorNumber() const = 0;
    virtual void Send(int32_t peer, std::vector<uint8_t> bytes) = 0;
    // The next datagram that has arrived, or empty.
    virtual std::optional<Datagram> Receive() = 0;
};

}  // namespace Lockstep
