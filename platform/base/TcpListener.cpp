/*
 * Accepts connections by polling the listening socket together with a pipe, so that a Stop on
 * another thread can end a wait that has no time limit. Start makes the socket and the pipe; Stop
 * only sets a flag and writes to the pipe. The descriptors stay open until the destructor, so
 * threads inside AcceptTcpClient must have returned before the listener goes.
 */
#include "platform/base/TcpListener.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Base {

TcpListener::TcpListener(IPAddress address, int port) : _address(address), _port(port) {}

TcpListener::~TcpListener() {
    Stop();
    if (_socket >= 0) ::close(_socket);
    for (int fd : _wake)
        if (fd >= 0) ::close(fd);
}

bool TcpListener::Start() {
    if (_socket >= 0) return true;
    sockaddr_storage storage{};
    socklen_t length = 0;
    const int family = _address.Family() == AddressFamily::InterNetwork ? AF_INET : AF_INET6;
    if (family == AF_INET) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(static_cast<std::uint16_t>(_port));
        std::memcpy(&in->sin_addr, _address.Bytes(), 4);
        length = sizeof(sockaddr_in);
    } else {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<std::uint16_t>(_port));
        std::memcpy(&in6->sin6_addr, _address.Bytes(), 16);
        length = sizeof(sockaddr_in6);
    }
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        _lastError = std::string("cannot make a socket: ") + std::strerror(errno);
        return false;
    }
    int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The three steps share one failure path. _socket is still -1 there, so a later Start begins
    // afresh.
    if (::bind(socket, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(socket, 16) != 0 ||
        ::pipe2(_wake, O_CLOEXEC) != 0) {
        _lastError = "cannot listen on " + _address.ToString() + ":" + std::to_string(_port) + ": " + std::strerror(errno);
        ::close(socket);
        return false;
    }
    // With port 0 the system has picked one by now, say 40123; reading it back lets LocalPort
    // report it.
    socklen_t boundLength = sizeof storage;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&storage), &boundLength);
    _port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&storage)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
    _socket = socket;
    return true;
}

void TcpListener::Stop() {
    // Only the first call writes. Before Start there is no pipe and just the flag is set; nothing
    // clears it, so AcceptTcpClient then returns null even after a later Start.
    if (_stopped.exchange(true) || _wake[1] < 0) return;
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = ::write(_wake[1], &wake, 1);
}

std::unique_ptr<TcpClient> TcpListener::AcceptTcpClient() {
    while (_socket >= 0 && !_stopped.load()) {
        pollfd entries[2] = {{_socket, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        const int ready = ::poll(entries, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        // The byte is never read out, so the pipe stays readable and wakes each thread waiting
        // here, not just one.
        if (ready < 0 || (entries[1].revents & POLLIN) != 0 || _stopped.load()) return nullptr;
        const int client = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) return std::make_unique<TcpClient>(client);
        // A peer that gave up between the poll and the accept is no reason to end: the loop waits
        // for the next one. Other errors return null, as a stop does.
        if (errno != EINTR && errno != ECONNABORTED && errno != EAGAIN) return nullptr;
    }
    return nullptr;
}

}  // namespace Base
