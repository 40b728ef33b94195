#include "platform/backend/internal/Listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace Backend::Internal {

namespace {

constexpr int kMaxRequestsPerConnection = 100;
constexpr auto kKeepAlive = std::chrono::seconds(1);
constexpr int kSilenceSeconds = 5;

thread_local Connection* current = nullptr;

bool Poll(int socket, short events, int milliseconds) {
    pollfd entry{socket, events, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

void Address(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    const int got = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
    ip = text;
    port = ntohs(address.sin_port);
}

// The connection as the HTTP layer reads and writes it: bytes come through a buffer of our
// own (the layer reads a byte at a time), and every byte handed on is recorded.
class ConnectionStream final : public httplib::Stream, public Connection {
public:
    ConnectionStream(int socket, SSL* ssl) : _socket(socket) { _ssl = ssl; }

    void BeginRequest() {
        _record.clear();
        _dropped = false;
    }
    bool buffered() const { return _offset < _size; }

    bool is_readable() const override {
        return buffered() || (_ssl != nullptr && SSL_pending(_ssl) > 0) || Poll(_socket, POLLIN, kSilenceSeconds * 1000);
    }
    bool is_writable() const override { return !_dropped && Poll(_socket, POLLOUT, kSilenceSeconds * 1000); }

    ssize_t read(char* ptr, size_t size) override {
        if (!buffered() && !Fill()) return -1;
        const std::size_t count = std::min(size, _size - _offset);
        std::memcpy(ptr, _buffer + _offset, count);
        _record.append(_buffer + _offset, count);
        _offset += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (_dropped) return -1;
        std::size_t written = 0;
        while (written < size) {
            const ssize_t step = _ssl != nullptr ? SSL_write(_ssl, ptr + written, static_cast<int>(size - written))
                                                 : ::send(_socket, ptr + written, size - written, MSG_NOSIGNAL);
            if (step <= 0) return -1;
            written += static_cast<std::size_t>(step);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool Fill() {
        const ssize_t got = _ssl != nullptr ? SSL_read(_ssl, _buffer, sizeof(_buffer)) : ::recv(_socket, _buffer, sizeof(_buffer), 0);
        if (got <= 0) return false;
        _offset = 0;
        _size = static_cast<std::size_t>(got);
        return true;
    }

    int _socket;
    char _buffer[16384];
    std::size_t _offset = 0;
    std::size_t _size = 0;
};

// "Name: value" lines between the request line and the blank line.
std::vector<std::pair<std::string, std::string>> ParseHead(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> lines;
    const std::size_t end = bytes.find("\r\n\r\n");
    std::size_t start = bytes.find("\r\n");
    while (start != std::string::npos && start < end) {
        start += 2;
        const std::size_t stop = bytes.find("\r\n", start);
        const std::string line = bytes.substr(start, stop - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::size_t value = colon + 1;
            while (value < line.size() && (line[value] == ' ' || line[value] == '\t')) ++value;
            std::size_t last = line.size();
            while (last > value && (line[last - 1] == ' ' || line[last - 1] == '\t')) --last;
            lines.emplace_back(line.substr(0, colon), line.substr(value, last - value));
        }
        start = stop;
    }
    return lines;
}

}  // namespace

Connection* Connection::Current() { return current; }

void Listener::WidenBacklog() {
    const socket_t socket = svr_sock_;
    if (socket != INVALID_SOCKET) ::listen(socket, SOMAXCONN);
}

std::vector<std::pair<std::string, std::string>> Connection::HeaderLines() const { return ParseHead(_record); }

bool Listener::WaitForRequest(int socket, SSL* ssl, bool buffered) const {
    if (buffered || (ssl != nullptr && SSL_pending(ssl) > 0)) return true;
    const auto until = std::chrono::steady_clock::now() + kKeepAlive;
    while (svr_sock_ != INVALID_SOCKET && std::chrono::steady_clock::now() < until)
        if (Poll(socket, POLLIN, 10)) return true;
    return false;
}

bool Listener::process_and_close_socket(socket_t sock) {
    const timeval silence{kSilenceSeconds, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &silence, sizeof(silence));
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &silence, sizeof(silence));
    // An answer goes out in several writes (head, then body): none waits for the last ACK.
    const int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    SSL* ssl = nullptr;
    bool ready = true;
    if (_context != nullptr) {
        ssl = SSL_new(_context);
        ready = ssl != nullptr && SSL_set_fd(ssl, sock) == 1 && SSL_accept(ssl) == 1;
    }
    bool dropped = false;
    if (ready) {
        ConnectionStream stream(sock, ssl);
        for (int count = 1; count <= kMaxRequestsPerConnection && WaitForRequest(sock, ssl, stream.buffered()); ++count) {
            stream.BeginRequest();
            current = &stream;
            bool closed = false;
            const bool answered = process_request(stream, count == kMaxRequestsPerConnection, closed, nullptr);
            current = nullptr;
            dropped = stream.Dropped();
            if (!answered || closed) break;
        }
    }
    if (ssl != nullptr) {
        if (ready && !dropped) SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ready;
}

}  // namespace Backend::Internal
