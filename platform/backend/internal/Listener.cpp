#include "platform/backend/internal/Listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

namespace Backend::Internal {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRequestsPerConnection = 100;
constexpr auto kKeepAlive = std::chrono::seconds(1);
// Waits are cut into slices this long, to notice a stopping server.
constexpr auto kSlice = std::chrono::milliseconds(50);
// After refusing a head, what the client still sends is read and dropped this long at most.
constexpr auto kLinger = std::chrono::seconds(1);

// A byte no request head holds: a control character other than tab, CR and LF.
bool IsControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || value == 0x7f;
}

thread_local Connection* current = nullptr;

bool Poll(int socket, short events, int milliseconds) {
    pollfd entry{socket, events, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

// Waits until the socket is ready for `events`: false once the deadline passes, the read
// time-out passes without it, or the listener stops.
bool Await(int socket, short events, Clock::time_point deadline, std::chrono::milliseconds timeout,
           const Listener& listener) {
    const Clock::time_point until = std::min(deadline, Clock::now() + timeout);
    while (!listener.Stopping()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        if (Poll(socket, events, static_cast<int>(std::min(left, std::chrono::milliseconds(kSlice)).count()))) return true;
    }
    return false;
}

// After an operation on a non-blocking socket that did not go through: whether to try again
// (the wait for `events`, or for what TLS asks, succeeded) rather than give up.
bool AwaitRetry(SSL* ssl, int result, short events, int socket, Clock::time_point deadline,
                const ConnectionLimits& limits, const Listener& listener) {
    if (ssl != nullptr) {
        const int error = SSL_get_error(ssl, result);
        if (error == SSL_ERROR_WANT_READ) return Await(socket, POLLIN, deadline, limits.readTimeout, listener);
        if (error == SSL_ERROR_WANT_WRITE) return Await(socket, POLLOUT, deadline, limits.readTimeout, listener);
        return false;
    }
    if (result == 0) return false;  // the peer closed
    if (errno == EINTR) return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    return Await(socket, events, deadline, limits.readTimeout, listener);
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
// own (the layer reads a byte at a time), and the head of each request is recorded. The
// socket is non-blocking; every wait is bounded by the deadlines.
class ConnectionStream final : public httplib::Stream, public Connection {
public:
    ConnectionStream(int socket, SSL* ssl, const Listener& listener, const ConnectionLimits& limits)
        : _socket(socket), _listener(listener), _limits(limits) {
        _ssl = ssl;
    }

    // A request begins; its head and body must be read by `deadline`.
    void BeginRequest(Clock::time_point deadline) {
        _record.clear();
        _headComplete = false;
        _headFault = HeadFault::None;
        _dropped = false;
        _readDeadline = deadline;
        _writeDeadline.reset();
    }
    bool buffered() const { return _offset < _size; }

    bool is_readable() const override {
        return buffered() || (_ssl != nullptr && SSL_pending(_ssl) > 0) ||
               Await(_socket, POLLIN, _readDeadline, _limits.readTimeout, _listener);
    }
    bool is_writable() const override {
        return !_dropped && Await(_socket, POLLOUT, WriteDeadline(), _limits.readTimeout, _listener);
    }

    ssize_t read(char* ptr, size_t size) override {
        if (_headFault != HeadFault::None) return -1;
        if (!buffered() && !Fill()) return -1;
        std::size_t count = std::min(size, _size - _offset);
        // The head is kept for HeaderLines, a byte at a time until it ends; the body reaches
        // the request on its own.
        for (std::size_t i = 0; i < count && !_headComplete; ++i) {
            const char byte = _buffer[_offset + i];
            if (IsControlByte(byte)) _headFault = HeadFault::ControlByte;
            else if (_record.size() >= MaxHeadBytes) _headFault = HeadFault::TooLong;
            if (_headFault != HeadFault::None) {
                // What came before the fault is the layer's; the fault itself is not.
                if (i == 0) return -1;
                count = i;
                break;
            }
            _record += byte;
            _headComplete = _record.ends_with("\r\n\r\n");
        }
        std::memcpy(ptr, _buffer + _offset, count);
        _offset += count;
        return static_cast<ssize_t>(count);
    }

    // Answers the refused head (400 or 431) as the connection's last answer, then reads and
    // drops what the client still sends, for a moment, so that the answer is not lost to a
    // reset of the connection.
    void RefuseHead() {
        _refusing = true;
        const bool tooLong = _headFault == HeadFault::TooLong;
        const std::string body = tooLong ? R"({"status":431,"error":"the request head is over the limit"})"
                                         : R"({"status":400,"error":"the request head is malformed"})";
        const std::string answer = std::string(tooLong ? "HTTP/1.1 431 Request Header Fields Too Large"
                                                       : "HTTP/1.1 400 Bad Request") +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        if (write(answer.data(), answer.size()) < 0) return;
        if (_ssl == nullptr) ::shutdown(_socket, SHUT_WR);
        const Clock::time_point until = Clock::now() + kLinger;
        while (Await(_socket, POLLIN, until, _limits.readTimeout, _listener)) {
            const ssize_t got = _ssl != nullptr ? SSL_read(_ssl, _buffer, sizeof(_buffer))
                                                : ::recv(_socket, _buffer, sizeof(_buffer), 0);
            if (got <= 0 && !AwaitRetry(_ssl, static_cast<int>(got), POLLIN, _socket, until, _limits, _listener)) break;
        }
        _offset = _size = 0;
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (_dropped) return -1;
        // A refused head gets RefuseHead's answer alone, not the layer's own 400.
        if (_headFault != HeadFault::None && !_refusing) return static_cast<ssize_t>(size);
        std::size_t written = 0;
        while (written < size) {
            if (Clock::now() >= WriteDeadline()) return -1;
            const ssize_t step = _ssl != nullptr ? SSL_write(_ssl, ptr + written, static_cast<int>(size - written))
                                                 : ::send(_socket, ptr + written, size - written, MSG_NOSIGNAL);
            if (step > 0) {
                written += static_cast<std::size_t>(step);
                continue;
            }
            if (!AwaitRetry(_ssl, static_cast<int>(step), POLLOUT, _socket, WriteDeadline(), _limits, _listener)) return -1;
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool Fill() {
        while (Clock::now() < _readDeadline) {
            const ssize_t got = _ssl != nullptr ? SSL_read(_ssl, _buffer, sizeof(_buffer))
                                                : ::recv(_socket, _buffer, sizeof(_buffer), 0);
            if (got > 0) {
                _offset = 0;
                _size = static_cast<std::size_t>(got);
                return true;
            }
            if (!AwaitRetry(_ssl, static_cast<int>(got), POLLIN, _socket, _readDeadline, _limits, _listener)) return false;
        }
        return false;
    }

    // An answer must be taken within the request deadline from its first write.
    Clock::time_point WriteDeadline() const {
        if (!_writeDeadline) _writeDeadline = Clock::now() + _limits.requestDeadline;
        return *_writeDeadline;
    }

    int _socket;
    const Listener& _listener;
    const ConnectionLimits& _limits;
    Clock::time_point _readDeadline;
    mutable std::optional<Clock::time_point> _writeDeadline;
    bool _headComplete = false;
    bool _refusing = false;  // RefuseHead is writing
    char _buffer[16384];
    std::size_t _offset = 0;
    std::size_t _size = 0;
};

// The TLS handshake of a new connection, by the deadline.
bool Handshake(SSL* ssl, int socket, Clock::time_point deadline, const ConnectionLimits& limits, const Listener& listener) {
    while (Clock::now() < deadline) {
        const int result = SSL_accept(ssl);
        if (result == 1) return true;
        if (!AwaitRetry(ssl, result, POLLIN, socket, deadline, limits, listener)) return false;
    }
    return false;
}

// A thread for each connection. Finished ones are joined as new ones come, the rest when
// the listener stops.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        Reap(false);
        auto done = std::make_shared<std::atomic<bool>>(false);
        try {
            _workers.push_back({std::thread([task = std::move(task), done] {
                                    task();
                                    *done = true;
                                }),
                                done});
        } catch (const std::system_error&) {
            // No thread to be had: the connection is served (and closed) here instead.
            task();
        }
    }
    void shutdown() override { Reap(true); }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void Reap(bool all) {
        for (auto it = _workers.begin(); it != _workers.end();) {
            if (!all && !*it->done) {
                ++it;
                continue;
            }
            it->thread.join();
            it = _workers.erase(it);
        }
    }
    std::list<Worker> _workers;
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

Listener::Listener(SSL_CTX* context, ConnectionLimits limits) : _context(context), _limits(limits) {
    new_task_queue = [] { return new ThreadPerConnection; };
}

void Listener::WidenBacklog() {
    const socket_t socket = svr_sock_;
    if (socket != INVALID_SOCKET) ::listen(socket, SOMAXCONN);
}

std::vector<std::pair<std::string, std::string>> Connection::HeaderLines() const { return ParseHead(_record); }

bool Listener::WaitForRequest(int socket, SSL* ssl, bool buffered) const {
    if (buffered || (ssl != nullptr && SSL_pending(ssl) > 0)) return true;
    const auto until = Clock::now() + kKeepAlive;
    while (!Stopping() && Clock::now() < until)
        if (Poll(socket, POLLIN, 10)) return true;
    return false;
}

bool Listener::process_and_close_socket(socket_t sock) {
    // Beyond the connections served at once, a new one is closed unanswered.
    const bool admitted = ++_open <= _limits.maxConnections;
    if (admitted) Serve(sock);
    --_open;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return admitted;
}

void Listener::Serve(int sock) {
    ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL) | O_NONBLOCK);
    // An answer goes out in several writes (head, then body): none waits for the last ACK.
    const int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    // The first request's deadline covers the handshake too.
    Clock::time_point deadline = Clock::now() + _limits.requestDeadline;
    SSL* ssl = nullptr;
    bool ready = true;
    if (_context != nullptr) {
        ssl = SSL_new(_context);
        ready = ssl != nullptr && SSL_set_fd(ssl, sock) == 1 && Handshake(ssl, sock, deadline, _limits, *this);
    }
    bool dropped = false;
    if (ready) {
        ConnectionStream stream(sock, ssl, *this, _limits);
        for (int count = 1; count <= kMaxRequestsPerConnection && WaitForRequest(sock, ssl, stream.buffered()); ++count) {
            if (count > 1) deadline = Clock::now() + _limits.requestDeadline;
            stream.BeginRequest(deadline);
            current = &stream;
            bool closed = false;
            const bool answered = process_request(stream, count == kMaxRequestsPerConnection, closed, nullptr);
            current = nullptr;
            dropped = stream.Dropped();
            if (stream.headFault() != Connection::HeadFault::None) {
                stream.RefuseHead();
                break;
            }
            if (!answered || closed || stream.Closing()) break;
        }
    }
    if (ssl != nullptr) {
        if (ready && !dropped) SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}

}  // namespace Backend::Internal
