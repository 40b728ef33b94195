#pragma once
// An HTTP server on 127.0.0.1 at a free port, for tests that talk to a real server. Routes
// are added before Start; the destructor stops it.

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace EngineTests {

class LocalHttpServer {
public:
    httplib::Server server;

    void Start() {
        _port = server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("no free port on 127.0.0.1");
        _thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the loop runs would be lost, so wait for it.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        server.stop();
        if (_thread.joinable()) _thread.join();
    }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port = 0;
    std::thread _thread;
};

}  // namespace EngineTests
