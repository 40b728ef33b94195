/*
 * Runs a room server on one thread per network host, each thread with its own shard of clients. A
 * pass waits on its host, services it and reads the packets unlocked; Handle then takes the one
 * lock and applies the rules: mail from other shards, due drops, the events in order, relay
 * deadlines. What a client is sent is queued at its host when that host is the running thread's,
 * and otherwise left in the other shard's outbox, whose thread is woken once the lock is free.
 * Rooms, budgets and client numbers are shared under that lock; the statistics have a lock of
 * their own, taken inside it.
 */
#include "platform/rooms/internal/ServerCore.h"

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <utility>

#include "platform/rooms/internal/Messages.h"
#include "platform/rooms/internal/MonotonicClock.h"

namespace Rooms::internal {

namespace {

// The keys only the master may write.
constexpr std::string_view MasterKeys[] = {"START", "Options", "Time", "ConfigIdx"};
// How long the thread sleeps at most: ENet's resends and pings run on its service calls.
constexpr int MaxWaitMs = 10;
constexpr int64_t LatencyBucketMicroseconds = 100;
// A client hears of its dropped messages and refused inputs at most this often.
constexpr int64_t NoticeMicroseconds = 1'000'000;
// How long a stopping server waits for its clients to answer its notice.
constexpr int64_t CloseMicroseconds = 1'000'000;

bool IsMasterKey(const std::string& key) {
    return std::find(std::begin(MasterKeys), std::end(MasterKeys), key) != std::end(MasterKeys);
}

// A name a client chose, for a log line: quoted, with every byte but printable ASCII as \xNN
// (so that no name writes control sequences into the log).
std::string Quoted(std::string_view name) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : name) {
        // Through unsigned char, as a plain char may be signed: a byte such as 0xe9 would be
        // negative and index Hex out of bounds.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so a name can neither end its quotes nor
        // imitate an escape: a'b becomes 'a\x27b'.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '\'') {
            quoted += c;
        } else {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xf];
        }
    }
    return quoted + "'";
}

}  // namespace

// Hands the relay's output to the room's members.
class ServerCore::RelaySink final : public RoomRelay::Output {
public:
    // Keeps references only. Create makes the sink from a room already on the heap, whose address
    // stays the same when its owner moves into _rooms.
    RelaySink(ServerCore& core, ServerRoom& room) : _core(core), _room(room) {}

    // The relay knows actors by number, and one may have left: Leave erases the member before it
    // tells the relay. So the sink looks each actor up and skips those it does not find.
    void Started(int32_t actor, const Lockstep::RelayStart& start) override {
        if (Member* member = _room.Find(actor)) {
            _core.Send(*member->Who, RelayChannel, EncodeRelayStarted(start));
        }
    }
    // Goes through Refuse, so it is counted with the other refusals and travels on RoomChannel,
    // not on RelayChannel like the relay's other output.
    void Refused(int32_t actor, std::string_view reason) override {
        if (Member* member = _room.Find(actor)) {
            _core.Refuse(*member->Who, static_cast<uint8_t>(MessageType::RelayStart), reason);
        }
    }
    // The set is encoded once and the same bytes go to each recipient. The sends only queue or
    // mail; the arrival times are noted for the shards that will really send them.
    void TickClosed(std::span<const int32_t> recipients, const Lockstep::TickSet& set,
                    std::span<const int64_t> arrivals) override {
        const Bytes body = EncodeTickSet(set);
        for (int32_t actor : recipients) {
            if (Member* member = _room.Find(actor)) {
                _core.Send(*member->Who, RelayChannel, body);
            }
        }
        _core.NoteArrivals(_room, recipients, arrivals);
        std::lock_guard lock(_core._statsLock);
        ++_core._stats.TickSets;
        _core._stats.Inputs += arrivals.size();
    }
    void ChecksumReported(std::span<const int32_t> recipients, int32_t actor, int32_t tick, uint64_t checksum) override {
        const Bytes body = EncodeChecksumReport(actor, tick, checksum);
        for (int32_t recipient : recipients) {
            if (Member* member = _room.Find(recipient)) {
                _core.Send(*member->Who, RelayChannel, body);
            }
        }
    }
    void InputRefused(int32_t actor, std::string_view reason) override {
        if (Member* member = _room.Find(actor)) {
            _core.RefuseInput(*member->Who, reason);
        }
    }
    // Judges the sizes as they would be with the new bytes added, for the member (properties and
    // relay data together) and for the whole room. An actor no longer in the room may hold
    // nothing.
    bool MayHold(int32_t actor, size_t bytes) override {
        const Member* member = _room.Find(actor);
        return member != nullptr &&
               _core.HeldRule(member->PropertiesSize + _room.Relay->HeldBytes(actor) + bytes, _room.Held() + bytes)
                   .empty();
    }

private:
    ServerCore& _core;
    ServerRoom& _room;
};

// Null when the actor is not in the room. Use the pointer only until a member enters or leaves.
ServerCore::Member* ServerCore::ServerRoom::Find(int32_t actor) {
    const auto found = std::find_if(Members.begin(), Members.end(), [&](const Member& m) { return m.Actor == actor; });
    return found != Members.end() ? &*found : nullptr;
}

// The two property sizes are running sums, so this stays cheap enough for every request. Whoever
// changes properties or members must adjust them in the same step, or the bounds are checked
// against wrong totals.
size_t ServerCore::ServerRoom::Held() const {
    return PropertiesSize + MemberPropertiesSize + (Relay != nullptr ? Relay->HeldBytes() : 0);
}

// A full copy for the Joined message. Enter takes it after adding the member, so the joiner finds
// himself among the players.
Room ServerCore::ServerRoom::Snapshot() const {
    Room room;
    room.Name = Name;
    room.IsOpen = Open;
    room.IsVisible = Visible;
    room.MaxPlayers = MaxPlayers;
    room.MasterActor = Master();
    room.CustomProperties = CustomProperties;
    for (const Member& member : Members) {
        room.Players.push_back(Player{member.Actor, member.CustomProperties});
    }
    return room;
}

