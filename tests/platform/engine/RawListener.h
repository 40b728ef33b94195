#pragma once
// A bare TCP listener on 127.0.0.1 at a free port, for what an HTTP server library hides:
// it reads each request head as it came on the wire, then answers with `answer` (an empty
// answer drops the connection; `silent` keeps it open without a word until the listener
// stops). The destructor stops it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace EngineTests {

class RawListener {
public:
    explicit RawListener(std::string answer, bool silent = false) : _answer(std::move(answer)), _silent(silent) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(_socket, 8) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no free port on 127.0.0.1");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~RawListener() {
        _stop = true;
        _thread.join();
        ::close(_socket);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // The request heads read so far, each up to its blank line.
    std::vector<std::string> Heads() {
        std::lock_guard guard(_lock);
        return _heads;
    }

private:
    // Waits for the socket while the listener runs; false once it stops.
    bool WaitReadable(int socket) {
        pollfd entry{socket, POLLIN, 0};
        while (!_stop)
            if (::poll(&entry, 1, 10) > 0) return true;
        return false;
    }
    void Serve() {
        while (WaitReadable(_socket)) {
            const int client = ::accept(_socket, nullptr, nullptr);
            if (client < 0) continue;
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard guard(_lock);
                _heads.push_back(head.substr(0, head.find("\r\n\r\n")));
            }
            if (_silent) {
                while (WaitReadable(client) && ::recv(client, buffer, sizeof(buffer), 0) > 0) {
                }
            } else if (!_answer.empty()) {
                ::send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }
    std::string _answer;
    bool _silent;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::mutex _lock;
    std::vector<std::string> _heads;
    std::thread _thread;
};

}  // namespace EngineTests
