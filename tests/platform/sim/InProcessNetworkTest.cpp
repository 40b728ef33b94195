/*
 * Sends one-byte datagrams between the endpoints of a simulated network whose clock moves only
 * through Advance, which makes delay, jitter and loss repeatable. The settings are given in the
 * order delay, jitter, loss in percent and seed.
 */
#include "platform/sim/InProcessNetwork.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/Errors.h"

namespace Lockstep {
namespace {

// Drains the endpoint until Receive has nothing more to give, keeping the first byte of each
// datagram in order of arrival; an empty datagram must not be sent here.
std::vector<int> ReceiveAll(Transport& endpoint) {
    std::vector<int> values;
    while (std::optional<Datagram> datagram = endpoint.Receive()) {
        values.push_back(datagram->Bytes[0]);
    }
    return values;
}

TEST(InProcessNetwork, ADatagramArrivesAfterTheDelayFromItsSender) {
    InProcessNetwork network(2, {30'000, 0, 0, 1});
    EXPECT_EQ(network.Endpoint(1).LocalPeer(), 1);
    EXPECT_EQ(network.Endpoint(1).ActorNumber(), 2);
    network.Endpoint(0).Send(1, {7});
    // One step short of the delay of 30'000, so the datagram must still be on its way.
    network.Advance(29'999);
    EXPECT_FALSE(network.Endpoint(1).Receive().has_value());
    network.Advance(1);
    std::optional<Datagram> datagram = network.Endpoint(1).Receive();
    ASSERT_TRUE(datagram.has_value());
    EXPECT_EQ(datagram->From, 0);
    EXPECT_EQ(datagram->Bytes, std::vector<uint8_t>{7});
    EXPECT_FALSE(network.Endpoint(0).Receive().has_value());
    EXPECT_EQ(network.Pending(), 0u);
}

TEST(InProcessNetwork, JitterCanReorderAndLossDropsAboutItsShareTheSameWayEveryRun) {
    auto run = [](uint64_t seed) {
        InProcessNetwork network(2, {10'000, 40'000, 25, seed});
        for (int i = 0; i < 200; ++i) {
            network.Endpoint(0).Send(1, {static_cast<uint8_t>(i)});
            network.Advance(1'000);
        }
        // The longest possible trip is 10'000 + 40'000, so this wait brings in everything that was
        // not dropped and the counts can add up to 200.
        network.Advance(100'000);
        return std::make_pair(ReceiveAll(network.Endpoint(1)), network.Dropped());
    };
    const auto [received, dropped] = run(9);
    EXPECT_EQ(run(9).first, received);
    EXPECT_NE(run(10).first, received);
    EXPECT_EQ(received.size() + dropped, 200u);
    // A loss of 25 percent of 200 is about 50; the bounds leave 25 either way.
    EXPECT_GT(dropped, 25u);
    EXPECT_LT(dropped, 75u);
    EXPECT_FALSE(std::is_sorted(received.begin(), received.end()));
}

TEST(InProcessNetwork, AnUnknownPeerIsRejected) {
    InProcessNetwork network(2, {});
    EXPECT_THROW(network.Endpoint(2), ArgumentOutOfRange);
    EXPECT_THROW(network.Endpoint(0).Send(5, {1}), ArgumentOutOfRange);
}

}  // namespace
}  // namespace Lockstep
