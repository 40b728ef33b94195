#pragma once
// RoomServer: the room service's server. Start binds an ENet host on a host name and port
// (0 picks a free one; Port() reports the bound one) and starts the network thread that
// services the host and runs all room logic; with Threads above 1, that many threads share
// the port, a host each, and each client stays with the one the kernel gave it (the rules
// run one thread at a time, so a room and its members see one order, the wire is the same).
// Stop tells every client that the server is stopping (they end with ServerClosed at once),
// waits up to a second for their answers, ends the threads and closes the sockets. Nothing
// on those threads waits for anybody: a client
// that stops acknowledging is dropped once its unacknowledged data passes MaxPendingBytes,
// and its room goes on. Its log (the settings' sink) has a line per room created and
// closed and per player joining and leaving, at Info.
//
// The service (see internal/Wire.h for the wire): a client says hello with its version
// string and is then in the lobby; it sees only rooms of its own version. Rooms go by name
// and hold their creator's version, flags (open, visible, maximum), members in join order
// with actor numbers, typed room and player properties; the master is the member present
// with the lowest actor number. Requests: join random (the oldest room of the version that
// is open, visible and not full), create (the creator joins it), join by name, leave, set
// room or player properties, set visibility, ping, and the relay's (RoomRelay.h) for rooms
// created with the relay plug-in.
//
// Rules:
//   - only the master writes "START", "Options", "Time" and "ConfigIdx" and sets the room's
//     visibility; an update holding "START" closes and hides the room in the same step (and
//     begins its relay); a closed room refuses joins;
//   - every bound below is checked before anything changes. A packet over MaxPacketBytes
//     disconnects its sender (ENet itself refuses packets over twice the bound); a request
//     that breaks any other rule gets a Refused answer naming the rule and changes nothing;
//   - a client spends its budgets with every message it sends (MaxClientMessagesPerSecond,
//     MaxClientBytesPerSecond, each a second's worth at once, then its rate); a message over
//     them is dropped unread and the client hears "TooFast" (at most once a second);
//   - a room spends its budget (MaxRoomEventBytesPerSecond) with every event it sends its
//     members (a property change, a join), and each member its share of it (the budget
//     over the room's maximum, at least one packet's worth at once): so however many
//     members update, each member gets about that much a second, and no member takes the
//     others' share; a request whose event the budgets do not hold is refused
//     ("RoomTooBusy"). A leave and the master's own updates are never refused, only spent;
//   - what the server holds is bounded: for one member (its player properties, its inputs
//     waiting in the relay) MaxMemberBytes ("MemberDataTooLarge"), for one room (its
//     properties and what it holds for its members) MaxRoomBytes ("RoomDataTooLarge"); a
//     join random passes over rooms that cannot hold the joiner;
//   - a property update is one change set, sent to every member, the sender included;
//     when a member leaves, the others hear it with the new master.
// Refusal reasons: NoHello, HelloTwice, VersionTooLong, BadBody, UnknownType,
// AlreadyInRoom, NotInRoom, NameEmpty, NameTooLong, RoomSizeOutOfRange, UnknownPlugin,
// TooManyRooms, RoomExists, NoSuchRoom, RoomClosed, RoomFull, NoMatchingRoom,
// TooManyProperties, KeyTooLong, ValueTooLong, NotMaster, NoRelay, TooFast, RoomTooBusy,
// MemberDataTooLarge, RoomDataTooLarge, and the relay's own (its inputs' refusals too).

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/rooms/DatagramLoss.h"
#include "platform/rooms/RoomLog.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms {

namespace internal {
class ServerCore;
}

struct RoomServerSettings {
    // The network threads (1 to MaxThreads); a server with an IncomingLoss runs one.
    static constexpr int32_t MaxThreads = 64;
    int32_t Threads = 1;
    size_t MaxPacketBytes = 16 * 1024;
    size_t MaxPendingBytes = 1024 * 1024;
    int32_t MaxClients = 4000;
    int32_t MaxRooms = 2000;
    // At most the slots of a relayed session.
    int32_t MaxRoomSize = Lockstep::RelayStart::MaxSlots;
    int32_t MaxRoomProperties = 32;
    int32_t MaxPlayerProperties = 16;
    size_t MaxKeyBytes = 64;
    size_t MaxValueBytes = 1024;
    // Room names and version strings.
    size_t MaxNameBytes = 64;
    size_t MaxInputBytes = 1024;
    size_t MaxPlayerDataBytes = 8196;
    // What one client may send per second (see the rules above).
    int32_t MaxClientMessagesPerSecond = 4000;
    size_t MaxClientBytesPerSecond = 128 * 1024;
    // The events one room may send each of its members per second.
    size_t MaxRoomEventBytesPerSecond = 64 * 1024;
    // What the server holds for one member, for one room (keys and values of properties,
    // bytes and player data of inputs).
    size_t MaxMemberBytes = 32 * 1024;
    size_t MaxRoomBytes = 512 * 1024;
    // The plug-in name that gives a room a relay.
    std::string RelayPlugin = "LockstepRelay";
    int32_t RelayGraceMs = 250;
    // Silence from a client after which it is dropped.
    int32_t ClientTimeoutMs = 5000;
    DatagramLoss IncomingLoss;
    LogSink Log;
};

// What the server has done since it started. Input latency is from an input's arrival to
// the send of the tick set that carries it, in a histogram of 100 µs buckets (on several
// threads an input counts once per thread that sent its set to members of its own, each
// at its own send).
struct RoomServerStats {
    static constexpr size_t LatencyBuckets = 1000;

    int32_t Clients = 0;
    int32_t Rooms = 0;
    uint64_t TickSets = 0;
    uint64_t Inputs = 0;
    uint64_t Dropped = 0;
    // Refused answers sent, messages dropped over a client's budgets, inputs the relays
    // refused (their members heard of it at most once a second each).
    uint64_t Refused = 0;
    uint64_t TooFast = 0;
    uint64_t InputsRefused = 0;
    // The network threads, and the clients of each.
    int32_t Threads = 1;
    std::vector<int32_t> ThreadClients;
    // CPU time of the network threads, summed.
    int64_t CpuMicroseconds = 0;
    std::vector<uint64_t> LatencyHistogram = std::vector<uint64_t>(LatencyBuckets, 0);

    // The latency at or under which that share (0..1) of the inputs was, in microseconds
    // (the upper end of its bucket; 0 with no input).
    int64_t LatencyPercentile(double share) const;
};

class RoomServer {
public:
    explicit RoomServer(RoomServerSettings settings = {});
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // False with LastError when the address does not resolve or the port is taken.
    bool Start(const std::string& host, uint16_t port);
    void Stop();

    bool Running() const { return !_threads.empty(); }
    const std::string& Host() const { return _host; }
    uint16_t Port() const { return _port; }
    const std::string& LastError() const { return _lastError; }
    RoomServerStats Stats() const;

private:
    RoomServerSettings _settings;
    std::unique_ptr<internal::ServerCore> _core;
    std::atomic<bool> _stop{false};
    std::vector<std::thread> _threads;
    std::string _host;
    uint16_t _port = 0;
    std::string _lastError;
};

}  // namespace Rooms
