#pragma once
// The stand-in for the makers' game backend: a server on 127.0.0.1 that a test starts on
// free ports and stops (the destructor stops it too).
//
//     Backend::BackendServer backend(Backend::ServerOptions::WithPlainHttp());
//     ASSERT_TRUE(backend.Start()) << backend.lastError();
//     Engine::WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
//     backend.Route("GET", "/api/time/now", [](const Backend::Call&) { return Backend::Reply::Json(1); });
//     backend.Script("POST", "/api/journal/add", {{500}, {503, "busy"}, Backend::ScriptedAnswer::Dropped()});
//     ... requests to backend.HttpsUrl("/api/...") ...
//     backend.Requests();  // what came, in order
//
// Listeners: always https, with a self-signed certificate for "127.0.0.1" and "localhost"
// made at Start (its PEM in certificateFile(), for the client's certificate-authority
// setting); a plain http one as well when asked.
//
// A request head that holds a control byte other than tab, CR and LF (binary garbage) is
// answered 400, one longer than 64 KiB 431, as soon as it is read that far and as the
// connection's last answer; it is not recorded. Each request whose head reads, in this order:
// 1. A body over ServerOptions::maxBodyBytes gets 413: a declared one before a byte of it is
//    read, a chunked or compressed one once reading it goes over; the connection closes
//    after the answer.
// 2. A scripted answer for its method and exact path, when one is left, is taken (each
//    answer once, in turn) and the request is recorded (Requests()): after the answer's
//    delay it is sent, or the connection is dropped.
// 3. Identity, on by default (ServerOptions::checkIdentity, CheckIdentity): a request to a
//    route that checks identity gets 401 unless it carries "Authorization: kez <token>" and
//    "X-VK-ProfileId: <profile id>" with a token that a login issued to that profile, within
//    the token's lifetime and the profile's bound of live tokens (ServerOptions::tokens,
//    Identities.h). The route then knows the caller (Call::caller) and applies its
//    own rules on whose data the caller may read or write (Call::MayActFor). With identity
//    off the "X-VK-ProfileId" header is taken as it comes and the routes' ownership rules
//    let anyone through.
// 4. The first route whose method matches and whose pattern matches the whole path answers.
//    A route that decodes bodies answers 400 to a non-empty body that is neither JSON nor
//    MessagePack (the backend takes MessagePack also under "application/json"), or whose
//    arrays and maps nest deeper than ServerOptions::maxBodyDepth; the nesting is checked
//    before anything is decoded.
// 5. Without a route: 404.
// A route that throws answers 500. Unless scripted, a request is recorded once its answer is
// made and before it is sent: a test that waits for the record sees what the route stored,
// and a client that has the answer finds its request recorded. A request refused at 1, 3 or
// 4 is recorded without its body. The log keeps the newest records within a count and a
// size (ServerOptions).
//
// Route handlers run on the server's threads; they keep their state in store() (or guard
// their own). Everything here may be called from any thread.

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/Identities.h"
#include "platform/backend/RecordedRequest.h"
#include "platform/backend/Reply.h"
#include "platform/backend/Store.h"

namespace Backend {

struct ServerOptions {
    int httpsPort = 0;       // 0 picks a free one
    bool plainHttp = false;  // also listen for plain http
    int httpPort = 0;        // 0 picks a free one
    // Where the certificate's PEM goes; empty: a new file in the system's temporary folder,
    // removed when the server stops.
    std::string certificateFile;
    // Whether identity-checked routes check the request's identity; tests that need no
    // identity turn it off.
    bool checkIdentity = true;
    // Arrays and maps nested in a request body, at most (a scalar is 0, [] is 1); deeper: 400.
    int maxBodyDepth = 256;
    // Bytes of a request body, at most; a larger declared body gets 413 from the request head
    // alone, before any of it is read.
    std::size_t maxBodyBytes = 32u << 20;
    // The request log keeps the newest requests within both bounds (the newest one always).
    std::size_t requestLogCount = 10000;
    std::size_t requestLogBytes = 64u << 20;
    // Each connection is served on its own thread, this many at once (one more is closed at
    // once). A request's head and body must come within the deadline, and no wait for the
    // client's bytes lasts longer than the read time-out; past either the connection closes.
    int maxConnections = 512;
    std::chrono::milliseconds requestDeadline{10000};
    std::chrono::milliseconds readTimeout{5000};
    // How long the tokens of logins stay valid (24 hours) and how many a profile holds at
    // once, on which clock (tests give one they move).
    TokenRules tokens;