ServerCore::ServerCore(const RoomServerSettings& settings, std::vector<std::unique_ptr<EnetHost>> hosts)
    : _settings(settings), _log(settings.Log, "RoomServer") {
    for (std::unique_ptr<EnetHost>& host : hosts) {
        auto shard = std::make_unique<Shard>();
        // Read before the push, so it equals the shard's place in _shards; NoteArrivals uses it as
        // a bit number.
        shard->Index = _shards.size();
        // One place per possible peer, so that PeerIndex can index the list directly. Asked before
        // the next line moves the host away and leaves `host` null.
        shard->Clients.resize(host->PeerCapacity());
        shard->Host = std::move(host);
        _shards.push_back(std::move(shard));
    }
    _stats.ThreadClients.assign(_shards.size(), 0);
}

ServerCore::~ServerCore() {
    // The rooms' relays speak to clients through the sinks; both go before the clients.
    _rooms.clear();
}

int64_t ServerCore::Now() {
    return MonotonicMicroseconds();
}

// Cuts short the wait each thread may be in, so that it looks at its stop flag again without
// sleeping out its time.
void ServerCore::Wake() {
    for (const std::unique_ptr<Shard>& shard : _shards) {
        shard->Wake.Raise();
    }
}

void ServerCore::Run(size_t index, const std::atomic<bool>& stop) {
    Shard& shard = *_shards[index];
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) == 0) {
        // The clock is stored before the flag, and Stats reads the flag before the clock: a reader
        // that sees the flag also sees a clock that was set.
        shard.CpuClock = clock;
        shard.CpuClockSet = true;
    }
    // Linux takes thread names of at most 15 characters; "rooms-server-" is 13 of them, which
    // leaves room for two digits.
    const std::string name = index == 0 ? "rooms-server" : "rooms-server-" + std::to_string(index);
    pthread_setname_np(pthread_self(), name.c_str());
    int wait = MaxWaitMs;
    while (!stop.load()) {
        shard.Host->Wait(wait, shard.Wake);
        // The kernel's part, ENet's and the reading of the messages run beside the other
        // threads; the rules one at a time.
        shard.Host->Service([this, &shard](ENetEvent& event) {
            // The event is copied but its packet is not: the copy keeps pointing at it until
            // ReleaseEvents. Events and Bodies grow together, so one index serves both.
            shard.Events.push_back(event);
            shard.Bodies.push_back(Read(event));
        });
        wait = Handle(shard);
        // After Handle has let go of the lock: a thread woken earlier would at once block on it to
        // fetch its mail.
        WakeOthers(shard);
        // What the pass sent its peers, in the order it was sent (its mail first).
        shard.Host->SendQueued();
        // Not before this point: the handlers read the packets' bytes through the events.
        ReleaseEvents(shard);
        shard.Host->Flush();
        // After the flush, so that the recorded latency includes the sending.
        RecordLatencies(shard.SentArrivals);
    }
    Close(shard);
}

// One locked step of the shard's own thread; returns how many milliseconds its next wait may last.
// Anything that reaches rooms or clients happens in here, or in Close.
int ServerCore::Handle(Shard& shard) {
    std::lock_guard lock(_lock);
    // Tells Send which clients it may reach directly, Connected where a new peer belongs and
    // NoteArrivals whom to credit. It means something only while _lock is held.
    _active = &shard;
    // What the other shards sent its peers before anything it sends now.
    shard.Mail.Take([this](Client& client, uint8_t channel, std::span<const uint8_t> bytes) {
        // A client can be marked in the middle of this walk, when an earlier packet took it over
        // its bound; the rest of its mail is then skipped.
        if (!client.Dropping) {
            // SendNow queues at the host and at most marks a drop, so nothing is pushed to the
            // outbox while Take walks it.
            SendNow(client, channel, bytes);
        }
    });
    // Only now may clients be destroyed: the mail points at them, and Take has just emptied it
    // under this same lock. A client is removed by its own shard's thread alone, so no mail
    // outlives its target.
    ProcessDrops();
    for (size_t i = 0; i < shard.Events.size(); ++i) {
        HandleEvent(shard.Events[i], shard.Bodies[i] ? &*shard.Bodies[i] : nullptr);
        // After each event and not once at the end: a later event of a removed client then finds
        // its peer's data null and is ignored.
        ProcessDrops();
    }
    // After the events, so that inputs which came with this pass reach their relay before a due
    // deadline is acted on.
    UpdateRelays(Now());
    ProcessDrops();
    // Its latencies are recorded once it has sent.
    std::swap(shard.Arrivals, shard.SentArrivals);
    _active = nullptr;
    return WaitMilliseconds(Now());
}

// The thread's last step: it asks its clients to go, then keeps servicing the host until all have
// answered or the time is up. Other shards may still be running, so rooms and clients are touched
// under the lock here too.
void ServerCore::Close(Shard& shard) {
    int32_t told = 0;
    {
        std::lock_guard lock(_lock);
        _active = &shard;
        // Nothing more is sent its clients but the notice.
        shard.Closing = true;
        shard.Mail.Clear();
        for (const std::unique_ptr<Client>& client : shard.Clients) {
            if (client != nullptr) {
                // Asks and does not cut off: ENet reports the disconnect as an event once the
                // client has answered, and the loop below counts on that.
                enet_peer_disconnect(client->Peer, static_cast<uint32_t>(DisconnectCode::ServerClosed));
                ++told;
            }
        }
        // One line for all the shards' clients, by the first to stop.
        if (!_closeTold && _clientCount > 0) {
            _closeTold = true;
            _log.Info("telling " + std::to_string(_clientCount) + " client" + (_clientCount == 1 ? "" : "s") +
                      " that the server stops");
        }
        _active = nullptr;
    }
    if (told == 0) {
        return;
    }
    shard.Host->Flush();
    // Their answers come within a round trip; a client that does not answer hears nothing
    // more (its time-out ends it). Only this thread changes its shard's clients.
    const int64_t deadline = Now() + CloseMicroseconds;
    while (shard.ClientCount > 0 && Now() < deadline) {
        // At least 1 ms: with 999 microseconds left the division gives 0, and the loop would spin
        // until the deadline.
        shard.Host->Wait(static_cast<int>(std::max<int64_t>((deadline - Now()) / 1000, 1)), shard.Wake);
        // The bodies are not read: messages that still come are released unhandled.
        shard.Host->Service([&shard](ENetEvent& event) { shard.Events.push_back(event); });
        {
            std::lock_guard lock(_lock);
            _active = &shard;
            shard.Mail.Clear();
            for (ENetEvent& event : shard.Events) {
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    // The full removal, so that the departing player's room hears of it and
                    // members on shards still running are told.
                    HandleEvent(event, nullptr);
                }
            }
            _active = nullptr;
        }
        WakeOthers(shard);
        // What the departures sent (the host refuses it for the clients told to go).
        shard.Host->SendQueued();
        ReleaseEvents(shard);
    }
}

