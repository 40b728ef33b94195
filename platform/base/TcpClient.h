#pragma once
// A TCP connection over POSIX sockets: connected out by Connect, or handed over by
// TcpListener::AcceptTcpClient. Its stream carries the bytes; Close (and the destructor)
// shuts the connection down and closes the socket.
//
// Close must not race a read or write of the stream on another thread: shut the stream
// down first, let that thread finish, then close.

#include <memory>
#include <optional>
#include <string>

#include "platform/base/IPAddress.h"
#include "platform/base/NetworkStream.h"

namespace Base {

class TcpClient {
public:
    TcpClient() = default;
    // Takes a connected socket (the listener's accepted ones).
    explicit TcpClient(int connectedSocket);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Resolves `host` and connects to the first of its addresses that answers on `port`;
    // false, with LastError, when none does (or when already connected).
    bool Connect(const std::string& host, int port);
    bool Connected() const { return _stream != nullptr && _stream->IsOpen(); }
    // The connection's stream; a client that is not connected raises
    // InvalidOperationException.
    NetworkStream& GetStream();
    // The peer's address and port; none when the socket has no remote end (not connected).
    std::optional<IPEndPoint> RemoteEndPoint() const;
    // Shuts the connection down and closes the socket; again does nothing.
    void Close();
    const std::string& LastError() const { return _lastError; }

private:
    std::unique_ptr<NetworkStream> _stream;
    int _socket = -1;
    std::string _lastError;
};

}  // namespace Base
