#pragma once
// RoomClient: the game's client of the room service. Its network work runs on a thread of
// its own; the game calls it from one thread (the main one) and hears of everything through
// RoomCallbacks, which run only inside Service, called once per frame. Every event reaches
// the client's room (CurrentRoom) before its callback.
//
//   client.AddCallbacks(&listener);
//   client.Connect("127.0.0.1", port, "0.0.1_PROD");   // OnConnected, OnJoinedLobby
//   client.JoinRandomRoom();                           // OnJoinedRoom or OnJoinRandomFailed
//   client.CreateRoom(name, options);                  // OnCreatedRoom, OnJoinedRoom
//   client.SetRoomProperties({{"START", true}});       // OnRoomPropertiesChanged
//   client.RequestRelayStart(runtime, deterministic);  // OnRelayStarted: run over Relay()
//
// Player properties set before connecting (or outside a room) are kept and sent with the
// next join. A request the client's state does not allow (a join outside the lobby, a
// property update outside a room) is logged and answers false; one the server refuses
// comes back through the callbacks with the rule's name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/Properties.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/rooms/RoomClientSettings.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms {

namespace internal {
class ClientLink;
class ClientRelay;
}  // namespace internal

enum class ClientState { Disconnected, Connecting, InLobby, Joining, InRoom, Leaving, Disconnecting };

class RoomClient {
public:
    explicit RoomClient(RoomClientSettings settings = {});
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Takes effect at the next Connect.
    RoomClientSettings& Settings() { return _settings; }
    // The background time-out, from now on (also for the connection that is open).
    void SetBackgroundTimeout(int32_t milliseconds);

    void AddCallbacks(RoomCallbacks* callbacks);
    void RemoveCallbacks(RoomCallbacks* callbacks);
    // Runs the callbacks of everything that arrived.
    void Service();
    // Blocks until something arrived for Service or the relay, or the time passed (for
    // programs that run as fast as the network lets them).
    void WaitForTraffic(int timeoutMs);

    bool Connect(const std::string& host, uint16_t port, const std::string& version);
    void Disconnect();
    // Not offered by this service: logs and answers false.
    bool ReconnectAndRejoin();

    bool JoinRandomRoom();
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool LeaveRoom();
    bool SetRoomProperties(const Properties& changes);
    bool SetRoomVisible(bool visible);
    // Kept for the next join outside a room; sent to the room inside one.
    bool SetPlayerProperties(const Properties& changes);
    bool RequestRelayStart(const std::vector<uint8_t>& runtimeConfig, const std::vector<uint8_t>& deterministicConfig);

    ClientState State() const { return _state; }
    bool IsConnected() const;
    bool InRoom() const { return _state == ClientState::InRoom; }
    // The room the client is in, or null.
    const Room* CurrentRoom() const { return _room.get(); }
    // This client's actor number in its room (0 outside one).
    int32_t LocalActor() const { return _actor; }
    bool IsMaster() const { return _room != nullptr && _room->MasterActor == _actor; }
    const Properties& LocalPlayerProperties() const { return _localProperties; }
    // The last measured round trip to the server in milliseconds, rounded up (0 before one).
    int32_t Ping() const;

    // The relayed session's transport, valid for the client's life.
    Lockstep::RelayTransport& Relay();

private:
    void Dispatch(const std::vector<uint8_t>& body);
    void Ended(DisconnectCause cause);
    bool Allowed(bool allowed, const char* request) const;
    template <class F>
    void Raise(F&& call);

    RoomClientSettings _settings;
    std::unique_ptr<internal::ClientLink> _link;
    std::unique_ptr<internal::ClientRelay> _relay;
    std::vector<RoomCallbacks*> _callbacks;
    ClientState _state = ClientState::Disconnected;
    std::unique_ptr<Room> _room;
    int32_t _actor = 0;
    Properties _localProperties;
};

}  // namespace Rooms
