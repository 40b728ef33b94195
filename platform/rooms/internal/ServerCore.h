#pragma once
// ServerCore: what RoomServer's thread runs: the ENet host, the clients, the rooms and their
// relays, every rule of RoomServer.h. Run loops until the stop flag is set (Wake makes it
// look at once), then tells the clients; Stats may be called from any thread. Its log has
// a line (Info) per room created and closed and per player joining and leaving.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
#include "platform/rooms/internal/RateBudget.h"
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
        RateBudget MessageBudget;
        RateBudget ByteBudget;
        // When it last heard "TooFast", and of a refused input (each at most once a second).
        int64_t ToldTooFast = 0;
        int64_t ToldInputRefused = 0;
    };
    struct Member {
        Client* Who = nullptr;
        int32_t Actor = 0;
        Properties CustomProperties;
        size_t PropertiesSize = 0;
        // Its share of the room's events.
        RateBudget EventBudget;
    };
    class RelaySink;
    struct ServerRoom {
        std::string Name;
        std::string Version;
        bool Open = true;
        bool Visible = true;
        int32_t MaxPlayers = 0;
        Properties CustomProperties;
        size_t PropertiesSize = 0;
        // The player properties of every member.
        size_t MemberPropertiesSize = 0;
        RateBudget EventBudget;
        std::vector<Member> Members;
        int32_t NextActor = 1;
        std::unique_ptr<RelaySink> Sink;
        std::unique_ptr<RoomRelay> Relay;

        int32_t Master() const { return Members.empty() ? 0 : Members.front().Actor; }
        int32_t PlayerCount() const { return static_cast<int32_t>(Members.size()); }
        Member* Find(int32_t actor);
        Room Snapshot() const;
        // What the server holds for the room (MaxRoomBytes).
        size_t Held() const;
    };

    static int64_t Now();

    void HandleEvent(ENetEvent& event);
    void Connected(ENetPeer* peer);
    void Received(Client& client, const ENetPacket& packet);
    // Whether the client's budgets hold the message (else it hears "TooFast", at most once a
    // second).
    bool WithinBudget(Client& client, const ENetPacket& packet, int64_t now);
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
    // The rule broken when the member (none: one joining) would hold `memberSize` and its
    // room `roomSize`, or empty.
    std::string_view HeldRule(size_t memberSize, size_t roomSize) const;
    // Spends an event of the member (none: a joiner) on the room's budget and the member's
    // share of it; false, spending nothing, when they do not hold it. The master's events
    // are spent but never refused.
    bool SpendEvent(ServerRoom& room, Member* member, size_t bytes, int64_t now);
    // Whether the joiner's properties (of `size`) and event fit the room; else the rule.
    std::string_view JoinRule(ServerRoom& room, size_t size, const std::vector<uint8_t>& joined, int64_t now);
    void Enter(Client& client, ServerRoom& room, Properties player, std::vector<uint8_t> joined);
    void Leave(Client& client, bool answer);
    // "START" closes and hides the room and begins its relay.
    void ApplyStart(ServerRoom& room, const Properties& changes);
    void RemoveRoom(ServerRoom& room);

    void Send(Client& client, uint8_t channel, std::span<const uint8_t> bytes);
    void SendToRoom(ServerRoom& room, std::span<const uint8_t> bytes);
    void Refuse(Client& client, uint8_t request, std::string_view reason);
    // A refused input: counted, and told the member at most once a second.
    void RefuseInput(Client& client, std::string_view reason);
    // Drops the client once the event in hand is handled (sends to it are skipped until then).
    void DropLater(Client& client, DisconnectCode code);
    void ProcessDrops();
    void Remove(Client& client);

    // Tells every client the server is stopping and waits a moment for their answers.
    void Close();
    // Updates the relays once the earliest of their deadlines has come.
    void UpdateRelays(int64_t now);
    // The room's relay took something in: its deadline may be the earliest.
    void RelayMoved(const ServerRoom& room);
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
    // The earliest deadline of any relay (none: no relay waits on time).
    std::optional<int64_t> _relaysDue;
    std::vector<std::pair<Client*, DisconnectCode>> _drops;
    // Arrival times of the inputs in the tick sets sent since the last flush.
    std::vector<int64_t> _arrivals;

    mutable std::mutex _statsLock;
    RoomServerStats _stats;
    std::atomic<clockid_t> _cpuClock{0};
    std::atomic<bool> _cpuClockSet{false};
};

}  // namespace Rooms::internal