// Runs outside the lock and so uses only the event and the settings. Nothing comes back for other
// events, for a packet over the bound (not even parsed) and for a malformed one; Received tells
// the last two apart by checking the length first.
std::optional<BodyReader> ServerCore::Read(const ENetEvent& event) const {
    if (event.type != ENET_EVENT_TYPE_RECEIVE || event.packet->dataLength > _settings.MaxPacketBytes) {
        return std::nullopt;
    }
    std::string error;
    return BodyReader::Open({event.packet->data, event.packet->dataLength}, error);
}

void ServerCore::ReleaseEvents(Shard& shard) {
    for (ENetEvent& event : shard.Events) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // ENet hands a received packet over to whoever services the host, so each one is
            // destroyed here, whether its client was served, dropped or never admitted.
            enet_packet_destroy(event.packet);
        }
    }
    shard.Events.clear();
    shard.Bodies.clear();
}

// ToWake is filled and emptied by the shard's own thread only, so it needs no lock. A shard stands
// in it at most once per pass, as only the first packet into an empty outbox enters it.
void ServerCore::WakeOthers(Shard& shard) {
    for (Shard* other : shard.ToWake) {
        other->Wake.Raise();
    }
    shard.ToWake.clear();
}

// Reads _relaysDue, so the caller holds the lock.
int ServerCore::WaitMilliseconds(int64_t now) const {
    const int64_t wait = _relaysDue ? std::min<int64_t>(MaxWaitMs * 1000, *_relaysDue - now) : MaxWaitMs * 1000;
    // Rounded up, so that the deadline has passed on waking.
    return static_cast<int>(std::clamp<int64_t>((wait + 999) / 1000, 0, MaxWaitMs));
}

// _relaysDue is one time for all relays, so a pass with nothing due costs a comparison and not a
// walk of the rooms.
void ServerCore::UpdateRelays(int64_t now) {
    if (!_relaysDue || now < *_relaysDue) {
        return;
    }
    // Rebuilt from nothing, because RelayMoved can only bring the time forward. When the relay it
    // came from has since moved later or gone, the old time costs one early walk and is replaced
    // here.
    _relaysDue.reset();
    // An update may send, and a send may condemn a client, but DropLater puts the removal off: no
    // room leaves _relayRooms during this walk.
    for (ServerRoom* room : _relayRooms) {
        room->Relay->Update(now);
        RelayMoved(*room);
    }
}

// To be called after what may give a relay an earlier deadline. It keeps the minimum, and a relay
// without a deadline changes nothing.
void ServerCore::RelayMoved(const ServerRoom& room) {
    if (const std::optional<int64_t> deadline = room.Relay->NextDeadline()) {
        _relaysDue = _relaysDue ? std::min(*_relaysDue, *deadline) : *deadline;
    }
}

void ServerCore::NoteArrivals(ServerRoom& room, std::span<const int32_t> recipients, std::span<const int64_t> arrivals) {
    // The shards that send the set (at most MaxThreads of them).
    uint64_t sending = 0;
    for (int32_t actor : recipients) {
        if (const Member* member = room.Find(actor)) {
            // One bit per shard, however many recipients it has: recipients on shards 0, 0 and 2
            // give binary 101. Each arrival is then recorded once for shard 0 and once for shard
            // 2.
            sending |= uint64_t{1} << member->Who->Home->Index;
        }
    }
    // A set for nobody is recorded as sent now.
    if (sending == 0) {
        sending = uint64_t{1} << _active->Index;
    }
    for (const std::unique_ptr<Shard>& shard : _shards) {
        if ((sending & (uint64_t{1} << shard->Index)) != 0) {
            // Any thread may add to another shard's list, which _lock allows; the owner swaps it
            // out in Handle and measures it after its own flush.
            shard->Arrivals.insert(shard->Arrivals.end(), arrivals.begin(), arrivals.end());
        }
    }
}

// Uses one sending time for the whole batch. The emptied vector keeps its storage and goes back to
// collecting at the next swap in Handle.
void ServerCore::RecordLatencies(std::vector<int64_t>& arrivals) {
    if (arrivals.empty()) {
        return;
    }
    const int64_t sent = Now();
    std::lock_guard lock(_statsLock);
    for (int64_t arrival : arrivals) {
        // An input that waited 250 microseconds falls in bucket 2. A negative wait counts as 0,
        // since its conversion to size_t would be huge and land it in the last bucket, which takes
        // all the longer waits.
        const auto bucket = static_cast<size_t>(std::max<int64_t>(sent - arrival, 0) / LatencyBucketMicroseconds);
        ++_stats.LatencyHistogram[std::min(bucket, RoomServerStats::LatencyBuckets - 1)];
    }
    arrivals.clear();
}

// Does not take _lock, so asking for statistics never holds up the rules: the counters are copied
// under their own lock, and _shards does not change after construction.
RoomServerStats ServerCore::Stats() const {
    RoomServerStats stats;
    {
        std::lock_guard lock(_statsLock);
        stats = _stats;
    }
    stats.Threads = static_cast<int32_t>(_shards.size());
    for (const std::unique_ptr<Shard>& shard : _shards) {
        timespec cpu{};
        // A thread that has not stored its clock yet, or whose clock cannot be read, adds nothing
        // to the sum.
        if (shard->CpuClockSet.load() && clock_gettime(shard->CpuClock.load(), &cpu) == 0) {
            stats.CpuMicroseconds += int64_t{cpu.tv_sec} * 1'000'000 + cpu.tv_nsec / 1000;
        }
    }
    return stats;
}

