#pragma once
// Listens for TCP connections on one local address and port (port 0 picks a free one) and
// hands each as a TcpClient. AcceptTcpClient blocks until a peer connects; Stop, from any
// thread, wakes it with no client and ends the listening.

#include <atomic>
#include <memory>
#include <string>

#include "platform/base/IPAddress.h"
#include "platform/base/TcpClient.h"

namespace Base {

class TcpListener {
public:
    TcpListener(IPAddress address, int port);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Binds and listens; false, with LastError, when the address cannot be taken.
    bool Start();
    // Ends the listening and wakes a waiting AcceptTcpClient; again does nothing.
    void Stop();
    // The next connected peer; null after Stop or when the listener is not listening.
    std::unique_ptr<TcpClient> AcceptTcpClient();

    const IPAddress& LocalAddress() const { return _address; }
    // The bound port (the chosen one after Start with port 0).
    int LocalPort() const { return _port; }
    const std::string& LastError() const { return _lastError; }

private:
    IPAddress _address;
    int _port;
    int _socket = -1;
    int _wake[2] = {-1, -1};
    std::atomic<bool> _stopped{false};
    std::string _lastError;
};

}  // namespace Base
