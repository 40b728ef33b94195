#pragma once
// DatagramLoss: a host that drops a share of the datagrams it receives, at random from a
// seed (the same seed drops the same ones), and holds each of the others for a delay before
// ENet sees it, to try the service on a lossy or distant network. ENet resends what its
// reliable channels lose, so nothing above it notices but the time. Off (the default)
// drops and delays nothing.

#include <cstdint>

namespace Rooms {

struct DatagramLoss {
    // 0 (the default) drops nothing, 100 everything.
    int32_t Percent = 0;
    uint64_t Seed = 1;
    // How long each datagram that is not dropped waits before it is taken in (0: none).
    int32_t DelayMs = 0;

    bool Active() const { return Percent > 0 || DelayMs > 0; }
};

}  // namespace Rooms
