#pragma once
// The byte stream of a connected TCP socket (TcpClient::GetStream). Reads block until bytes
// arrive; WaitReadable lets a reader wait with a limit instead. Writes are unbuffered, so
// Flush has nothing to do but report whether the stream is still usable. Shutdown ends both
// directions at once: a read blocked in another thread returns with the end of the stream.
// The socket itself belongs to the client, which closes it.
//
// One thread may read while others write (each write under the caller's own lock);
// Shutdown may come from any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Base {

class NetworkStream {
public:
    enum class WaitResult { Readable, TimedOut, Failed };

    explicit NetworkStream(int socket) : _socket(socket) {}
    NetworkStream(const NetworkStream&) = delete;
    NetworkStream& operator=(const NetworkStream&) = delete;

    // Whether bytes are waiting to be read (false at the end of the stream).
    bool DataAvailable() const;
    // Waits at most `timeoutMs` for bytes, for the end of the stream or for a failure;
    // Readable for all three, so that the next Read tells which.
    WaitResult WaitReadable(int timeoutMs) const;
    // Blocks until at least one byte has come and reads up to `count`: the number read, 0 at
    // the end of the stream, -1 on failure (a reset, a closed socket).
    long Read(std::uint8_t* buffer, std::size_t count);
    // Writes every byte or fails; a peer that is gone is a failure (no signal is raised).
    bool Write(const std::uint8_t* data, std::size_t count);
    bool Flush() const { return IsOpen(); }
    // Ends both directions; the socket stays open until its client closes it.
    void Shutdown();
    bool IsOpen() const { return _socket.load() >= 0; }

    // For the owning client: the stream forgets the socket before the client closes it.
    int Detach() { return _socket.exchange(-1); }

private:
    std::atomic<int> _socket;
};

}  // namespace Base
