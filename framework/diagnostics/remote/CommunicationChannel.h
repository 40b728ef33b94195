#pragma once
// Named command messages both ways over one connected TCP client (the message form is in
// internal/WireFormat.h; the parameter form of payloads in ParameterForm.h).
//
//   CommunicationChannel channel(std::move(client));
//   channel.CommandReceived().Add([](void*, const Commands::CommandEventArgs& e) { ... });
//   channel.ConnectionLost().Add([](void*, const EventArgs&) { ... });
//   channel.Connect();                       // starts the reader thread
//   channel.Send("ping", {"a", "bc"});       // "a bc " as payload
//
// The reader thread waits on the socket 50 ms at a time, so a message is read when it
// arrives and an idle channel still looks at its state 20 times a second. It raises
// CommandReceived for every whole message, on the reader thread; the next message is read
// once every handler has returned.
//
// Whatever ends the connection (the peer closes or resets it, a message breaks off or is
// out of bounds, a write fails, a handler throws) clears the open flag and raises
// ConnectionLost once, on the thread that met it, with the flag already clear; a message
// cut off is dropped. Dispose ends the channel without raising ConnectionLost: it shuts the
// socket down (which wakes the reader), waits for the reader unless called on it, and closes
// the client. A channel may be disposed from its own handlers, but not destroyed there.
//
// Send may be called from any thread; the whole message is written under one lock, so the
// messages of several threads never interleave.

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/EventArgs.h"
#include "core/HandlerList.h"
#include "framework/diagnostics/remote/CommandEventArgs.h"
#include "platform/base/TcpClient.h"

namespace Framework::Diagnostics::Remote {

class CommunicationChannel final {
public:
    using LostEvent = EventAccess<void*, const EventArgs&>;

    // Keeps the client (none raises ArgumentNullException); nothing is read, written or
    // started.
    explicit CommunicationChannel(std::unique_ptr<Base::TcpClient> client);
    ~CommunicationChannel();
    CommunicationChannel(const CommunicationChannel&) = delete;
    CommunicationChannel& operator=(const CommunicationChannel&) = delete;

    // Takes the client's stream and starts a reader thread. A reader of an earlier Connect
    // is stopped first and waited for at most 3000 ms. A client that is not connected raises
    // InvalidOperationException.
    void Connect();

    // True when the whole message was written; false when the channel is not open, Connect
    // has not run, or the write failed (which also loses the connection).
    bool Send(const std::string& command, std::span<const std::uint8_t> payload);
    bool Send(const std::string& command, const std::vector<std::uint8_t>* payload);
    // The parameters in the parameter form.
    bool Send(const std::string& command, const std::vector<std::string>& parameters);

    void Dispose();

    // The largest payload the reader takes (the wire bound unless lowered); a message
    // announcing more closes the connection before anything is allocated for it. Takes effect
    // from the next message read; safe from any thread, and from the channel's own handlers.
    void SetMaxPayloadBytes(std::int32_t bytes) { _maxPayloadBytes.store(bytes); }
    // Until cleared, the connection is closed (ConnectionLost) when no whole message has been
    // read by the time given: a peer that sends nothing, or a message's first bytes only,
    // holds its reader no longer than that.
    void SetReadDeadline(std::chrono::steady_clock::time_point deadline) { _deadline.store(deadline.time_since_epoch().count()); }
    void ClearReadDeadline() { _deadline.store(kNoDeadline); }

    bool IsOpen() const { return _isOpen.load(); }
    bool IsDisposed() const { return _isDisposed.load(); }
    // The peer's address as text (dotted for IPv4), without the port; empty when the socket
    // has no remote end.
    std::string RemoteEndpoint() const;
    Base::TcpClient& Client() { return *_client; }

    LostEvent ConnectionLost() { return {_connectionLost, LostEvent::Adding::Combine}; }
    Commands::CommandEvent CommandReceived() { return {_commandReceived, Commands::CommandEvent::Adding::Combine}; }

private:
    enum class Fill { Done, Stopped, Lost };
    static constexpr std::int64_t kNoDeadline = INT64_MAX;

    // Whether a read deadline is set and past (logged once).
    bool DeadlinePassed();

    void Read(std::uint64_t generation);
    bool ReadTurn(std::uint64_t generation);
    Fill ReadExactly(std::uint64_t generation, std::uint8_t* buffer, std::size_t count);
    bool Running(std::uint64_t generation) const { return _isOpen.load() && _generation.load() == generation; }
    bool SendLocked(std::unique_lock<std::mutex>& lock, const std::string& command, std::span<const std::uint8_t> payload);
    void OnConnectionLost();
    void StopReader();

    std::atomic<bool> _isDisposed{false};
    std::atomic<bool> _isOpen{true};
    std::unique_ptr<Base::TcpClient> _client;
    std::atomic<Base::NetworkStream*> _netStream{nullptr};

    std::mutex _writeLock;  // the whole of a message; guards the two buffers below
    std::vector<std::uint8_t> _sendBuffer;
    std::vector<std::uint8_t> _tempPayload;

    std::thread _readThread;
    std::vector<std::thread> _strayReaders;  // readers that outlived Connect's wait
    std::atomic<std::uint64_t> _generation{0};
    std::mutex _readerStateLock;
    std::condition_variable _readerEnded;
    std::uint64_t _endedGeneration = 0;
    std::vector<std::uint8_t> _nameBuffer;  // the reader's own
    std::atomic<std::int32_t> _maxPayloadBytes;
    std::atomic<std::int64_t> _deadline{kNoDeadline};  // steady clock ticks

    HandlerList<void*, const EventArgs&> _connectionLost;
    Commands::CommandEventList _commandReceived;
};

}  // namespace Framework::Diagnostics::Remote
