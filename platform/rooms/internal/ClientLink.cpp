/*
 * Runs one connection on a thread of its own and talks to the game's thread through queues. Calls
 * such as Connect and Send become commands, which Run takes in batches, handles, and follows with
 * a round of ENet service and timers. Results travel back as events, tick sets and checksums under
 * the same lock, or as atomics. The host and peer are touched by the network thread alone. An
 * ending connection only sets _closeHost, and Run tears the host down at the end of that turn.
 */
#include "platform/rooms/internal/ClientLink.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/Messages.h"
#include "platform/rooms/internal/MonotonicClock.h"
#include "platform/rooms/internal/Wire.h"

namespace Rooms::internal {

namespace {

// How long the thread sleeps at most while connected: ENet's resends and pings run on its
// service calls, and the timers here are checked on waking.
constexpr int ClientMaxWaitMs = 10;

}  // namespace

// The thread is the last member declared, so everything Run uses is constructed before it starts.
ClientLink::ClientLink(Logger log) : _log(std::move(log)), _thread([this] { Run(); }) {}

ClientLink::~ClientLink() {
    {
        std::lock_guard lock(_lock);
        // Set before the wake, or an idle thread could check the flag too early and go back to
        // waiting while join blocks. Commands still queued at that point are not handled.
        _stopping = true;
    }
    _wake.Raise();
    _thread.join();
}

int64_t ClientLink::NowMicroseconds() {
    return MonotonicMicroseconds();
}

void ClientLink::Post(Command command) {
    {
        std::lock_guard lock(_lock);
        _commands.push_back(std::move(command));
    }
    _wake.Raise();
}

void ClientLink::Connect(std::string host, uint16_t port, std::string version, RoomClientSettings settings) {
    Command command;
    command.What = Command::Kind::Connect;
    command.Host = std::move(host);
    command.Port = port;
    command.Version = std::move(version);
    // Read from settings before they are moved into the command.
    SetBackgroundTimeout(settings.BackgroundTimeoutMs);
    command.Settings = std::move(settings);
    // Starts the background time-out from now. With an old or zero service time, Timers would end
    // the new connection on its first check.
    Serviced();
    Post(std::move(command));
}

void ClientLink::Send(uint8_t channel, std::vector<uint8_t> body) {
    Command command;
    command.Channel = channel;
    command.Body = std::move(body);
    Post(std::move(command));
}

void ClientLink::Disconnect() {
    Command command;
    command.What = Command::Kind::Disconnect;
    Post(std::move(command));
}

void ClientLink::Serviced() { _lastService = NowMicroseconds(); }

std::deque<ClientLink::Event> ClientLink::TakeEvents() {
    std::lock_guard lock(_lock);
    return std::exchange(_events, {});
}

bool ClientLink::TakeTickSet(Lockstep::TickSet& set) {
    std::lock_guard lock(_lock);
    if (_tickSets.empty()) {
        return false;
    }
    // Hands the set over without copying it under the lock. What the caller's set held before is
    // discarded with the popped entry.
    std::swap(set, _tickSets.front());
    _tickSets.pop_front();
    return true;
}

std::optional<Lockstep::RelayedChecksum> ClientLink::TakeChecksum() {
    std::lock_guard lock(_lock);
    if (_checksums.empty()) {
        return std::nullopt;
    }
    const Lockstep::RelayedChecksum report = _checksums.front();
    _checksums.pop_front();
    return report;
}

// Also called by Open on the network thread, so it takes the lock like the other queue methods.
void ClientLink::ClearRelay() {
    std::lock_guard lock(_lock);
    _tickSets.clear();
    _checksums.clear();
}

void ClientLink::WaitForTraffic(int timeoutMs) {
    std::unique_lock lock(_lock);
    // Returns at once if something is already queued, and silently on time-out, so the caller
    // still has to look into the queues. They are filled under this lock, so a notify between
    // check and sleep is not lost.
    _traffic.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                      [&] { return !_events.empty() || !_tickSets.empty() || !_checksums.empty(); });
}

void ClientLink::Push(Event event) {
    {
        std::lock_guard lock(_lock);
        _events.push_back(std::move(event));
    }
    Signal();
}

void ClientLink::Signal() { _traffic.notify_all(); }

