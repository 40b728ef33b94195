/*
 * Drops a share of the datagrams a host receives and holds the others until their delay has
 * passed. Intercept judges each arrival and can release one held datagram in its place. Nudge
 * makes arrivals happen when held ones are due, and _nudged, which both change, counts the nudges
 * still on their way.
 */
#include "platform/rooms/internal/LossyLink.h"

#include <utility>

namespace Rooms::internal {

namespace {

bool SameAddress(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host && a.port == b.port; }

}  // namespace

LossyLink::LossyLink(ENetHost* host, DatagramLoss loss) : _loss(loss), _host(host) {
    _draws._state = loss.Seed;
    if (_loss.DelayMs <= 0) {
        return;
    }
    ResolveHostAddress();
    _nudges = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress any{};
    // Port 0 lets the system pick one; the address read back below is how Intercept knows a nudge.
    any.host = _hostAddress.host;
    if (_nudges != ENET_SOCKET_NULL && enet_socket_bind(_nudges, &any) == 0) {
        enet_socket_set_option(_nudges, ENET_SOCKOPT_NONBLOCK, 1);
        enet_socket_get_address(_nudges, &_nudgeFrom);
    }
}

LossyLink::~LossyLink() {
    if (_nudges != ENET_SOCKET_NULL) {
        enet_socket_destroy(_nudges);
    }
}

void LossyLink::ResolveHostAddress() {
    enet_socket_get_address(_host->socket, &_hostAddress);
    if (_hostAddress.host == ENET_HOST_ANY) {
        enet_address_set_host_ip(&_hostAddress, "127.0.0.1");
    }
}

// With Percent 20, remainders 0 to 19 drop and 20 to 99 pass; 0 drops none and 100 all.
bool LossyLink::DropsNext() { return static_cast<int32_t>(_draws.NextUInt64() % 100) < _loss.Percent; }

int LossyLink::Intercept(ENetHost* host, int64_t now) {
    const bool nudge = _nudges != ENET_SOCKET_NULL && SameAddress(host->receivedAddress, _nudgeFrom);
    if (nudge) {
        // Stops at zero, since the unsigned count would wrap.
        _nudged -= _nudged > 0 ? 1 : 0;
    } else {
        if (DropsNext()) {
            return 1;
        }
        if (_loss.DelayMs <= 0) {
            return 0;
        }
        const auto* data = static_cast<const uint8_t*>(host->receivedData);
        _held.push_back(Held{std::vector<uint8_t>(data, data + host->receivedDataLength), host->receivedAddress,
                             now + int64_t{_loss.DelayMs} * 1000});
    }
    // The delay is the same for all, so the front is due first.
    if (_held.empty() || _held.front().Due > now) {
        return 1;
    }
    // Kept in a member because ENet reads the bytes after this returns.
    _current = std::move(_held.front());
    _held.pop_front();
    host->receivedData = _current.Bytes.data();
    host->receivedDataLength = _current.Bytes.size();
    host->receivedAddress = _current.From;
    return 0;
}

void LossyLink::Nudge(int64_t now) {
    if (_nudges == ENET_SOCKET_NULL) {
        return;
    }
    // A client's socket gets its port with its first datagram.
    if (_hostAddress.port == 0) {
        ResolveHostAddress();
    }
    size_t due = 0;
    for (const Held& held : _held) {
        if (held.Due > now) {
            break;
        }
        ++due;
    }
    static const uint8_t Byte = 0;
    // Sends only what is lacking: with 3 due and 1 on its way, 2 go out. After a failed send the
    // count stays, so the next call tries again.
    for (; _nudged < due; ++_nudged) {
        ENetBuffer buffer{const_cast<uint8_t*>(&Byte), 1};
        if (enet_socket_send(_nudges, &_hostAddress, &buffer, 1) <= 0) {
            break;
        }
    }
}

std::optional<int64_t> LossyLink::NextDue() const {
    if (_held.empty()) {
        return std::nullopt;
    }
    return _held.front().Due;
}

}  // namespace Rooms::internal
