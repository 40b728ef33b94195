/*
 * Carries datagrams between peers by filing each one in the receiver's ordered inbox under its
 * arrival time. An endpoint passes its own peer number to the network's private Send and Receive,
 * so its user can't pick another sender or inbox. Send settles loss and arrival at once from the
 * clock and the generator. Receive only compares the stored time with the clock, so a datagram in
 * flight becomes receivable through Advance alone.
 */
#include "platform/sim/InProcessNetwork.h"

#include "platform/sim/Assert.h"
#include "platform/sim/Errors.h"

namespace Lockstep {

class InProcessNetwork::PeerEndpoint : public Transport {
public:
    PeerEndpoint(InProcessNetwork& network, int32_t peer) : _network(network), _peer(peer) {}
    int32_t LocalPeer() const override { return _peer; }
    int32_t ActorNumber() const override { return _peer + 1; }
    void Send(int32_t peer, std::vector<uint8_t> bytes) override { _network.Send(_peer, peer, std::move(bytes)); }
    std::optional<Datagram> Receive() override { return _network.Receive(_peer); }

private:
    InProcessNetwork& _network;
    int32_t _peer;
};

InProcessNetwork::InProcessNetwork(int32_t peerCount, Settings settings)
    : _settings(settings), _inboxes(static_cast<size_t>(peerCount)), _state(settings.Seed) {
    Assert(peerCount > 0, "InProcessNetwork: no peer");
    Assert(settings.DelayMicroseconds >= 0 && settings.JitterMicroseconds >= 0, "InProcessNetwork: negative delay");
    Assert(settings.LossPercent >= 0 && settings.LossPercent <= 100, "InProcessNetwork: loss outside 0..100 %");
    for (int32_t peer = 0; peer < peerCount; ++peer) {
        _endpoints.push_back(std::make_unique<PeerEndpoint>(*this, peer));
    }
}

InProcessNetwork::~InProcessNetwork() = default;

Transport& InProcessNetwork::Endpoint(int32_t peer) {
    if (peer < 0 || peer >= PeerCount()) {
        throw ArgumentOutOfRange("peer", "no peer " + std::to_string(peer) + " in the network");
    }
    return *_endpoints[static_cast<size_t>(peer)];
}

void InProcessNetwork::Advance(int64_t microseconds) {
    Assert(microseconds >= 0, "InProcessNetwork: time runs forwards");
    _now += microseconds;
}

size_t InProcessNetwork::Pending() const {
    size_t pending = 0;
    for (const auto& inbox : _inboxes) {
        pending += inbox.size();
    }
    return pending;
}

// Each call moves the state one fixed step and mixes a copy of it, so a value depends only on Seed
// and on how many draws came before.
uint64_t InProcessNetwork::Draw() {
    // SplitMix64.
    uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void InProcessNetwork::Send(int32_t from, int32_t to, std::vector<uint8_t> bytes) {
    if (to < 0 || to >= PeerCount()) {
        throw ArgumentOutOfRange("peer", "no peer " + std::to_string(to) + " in the network");
    }
    // The number breaks ties between equal arrival times: such datagrams come out in sending
    // order, and no two share a map key.
    const uint64_t sequence = _sent++;
    // Both draws come before the loss test, so a datagram uses two whatever its fate, and changing
    // LossPercent leaves the jitter of later ones as it was. At 5 percent, the values 0 to 4 drop
    // it.
    const uint64_t loss = Draw() % 100;
    const uint64_t jitter = Draw() % (static_cast<uint64_t>(_settings.JitterMicroseconds) + 1);
    if (loss < static_cast<uint64_t>(_settings.LossPercent)) {
        ++_dropped;
        return;
    }
    const int64_t arrival = _now + _settings.DelayMicroseconds + static_cast<int64_t>(jitter);
    _inboxes[static_cast<size_t>(to)].emplace(std::make_pair(arrival, sequence), Datagram{from, std::move(bytes)});
}

std::optional<Datagram> InProcessNetwork::Receive(int32_t peer) {
    auto& inbox = _inboxes[static_cast<size_t>(peer)];
    // The first key holds the earliest arrival; when that is still ahead of the clock, so are the
    // rest.
    if (inbox.empty() || inbox.begin()->first.first > _now) {
        return std::nullopt;
    }
    Datagram datagram = std::move(inbox.begin()->second);
    inbox.erase(inbox.begin());
    return datagram;
}

}  // namespace Lockstep