void ClientLink::Run() {
    while (true) {
        if (_host != nullptr) {
            _host->Wait(ClientMaxWaitMs, _wake);
        } else {
            _wake.Wait(-1);
        }
        std::deque<Command> commands;
        {
            std::lock_guard lock(_lock);
            if (_stopping) {
                break;
            }
            // Commands are handled outside the lock: Handle may push an event, which takes the
            // same non-recursive mutex, and resolving a host name can block for a while.
            commands.swap(_commands);
        }
        for (Command& command : commands) {
            Handle(command);
        }
        if (_host == nullptr) {
            continue;
        }
        _host->Service([this](ENetEvent& event) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    _up = true;
                    // The hello goes first, then the bodies that waited, in the order they were
                    // sent.
                    _host->Send(_peer, RoomChannel, EncodeHello(_version));
                    for (auto& [channel, body] : _waiting) {
                        _host->Send(_peer, channel, body);
                    }
                    _waiting.clear();
                    break;
                }
                case ENET_EVENT_TYPE_RECEIVE:
                    Received(event.channelID, *event.packet);
                    // ENet passes ownership of a received packet to the receiver. Received copies
                    // the data, so the packet can go right after it.
                    enet_packet_destroy(event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT: Closed(event.data); break;
                case ENET_EVENT_TYPE_NONE: break;
            }
        });
        // Skipped once the connection has ended, so that a background time-out cannot report a
        // second end. Timers may set the flag itself, which is why it is tested again below.
        if (!_closeHost) {
            Timers();
        }
        // The host goes only here, never inside its own Service callback. Every flag returns to
        // its initial state and waiting bodies are dropped, so none reach a later connection. A
        // Connect posted on seeing the end event is taken in the next turn and finds no host in
        // its way.
        if (_closeHost) {
            _host.reset();
            _peer = nullptr;
            _up = false;
            _disconnecting = false;
            _closeHost = false;
            _waiting.clear();
        } else {
            _host->Flush();
        }
    }
    // The link is being destroyed: the server is told at once, without waiting for an answer, and
    // no event is pushed.
    if (_peer != nullptr && _up) {
        enet_peer_disconnect_now(_peer, 0);
    }
    _host.reset();
}

void ClientLink::Handle(Command& command) {
    switch (command.What) {
        case Command::Kind::Connect: Open(command); return;
        case Command::Kind::Send:
            // A body sent without a connection, or while one is ending, is dropped silently.
            if (_host == nullptr || _closeHost || _disconnecting) {
                return;
            }
            if (_up) {
                _host->Send(_peer, command.Channel, command.Body);
            } else {
                _waiting.emplace_back(command.Channel, std::move(command.Body));
            }
            return;
        case Command::Kind::Disconnect:
            if (_host == nullptr || _closeHost || _disconnecting) {
                return;
            }
            if (_up) {
                // ENet tells the server and reports the end once it has answered (or the
                // time-out passed).
                _disconnecting = true;
                enet_peer_disconnect(_peer, 0);
            } else {
                // A reset sends nothing and raises no ENet event, so the end has to be pushed by
                // hand here.
                enet_peer_reset(_peer);
                _closeHost = true;
                Push(Event{true, {}, DisconnectCause::DisconnectByClient});
            }
            return;
    }
}

// Each failure below pushes an end event with no host left behind, so the game can connect again.
// A connect during an open connection is only logged.
void ClientLink::Open(Command& command) {
    if (_host != nullptr) {
        _log.Warn("a connection is open already; the connect is ignored");
        return;
    }
    _settings = std::move(command.Settings);
    _version = std::move(command.Version);
    ClearRelay();
    ENetAddress address{};
    address.port = command.Port;
    std::string error;
    if (enet_address_set_host(&address, command.Host.c_str()) != 0) {
        _log.Error("the host name '" + command.Host + "' does not resolve");
        Push(Event{true, {}, DisconnectCause::InvalidAddress});
        return;
    }
    _host = EnetHost::Create(nullptr, 1, ClientMaxPacketBytes, _settings.IncomingLoss, error);
    if (_host == nullptr) {
        _log.Error(error);
        Push(Event{true, {}, DisconnectCause::InvalidAddress});
        return;
    }
    _peer = enet_host_connect(_host->Host(), &address, ChannelCount, 0);
    if (_peer == nullptr) {
        _host.reset();
        Push(Event{true, {}, DisconnectCause::InvalidAddress});
        return;
    }
    // ENet reads a time-out of 0 as its own default, so the value is kept at 1 or more. Equal
    // minimum and maximum make it the time an unacknowledged reliable packet may take, whatever
    // the number of resends.
    const auto timeout = static_cast<uint32_t>(std::max(_settings.DisconnectTimeoutMs, 1));
    enet_peer_timeout(_peer, 0, timeout, timeout);
    _nextPing = NowMicroseconds() + int64_t{_settings.PingIntervalMs} * 1000;
}

