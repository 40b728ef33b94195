#pragma once
// RawHost: the clients of the room server's benchmarks: many raw ENet peers on a few ENet
// hosts (sockets) serviced by one thread, each a RawMember that notes what it heard (the
// lobby, its room, a refusal, the room's start, its relay slot, the tick sets). A peer says
// hello as soon as it is connected. Peers go to the sockets in turn, so that the members of
// a room added one after another come from different ports, as from different machines (a
// server on several threads gets each socket's datagrams on one of them).

#include <poll.h>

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
    RawHost(uint16_t port, size_t peers, size_t sockets = 1) {
        enet_initialize();
        for (size_t i = 0; i < sockets; ++i) {
            ENetHost* host = enet_host_create(nullptr, peers / sockets + 1, internal::ChannelCount, 0, 0);
            host->maximumPacketSize = internal::ClientMaxPacketBytes;
            // Each socket stands for many machines: its buffer holds the tick sets of all its
            // peers at once.
            enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 8 << 20);
            enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, 8 << 20);
            _hosts.push_back(host);
        }
        enet_address_set_host(&_address, "127.0.0.1");
        _address.port = port;
        Members.reserve(peers);
    }
    ~RawHost() {
        for (RawMember& member : Members) {
            enet_peer_disconnect_now(member.Peer, 0);
        }
        for (ENetHost* host : _hosts) {
            enet_host_destroy(host);
        }
    }
    RawHost(const RawHost&) = delete;
    RawHost& operator=(const RawHost&) = delete;

    RawMember& Add(int32_t room) {
        RawMember member;
        member.Peer = enet_host_connect(_hosts[Members.size() % _hosts.size()], &_address, internal::ChannelCount, 0);
        member.Peer->data = reinterpret_cast<void*>(Members.size());
        member.Room = room;
        Members.push_back(member);
        return Members.back();
    }

    void Send(RawMember& member, uint8_t channel, const std::vector<uint8_t>& body) {
        enet_peer_send(member.Peer, channel, enet_packet_create(body.data(), body.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    // Services the sockets, waiting up to `timeoutMs` for one to receive, noting what
    // arrives.
    void Service(uint32_t timeoutMs) {
        if (_hosts.size() == 1) {
            ServiceHost(*_hosts.front(), timeoutMs);
            return;
        }
        for (ENetHost* host : _hosts) {
            ServiceHost(*host, 0);
        }
        if (timeoutMs == 0) {
            return;
        }
        _polled.clear();
        for (ENetHost* host : _hosts) {
            _polled.push_back(pollfd{host->socket, POLLIN, 0});
        }
        if (::poll(_polled.data(), _polled.size(), static_cast<int>(timeoutMs)) <= 0) {
            return;
        }
        for (size_t i = 0; i < _hosts.size(); ++i) {
            if ((_polled[i].revents & POLLIN) != 0) {
                ServiceHost(*_hosts[i], 0);
            }
        }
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
    void ServiceHost(ENetHost& host, uint32_t timeoutMs) {
        ENetEvent event;
        if (enet_host_service(&host, &event, timeoutMs) <= 0) {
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
        } while (enet_host_check_events(&host, &event) > 0);
    }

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

    std::vector<ENetHost*> _hosts;
    std::vector<pollfd> _polled;
    ENetAddress _address{};
};

}  // namespace Rooms::Bench