    // Free ports for https and plain http.
    static ServerOptions WithPlainHttp();
};

// A scripted answer to one request: {status, body, content type}, after `delay` of real
// time; a dropped one closes the connection without a byte of answer.
struct ScriptedAnswer {
    ScriptedAnswer(int status = 200, std::string body = "", std::string contentType = "application/json")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}
    static ScriptedAnswer Dropped(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    static ScriptedAnswer Late(std::chrono::milliseconds delay, int status = 200, std::string body = "");

    int status;
    std::string body;
    std::string contentType;
    std::chrono::milliseconds delay{0};
    bool drop = false;
};

// What a route sees.
struct Call {
    const RecordedRequest& request;
    // The body decoded from JSON or MessagePack; null when the route does not decode or the
    // body is empty.
    const nlohmann::json& body;
    // The submatches of the route's pattern ([0] is the whole path).
    const std::vector<std::string>& matches;
    Store& store;
    // The profile the request speaks for: with identity on, the one whose issued token it
    // carries (empty when the route checks no identity and the request carries none); with
    // identity off, its "X-VK-ProfileId" as sent.
    const std::string& caller;
    // Whether the server checks identity (BackendServer::CheckIdentity).
    bool identityChecked;
    // The rules of the tokens logins issue (ServerOptions::tokens).
    const TokenRules& tokens;

    // Whether the caller may act for `owner`, the player whose data a route reads or writes:
    // itself, or an id that is no player the store knows (Identities.h); with identity off,
    // anyone.
    bool MayActFor(const std::string& owner) const;
};

using RouteHandler = std::function<Reply(const Call&)>;

struct RouteOptions {
    bool decodeBody = true;
    bool checkIdentity = true;

    // The body reaches the route undecoded (Call::body stays null; no 400).
    static RouteOptions RawBody() { return {false, true}; }
    // No identity check, as for the login routes and routes with credentials of their own.
    static RouteOptions Unchecked() { return {true, false}; }
};

class BackendServer {
public:
    explicit BackendServer(ServerOptions options = {});
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Makes the certificate and opens the listeners; false (with the reason in lastError())
    // when a port cannot be bound or the certificate file cannot be written. Once only.
    bool Start();
    // Closes the listeners after the answers under way; later calls do nothing.
    void Stop();
    const std::string& lastError() const { return _lastError; }

    int httpsPort() const;
    int httpPort() const;  // 0 without a plain listener
    // "https://127.0.0.1:<port>" (or "http://...") followed by the path.
    std::string HttpsUrl(const std::string& path = "") const;
    std::string HttpUrl(const std::string& path = "") const;
    const std::string& certificateFile() const;
    const std::string& certificatePem() const;

    // Adds a route; `pattern` is a regular expression (ECMAScript) over the whole path.
    // Routes added first are tried first.
    void Route(const std::string& method, const std::string& pattern, RouteHandler handler, RouteOptions options = {});
    // Queues answers for the method and exact path, after any still queued.
    void Script(const std::string& method, const std::string& path, std::vector<ScriptedAnswer> answers);
    // Turns the identity check on or off (it starts as ServerOptions::checkIdentity says).
    void CheckIdentity(bool on);
    // Issues `apiToken` to the profile now, as its login would (for tests whose client logs
    // in without asking the backend).
    void IssueToken(const std::string& profileId, const std::string& apiToken);

    std::vector<RecordedRequest> Requests() const;
    // How many requests came for the method and exact path.
    std::size_t CountOf(const std::string& method, const std::string& path) const;
    void ClearRequests();

    Store& store();

private:
    struct State;
    std::shared_ptr<State> _state;
    std::string _lastError;
};

}  // namespace Backend