void ClientLink::Received(uint8_t channel, const ENetPacket& packet) {
    std::vector<uint8_t> body(packet.data, packet.data + packet.dataLength);
    std::string error;
    std::optional<BodyReader> reader = BodyReader::Open(body, error);
    if (!reader) {
        _log.Warn("an undecodable message from the server is dropped (" + error + ")");
        return;
    }
    const auto type = static_cast<MessageType>(reader->Type());
    FieldReader fields = reader->Fields();
    if (type == MessageType::Pong) {
        const uint64_t stamp = fields.UInt();
        const int64_t now = NowMicroseconds();
        // The stamp is this clock's time, as Timers puts it in the ping; one later than now would
        // give a negative trip and is ignored. A trip of 20500 microseconds is stored as 21 ms.
        if (fields.Done() && stamp <= static_cast<uint64_t>(now)) {
            // Rounded up: a measured round trip is never 0.
            _roundTripMs = static_cast<int32_t>((now - static_cast<int64_t>(stamp) + 999) / 1000);
        }
        return;
    }
    if (channel == RelayChannel && type == MessageType::TickSet) {
        Lockstep::TickSet set;
        ReadTickSet(fields, set);
        // Only a set read completely, with nothing left over, is queued. The signal below may wake
        // a waiter for nothing, but WaitForTraffic checks the queues again.
        if (fields.Done()) {
            std::lock_guard lock(_lock);
            _tickSets.push_back(std::move(set));
        }
        Signal();
        return;
    }
    if (channel == RelayChannel && type == MessageType::ChecksumReport) {
        Lockstep::RelayedChecksum report;
        report.Actor = ReadInt32(fields);
        report.Tick = ReadInt32(fields);
        report.Checksum = fields.UInt();
        if (fields.Done()) {
            std::lock_guard lock(_lock);
            _checksums.push_back(report);
        }
        Signal();
        return;
    }
    // Whatever was not consumed above, including types unknown here, goes to the game as raw bytes
    // to be opened again there.
    Push(Event{false, std::move(body), DisconnectCause::None});
}

// The client's own disconnect wins over any code. Otherwise code 0 means nobody gave a reason, as
// when ENet gives up on the peer, and a nonzero code without a case of its own counts as a
// disconnect by the server.
void ClientLink::Closed(uint32_t code) {
    DisconnectCause cause = DisconnectCause::Timeout;
    if (_disconnecting) {
        cause = DisconnectCause::DisconnectByClient;
    } else if (code == static_cast<uint32_t>(DisconnectCode::TooManyUsers)) {
        cause = DisconnectCause::TooManyUsers;
    } else if (code == static_cast<uint32_t>(DisconnectCode::ServerClosed)) {
        cause = DisconnectCause::ServerClosed;
    } else if (code != 0) {
        cause = DisconnectCause::DisconnectByServer;
    }
    _closeHost = true;
    Push(Event{true, {}, cause});
}

void ClientLink::Timers() {
    // Before the connection is up, ENet's own time-out ends the attempt.
    if (!_up || _disconnecting) {
        return;
    }
    const int64_t now = NowMicroseconds();
    const int32_t background = _backgroundTimeoutMs.load();
    // Milliseconds are widened before the multiplication, since 2147484 ms in microseconds already
    // exceeds 32 bits. If the game services between the two clock reads, the difference is
    // negative and nothing expires.
    if (now - _lastService.load() > int64_t{background} * 1000) {
        _log.Warn("not serviced for " + std::to_string(background) + " ms; disconnecting");
        // The game's own notice goes first: by the time anyone in the room hears that this
        // client left, its next Service already reports why.
        Push(Event{true, {}, DisconnectCause::BackgroundTimeout});
        _closeHost = true;
        // Raises no local disconnect event, so the one pushed above remains the only end.
        enet_peer_disconnect_now(_peer, 0);
        return;
    }
    if (now >= _nextPing) {
        _host->Send(_peer, RoomChannel, EncodePing(static_cast<uint64_t>(now)));
        // Counted from now rather than from the missed due time, so a late wake sends one ping and
        // not a burst.
        _nextPing = now + int64_t{_settings.PingIntervalMs} * 1000;
    }
}

}  // namespace Rooms::internal
