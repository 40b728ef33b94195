#pragma once
// EnetHost: an ENet host serviced by one network thread, with what both the server and the
// client need around it:
//   - Wait blocks until a datagram arrives, another thread raises the wake signal, the
//     time passes or ENet's next resend is due, so the thread sleeps while nothing happens
//     and still answers (and resends) at once;
//   - Service hands every pending event to the handler (sending and receiving on the way),
//     then keeps what the link lost from waiting long for its resend (Resends);
//   - Send puts one reliable packet on a channel and counts its bytes as pending for the
//     peer until ENet frees the packet (acknowledged, or the peer reset): Pending says how
//     much a peer has not acknowledged yet. The host's packet bound is for what it takes
//     in; Send takes larger packets too;
//   - Queue keeps a packet for the next SendQueued, which sends the kept ones in their order
//     (a thread that decides what to send under a lock makes ENet's packets after letting go
//     of it). A queued packet counts as pending at once, and Queue refuses what Send would
//     refuse as it is queued (a peer not connected), so Pending reads as if it had been sent;
//   - a DatagramLoss drops that share of the received datagrams and delays the others
//     (LossyLink);
//   - servers on several threads share one port, a host each (PortSharing): the kernel
//     hands each client's datagrams to one of the hosts, always the same (by the hash of
//     the client's address and port), and a host answers from the same port.
// Everything is called on the host's network thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/DatagramLoss.h"
#include "platform/rooms/internal/LossyLink.h"
#include "platform/rooms/internal/Outbox.h"
#include "platform/rooms/internal/Resends.h"
#include "platform/rooms/internal/WakeSignal.h"

namespace Rooms::internal {

// How a server's host takes its port.
enum class PortSharing {
    // The port is its alone.
    None,
    // The first of the hosts sharing it: it binds the port only if no other socket holds it
    // (port 0: a free one), then opens it to the others.
    First,
    // One of the others: it binds the port the first one holds.
    Joining,
};

class EnetHost {
public:
    // A host bound to `address` (null: a client's, on any port) with room for `peers` peers,
    // taking in packets of at most `maxPacketBytes`. Null with the reason on failure.
    static std::unique_ptr<EnetHost> Create(const ENetAddress* address, size_t peers, size_t maxPacketBytes,
                                            DatagramLoss loss, std::string& error,
                                            PortSharing sharing = PortSharing::None);
    ~EnetHost();
    EnetHost(const EnetHost&) = delete;
    EnetHost& operator=(const EnetHost&) = delete;

    ENetHost* Host() const { return _host; }
    // The port the host is bound to.
    uint16_t Port() const;
    size_t PeerIndex(const ENetPeer* peer) const { return static_cast<size_t>(peer - _host->peers); }
    // How many peers the host has room for (their indexes are below it).
    size_t PeerCapacity() const { return _peerCapacity; }

    void Wait(int timeoutMs, WakeSignal& wake);
    void Service(const std::function<void(ENetEvent& event)>& handler);
    void Flush();

    // False when ENet refused the packet (the peer is not connected).
    bool Send(ENetPeer* peer, uint8_t channel, std::span<const uint8_t> bytes);
    size_t Pending(const ENetPeer* peer) const { return _pending[PeerIndex(peer)]; }
    // False when the peer is not connected (nothing is kept).
    bool Queue(ENetPeer* peer, uint8_t channel, std::span<const uint8_t> bytes);
    void SendQueued();

private:
    EnetHost(ENetHost* host, DatagramLoss loss);
    static void PacketFreed(ENetPacket* packet);
    static int Intercept(ENetHost* host, ENetEvent* event);
    // ENet walks every peer slot below its host's count at each service and flush, and a
    // new connection takes the lowest free slot: so the count is kept at the top slot in use
    // and a margin of free ones above it (a connection that finds none is refused this once
    // and comes again, ENet resending its request).
    void FitPeers();

    static constexpr size_t FreePeerMargin = 256;

    ENetHost* _host;
    size_t _peerCapacity;
    Resends _resends;
    std::unique_ptr<LossyLink> _lossy;
    // Per peer index: bytes sent and not yet freed. Packets point at their peer's entry, so
    // the vector lives until the host is destroyed (which frees every packet).
    std::vector<size_t> _pending;
    Outbox<ENetPeer> _queued;
};

}  // namespace Rooms::internal
