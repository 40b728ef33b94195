/*
 * Opens or adopts a connected socket and wraps it in a NetworkStream, which carries the bytes. The
 * client and the stream hold the same descriptor number, and the client is the one that closes it
 * here. Connect tries the resolved addresses in turn and keeps the first that connects; Close
 * undoes that, leaving the client ready for another Connect.
 */
#include "platform/base/TcpClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Exception.h"

namespace Base {

namespace {

// Small messages go out at once: the remote channel writes one message per call.
void SetTcpNoDelay(int socket) {
    int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

TcpClient::TcpClient(int connectedSocket) : _stream(std::make_unique<NetworkStream>(connectedSocket)), _socket(connectedSocket) {
    SetTcpNoDelay(connectedSocket);
}

TcpClient::~TcpClient() { Close(); }

bool TcpClient::Connect(const std::string& host, int port) {
    if (_socket >= 0) {
        _lastError = "already connected";
        return false;
    }
    addrinfo hints{};
    // Asks for IPv4 and IPv6 addresses alike; the loop below tries them in the order the resolver
    // gives.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int error = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0) {
        _lastError = "cannot resolve " + host + ": " + ::gai_strerror(error);
        return false;
    }
    // Stands only if no socket could be made for any address; a failed connect replaces it, so the
    // caller reads the reason of the last address tried.
    _lastError = "no address of " + host + " answers";
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        const int socket = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (socket < 0) continue;
        int result = 0;
        do {
            result = ::connect(socket, a->ai_addr, a->ai_addrlen);
        } while (result < 0 && errno == EINTR);
        if (result == 0) {
            _socket = socket;
            _stream = std::make_unique<NetworkStream>(socket);
            SetTcpNoDelay(socket);
            _lastError.clear();
            break;
        }
        // The text is built before the close, which could change errno.
        _lastError = "cannot connect to " + host + ":" + service + ": " + std::strerror(errno);
        ::close(socket);
    }
    ::freeaddrinfo(found);
    return _socket >= 0;
}

NetworkStream& TcpClient::GetStream() {
    // Connected asks the stream as well, so a stream that is no longer open raises here even while
    // _socket is still set.
    if (!Connected()) throw InvalidOperationException("The operation is not allowed on non-connected sockets.");
    return *_stream;
}

std::optional<IPEndPoint> TcpClient::RemoteEndPoint() const {
    if (_socket < 0) return std::nullopt;
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    // Fails when the peer is already gone, which gives no end point rather than an error.
    if (::getpeername(_socket, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return std::nullopt;
    if (storage.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&storage);
        return IPEndPoint{IPAddress::FromBytes(AddressFamily::InterNetwork, reinterpret_cast<const std::uint8_t*>(&in->sin_addr)),
                          ntohs(in->sin_port)};
    }
    if (storage.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&storage);
        return IPEndPoint{IPAddress::FromBytes(AddressFamily::InterNetworkV6, reinterpret_cast<const std::uint8_t*>(&in6->sin6_addr)),
                          ntohs(in6->sin6_port)};
    }
    return std::nullopt;
}

void TcpClient::Close() {
    if (_socket < 0) return;
    if (_stream) {
        // The stream is shut down and detached while the descriptor is still valid: once closed,
        // the number can be given to an unrelated file or socket.
        _stream->Shutdown();
        _stream->Detach();
    }
    ::close(_socket);
    _socket = -1;
}

}  // namespace Base
