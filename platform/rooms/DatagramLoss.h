#pragma once
// DatagramLoss: a host that drops a share of the datagrams it receives, at random from a
// seed (the same seed drops the same ones), to try the service on a lossy network. ENet
// resends what its reliable channels lose, so nothing above it notices but the delay.

#include <cstdint>

namespace Rooms {

struct DatagramLoss {
    // 0 (the default) drops nothing, 100 everything.
    int32_t Percent = 0;
    uint64_t Seed = 1;
};

}  // namespace Rooms