void ServerCore::HandleEvent(ENetEvent& event, const BodyReader* body) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: Connected(event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
            // The data is null for a peer Connected turned away and for a client already removed;
            // their late messages are ignored.
            if (auto* client = static_cast<Client*>(event.peer->data); client != nullptr && !client->Dropping) {
                Received(*client, *event.packet, body);
            }
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (auto* client = static_cast<Client*>(event.peer->data)) {
                Remove(*client);
            }
            break;
        case ENET_EVENT_TYPE_NONE: break;
    }
}

void ServerCore::Connected(ENetPeer* peer) {
    if (_clientCount >= _settings.MaxClients) {
        // Null marks the peer as nobody's: HandleEvent then passes over its messages and its
        // disconnect, and the counts stay right.
        peer->data = nullptr;
        enet_peer_disconnect(peer, static_cast<uint32_t>(DisconnectCode::TooManyUsers));
        return;
    }
    Shard& shard = *_active;
    auto& slot = shard.Clients[shard.Host->PeerIndex(peer)];
    slot = std::make_unique<Client>();
    slot->Home = &shard;
    slot->Peer = peer;
    if (_shards.size() == 1) {
        // With one shard the peer index is unique by itself. With several the same index occurs in
        // each, so numbers come from a pool they share, those given back first.
        slot->Number = shard.Host->PeerIndex(peer);
    } else if (!_freeNumbers.empty()) {
        slot->Number = _freeNumbers.top();
        _freeNumbers.pop();
    } else {
        slot->Number = _nextNumber++;
    }
    // A negative setting becomes 0, which lets no message through; converted as it is, it would be
    // an enormous rate.
    slot->MessageBudget = RateBudget(static_cast<uint64_t>(std::max(_settings.MaxClientMessagesPerSecond, 0)));
    slot->ByteBudget = RateBudget(_settings.MaxClientBytesPerSecond);
    peer->data = slot.get();
    // For ENet a 0 here means its default resend limit. With the shortest and longest time the
    // same, only the time without an answer decides when the client is given up.
    enet_peer_timeout(peer, 0, static_cast<uint32_t>(_settings.ClientTimeoutMs),
                      static_cast<uint32_t>(_settings.ClientTimeoutMs));
    ++_clientCount;
    ++shard.ClientCount;
    std::lock_guard lock(_statsLock);
    _stats.Clients = _clientCount;
    _stats.ThreadClients[shard.Index] = shard.ClientCount;
}

// Runs on the client's own thread with the lock held. The room is left first, while the client is
// still whole; afterwards its peer, counts and number are given back.
void ServerCore::Remove(Client& client) {
    if (client.Room != nullptr) {
        Leave(client, false);
    }
    client.Peer->data = nullptr;
    Shard& shard = *client.Home;
    --_clientCount;
    --shard.ClientCount;
    // A single shard's numbers are peer indexes and need no giving back.
    if (_shards.size() > 1) {
        _freeNumbers.push(client.Number);
    }
    {
        std::lock_guard lock(_statsLock);
        _stats.Clients = _clientCount;
        _stats.ThreadClients[shard.Index] = shard.ClientCount;
    }
    // Destroys the client, so it comes last: `client` refers to nothing from here on.
    shard.Clients[shard.Host->PeerIndex(client.Peer)].reset();
}

// Only marks and queues. The caller may be in the middle of a walk over a room's members, which a
// removal would change under it. The mark also stops further sends to the client and keeps it from
// being queued twice.
void ServerCore::DropLater(Client& client, DisconnectCode code) {
    if (!client.Dropping) {
        client.Dropping = true;
        _drops.emplace_back(&client, code);
    }
}

void ServerCore::ProcessDrops() {
    // Removing a client may make its room send to others, who may pass their bound too.
    while (!_drops.empty()) {
        // Copied out before the pop, and popped before Remove, which may append new drops. The
        // loop ends because a client is queued only once.
        const auto [client, code] = _drops.back();
        _drops.pop_back();
        _log.Warn("client " + std::to_string(client->Number) + " dropped (" +
                  (code == DisconnectCode::PacketTooLarge ? "a packet over the bound" : "too much unacknowledged data") +
                  ")");
        {
            std::lock_guard lock(_statsLock);
            ++_stats.Dropped;
        }
        // Kept aside, as Remove destroys the client that holds it.
        ENetPeer* peer = client->Peer;
        Remove(*client);
        // This form of disconnect yields no event, which is why the client was removed by hand
        // just before.
        enet_peer_disconnect_now(peer, static_cast<uint32_t>(code));
    }
}

// Needs _lock and a set _active. An ENet host may be used by its own thread only, so a packet for
// another shard's client goes into that shard's outbox, unless the shard is closing.
void ServerCore::Send(Client& client, uint8_t channel, std::span<const uint8_t> bytes) {
    if (client.Dropping) {
        return;
    }
    Shard& home = *client.Home;
    if (&home == _active) {
        SendNow(client, channel, bytes);
    } else if (!home.Closing && home.Mail.Push(client, channel, bytes)) {
        // Only for the first packet into an empty outbox; for the ones after it a wake is already
        // due.
        _active->ToWake.push_back(&home);
    }
}

void ServerCore::SendNow(Client& client, uint8_t channel, std::span<const uint8_t> bytes) {
    EnetHost& host = *client.Home->Host;
    host.Queue(client.Peer, channel, bytes);
    // Checked after queueing: a client may owe exactly the bound, and the packet that exceeds it
    // marks the client to be dropped. This limits the memory a client that stops answering can tie
    // up.
    if (host.Pending(client.Peer) > _settings.MaxPendingBytes) {
        DropLater(client, DisconnectCode::Unresponsive);
    }
}

