#pragma once
// RoomCallbacks: what a RoomClient tells the game. Every method does nothing unless
// overridden; all are called from inside RoomClient::Service, on the caller's thread, after
// the client's room and flags have taken the change in (so IsMaster and CurrentRoom are
// current in every callback).
//
// A connection ends with exactly one of: OnFailedToConnect (it never got to the lobby:
// nothing listening gives Timeout; a full server gives TooManyUsers, after OnTooManyUsers),
// OnConnectionFailed (it was up: the server went silent, dropped the client, was stopped
// (ServerClosed), or the background time-out passed), or neither when the game
// disconnected; then OnDisconnected.

#include <string>

#include "platform/rooms/DisconnectCause.h"
#include "platform/rooms/Properties.h"
#include "platform/rooms/Room.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms {

class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;

    // The server took the hello; OnJoinedLobby follows.
    virtual void OnConnected() {}
    // In the lobby: after connecting and after leaving a room.
    virtual void OnJoinedLobby() {}
    virtual void OnFailedToConnect(DisconnectCause cause) { (void)cause; }
    virtual void OnConnectionFailed(DisconnectCause cause) { (void)cause; }
    virtual void OnDisconnected(DisconnectCause cause) { (void)cause; }
    virtual void OnTooManyUsers() {}

    // The room was created; OnJoinedRoom follows.
    virtual void OnCreatedRoom() {}
    // The whole room is in CurrentRoom.
    virtual void OnJoinedRoom() {}
    // The reasons are the server's rule names (RoomServer.h).
    virtual void OnCreateRoomFailed(const std::string& reason) { (void)reason; }
    virtual void OnJoinRoomFailed(const std::string& reason) { (void)reason; }
    virtual void OnJoinRandomFailed(const std::string& reason) { (void)reason; }
    virtual void OnLeftRoom() {}

    virtual void OnPlayerJoined(const Player& player) { (void)player; }
    // The player is out of the room and the new master set already; OnMasterChanged follows
    // when the master left.
    virtual void OnPlayerLeft(const Player& player, bool wasMaster) {
        (void)player;
        (void)wasMaster;
    }
    virtual void OnMasterChanged(const Player& master) { (void)master; }
    // One change set per update, the one this client sent included; the room's open and
    // visible flags came with it.
    virtual void OnRoomPropertiesChanged(const Properties& changes) { (void)changes; }
    virtual void OnPlayerPropertiesChanged(const Player& player, const Properties& changes) {
        (void)player;
        (void)changes;
    }
    // Another request broke a rule: the request's name ("SetRoomProperties",
    // "SetPlayerProperties", "SetRoomVisible", "LeaveRoom", "RequestRelayStart", "SendInput"
    // for an input the relay refused, ...) and the rule.
    virtual void OnRequestRefused(const std::string& request, const std::string& reason) {
        (void)request;
        (void)reason;
    }

    // The room's relay answered the start request: start the runner with it over Relay().
    virtual void OnRelayStarted(const Lockstep::RelayStart& start) { (void)start; }
};

}  // namespace Rooms
