#include "platform/rooms/internal/EnetHost.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "platform/rooms/internal/MonotonicClock.h"
#include "platform/rooms/internal/Resends.h"
#include "platform/rooms/internal/Wire.h"

namespace Rooms::internal {

namespace {

// ENet's library state is made once per process and kept.
bool InitializeEnet() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = enet_initialize() == 0; });
    return ready;
}

// The host whose datagrams the intercept hook is judging: the one being serviced on this
// thread (ENet's hook gets the ENet host, which has no room for our own state).
thread_local EnetHost* t_serviced = nullptr;

constexpr int ServerSocketBufferBytes = 8 << 20;

bool SharePort(ENetSocket socket) {
    const int on = 1;
    return ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on)) == 0;
}

// Binds the unbound socket of a host that shares its port. The first binds without sharing,
// so that it fails on a port any other socket holds (with or without sharing), and only then
// lets the others in: the kernel reads the option of a bound socket as each later one binds.
// (Only sockets of the same user may join, which the kernel checks.)
bool BindShared(ENetHost* host, const ENetAddress& address, PortSharing sharing) {
    if (sharing == PortSharing::Joining && !SharePort(host->socket)) {
        return false;
    }
    if (enet_socket_bind(host->socket, &address) != 0) {
        return false;
    }
    if (sharing == PortSharing::First && !SharePort(host->socket)) {
        return false;
    }
    if (enet_socket_get_address(host->socket, &host->address) != 0) {
        host->address = address;
    }
    return true;
}

}  // namespace

std::unique_ptr<EnetHost> EnetHost::Create(const ENetAddress* address, size_t peers, size_t maxPacketBytes,
                                           DatagramLoss loss, std::string& error, PortSharing sharing) {
    if (!InitializeEnet()) {
        error = "ENet could not be initialised";
        return nullptr;
    }
    // A host that shares its port is made unbound (ENet binds as it makes the socket), then
    // bound with the option set.
    const bool shared = address != nullptr && sharing != PortSharing::None;
    ENetHost* host = enet_host_create(shared ? nullptr : address, peers, ChannelCount, 0, 0);
    if (host != nullptr && shared && !BindShared(host, *address, sharing)) {
        enet_host_destroy(host);
        host = nullptr;
    }
    if (host == nullptr) {
        error = address != nullptr ? "the address is in use or cannot be bound" : "no client host could be made";
        return nullptr;
    }
    host->maximumPacketSize = maxPacketBytes;
    if (address != nullptr) {
        // A server's clients send each tick at about the same moment: the socket holds a burst
        // of all their datagrams (the kernel caps the size at its own maximum).
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, ServerSocketBufferBytes);
        enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, ServerSocketBufferBytes);
    }
    // A peer's partly received packets hold at most a few of the largest.
    host->maximumWaitingData = maxPacketBytes * 4;
    return std::unique_ptr<EnetHost>(new EnetHost(host, loss));
}

EnetHost::EnetHost(ENetHost* host, DatagramLoss loss)
    : _host(host), _peerCapacity(host->peerCount), _pending(host->peerCount, 0) {
    FitPeers();
    if (loss.Active()) {
        _lossy = std::make_unique<LossyLink>(_host, loss);
        _host->intercept = &EnetHost::Intercept;
    }
}

EnetHost::~EnetHost() {
    _lossy.reset();
    _host->peerCount = _peerCapacity;
    enet_host_destroy(_host);
}

uint16_t EnetHost::Port() const {
    ENetAddress bound{};
    if (enet_socket_get_address(_host->socket, &bound) != 0) {
        return 0;
    }
    return bound.port;
}

