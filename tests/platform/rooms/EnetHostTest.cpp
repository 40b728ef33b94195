// EnetHost's queue, against a raw ENet peer on 127.0.0.1: a queued packet counts as pending
// at once and goes, in the order queued, at SendQueued; a peer that is not connected is
// refused and nothing of it is counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/internal/EnetHost.h"
#include "tests/platform/rooms/RoomTestKit.h"

namespace Rooms {
namespace {

using Testing::Pump;
using Testing::RawPeer;

// A server's host on a port of the system's choosing, and what its service saw.
struct ServerHost {
    ServerHost() {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        std::string error;
        Host = internal::EnetHost::Create(&address, 4, 16 * 1024, DatagramLoss{}, error);
        EXPECT_NE(Host, nullptr) << error;
    }
    void Service() {
        Host->Service([this](ENetEvent& event) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Peer = event.peer;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        });
        Host->Flush();
    }

    std::unique_ptr<internal::EnetHost> Host;
    ENetPeer* Peer = nullptr;
};

TEST(EnetHost, AQueuedPacketCountsAsPendingAtOnceAndGoesInItsOrderAtSendQueued) {
    ServerHost server;
    ASSERT_NE(server.Host, nullptr);
    RawPeer client(server.Host->Port());
    ASSERT_TRUE(Pump({}, [&] {
        server.Service();
        return server.Peer != nullptr && client.Connected;
    }, {&client}));
    ENetPeer* peer = server.Peer;

    const std::vector<std::vector<uint8_t>> packets = {{1}, {2, 2}, {3, 3, 3}, {4, 4, 4, 4}};
    size_t bytes = 0;
    for (const std::vector<uint8_t>& packet : packets) {
        EXPECT_TRUE(server.Host->Queue(peer, internal::RoomChannel, packet));
        bytes += packet.size();
        EXPECT_EQ(server.Host->Pending(peer), bytes);
    }
    server.Host->SendQueued();
    // Sent and not acknowledged yet (nothing was serviced since).
    EXPECT_EQ(server.Host->Pending(peer), bytes);
    server.Host->Flush();
    ASSERT_TRUE(Pump({}, [&] {
        server.Service();
        return client.Received.size() == packets.size() && server.Host->Pending(peer) == 0;
    }, {&client}));
    EXPECT_EQ(client.Received, packets);

    // A peer told to go takes nothing more, as a send would refuse it.
    enet_peer_disconnect(peer, 0);
    EXPECT_FALSE(server.Host->Queue(peer, internal::RoomChannel, packets.front()));
    EXPECT_EQ(server.Host->Pending(peer), 0u);
    server.Host->SendQueued();
    EXPECT_EQ(server.Host->Pending(peer), 0u);
}

}  // namespace
}  // namespace Rooms
