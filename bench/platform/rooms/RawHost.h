#pragma once
// RawHost: the clients of the room server's benchmarks: many raw ENet peers on one host,
// each a RawMember that notes what it heard (the lobby, its room, a refusal, the room's
// start, its relay slot, the tick sets). A peer says hello as soon as it is connected.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/Messages.h"

namespace Rooms::Bench {

struct RawMember {
    ENetPeer* Peer = nullptr;
    int32_t Room = 0;
    // What the benchmark has it do.
    bool Playing = false;
    bool Master = false;
    // What it heard.
    bool InLobby = false;
    bool InRoom = false;
    bool Refused = false;
    bool Started = false;
    int32_t Slot = -1;
    uint64_t TickSets = 0;
};

class RawHost {
public:
    RawHost(uint16_t port, size_t peers) {
        enet_initialize();
        _host = enet_host_create(nullptr, peers, internal::ChannelCount, 0, 0);
        _host->maximumPacketSize = internal::ClientMaxPacketBytes;
        // The host stands for many machines, each with a socket of its own: its buffer holds
        // the tick sets of all its peers at once.
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, 8 << 20);
        enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, 8 << 20);
        enet_address_set_host(&_address, "127.0.0.1");
        _address.port = port;
        Members.reserve(peers);
    }
    ~RawHost() {
        for (RawMember& member : Members) {
            enet_peer_disconnect_now(member.Peer, 0);
        }
        enet_host_destroy(_host);
    }
    RawHost(const RawHost&) = delete;
    RawHost& operator=(const RawHost&) = delete;

    RawMember& Add(int32_t room) {
        RawMember member;
        member.Peer = enet_host_connect(_host, &_address, internal::ChannelCount, 0);
        member.Peer->data = reinterpret_cast<void*>(Members.size());
        member.Room = room;
        Members.push_back(member);
        return Members.back();
    }

    void Send(RawMember& member, uint8_t channel, const std::vector<uint8_t>& body) {
        enet_peer_send(member.Peer, channel, enet_packet_create(body.data(), body.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    // Services the host for up to `timeoutMs`, noting what arrives.
    void Service(uint32_t timeoutMs) {
        ENetEvent event;
        if (enet_host_service(_host, &event, timeoutMs) <= 0) {
            return;
        }
        do {
            RawMember& member = Members[reinterpret_cast<size_t>(event.peer->data)];
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Send(member, internal::RoomChannel, internal::EncodeHello("bench"));
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                Heard(member, *event.packet);
                enet_packet_destroy(event.packet);
            }
        } while (enet_host_check_events(_host, &event) > 0);
    }

    // Everything sent was taken (or the peer is gone).
    bool Through() const {
        for (const RawMember& member : Members) {
            if (member.Peer->state == ENET_PEER_STATE_CONNECTED &&
                (!enet_list_empty(&member.Peer->outgoingCommands) ||
                 !enet_list_empty(&member.Peer->sentReliableCommands))) {
                return false;
            }
        }
        return true;
    }

    std::vector<RawMember> Members;

private:
    static void Heard(RawMember& member, const ENetPacket& packet) {
        std::string error;
        std::optional<internal::BodyReader> body = internal::BodyReader::Open({packet.data, packet.dataLength}, error);
        if (!body) {
            return;
        }
        switch (static_cast<internal::MessageType>(body->Type())) {
            case internal::MessageType::JoinedLobby: member.InLobby = true; break;
            case internal::MessageType::Joined: member.InRoom = true; break;
            case internal::MessageType::Refused: member.Refused = true; break;
            case internal::MessageType::RoomChanged: member.Started = true; break;
            case internal::MessageType::RelayStarted: {
                internal::FieldReader fields = body->Fields();
                member.Slot = internal::ReadRelayStart(fields).Slot;
                break;
            }
            case internal::MessageType::TickSet: ++member.TickSets; break;
            default: break;
        }
    }

    ENetHost* _host = nullptr;
    ENetAddress _address{};
};

}  // namespace Rooms::Bench
