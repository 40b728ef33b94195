#pragma once
// One listener of the stand-in backend: the HTTP layer's server with connections of our own,
// plain or over TLS. Reading each connection ourselves lets a route see the request head as
// it came on the wire (header lines in their order) and lets it drop the connection without
// a byte of answer.
//
// Each connection: the TLS handshake when there is a context, then requests while the
// client keeps it open (at most 100, waiting at most a second for the next one, and no
// longer once the server stops); reads and writes give up after five seconds of silence.

#include <httplib.h>
#include <openssl/ssl.h>

#include <string>
#include <utility>
#include <vector>

namespace Backend::Internal {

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

protected:
    SSL* _ssl = nullptr;
    std::string _record;  // the bytes of the present request handed to the HTTP layer
    bool _dropped = false;
};

class Listener : public httplib::Server {
public:
    // Plain without a context; otherwise TLS with it (not owned; it must outlive the listener).
    explicit Listener(SSL_CTX* context = nullptr) : _context(context) {}
    // After binding: room for many connections waiting to be accepted at once (the layer's
    // own queue holds five, and a burst beyond it waits for the client's SYN retries).
    void WidenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
    bool WaitForRequest(int socket, SSL* ssl, bool buffered) const;
    SSL_CTX* _context;
};

}  // namespace Backend::Internal
