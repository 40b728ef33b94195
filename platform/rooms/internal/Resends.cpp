#include "platform/rooms/internal/Resends.h"

#include <algorithm>

#include <enet/time.h>

namespace Rooms::internal {

void Resends::Check(ENetHost* host) {
    const uint32_t now = enet_time_get();
    if (host->peerCount > FewPeers && _checked && now == _checkedAt) {
        return;
    }
    _checked = true;
    _checkedAt = now;
    _next.reset();
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        if (peer.state != ENET_PEER_STATE_CONNECTED || enet_list_empty(&peer.sentReliableCommands)) {
            continue;
        }
        // A peer's commands time out again and again only after one has timed out and is
        // unanswered since (ENet then notes when).
        if (peer.earliestTimeout != 0) {
            Cap(peer);
        }
        if (!_next || ENET_TIME_LESS(peer.nextTimeout, *_next)) {
            _next = peer.nextTimeout;
        }
    }
}

void Resends::Cap(ENetPeer& peer) {
    const uint32_t cap = std::clamp<uint32_t>(2 * (peer.roundTripTime + 4 * peer.roundTripTimeVariance), MinCapMs, MaxCapMs);
    bool any = false;
    uint32_t next = 0;
    for (ENetListIterator at = enet_list_begin(&peer.sentReliableCommands); at != enet_list_end(&peer.sentReliableCommands);
         at = enet_list_next(at)) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(at);
        command->roundTripTimeout = std::min(command->roundTripTimeout, cap);
        const uint32_t due = command->sentTime + command->roundTripTimeout;
        if (!any || ENET_TIME_LESS(due, next)) {
            next = due;
            any = true;
        }
    }
    if (any && ENET_TIME_LESS(next, peer.nextTimeout)) {
        peer.nextTimeout = next;
    }
}

}  // namespace Rooms::internal
