#pragma once
// What the room service's tests share: a server on 127.0.0.1 and a free port, started and
// stopped by the test; probes, RoomClients whose callbacks are written down as lines; raw
// ENet peers that send whatever bytes a test wants; and Pump, which services everything
// until a condition holds. The conditions are effects (a callback, a packet); the only
// clock is a generous limit after which the test fails instead of hanging.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/Messages.h"

namespace Rooms::Testing {

constexpr const char* Version = "test-1";
// A test that has not seen its effect by then fails.
constexpr auto Patience = std::chrono::seconds(30);

inline std::string Describe(const Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        text += (text.empty() ? "" : ",") + key + ":" + PropertyTypeName(value);
    }
    return text;
}

// A RoomClient whose callbacks become lines ("JoinedRoom", "PlayerLeft 1 wasMaster", ...),
// each with " [master]" when the client was the master as it was called.
class Probe final : public RoomCallbacks {
public:
    explicit Probe(RoomClientSettings settings = {}) : Client(std::move(settings)) { Client.AddCallbacks(this); }
    ~Probe() override { Client.RemoveCallbacks(this); }

    bool Has(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }
    size_t Count(const std::string& line) const { return static_cast<size_t>(std::count(Lines.begin(), Lines.end(), line)); }

    void OnConnected() override { Note("Connected"); }
    void OnJoinedLobby() override { Note("JoinedLobby"); }
    void OnFailedToConnect(DisconnectCause cause) override { Note(std::string("FailedToConnect ") + DisconnectCauseName(cause)); }
    void OnConnectionFailed(DisconnectCause cause) override {
        Note(std::string("ConnectionFailed ") + DisconnectCauseName(cause));
    }
    void OnDisconnected(DisconnectCause cause) override { Note(std::string("Disconnected ") + DisconnectCauseName(cause)); }
    void OnTooManyUsers() override { Note("TooManyUsers"); }
    void OnCreatedRoom() override { Note("CreatedRoom"); }
    void OnJoinedRoom() override {
        Note("JoinedRoom");
        Joined = *Client.CurrentRoom();
    }
    void OnCreateRoomFailed(const std::string& reason) override { Note("CreateRoomFailed " + reason); }
    void OnJoinRoomFailed(const std::string& reason) override { Note("JoinRoomFailed " + reason); }
    void OnJoinRandomFailed(const std::string& reason) override { Note("JoinRandomFailed " + reason); }
    void OnLeftRoom() override { Note("LeftRoom"); }
    void OnPlayerJoined(const Player& player) override { Note("PlayerJoined " + std::to_string(player.ActorNumber)); }
    void OnPlayerLeft(const Player& player, bool wasMaster) override {
        Note("PlayerLeft " + std::to_string(player.ActorNumber) + (wasMaster ? " wasMaster" : "") + " master " +
             std::to_string(Client.CurrentRoom()->MasterActor));
    }
    void OnMasterChanged(const Player& master) override { Note("MasterChanged " + std::to_string(master.ActorNumber)); }
    void OnRoomPropertiesChanged(const Properties& changes) override {
        Note("RoomChanged " + Describe(changes));
        Changes.push_back(changes);
    }
    void OnPlayerPropertiesChanged(const Player& player, const Properties& changes) override {
        Note("PlayerChanged " + std::to_string(player.ActorNumber) + " " + Describe(changes));
    }
    void OnRequestRefused(const std::string& request, const std::string& reason) override {
        Note("Refused " + request + " " + reason);
    }
    void OnRelayStarted(const Lockstep::RelayStart& start) override {
        Note("RelayStarted");
        Start = start;
    }

    RoomClient Client;
    std::vector<std::string> Lines;
    std::vector<Properties> Changes;
    std::optional<Room> Joined;
    std::optional<Lockstep::RelayStart> Start;

private:
    void Note(std::string line) { Lines.push_back(line + (Client.IsMaster() ? " [master]" : "")); }
};

