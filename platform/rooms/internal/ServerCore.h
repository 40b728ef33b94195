#pragma once
// ServerCore: what RoomServer's network threads run: the ENet hosts, the clients, the rooms
// and their relays, every rule of RoomServer.h. Each thread has a shard: an ENet host of its
// own on the shared port (the kernel keeps each client on one of them) and the clients that
// came to it; only that thread ever touches its host and peers. Run(shard) loops until the
// stop flag is set (Wake makes every thread look at once), then tells its clients; Stats may
// be called from any thread. Its log has a line (Info) per room created and closed and per
// player joining and leaving.
//
// A thread services its host without any lock (the kernel's sends and receives of the
// threads run side by side) and reads the bodies of the messages that came (reading is
// pure), then takes the one lock that guards the rooms and clients and handles what came in,
// with the rules of one thread: first it sends what the others left in its outbox for its
// peers, then it handles its events and updates the relays once their one earliest deadline
// has come (whichever thread sees it first). A packet for a peer of its own goes into its
// host's queue; one for a peer of another shard goes into that shard's outbox, which wakes
// it. Once it has let go of the lock the thread hands its host's queue to ENet, in its order
// (so ENet's packets are made beside the other threads), and frees what came in. As every
// push to an outbox or a queue is made under the lock, a shard empties its outbox into its
// queue before it queues anything new itself, and sends its queue whole before it takes the
// lock again, each client's packets keep the order the rules made them in.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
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
#include "platform/rooms/internal/Outbox.h"
#include "platform/rooms/internal/RateBudget.h"
#include "platform/rooms/internal/WakeSignal.h"

namespace Rooms::internal {

class ServerCore {
public:
    // One shard per host: the hosts share one port (or there is one).
    ServerCore(const RoomServerSettings& settings, std::vector<std::unique_ptr<EnetHost>> hosts);
    ~ServerCore();
    ServerCore(const ServerCore&) = delete;
    ServerCore& operator=(const ServerCore&) = delete;

    size_t ShardCount() const { return _shards.size(); }
    // The loop of the shard's thread.
    void Run(size_t shard, const std::atomic<bool>& stop);
    // Wakes every shard's thread.
    void Wake();
    RoomServerStats Stats() const;

private:
    struct ServerRoom;
    struct Shard;
    struct Client {
        Shard* Home = nullptr;
        ENetPeer* Peer = nullptr;
        // What log lines call it: its peer index on one thread; on several, the lowest
        // number no other client has.
        size_t Number = 0;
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
    struct Shard {
        size_t Index = 0;
        std::unique_ptr<EnetHost> Host;
        WakeSignal Wake;
        // Its thread's own.
        std::vector<ENetEvent> Events;
        // What Read made of each event.
        std::vector<std::optional<BodyReader>> Bodies;
        std::vector<int64_t> SentArrivals;
        std::vector<Shard*> ToWake;
        std::atomic<clockid_t> CpuClock{0};
        std::atomic<bool> CpuClockSet{false};
        // Under the lock.
        std::vector<std::unique_ptr<Client>> Clients;  // by peer index
        int32_t ClientCount = 0;
        Outbox<Client> Mail;
        // Arrival times of the inputs in the tick sets it sends next (its own or left in its
        // mail).
        std::vector<int64_t> Arrivals;
        bool Closing = false;
    };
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

    // The rules' part of a pass of the shard's thread, under the lock: its mail, its events,
    // the relays, the drops; how long it may wait next.
    int Handle(Shard& shard);
    // A received message's body, read before the lock is taken (reading is pure): none for
    // other events, a packet over the bound (it drops its client unread) or a body that does
    // not open.
    std::optional<BodyReader> Read(const ENetEvent& event) const;
    // Frees the pass's received packets and bodies (after the lock).
    static void ReleaseEvents(Shard& shard);
    // `body`: what Read made of the event.
    void HandleEvent(ENetEvent& event, const BodyReader* body);
    void Connected(ENetPeer* peer);
    void Received(Client& client, const ENetPacket& packet, const BodyReader* body);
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

    // Sends to a client of the shard in hand through its host's queue (SendNow), else through
    // its own shard's mail.
    void Send(Client& client, uint8_t channel, std::span<const uint8_t> bytes);
    // Queues on the client's host, which its thread sends from once it lets go of the lock;
    // the queued bytes count towards the unacknowledged-data bound at once.
    void SendNow(Client& client, uint8_t channel, std::span<const uint8_t> bytes);
    // The tick set of these arrivals went to those members: each shard that sends it to one
    // of them records their latency after its send.
    void NoteArrivals(ServerRoom& room, std::span<const int32_t> recipients, std::span<const int64_t> arrivals);
    void SendToRoom(ServerRoom& room, std::span<const uint8_t> bytes);
    void Refuse(Client& client, uint8_t request, std::string_view reason);
    // A refused input: counted, and told the member at most once a second.
    void RefuseInput(Client& client, std::string_view reason);
    // Drops the client once the event in hand is handled (sends to it are skipped until then).
    void DropLater(Client& client, DisconnectCode code);
    void ProcessDrops();
    void Remove(Client& client);

    // Tells every client of the shard the server is stopping and waits a moment for their
    // answers.
    void Close(Shard& shard);
    // Wakes the shards that a pass of the shard's thread left mail for.
    static void WakeOthers(Shard& shard);
    // Updates the relays once the earliest of their deadlines has come.
    void UpdateRelays(int64_t now);
    // The room's relay took something in: its deadline may be the earliest.
    void RelayMoved(const ServerRoom& room);
    int WaitMilliseconds(int64_t now) const;
    void RecordLatencies(std::vector<int64_t>& arrivals);

    RoomServerSettings _settings;
    Logger _log;
    std::vector<std::unique_ptr<Shard>> _shards;
    // Guards everything below but the stats, and the shards' parts marked so.
    std::mutex _lock;
    // The shard whose thread holds the lock.
    Shard* _active = nullptr;
    int32_t _clientCount = 0;
    // The clients' numbers on several threads: the next never given, those given back.
    size_t _nextNumber = 0;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> _freeNumbers;
    bool _closeTold = false;
    std::map<std::string, std::unique_ptr<ServerRoom>> _rooms;
    // The rooms in creation order (join random takes the oldest that fits).
    std::vector<ServerRoom*> _roomOrder;
    std::vector<ServerRoom*> _relayRooms;
    // The earliest deadline of any relay (none: no relay waits on time).
    std::optional<int64_t> _relaysDue;
    std::vector<std::pair<Client*, DisconnectCode>> _drops;

    mutable std::mutex _statsLock;
    RoomServerStats _stats;
};

}  // namespace Rooms::internal