void EnetHost::Wait(int timeoutMs, WakeSignal& wake) {
    if (const std::optional<int64_t> due = _lossy != nullptr ? _lossy->NextDue() : std::nullopt) {
        // Rounded up, so that it is due on waking.
        const int64_t left = (*due - MonotonicMicroseconds() + 999) / 1000;
        timeoutMs = static_cast<int>(std::clamp<int64_t>(left, 0, timeoutMs < 0 ? INT32_MAX : timeoutMs));
    }
    // ENet resends on a service only: wake for its next resend (a millisecond at least, so
    // that a peer's time-out that ENet has not moved on yet does not keep the thread awake).
    if (const std::optional<uint32_t> resend = timeoutMs != 0 ? _resends.NextResend() : std::nullopt) {
        const auto left = static_cast<int32_t>(*resend - enet_time_get());
        timeoutMs = static_cast<int>(std::clamp<int64_t>(left, 1, timeoutMs < 0 ? INT32_MAX : timeoutMs));
    }
    pollfd fds[2] = {{_host->socket, POLLIN, 0}, {wake.Descriptor(), POLLIN, 0}};
    if (::poll(fds, 2, timeoutMs) > 0 && (fds[1].revents & POLLIN) != 0) {
        wake.Clear();
    }
}

void EnetHost::Service(const std::function<void(ENetEvent& event)>& handler) {
    // One service call sends, takes in every datagram waiting and the first event; the
    // other events are already queued. (Each service call walks every peer, so calling it
    // once per event would cost a host of many peers dearly.)
    if (_lossy != nullptr) {
        _lossy->Nudge(MonotonicMicroseconds());
    }
    t_serviced = this;
    ENetEvent event;
    int got = enet_host_service(_host, &event, 0);
    t_serviced = nullptr;
    while (got > 0) {
        handler(event);
        got = enet_host_check_events(_host, &event);
    }
    FitPeers();
}

void EnetHost::Flush() {
    enet_host_flush(_host);
    // What was just sent has its time-outs now.
    _resends.Check(_host);
}

void EnetHost::FitPeers() {
    // The top slot in use (connecting, connected or going), then a margin of free ones.
    size_t used = _host->peerCount;
    while (used > 0 && _host->peers[used - 1].state == ENET_PEER_STATE_DISCONNECTED) {
        --used;
    }
    _host->peerCount = std::min(_peerCapacity, used + FreePeerMargin);
}

bool EnetHost::Send(ENetPeer* peer, uint8_t channel, std::span<const uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr) {
        return false;
    }
    size_t& pending = _pending[PeerIndex(peer)];
    packet->userData = &pending;
    packet->freeCallback = &EnetHost::PacketFreed;
    pending += bytes.size();
    // The host's bound is for what it takes in; what it sends may be larger (a room's whole
    // state for a joiner, a tick set of large inputs), up to what the other side takes.
    // ENet checks the bound only here, as the packet is queued.
    const size_t bound = _host->maximumPacketSize;
    _host->maximumPacketSize = std::max(bound, bytes.size());
    const int sent = enet_peer_send(peer, channel, packet);
    _host->maximumPacketSize = bound;
    if (sent != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

bool EnetHost::Queue(ENetPeer* peer, uint8_t channel, std::span<const uint8_t> bytes) {
    // What enet_peer_send checks of the peer; nothing changes it before SendQueued but this
    // thread's own calls into ENet (a reset peer refuses the packet then, as it would now).
    if (peer->state != ENET_PEER_STATE_CONNECTED || channel >= peer->channelCount) {
        return false;
    }
    _queued.Push(*peer, channel, bytes);
    _pending[PeerIndex(peer)] += bytes.size();
    return true;
}

void EnetHost::SendQueued() {
    _queued.Take([this](ENetPeer& peer, uint8_t channel, std::span<const uint8_t> bytes) {
        // Send counts the bytes again (or, refused, not).
        _pending[PeerIndex(&peer)] -= bytes.size();
        Send(&peer, channel, bytes);
    });
}

void EnetHost::PacketFreed(ENetPacket* packet) {
    *static_cast<size_t*>(packet->userData) -= packet->dataLength;
}

int EnetHost::Intercept(ENetHost* host, ENetEvent*) {
    return t_serviced != nullptr && t_serviced->_lossy != nullptr ? t_serviced->_lossy->Intercept(host, MonotonicMicroseconds())
                                                                  : 0;
}

}  // namespace Rooms::internal
