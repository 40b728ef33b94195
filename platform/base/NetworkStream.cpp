#include "platform/base/NetworkStream.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>

namespace Base {

bool NetworkStream::DataAvailable() const {
    const int socket = _socket.load();
    int waiting = 0;
    return socket >= 0 && ::ioctl(socket, FIONREAD, &waiting) == 0 && waiting > 0;
}

NetworkStream::WaitResult NetworkStream::WaitReadable(int timeoutMs) const {
    const int socket = _socket.load();
    if (socket < 0) return WaitResult::Failed;
    pollfd entry{socket, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return WaitResult::Failed;
    return ready == 0 ? WaitResult::TimedOut : WaitResult::Readable;
}

long NetworkStream::Read(std::uint8_t* buffer, std::size_t count) {
    const int socket = _socket.load();
    if (socket < 0) return -1;
    if (count == 0) return 0;
    ssize_t read = 0;
    do {
        read = ::recv(socket, buffer, count, 0);
    } while (read < 0 && errno == EINTR);
    return read < 0 ? -1 : static_cast<long>(read);
}

bool NetworkStream::Write(const std::uint8_t* data, std::size_t count) {
    const int socket = _socket.load();
    if (socket < 0) return false;
    while (count > 0) {
        const ssize_t sent = ::send(socket, data, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        count -= static_cast<std::size_t>(sent);
    }
    return true;
}

void NetworkStream::Shutdown() {
    const int socket = _socket.load();
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
}

}  // namespace Base