// The plain loop relies on Send never removing a member, only marking it.
void ServerCore::SendToRoom(ServerRoom& room, std::span<const uint8_t> bytes) {
    for (Member& member : room.Members) {
        Send(*member.Who, RoomChannel, bytes);
    }
}

void ServerCore::Refuse(Client& client, uint8_t request, std::string_view reason) {
    {
        std::lock_guard lock(_statsLock);
        ++_stats.Refused;
    }
    Send(client, RoomChannel, EncodeRefused(request, reason));
}

// Each refusal is counted, but the client hears of one per NoticeMicroseconds at most; a bad input
// every tick would otherwise bring an answer every tick.
void ServerCore::RefuseInput(Client& client, std::string_view reason) {
    {
        std::lock_guard lock(_statsLock);
        ++_stats.InputsRefused;
    }
    const int64_t now = Now();
    if (now - client.ToldInputRefused >= NoticeMicroseconds) {
        client.ToldInputRefused = now;
        Refuse(client, static_cast<uint8_t>(MessageType::Input), reason);
    }
}

bool ServerCore::WithinBudget(Client& client, const ENetPacket& packet, int64_t now) {
    // Both are spent, or neither.
    if (client.MessageBudget.Holds(1, now) && client.ByteBudget.Spend(packet.dataLength, now)) {
        // Cannot fail: Holds agreed at this same `now`, and a second fill at one time adds
        // nothing.
        client.MessageBudget.Spend(1, now);
        return true;
    }
    {
        std::lock_guard lock(_statsLock);
        ++_stats.TooFast;
    }
    if (now - client.ToldTooFast >= NoticeMicroseconds) {
        client.ToldTooFast = now;
        _log.Warn("client " + std::to_string(client.Number) +
                  " sends more than its bounds a second; what is over is dropped");
        // The type is peeked from the raw bytes because the body may have been unreadable; the
        // budget is checked before that is looked at.
        Refuse(client, BodyReader::PeekType({packet.data, packet.dataLength}), "TooFast");
    }
    return false;
}

// The order matters: a packet over the bound drops the client whatever its budget, and an
// unreadable one is paid for like a good one before it is refused.
void ServerCore::Received(Client& client, const ENetPacket& packet, const BodyReader* body) {
    if (packet.dataLength > _settings.MaxPacketBytes) {
        DropLater(client, DisconnectCode::PacketTooLarge);
        return;
    }
    if (!WithinBudget(client, packet, Now())) {
        return;
    }
    if (body == nullptr) {
        // Type 0, as no type could be read from the body.
        Refuse(client, 0, "BadBody");
        return;
    }
    FieldReader fields = body->Fields();
    Request(client, body->Type(), fields);
}

void ServerCore::Request(Client& client, uint8_t type, FieldReader& fields) {
    const auto kind = static_cast<MessageType>(type);
    if (kind == MessageType::Hello) {
        Hello(client, fields);
        return;
    }
    // Everything but Hello waits for it, because the rooms a client may see depend on the version
    // it gives there.
    if (!client.Hello) {
        Refuse(client, type, "NoHello");
        return;
    }
    // The handlers share a pattern: read all fields first, then ask Done once before using them,
    // then check the rules, and change state only when nothing can be refused any more.
    switch (kind) {
        case MessageType::JoinRandom: JoinRandom(client, fields); return;
        case MessageType::Create: Create(client, fields); return;
        case MessageType::Join: Join(client, fields); return;
        case MessageType::SetRoomProps: SetRoomProperties(client, fields); return;
        case MessageType::SetPlayerProps: SetPlayerProperties(client, fields); return;
        case MessageType::SetVisible: SetVisible(client, fields); return;
        case MessageType::RelayStart: RelayStart(client, fields); return;
        case MessageType::Input: RelayInput(client, fields); return;
        case MessageType::Checksum: RelayChecksum(client, fields); return;
        case MessageType::Leave:
            if (!fields.Done()) {
                Refuse(client, type, "BadBody");
            } else if (client.Room == nullptr) {
                Refuse(client, type, "NotInRoom");
            } else {
                Leave(client, true);
            }
            return;
        case MessageType::Ping: {
            const uint64_t stamp = fields.UInt();
            if (!fields.Done()) {
                Refuse(client, type, "BadBody");
            } else {
                Send(client, RoomChannel, EncodePong(stamp));
            }
            return;
        }
        default: Refuse(client, type, "UnknownType"); return;
    }
}

void ServerCore::Hello(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::Hello);
    std::string version = fields.Text();
    if (!fields.Done()) {
        Refuse(client, type, "BadBody");
    } else if (client.Hello) {
        // The version stays fixed from the first Hello on; rooms copy it at creation and are
        // matched against it.
        Refuse(client, type, "HelloTwice");
    } else if (version.size() > _settings.MaxNameBytes) {
        Refuse(client, type, "VersionTooLong");
    } else {
        client.Hello = true;
        client.Version = std::move(version);
        Send(client, RoomChannel, EncodeSignal(MessageType::JoinedLobby));
    }
}

// Gives the name of the first rule broken, ready to be sent as the reason, or an empty view.
// Nothing is changed, so callers test before they merge.
std::string_view ServerCore::BrokenRule(const Properties& current, const Properties& changes, int32_t maximum) const {
    size_t count = current.size();
    for (const auto& [key, value] : changes) {
        if (key.size() > _settings.MaxKeyBytes) {
            return "KeyTooLong";
        }
        if (PropertyValueSize(value) > _settings.MaxValueBytes) {
            return "ValueTooLong";
        }
        // Only keys not held yet add to the count: with 9 held and a maximum of 10, a change of
        // one old key and two new ones makes 11 and is refused.
        if (current.count(key) == 0) {
            ++count;
        }
    }
    // A negative maximum is taken as 0; converted directly, it would be no limit at all.
    return count > static_cast<size_t>(std::max(maximum, 0)) ? "TooManyProperties" : "";
}

// Expects the sizes as they would be after the change; a size equal to its bound is still allowed.
std::string_view ServerCore::HeldRule(size_t memberSize, size_t roomSize) const {
    if (memberSize > _settings.MaxMemberBytes) {
        return "MemberDataTooLarge";
    }
    return roomSize > _settings.MaxRoomBytes ? "RoomDataTooLarge" : "";
}

