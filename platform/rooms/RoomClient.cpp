/*
 * Runs the game's side of a room connection as a state machine. A request checks the state, may
 * move it on, and goes out through the link; the outcome comes later, when Service takes the
 * link's events and hands them to Ended or Dispatch. Those two bring the state, the room and the
 * actor number up to date before they raise the matching callbacks. Room changes asked for here
 * are not applied locally: the room follows the server's events. The game therefore has to keep
 * calling Service to see any answer.
 */
#include "platform/rooms/RoomClient.h"

#include <algorithm>
#include <utility>

#include "platform/rooms/internal/ClientLink.h"
#include "platform/rooms/internal/ClientRelay.h"
#include "platform/rooms/internal/Messages.h"

namespace Rooms {

namespace {

using internal::MessageType;

// The client call behind each request type, for refusals.
const char* RequestName(uint8_t type) {
    // The type is a plain byte from a refusal event, so a value that matches no request has to end
    // in "Unknown".
    switch (static_cast<MessageType>(type)) {
        case MessageType::Hello: return "Connect";
        case MessageType::JoinRandom: return "JoinRandomRoom";
        case MessageType::Create: return "CreateRoom";
        case MessageType::Join: return "JoinRoom";
        case MessageType::Leave: return "LeaveRoom";
        case MessageType::SetRoomProps: return "SetRoomProperties";
        case MessageType::SetPlayerProps: return "SetPlayerProperties";
        case MessageType::SetVisible: return "SetRoomVisible";
        case MessageType::Ping: return "Ping";
        case MessageType::RelayStart: return "RequestRelayStart";
        case MessageType::Input: return "SendInput";
        case MessageType::Checksum: return "SendChecksum";
        default: return "Unknown";
    }
}

const char* StateName(ClientState state) {
    // Indexed by the enum's value: a state added to ClientState needs its name at the same
    // position here.
    static constexpr const char* Names[] = {"Disconnected", "Connecting", "InLobby",      "Joining",
                                            "InRoom",       "Leaving",    "Disconnecting"};
    return Names[static_cast<int>(state)];
}

}  // namespace

// The relay holds on to the link's object from construction, so _link has to be declared before
// _relay, and _settings before both. The log is read from _settings because the parameter has been
// moved from by then.
RoomClient::RoomClient(RoomClientSettings settings)
    : _settings(std::move(settings)),
      _link(std::make_unique<internal::ClientLink>(internal::Logger(_settings.Log, "RoomClient"))),
      _relay(std::make_unique<internal::ClientRelay>(*_link)) {}

// Defined here because unique_ptr needs the complete ClientLink and ClientRelay types to delete
// them, and this file includes both.
RoomClient::~RoomClient() = default;

void RoomClient::SetBackgroundTimeout(int32_t milliseconds) {
    // Kept in the settings as well, because Connect hands them to the link again.
    _settings.BackgroundTimeoutMs = milliseconds;
    _link->SetBackgroundTimeout(milliseconds);
}

void RoomClient::AddCallbacks(RoomCallbacks* callbacks) {
    // Null and repeated pointers are ignored, so a target hears each event once. The list does not
    // own its targets: the game must remove one before destroying it.
    if (callbacks != nullptr && std::find(_callbacks.begin(), _callbacks.end(), callbacks) == _callbacks.end()) {
        _callbacks.push_back(callbacks);
    }
}

void RoomClient::RemoveCallbacks(RoomCallbacks* callbacks) { std::erase(_callbacks, callbacks); }

template <class F>
void RoomClient::Raise(F&& call) {
    // A callback may add or remove callbacks: the raise walks the list as it was.
    const std::vector<RoomCallbacks*> targets = _callbacks;
    // A target removed during the raise still gets this call, so it must stay alive until the
    // raise is over; one added meanwhile hears only later raises.
    for (RoomCallbacks* target : targets) {
        call(*target);
    }
}

// The common gate of the requests: when the state does not fit, it logs for example "JoinRoom is
// not possible while Connecting; nothing is sent" and the caller returns false with its state
// untouched.
bool RoomClient::Allowed(bool allowed, const char* request) const {
    if (!allowed) {
        internal::Logger(_settings.Log, "RoomClient")
            .Warn(std::string(request) + " is not possible while " + StateName(_state) + "; nothing is sent");
    }
    return allowed;
}

bool RoomClient::IsConnected() const {
    // Joining, Leaving and Disconnecting count as connected too; the last holds until Ended runs.
    return _state != ClientState::Disconnected && _state != ClientState::Connecting;
}

int32_t RoomClient::Ping() const { return _link->RoundTripMs(); }

Lockstep::RelayTransport& RoomClient::Relay() { return *_relay; }

void RoomClient::WaitForTraffic(int timeoutMs) { _link->WaitForTraffic(timeoutMs); }

bool RoomClient::Connect(const std::string& host, uint16_t port, const std::string& version) {
    if (!Allowed(_state == ClientState::Disconnected, "Connect")) {
        return false;
    }
    _state = ClientState::Connecting;
    _link->Connect(host, port, version, _settings);
    // True means only that the attempt began; success or failure arrives through callbacks from
    // Service.
    return true;
}

void RoomClient::Disconnect() {
    if (_state == ClientState::Disconnected || _state == ClientState::Disconnecting) {
        return;
    }
    // The room and actor number stay until Ended clears them, so the game must go on calling
    // Service after this.
    _state = ClientState::Disconnecting;
    _link->Disconnect();
}

bool RoomClient::ReconnectAndRejoin() {
    internal::Logger(_settings.Log, "RoomClient").Warn("ReconnectAndRejoin: rejoining a room is not offered");
    return false;
}

bool RoomClient::JoinRandomRoom() {
    if (!Allowed(_state == ClientState::InLobby, "JoinRandomRoom")) {
        return false;
    }
    // Joining bars a second create or join while this one is open. A Joined event moves on to
    // InRoom, a refusal goes back to InLobby.
    _state = ClientState::Joining;
    _link->Send(internal::RoomChannel, internal::EncodeJoinRandom(_localProperties));
    return true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    if (!Allowed(_state == ClientState::InLobby, "CreateRoom")) {
        return false;
    }
    _state = ClientState::Joining;
    _link->Send(internal::RoomChannel, internal::EncodeCreate(name, options, _localProperties));
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (!Allowed(_state == ClientState::InLobby, "JoinRoom")) {
        return false;
    }
    _state = ClientState::Joining;
    _link->Send(internal::RoomChannel, internal::EncodeJoin(name, _localProperties));
    return true;
}

bool RoomClient::LeaveRoom() {
    if (!Allowed(_state == ClientState::InRoom, "LeaveRoom")) {
        return false;
    }
    // Bars further room requests, though _room stays and still takes events until LeftRoom
    // arrives.
    _state = ClientState::Leaving;
    _link->Send(internal::RoomChannel, internal::EncodeLeave());
    return true;
}

bool RoomClient::SetRoomProperties(const Properties& changes) {
    if (!Allowed(_state == ClientState::InRoom, "SetRoomProperties")) {
        return false;
    }
    // Not merged into _room here: the server's RoomChanged event does that, so CustomProperties
    // keeps the old values until then.
    _link->Send(internal::RoomChannel, internal::EncodeSetRoomProps(changes));
    return true;
}

bool RoomClient::SetRoomVisible(bool visible) {
    if (!Allowed(_state == ClientState::InRoom, "SetRoomVisible")) {
        return false;
    }
    _link->Send(internal::RoomChannel, internal::EncodeSetVisible(visible));
    return true;
}

bool RoomClient::SetPlayerProperties(const Properties& changes) {
    // Merged in any state, even while disconnected, since create and join requests carry this
    // whole set. In a room just the changes are sent, and the member's entry in _room waits for
    // PlayerChanged.
    MergeProperties(_localProperties, changes);
    if (_state == ClientState::InRoom) {
        _link->Send(internal::RoomChannel, internal::EncodeSetPlayerProps(changes));
    }
    return true;
}

bool RoomClient::RequestRelayStart(const std::vector<uint8_t>& runtimeConfig,
                                   const std::vector<uint8_t>& deterministicConfig) {
    if (!Allowed(_state == ClientState::InRoom, "RequestRelayStart")) {
        return false;
    }
    // Goes out on the relay channel, unlike the room requests. The answer is OnRelayStarted, or
    // OnRequestRefused with "RequestRelayStart".
    _link->Send(internal::RelayChannel, internal::EncodeRelayStart(runtimeConfig, deterministicConfig));
    return true;
}

void RoomClient::Service() {
    _link->Serviced();
    // Events are handled one by one in the order taken, so each callback sees the room as of its
    // own event, not of the last one in the batch.
    for (const internal::ClientLink::Event& event : _link->TakeEvents()) {
        if (event.Ended) {
            Ended(event.Cause);
        } else {
            Dispatch(event.Body);
        }
    }
}

void RoomClient::Ended(DisconnectCause cause) {
    // Saved before the reset, because whether the client was still connecting decides which
    // callback is raised below. A full server met while connecting gives OnTooManyUsers,
    // OnFailedToConnect, then OnDisconnected.
    const ClientState was = _state;
    _state = ClientState::Disconnected;
    _room.reset();
    _actor = 0;
    _relay->SetActor(0);
    if (cause == DisconnectCause::TooManyUsers) {
        Raise([](RoomCallbacks& c) { c.OnTooManyUsers(); });
    }
    // If the game called Disconnect while connecting, the state was already Disconnecting, so with
    // DisconnectByClient neither failure callback is raised.
    if (was == ClientState::Connecting) {
        Raise([&](RoomCallbacks& c) { c.OnFailedToConnect(cause); });
    } else if (cause != DisconnectCause::DisconnectByClient) {
        Raise([&](RoomCallbacks& c) { c.OnConnectionFailed(cause); });
    }
    Raise([&](RoomCallbacks& c) { c.OnDisconnected(cause); });
}

void RoomClient::Dispatch(const std::vector<uint8_t>& body) {
    std::string error;
    std::optional<internal::BodyReader> reader = internal::BodyReader::Open(body, error);
    if (!reader) {
        return;
    }
    internal::FieldReader fields = reader->Fields();
    internal::Logger log(_settings.Log, "RoomClient");
    // Cases that carry fields read them all and check Done() before they change anything, so a
    // malformed event leaves the state and the room as they were.
    const auto malformed = [&] { log.Warn("a malformed event from the server is dropped"); };
    switch (static_cast<MessageType>(reader->Type())) {
        case MessageType::JoinedLobby: {
            // The same event comes after connecting and after leaving a room; only the first case
            // raises OnConnected, so the old state must be read before it is overwritten.
            const bool connecting = _state == ClientState::Connecting;
            _state = ClientState::InLobby;
            if (connecting) {
                Raise([](RoomCallbacks& c) { c.OnConnected(); });
            }
            Raise([](RoomCallbacks& c) { c.OnJoinedLobby(); });
            return;
        }
        // The state stays Joining here; the Joined event that follows brings the room.
        case MessageType::Created: Raise([](RoomCallbacks& c) { c.OnCreatedRoom(); }); return;
        case MessageType::Joined: {
            int32_t own = 0;
            Room room = internal::ReadRoom(fields, own);
            if (!fields.Done()) {
                return malformed();
            }
            // Room, actor number, relay and state are all set before the raise, so OnJoinedRoom
            // can already send room requests.
            _room = std::make_unique<Room>(std::move(room));
            _actor = own;
            _relay->SetActor(own);
            _link->ClearRelay();
            _state = ClientState::InRoom;
            Raise([](RoomCallbacks& c) { c.OnJoinedRoom(); });
            return;
        }
        case MessageType::LeftRoom:
            // The state is not set here: after LeaveRoom it stays Leaving until JoinedLobby
            // arrives, so a new join belongs in OnJoinedLobby, not in OnLeftRoom.
            _room.reset();
            _actor = 0;
            _relay->SetActor(0);
            Raise([](RoomCallbacks& c) { c.OnLeftRoom(); });
            return;
        case MessageType::Refused: {
            const auto request = static_cast<uint8_t>(fields.UInt());
            const std::string reason = fields.Text();
            if (!fields.Done()) {
                return malformed();
            }
            const auto kind = static_cast<MessageType>(request);
            if (kind == MessageType::Create || kind == MessageType::Join || kind == MessageType::JoinRandom) {
                // Only a pending join falls back to the lobby; a refusal that finds another state
                // leaves it alone.
                if (_state == ClientState::Joining) {
                    _state = ClientState::InLobby;
                }
                Raise([&](RoomCallbacks& c) {
                    kind == MessageType::Create ? c.OnCreateRoomFailed(reason)
                    : kind == MessageType::Join ? c.OnJoinRoomFailed(reason)
                                                : c.OnJoinRandomFailed(reason);
                });
            } else {
                // A refused leave means the client is still a member, and _room was never cleared,
                // so going back to InRoom is enough.
                if (kind == MessageType::Leave && _state == ClientState::Leaving) {
                    _state = ClientState::InRoom;
                }
                log.Warn(std::string(RequestName(request)) + " was refused: " + reason);
                Raise([&](RoomCallbacks& c) { c.OnRequestRefused(RequestName(request), reason); });
            }
            return;
        }
        case MessageType::RelayStarted: {
            const Lockstep::RelayStart start = internal::ReadRelayStart(fields);
            if (!fields.Done()) {
                return malformed();
            }
            Raise([&](RoomCallbacks& c) { c.OnRelayStarted(start); });
            return;
        }
        default: break;
    }
    // The events below change an existing room; without one they are dropped silently.
    if (_room == nullptr) {
        return;
    }
    switch (static_cast<MessageType>(reader->Type())) {
        case MessageType::PlayerJoined: {
            Player player;
            player.ActorNumber = internal::ReadInt32(fields);
            player.CustomProperties = fields.Props();
            if (!fields.Done()) {
                return malformed();
            }
            _room->Players.push_back(player);
            Raise([&](RoomCallbacks& c) { c.OnPlayerJoined(player); });
            return;
        }
        case MessageType::PlayerLeft: {
            const int32_t actor = internal::ReadInt32(fields);
            const int32_t master = internal::ReadInt32(fields);
            const Player* leaving = _room->Find(actor);
            if (!fields.Done() || leaving == nullptr) {
                return malformed();
            }
            // Copied before the erase, since `leaving` points into Players and the erase shifts or
            // destroys what it points to.
            const Player left = *leaving;
            // Must be read before MasterActor is overwritten: if master 1 leaves and the event
            // names 2, wasMaster is true and MasterActor becomes 2.
            const bool wasMaster = _room->MasterActor == actor;
            std::erase_if(_room->Players, [&](const Player& p) { return p.ActorNumber == actor; });
            _room->MasterActor = master;
            Raise([&](RoomCallbacks& c) { c.OnPlayerLeft(left, wasMaster); });
            // A callback may have run Service again and ended the room, so _room is checked once
            // more before the new master is looked up.
            if (wasMaster && _room != nullptr) {
                if (const Player* next = _room->Find(master)) {
                    const Player copy = *next;
                    Raise([&](RoomCallbacks& c) { c.OnMasterChanged(copy); });
                }
            }
            return;
        }
        case MessageType::RoomChanged: {
            const Properties changes = fields.Props();
            const bool open = fields.Bool();
            const bool visible = fields.Bool();
            if (!fields.Done()) {
                return malformed();
            }
            // Merging adds or replaces keys and removes none; the two flags, by contrast, are
            // replaced outright by every such event.
            MergeProperties(_room->CustomProperties, changes);
            _room->IsOpen = open;
            _room->IsVisible = visible;
            Raise([&](RoomCallbacks& c) { c.OnRoomPropertiesChanged(changes); });
            return;
        }
        case MessageType::PlayerChanged: {
            const int32_t actor = internal::ReadInt32(fields);
            const Properties changes = fields.Props();
            Player* player = _room->Find(actor);
            if (!fields.Done() || player == nullptr) {
                return malformed();
            }
            MergeProperties(player->CustomProperties, changes);
            // Callbacks get a copy, so their reference stays valid even if one of them causes
            // Players to change.
            const Player copy = *player;
            Raise([&](RoomCallbacks& c) { c.OnPlayerPropertiesChanged(copy, changes); });
            return;
        }
        default: log.Warn("an event of unknown type " + std::to_string(reader->Type()) + " is dropped"); return;
    }
}

}  // namespace Rooms