// An ENet peer of the test's own: it sends raw bodies and keeps what arrives.
class RawPeer {
public:
    explicit RawPeer(uint16_t port) {
        enet_initialize();
        _host = enet_host_create(nullptr, 1, internal::ChannelCount, 0, 0);
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = port;
        _peer = enet_host_connect(_host, &address, internal::ChannelCount, 0);
    }
    ~RawPeer() {
        if (_peer != nullptr && Connected) {
            enet_peer_disconnect_now(_peer, 0);
        }
        enet_host_destroy(_host);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void Send(std::vector<uint8_t> bytes, uint8_t channel = internal::RoomChannel) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        enet_peer_send(_peer, channel, packet);
        enet_host_flush(_host);
    }
    // Services the host once (a peer that is not serviced acknowledges nothing).
    void Service() {
        ENetEvent event;
        while (enet_host_service(_host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Connected = true;
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                Connected = false;
                DisconnectData = event.data;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                Received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
            }
        }
    }
    // Everything sent has been acknowledged: the server has taken it in.
    bool Acknowledged() const {
        return enet_list_empty(&_peer->outgoingCommands) && enet_list_empty(&_peer->sentReliableCommands);
    }
    // The (request, reason) of each Refused answer so far.
    std::vector<std::pair<int, std::string>> Refusals() const {
        std::vector<std::pair<int, std::string>> refusals;
        for (const auto& body : Received) {
            std::string error;
            auto reader = internal::BodyReader::Open(body, error);
            if (reader && reader->Type() == static_cast<uint8_t>(internal::MessageType::Refused)) {
                internal::FieldReader fields = reader->Fields();
                const auto request = static_cast<int>(fields.UInt());
                refusals.emplace_back(request, fields.Text());
            }
        }
        return refusals;
    }
    // Whether a message of that type arrived; how many did.
    bool Got(internal::MessageType type) const { return CountOf(type) > 0; }
    size_t CountOf(internal::MessageType type) const {
        size_t count = 0;
        for (const auto& body : Received) {
            std::string error;
            auto reader = internal::BodyReader::Open(body, error);
            if (reader && reader->Type() == static_cast<uint8_t>(type)) {
                ++count;
            }
        }
        return count;
    }

    bool Connected = false;
    std::optional<uint32_t> DisconnectData;
    std::vector<std::vector<uint8_t>> Received;

private:
    ENetHost* _host = nullptr;
    ENetPeer* _peer = nullptr;
};

// A server for one test on 127.0.0.1 and a port the system picked.
class ServerFixture {
public:
    explicit ServerFixture(RoomServerSettings settings = {}) : Server(std::move(settings)) {
        if (!Server.Start("127.0.0.1", 0)) {
            ADD_FAILURE() << Server.LastError();
        }
    }
    uint16_t Port() const { return Server.Port(); }

    RoomServer Server;
};

// Services the probes and raw peers until `done` holds; false (with a failure) if it does
// not within the patience.
inline bool Pump(const std::vector<Probe*>& probes, const std::function<bool()>& done,
                 const std::vector<RawPeer*>& raw = {}) {
    const auto limit = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < limit) {
        for (Probe* probe : probes) {
            probe->Client.Service();
        }
        for (RawPeer* peer : raw) {
            peer->Service();
        }
        if (done()) {
            return true;
        }
        if (!probes.empty()) {
            probes.front()->Client.WaitForTraffic(2);
        } else {
            std::this_thread::yield();
        }
    }
    ADD_FAILURE() << "the awaited effect did not come";
    return false;
}

// Waits until the raw peer has said hello and is in the lobby.
inline bool InLobby(RawPeer& peer) {
    if (!Pump({}, [&] { return peer.Connected; }, {&peer})) {
        return false;
    }
    peer.Send(internal::EncodeHello(Version));
    return Pump({}, [&] { return peer.Got(internal::MessageType::JoinedLobby); }, {&peer});
}

// Connects the probe and waits for the lobby.
inline bool Connected(Probe& probe, uint16_t port, const std::string& version = Version) {
    return probe.Client.Connect("127.0.0.1", port, version) && Pump({&probe}, [&] { return probe.Has("JoinedLobby"); });
}

}  // namespace Rooms::Testing