bool ServerCore::SpendEvent(ServerRoom& room, Member* member, size_t bytes, int64_t now) {
    // The master's own writes (the countdown, the start) are spent but never refused, so
    // that the others' traffic cannot hold the match back.
    if (member != nullptr && member->Actor == room.Master()) {
        // Charge may take the budget below zero. With 200 bytes left at 1000 a second, a master's
        // write of 500 leaves -300, and another's 100 bytes must wait 0.4 s.
        room.EventBudget.Charge(bytes, now);
        member->EventBudget.Charge(bytes, now);
        return true;
    }
    // The room is only asked here and the member pays second, so a refusal by either leaves both
    // budgets as they were. A join passes no member, as the newcomer has no budget yet.
    if (!room.EventBudget.Holds(bytes, now) || (member != nullptr && !member->EventBudget.Spend(bytes, now))) {
        return false;
    }
    room.EventBudget.Spend(bytes, now);
    return true;
}

// Spends the room's budget when it agrees, so it must be the last check before Enter. The sizes
// come first: a join refused for them costs the room nothing.
std::string_view ServerCore::JoinRule(ServerRoom& room, size_t size, const Bytes& joined, int64_t now) {
    if (std::string_view rule = HeldRule(size, room.Held() + size); !rule.empty()) {
        return rule;
    }
    return SpendEvent(room, nullptr, joined.size(), now) ? "" : "RoomTooBusy";
}

