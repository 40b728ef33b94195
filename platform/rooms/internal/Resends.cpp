#include "platform/rooms/internal/Resends.h"

#include <algorithm>

#include <enet/time.h>

namespace Rooms::internal {

void Resends::Check(ENetHost* host) {
    const uint32_t now = enet_time_get();
    if (host->peerCount > FewPeers && _checked && ENET_TIME_DIFFERENCE(now, _checkedAt) < ManyPeersIntervalMs) {
        return;
    }
    _checked = true;
    _checkedAt = now;
    _next.reset();
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        const bool connected = peer.state == ENET_PEER_STATE_CONNECTED;
        if ((!connected && !Handshaking(peer)) || enet_list_empty(&peer.sentReliableCommands)) {
            continue;
        }
        // A peer's commands time out again and again only after one has timed out and is
        // unanswered since (ENet then notes when).
        if (peer.earliestTimeout != 0) {
            Cap(peer);
        }
        if (connected) {
            ResendOvertaken(peer, now);
        }
        if (!_next || ENET_TIME_LESS(peer.nextTimeout, *_next)) {
            _next = peer.nextTimeout;
        }
    }
}

bool Resends::Handshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_CONNECTING || peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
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

void Resends::ResendOvertaken(ENetPeer& peer, uint32_t now) {
    // ENet appends a command to the sent list as it sends it, so the first went first: when
    // it has not waited a round trip, none has (and the walks below are spared).
    const auto* first = reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&peer.sentReliableCommands));
    if (ENET_TIME_DIFFERENCE(now, first->sentTime) < std::max<uint32_t>(peer.roundTripTime, 1)) {
        return;
    }
    // Per channel of ours (0, 1) and the peer's own (0xFF): the newest sequence number given
    // out, the reliable commands not answered yet (sent or waiting to go again), the oldest
    // of them that is on the way.
    struct Channel {
        uint16_t Newest = 0;
        uint32_t Unanswered = 0;
        int32_t OldestAge = -1;
        ENetOutgoingCommand* Oldest = nullptr;
        bool OlderWaiting = false;
    };
    Channel channels[3];
    const auto slot = [&](uint8_t id) -> Channel* {
        if (id == 0xFF) {
            return &channels[2];
        }
        return id < 2 && id < peer.channelCount ? &channels[id] : nullptr;
    };
    for (uint8_t id = 0; id < 2 && id < peer.channelCount; ++id) {
        channels[id].Newest = peer.channels[id].outgoingReliableSequenceNumber;
    }
    channels[2].Newest = peer.outgoingReliableSequenceNumber;
    const auto age = [](const Channel& channel, const ENetOutgoingCommand& command) {
        return static_cast<int32_t>(static_cast<uint16_t>(channel.Newest - command.reliableSequenceNumber));
    };
    for (ENetListIterator at = enet_list_begin(&peer.sentReliableCommands); at != enet_list_end(&peer.sentReliableCommands);
         at = enet_list_next(at)) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(at);
        if (Channel* channel = slot(command->command.header.channelID)) {
            ++channel->Unanswered;
            if (age(*channel, *command) > channel->OldestAge) {
                channel->OldestAge = age(*channel, *command);
                channel->Oldest = command;
            }
        }
    }
    for (ENetListIterator at = enet_list_begin(&peer.outgoingCommands); at != enet_list_end(&peer.outgoingCommands);
         at = enet_list_next(at)) {
        const auto* command = reinterpret_cast<const ENetOutgoingCommand*>(at);
        Channel* channel = slot(command->command.header.channelID);
        if (channel != nullptr && (command->command.header.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) != 0) {
            ++channel->Unanswered;
            channel->OlderWaiting = channel->OlderWaiting || age(*channel, *command) > channel->OldestAge;
        }
    }
    for (Channel& channel : channels) {
        // Every number from the oldest to the newest is unanswered but for those answered.
        const bool overtaken = channel.Oldest != nullptr && !channel.OlderWaiting &&
                               channel.Unanswered < static_cast<uint32_t>(channel.OldestAge) + 1;
        if (!overtaken) {
            continue;
        }
        ENetOutgoingCommand& oldest = *channel.Oldest;
        const uint32_t waited = ENET_TIME_DIFFERENCE(now, oldest.sentTime);
        if (waited >= std::max<uint32_t>(peer.roundTripTime, 1) && waited < oldest.roundTripTimeout) {
            oldest.roundTripTimeout = waited;
            peer.nextTimeout = ENET_TIME_LESS(now, peer.nextTimeout) ? now : peer.nextTimeout;
        }
    }
}

}  // namespace Rooms::internal
