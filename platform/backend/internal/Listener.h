#pragma once
// One listener of the stand-in backend: the HTTP layer's server with connections of our own,
// plain or over TLS. Reading each connection ourselves lets a route see the request head as
// it came on the wire (header lines in their order) and lets it drop the connection without
// a byte of answer.
//
// Each connection has a thread of its own (up to ConnectionLimits::maxConnections at once;
// a connection beyond them is closed at once), so a client that sends slowly holds nothing
// the others need. On it: the TLS handshake when there is a context, then requests while
// the client keeps it open (at most 100, waiting at most a second for the next one, and no
// longer once the server stops). A request's head and body must come within the request
// deadline (the first one's together with the handshake), and an answer must be taken
// within the same time; no wait for bytes lasts longer than the read time-out. Past any of
// these the connection closes.
//
// A request head is read as it comes, byte by byte, and refused as soon as it cannot be one:
// a control byte other than tab, CR and LF (binary garbage) is answered 400, a head longer
// than MaxHeadBytes 431; either answer is the connection's last. So a malformed request costs
// its own connection only, and neither waits for the deadline nor holds what it sent.

#include <httplib.h>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Backend::Internal {

struct ConnectionLimits {
    std::chrono::milliseconds requestDeadline{10000};
    std::chrono::milliseconds readTimeout{5000};
    int maxConnections = 512;
};

// What a route may learn of, and do to, the connection its request came on.
class Connection {
public:
    // The connection of the request being handled on this thread (nullptr elsewhere).
    static Connection* Current();
    bool secure() const { return _ssl != nullptr; }
    // The header lines of the request head read so far, in wire order.
    std::vector<std::pair<std::string, std::string>> HeaderLines() const;
    // Nothing more is written; the connection closes when the route returns.
    void Drop() { _dropped = true; }
    bool Dropped() const { return _dropped; }
    // The answer is the connection's last: it closes after it, unread bytes and all.
    void CloseAfterAnswer() { _closing = true; }
    bool Closing() const { return _closing; }

    // The longest request head read (request line and header lines).
    static constexpr std::size_t MaxHeadBytes = 64u << 10;
    // Why the present request's head was refused while it was read.
    enum class HeadFault { None, ControlByte, TooLong };
    HeadFault headFault() const { return _headFault; }

protected:
    SSL* _ssl = nullptr;
    std::string _record;  // the head of the present request as handed to the HTTP layer
    bool _dropped = false;
    bool _closing = false;
    HeadFault _headFault = HeadFault::None;
};

class Listener : public httplib::Server {
public:
    // Plain without a context; otherwise TLS with it (not owned; it must outlive the listener).
    explicit Listener(SSL_CTX* context = nullptr, ConnectionLimits limits = {});
    // After binding: room for many connections waiting to be accepted at once (the layer's
    // own queue holds five, and a burst beyond it waits for the client's SYN retries).
    void WidenBacklog();
    // Once stop() is called: connections end at their next wait.
    bool Stopping() const { return svr_sock_ == INVALID_SOCKET; }

private:
    bool process_and_close_socket(socket_t sock) override;
    bool WaitForRequest(int socket, SSL* ssl, bool buffered) const;
    void Serve(int socket);
    SSL_CTX* _context;
    ConnectionLimits _limits;
    std::atomic<int> _open{0};
};

}  // namespace Backend::Internal
