#pragma once
// InProcessNetwork: the peers of a session inside one process, linked by a fake network
// with knobs for delay, jitter and loss. It has its own clock, moved by Advance, so a test
// decides exactly how time passes and nothing depends on the machine's speed. A datagram
// sent at time T is dropped with probability LossPercent / 100, or else becomes receivable
// at T + Delay + a uniform extra in [0, Jitter] (so jitter can reorder datagrams). The
// draws come from a generator seeded with Seed: a run is the same every time.
//
// Peer p's actor number is p + 1.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sim/Transport.h"

namespace Lockstep {

class InProcessNetwork {
public:
    struct Settings {
        int64_t DelayMicroseconds = 0;
        int64_t JitterMicroseconds = 0;
        int32_t LossPercent = 0;
        uint64_t Seed = 1;
    };

    InProcessNetwork(int32_t peerCount, Settings settings);
    ~InProcessNetwork();
    InProcessNetwork(const InProcessNetwork&) = delete;
    InProcessNetwork& operator=(const InProcessNetwork&) = delete;

    int32_t PeerCount() const { return static_cast<int32_t>(_endpoints.size()); }
    Transport& Endpoint(int32_t peer);

    int64_t Now() const { return _now; }
    void Advance(int64_t microseconds);

    // Datagrams sent, dropped, and still on their way or waiting to be received.
    uint64_t Sent() const { return _sent; }
    uint64_t Dropped() const { return _dropped; }
    size_t Pending() const;

private:
    class PeerEndpoint;
    friend class PeerEndpoint;

    void Send(int32_t from, int32_t to, std::vector<uint8_t> bytes);
    std::optional<Datagram> Receive(int32_t peer);
    uint64_t Draw();

    Settings _settings;
    std::vector<std::unique_ptr<PeerEndpoint>> _endpoints;
    // Per receiving peer: datagrams by arrival time, then by sending order.
    std::vector<std::map<std::pair<int64_t, uint64_t>, Datagram>> _inboxes;
    int64_t _now = 0;
    uint64_t _state;
    uint64_t _sent = 0;
    uint64_t _dropped = 0;
};

}  // namespace Lockstep