void ServerCore::JoinRandom(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::JoinRandom);
    Properties player = fields.Props();
    if (!fields.Done()) {
        return Refuse(client, type, "BadBody");
    }
    if (client.Room != nullptr) {
        return Refuse(client, type, "AlreadyInRoom");
    }
    if (std::string_view rule = BrokenRule({}, player, _settings.MaxPlayerProperties); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    const size_t size = PropertiesSize(player);
    // Checked as if for an empty room: what fails here would fail in every room, so the search is
    // spared and the reason is exact.
    if (std::string_view rule = HeldRule(size, size); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    const int64_t now = Now();
    // Rooms are appended as they are created, so the oldest one that fits is filled first.
    for (ServerRoom* room : _roomOrder) {
        if (room->Version == client.Version && room->Open && room->Visible && room->PlayerCount() < room->MaxPlayers) {
            // Carries the number Enter will give out; nothing between here and there advances
            // NextActor. The properties are copied, as the next room may need them again.
            Bytes joined = EncodePlayerJoined(Player{room->NextActor, player});
            // A room that is too full of data or too busy is passed over, and not charged, instead
            // of ending the search.
            if (JoinRule(*room, size, joined, now).empty()) {
                Enter(client, *room, std::move(player), std::move(joined));
                return;
            }
        }
    }
    Refuse(client, type, "NoMatchingRoom");
}

void ServerCore::Create(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::Create);
    std::string name = fields.Text();
    const int32_t maximum = ReadInt32(fields);
    const bool visible = fields.Bool();
    const bool open = fields.Bool();
    const std::string plugin = fields.Text();
    Properties properties = fields.Props();
    Properties player = fields.Props();
    if (!fields.Done()) {
        return Refuse(client, type, "BadBody");
    }
    if (client.Room != nullptr) {
        return Refuse(client, type, "AlreadyInRoom");
    }
    if (name.empty()) {
        return Refuse(client, type, "NameEmpty");
    }
    if (name.size() > _settings.MaxNameBytes) {
        return Refuse(client, type, "NameTooLong");
    }
    if (maximum < 1 || maximum > _settings.MaxRoomSize) {
        return Refuse(client, type, "RoomSizeOutOfRange");
    }
    if (!plugin.empty() && plugin != _settings.RelayPlugin) {
        return Refuse(client, type, "UnknownPlugin");
    }
    if (std::string_view rule = BrokenRule({}, properties, _settings.MaxRoomProperties); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    if (std::string_view rule = BrokenRule({}, player, _settings.MaxPlayerProperties); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    const size_t roomSize = PropertiesSize(properties);
    const size_t playerSize = PropertiesSize(player);
    // The room's total includes its creator's properties, since Enter adds them in the same
    // request.
    if (std::string_view rule = HeldRule(playerSize, roomSize + playerSize); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    if (static_cast<int32_t>(_rooms.size()) >= _settings.MaxRooms) {
        return Refuse(client, type, "TooManyRooms");
    }
    // Names are unique across versions: a room of another version also blocks the name, although
    // Join would answer that there is no such room.
    if (_rooms.count(name) != 0) {
        return Refuse(client, type, "RoomExists");
    }
    auto room = std::make_unique<ServerRoom>();
    room->Name = name;
    room->Version = client.Version;
    // "START" among the first properties starts the room at once (the creator is its master).
    room->Open = open && properties.count("START") == 0;
    room->Visible = visible && properties.count("START") == 0;
    room->MaxPlayers = maximum;
    room->CustomProperties = properties;
    room->PropertiesSize = roomSize;
    room->EventBudget = RateBudget(_settings.MaxRoomEventBytesPerSecond);
    if (!plugin.empty()) {
        // The sink comes first because the relay is given a reference to it.
        room->Sink = std::make_unique<RelaySink>(*this, *room);
        RoomRelay::Settings relay;
        relay.GraceMicroseconds = int64_t{_settings.RelayGraceMs} * 1000;
        relay.MaxInputBytes = _settings.MaxInputBytes;
        relay.MaxPlayerDataBytes = _settings.MaxPlayerDataBytes;
        room->Relay = std::make_unique<RoomRelay>(relay, *room->Sink);
    }
    // Taken before the owner moves into _rooms, where `room` becomes null; `name` is moved from as
    // well, hence created.Name in the log line.
    ServerRoom& created = *room;
    _roomOrder.push_back(room.get());
    _rooms.emplace(std::move(name), std::move(room));
    {
        std::lock_guard lock(_statsLock);
        _stats.Rooms = static_cast<int32_t>(_rooms.size());
    }
    _log.Info("room " + Quoted(created.Name) + " created by client " + std::to_string(client.Number) +
              ", for up to " + std::to_string(maximum) + " players");
    Send(client, RoomChannel, EncodeSignal(MessageType::Created));
    Enter(client, created, std::move(player), {});
    // After Enter, so that the relay begins with the creator among its members. The room was
    // already closed above, so the snapshot he got shows it so.
    ApplyStart(created, properties);
}

void ServerCore::Join(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::Join);
    const std::string name = fields.Text();
    Properties player = fields.Props();
    if (!fields.Done()) {
        return Refuse(client, type, "BadBody");
    }
    if (client.Room != nullptr) {
        return Refuse(client, type, "AlreadyInRoom");
    }
    const auto found = _rooms.find(name);
    // A room of another version gets the same answer as a missing one.
    if (found == _rooms.end() || found->second->Version != client.Version) {
        return Refuse(client, type, "NoSuchRoom");
    }
    ServerRoom& room = *found->second;
    // Visible is not asked: a hidden room can be joined by its name, while JoinRandom passes it
    // over.
    if (!room.Open) {
        return Refuse(client, type, "RoomClosed");
    }
    if (room.PlayerCount() >= room.MaxPlayers) {
        return Refuse(client, type, "RoomFull");
    }
    if (std::string_view rule = BrokenRule({}, player, _settings.MaxPlayerProperties); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    Bytes joined = EncodePlayerJoined(Player{room.NextActor, player});
    if (std::string_view rule = JoinRule(room, PropertiesSize(player), joined, Now()); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    Enter(client, room, std::move(player), std::move(joined));
}

// The one way into a room; the caller has checked the rules and paid for the notice.
void ServerCore::Enter(Client& client, ServerRoom& room, Properties player, Bytes joined) {
    // A room's creator is its only member: nobody hears of its joining.
    if (!room.Members.empty()) {
        // Before the newcomer is added: the others get the notice, and he gets the whole room in
        // the Joined message instead.
        SendToRoom(room, joined);
    }
    // Each place gets an equal part of the room's rate: 60000 bytes a second for 4 players make
    // 15000 each.
    const uint64_t share = _settings.MaxRoomEventBytesPerSecond / static_cast<uint64_t>(std::max(room.MaxPlayers, 1));
    // The capacity is at least one largest packet: a share smaller than that would hold a large
    // change back for good, as a budget never fills past its capacity.
    Member member{&client, room.NextActor++, std::move(player), 0,
                  RateBudget(share, std::max<uint64_t>(share, _settings.MaxPacketBytes))};
    member.PropertiesSize = PropertiesSize(member.CustomProperties);
    room.MemberPropertiesSize += member.PropertiesSize;
    room.Members.push_back(std::move(member));
    client.Room = &room;
    // Read from the list, as `member` has been moved from.
    client.Actor = room.Members.back().Actor;
    _log.Info("client " + std::to_string(client.Number) + " joined room " + Quoted(room.Name) +
              " as player " + std::to_string(client.Actor) + " (" + std::to_string(room.PlayerCount()) + " of " +
              std::to_string(room.MaxPlayers) + ")");
    Send(client, RoomChannel, EncodeJoined(room.Snapshot(), client.Actor));
}

// `answer` tells a request to leave from a disconnect, whose client can no longer be answered. A
// client with a room is always in its member list, as Enter and Leave change both together, so the
// search below finds it.
void ServerCore::Leave(Client& client, bool answer) {
    ServerRoom& room = *client.Room;
    const int32_t actor = client.Actor;
    const auto leaving =
        std::find_if(room.Members.begin(), room.Members.end(), [&](const Member& member) { return member.Who == &client; });
    room.MemberPropertiesSize -= leaving->PropertiesSize;
    // Erased before anyone is told: the notice then skips the leaver and names the master as of
    // now, who may be a new one.
    room.Members.erase(leaving);
    client.Room = nullptr;
    client.Actor = 0;
    _log.Info("player " + std::to_string(actor) + " (client " + std::to_string(client.Number) +
              ") left room " + Quoted(room.Name) + (answer ? "" : " as it disconnected") + " (" +
              std::to_string(room.PlayerCount()) + " of " + std::to_string(room.MaxPlayers) + ")");
    if (!room.Members.empty()) {
        const Bytes left = EncodePlayerLeft(actor, room.Master());
        // Charged, as a departure is a fact that cannot be refused for lack of budget.
        room.EventBudget.Charge(left.size(), Now());
        SendToRoom(room, left);
    }
    if (room.Relay != nullptr) {
        // The relay may now send to the members that remain, and its deadline may have changed.
        room.Relay->MemberLeft(actor, Now());
        RelayMoved(room);
    }
    if (answer) {
        Send(client, RoomChannel, EncodeSignal(MessageType::LeftRoom));
        Send(client, RoomChannel, EncodeSignal(MessageType::JoinedLobby));
    }
    if (room.Members.empty()) {
        // Last, as it destroys `room`.
        RemoveRoom(room);
    }
}

void ServerCore::RemoveRoom(ServerRoom& room) {
    _log.Info("room " + Quoted(room.Name) + " closed");
    // The plain pointers go before the owner in _rooms, or a later search or relay update would
    // follow one to a destroyed room.
    std::erase(_roomOrder, &room);
    std::erase(_relayRooms, &room);
    _rooms.erase(room.Name);
    std::lock_guard lock(_statsLock);
    _stats.Rooms = static_cast<int32_t>(_rooms.size());
}

// Only the presence of the key counts, not its value. Begun keeps a second START from restarting
// the relay and from listing the room twice in _relayRooms.
void ServerCore::ApplyStart(ServerRoom& room, const Properties& changes) {
    if (changes.count("START") == 0) {
        return;
    }
    room.Open = false;
    room.Visible = false;
    if (room.Relay != nullptr && !room.Relay->Begun()) {
        std::vector<int32_t> members;
        for (const Member& member : room.Members) {
            members.push_back(member.Actor);
        }
        room.Relay->Begin(std::move(members), room.MaxPlayers);
        _relayRooms.push_back(&room);
    }
}

// For use after the handler has read its fields. It answers the client itself, so on false the
// caller just returns.
bool ServerCore::InRoomRequest(Client& client, uint8_t type, const FieldReader& fields) {
    if (!fields.Done()) {
        Refuse(client, type, "BadBody");
        return false;
    }
    if (client.Room == nullptr) {
        Refuse(client, type, "NotInRoom");
        return false;
    }
    return true;
}

void ServerCore::SetRoomProperties(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::SetRoomProps);
    const Properties changes = fields.Props();
    if (!InRoomRequest(client, type, fields)) {
        return;
    }
    ServerRoom& room = *client.Room;
    if (std::string_view rule = BrokenRule(room.CustomProperties, changes, _settings.MaxRoomProperties);
        !rule.empty()) {
        return Refuse(client, type, rule);
    }
    // One such key refuses the whole change; the other keys are not applied either.
    if (client.Actor != room.Master() &&
        std::any_of(changes.begin(), changes.end(), [](const auto& entry) { return IsMasterKey(entry.first); })) {
        return Refuse(client, type, "NotMaster");
    }
    const size_t size = MergedSize(room.CustomProperties, room.PropertiesSize, changes);
    // Replaces the room's old property size by the merged one: with 900 held, 300 of it properties
    // that would grow to 350, the test is on 950. The 0 is there because these bytes belong to no
    // member.
    if (std::string_view rule = HeldRule(0, room.Held() - room.PropertiesSize + size); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    const bool starts = changes.count("START") != 0;
    // Encoded before anything changes, because its size is what the budget pays for; so a start
    // must be worked into the two flags here, ahead of ApplyStart.
    const Bytes changed = EncodeRoomChanged(changes, room.Open && !starts, room.Visible && !starts);
    if (!SpendEvent(room, room.Find(client.Actor), changed.size(), Now())) {
        return Refuse(client, type, "RoomTooBusy");
    }
    MergeProperties(room.CustomProperties, changes);
    room.PropertiesSize = size;
    ApplyStart(room, changes);
    SendToRoom(room, changed);
}

void ServerCore::SetPlayerProperties(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::SetPlayerProps);
    const Properties changes = fields.Props();
    if (!InRoomRequest(client, type, fields)) {
        return;
    }
    ServerRoom& room = *client.Room;
    // Never null here: InRoomRequest made sure of the room, and a client with a room has a member
    // in it.
    Member& member = *room.Find(client.Actor);
    if (std::string_view rule = BrokenRule(member.CustomProperties, changes, _settings.MaxPlayerProperties);
        !rule.empty()) {
        return Refuse(client, type, rule);
    }
    const size_t size = MergedSize(member.CustomProperties, member.PropertiesSize, changes);
    // What the relay keeps for the player counts toward the same bound as his properties, as in
    // MayHold.
    const size_t held = room.Relay != nullptr ? room.Relay->HeldBytes(client.Actor) : 0;
    if (std::string_view rule = HeldRule(size + held, room.Held() - member.PropertiesSize + size); !rule.empty()) {
        return Refuse(client, type, rule);
    }
    const Bytes changed = EncodePlayerChanged(client.Actor, changes);
    if (!SpendEvent(room, &member, changed.size(), Now())) {
        return Refuse(client, type, "RoomTooBusy");
    }
    MergeProperties(member.CustomProperties, changes);
    // Keeps the room's sum in step: a member going from 100 to 140 bytes takes a sum of 500 to
    // 540.
    room.MemberPropertiesSize = room.MemberPropertiesSize - member.PropertiesSize + size;
    member.PropertiesSize = size;
    SendToRoom(room, changed);
}

void ServerCore::SetVisible(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::SetVisible);
    const bool visible = fields.Bool();
    if (!InRoomRequest(client, type, fields)) {
        return;
    }
    ServerRoom& room = *client.Room;
    if (client.Actor != room.Master()) {
        return Refuse(client, type, "NotMaster");
    }
    const Bytes changed = EncodeRoomChanged({}, room.Open, visible);
    // The sender is the master here, so this charges the budgets and does not refuse.
    if (!SpendEvent(room, room.Find(client.Actor), changed.size(), Now())) {
        return Refuse(client, type, "RoomTooBusy");
    }
    // Making a started room visible does not bring players in: JoinRandom and Join both want it
    // open as well.
    room.Visible = visible;
    SendToRoom(room, changed);
}

void ServerCore::RelayStart(Client& client, FieldReader& fields) {
    const auto type = static_cast<uint8_t>(MessageType::RelayStart);
    std::vector<uint8_t> runtime = fields.Bytes();
    std::vector<uint8_t> deterministic = fields.Bytes();
    if (!InRoomRequest(client, type, fields)) {
        return;
    }
    if (client.Room->Relay == nullptr) {
        return Refuse(client, type, "NoRelay");
    }
    // The relay answers through the sink, by Started or Refused, and perhaps not within this call.
    client.Room->Relay->StartRequest(client.Actor, std::move(runtime), std::move(deterministic));
}

void ServerCore::RelayInput(Client& client, FieldReader& fields) {
    const int32_t tick = ReadInt32(fields);
    const int32_t slot = ReadInt32(fields);
    Lockstep::PlayerInput input = ReadInput(fields);
    // Inputs are dropped without an answer: they come every tick.
    if (fields.Done() && client.Room != nullptr && client.Room->Relay != nullptr) {
        client.Room->Relay->Input(client.Actor, slot, tick, std::move(input), Now());
        // So that the wait worked out at the end of this pass already allows for a deadline this
        // input set.
        RelayMoved(*client.Room);
    }
}

void ServerCore::RelayChecksum(Client& client, FieldReader& fields) {
    const int32_t tick = ReadInt32(fields);
    const uint64_t checksum = fields.UInt();
    // A checksum that is malformed or comes outside a relayed room is ignored without an answer,
    // like such an input.
    if (fields.Done() && client.Room != nullptr && client.Room->Relay != nullptr) {
        client.Room->Relay->Checksum(client.Actor, tick, checksum);
    }
}

}  // namespace Rooms::internal
