#pragma once
// ClientLink: the network thread of a RoomClient. It owns the ENet host while a connection
// lives: it connects, says hello with the version as soon as the connection is up (requests
// sent before then wait for it), measures the round trip with pings, disconnects itself
// when the game stops servicing it for the background time-out, and hands what arrives to
// the game's thread: room-channel bodies and the end of the connection as events, tick sets
// and checksum reports (decoded) in queues of their own for the runner. All its methods are
// called from the game's thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/rooms/DisconnectCause.h"
#include "platform/rooms/RoomClientSettings.h"
#include "platform/rooms/internal/EnetHost.h"
#include "platform/rooms/internal/Logger.h"
#include "platform/rooms/internal/WakeSignal.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms::internal {

class ClientLink {
public:
    struct Event {
        // A body from the room channel (or the relay's start answer), else the end of the
        // connection.
        bool Ended = false;
        std::vector<uint8_t> Body;
        DisconnectCause Cause = DisconnectCause::None;
    };

    explicit ClientLink(Logger log);
    ~ClientLink();
    ClientLink(const ClientLink&) = delete;
    ClientLink& operator=(const ClientLink&) = delete;

    void Connect(std::string host, uint16_t port, std::string version, RoomClientSettings settings);
    void Send(uint8_t channel, std::vector<uint8_t> body);
    void Disconnect();

    // The game serviced the client now.
    void Serviced();
    void SetBackgroundTimeout(int32_t milliseconds) { _backgroundTimeoutMs = milliseconds; }
    std::deque<Event> TakeEvents();
    bool TakeTickSet(Lockstep::TickSet& set);
    std::optional<Lockstep::RelayedChecksum> TakeChecksum();
    // Forgets the relay's queues (a new room, a new connection).
    void ClearRelay();
    void WaitForTraffic(int timeoutMs);
    int32_t RoundTripMs() const { return _roundTripMs.load(); }

private:
    struct Command {
        enum class Kind { Connect, Send, Disconnect } What = Kind::Send;
        uint8_t Channel = 0;
        std::vector<uint8_t> Body;
        std::string Host;
        uint16_t Port = 0;
        std::string Version;
        RoomClientSettings Settings;
    };

    static int64_t NowMicroseconds();
    void Run();
    void Post(Command command);
    void Handle(Command& command);
    void Open(Command& command);
    void Received(uint8_t channel, const ENetPacket& packet);
    void Closed(uint32_t code);
    void Timers();
    void Push(Event event);
    void Signal();

    Logger _log;
    WakeSignal _wake;

    // Shared with the game's thread.
    std::mutex _lock;
    std::condition_variable _traffic;
    bool _stopping = false;
    std::deque<Command> _commands;
    std::deque<Event> _events;
    std::deque<Lockstep::TickSet> _tickSets;
    std::deque<Lockstep::RelayedChecksum> _checksums;
    std::atomic<int64_t> _lastService{0};
    std::atomic<int32_t> _roundTripMs{0};
    std::atomic<int32_t> _backgroundTimeoutMs{0};

    // The network thread's own.
    std::unique_ptr<EnetHost> _host;
    ENetPeer* _peer = nullptr;
    bool _up = false;
    bool _disconnecting = false;
    bool _closeHost = false;
    std::string _version;
    RoomClientSettings _settings;
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> _waiting;
    int64_t _nextPing = 0;

    std::thread _thread;
};

}  // namespace Rooms::internal
