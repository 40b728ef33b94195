#pragma once
// ServerCore: what RoomServer's thread runs: the ENet host, the clients, the rooms and their
// relays, every rule of RoomServer.h. Run loops until the stop flag is set (Wake makes it
// look at once); Stats may be called from any thread.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/Properties.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomRelay.h"
#include "platform/rooms/RoomServer.h"
#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/EnetHost.h"
#include "platform/rooms/internal/Logger.h"
#include "platform/rooms/internal/WakeSignal.h"

namespace Rooms::internal {

class ServerCore {
public:
    ServerCore(const RoomServerSettings& settings, std::unique_ptr<EnetHost> host);
    ~ServerCore();
    ServerCore(const ServerCore&) = delete;
    ServerCore& operator=(const ServerCore&) = delete;

    void Run(const std::atomic<bool>& stop);
    void Wake() { _wake.Raise(); }
    RoomServerStats Stats() const;

private:
    struct ServerRoom;
    struct Client {
        ENetPeer* Peer = nullptr;
        bool Hello = false;
        std::string Version;
        ServerRoom* Room = nullptr;
        int32_t Actor = 0;
        bool Dropping = false;
    };
    struct Member {
        Client* Who = nullptr;
        int32_t Actor = 0;
        Properties CustomProperties;
    };
    class RelaySink;
    struct ServerRoom {
        std::string Name;
        std::string Version;
        bool Open = true;
        bool Visible = true;
        int32_t MaxPlayers = 0;
        Properties CustomProperties;
        std::vector<Member> Members;
        int32_t NextActor = 1;
        std::unique_ptr<RelaySink> Sink;
        std::unique_ptr<RoomRelay> Relay;

        int32_t Master() const { return Members.empty() ? 0 : Members.front().Actor; }
        int32_t PlayerCount() const { return static_cast<int32_t>(Members.size()); }
        Member* Find(int32_t actor);
        Room Snapshot() const;
    };

    static int64_t Now();

    void HandleEvent(ENetEvent& event);
    void Connected(ENetPeer* peer);
    void Received(Client& client, const ENetPacket& packet);
    void Request(Client& client, uint8_t type, FieldReader& fields);

    // Whether the request's fields were read whole and the client is in a room; else it is
    // refused.
    bool InRoomRequest(Client& client, uint8_t type, const FieldReader& fields);
    void Hello(Client& client, FieldReader& fields);
    void JoinRandom(Client& client, FieldReader& fields);
    void Create(Client& client, FieldReader& fields);
    void Join(Client& client, FieldReader& fields);
    void SetRoomProperties(Client& client, FieldReader& fields);
    void SetPlayerProperties(Client& client, FieldReader& fields);
    void SetVisible(Client& client, FieldReader& fields);
    void RelayStart(Client& client, FieldReader& fields);
    void RelayInput(Client& client, FieldReader& fields);
    void RelayChecksum(Client& client, FieldReader& fields);

    // The rule the change set breaks for a set that holds `current` and may hold `maximum`
    // entries, or empty.
    std::string_view BrokenRule(const Properties& current, const Properties& changes, int32_t maximum) const;
    void Enter(Client& client, ServerRoom& room, Properties player);
    void Leave(Client& client, bool answer);
    // "START" closes and hides the room and begins its relay.
    void ApplyStart(ServerRoom& room, const Properties& changes);
    void RemoveRoom(ServerRoom& room);

    void Send(Client& client, uint8_t channel, std::span<const uint8_t> bytes);
    void SendToRoom(ServerRoom& room, std::span<const uint8_t> bytes);
    void Refuse(Client& client, uint8_t request, std::string_view reason);
    // Drops the client once the event in hand is handled (sends to it are skipped until then).
    void DropLater(Client& client, DisconnectCode code);
    void ProcessDrops();
    void Remove(Client& client);

    void UpdateRelays(int64_t now);
    int WaitMilliseconds(int64_t now) const;
    void RecordLatencies();

    RoomServerSettings _settings;
    Logger _log;
    std::unique_ptr<EnetHost> _host;
    WakeSignal _wake;
    std::vector<std::unique_ptr<Client>> _clients;  // by peer index
    int32_t _clientCount = 0;
    std::map<std::string, std::unique_ptr<ServerRoom>> _rooms;
    // The rooms in creation order (join random takes the oldest that fits).
    std::vector<ServerRoom*> _roomOrder;
    std::vector<ServerRoom*> _relayRooms;
    std::vector<std::pair<Client*, DisconnectCode>> _drops;
    // Arrival times of the inputs in the tick sets sent since the last flush.
    std::vector<int64_t> _arrivals;

    mutable std::mutex _statsLock;
    RoomServerStats _stats;
    std::atomic<clockid_t> _cpuClock{0};
    std::atomic<bool> _cpuClockSet{false};
};

}  // namespace Rooms::internal
