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
// Each request, in this order:
// 1. A scripted answer for its method and exact path, when one is left, is taken (each
//    answer once, in turn) and the request is recorded (Requests()): after the answer's
//    delay it is sent, or the connection is dropped.
// 2. When an identity is required (RequireIdentity) and the route checks identity, a request
//    without "Authorization: kez <token>" and "X-VK-ProfileId: <profile id>" of that
//    identity gets 401.
// 3. The first route whose method matches and whose pattern matches the whole path answers.
//    A route that decodes bodies answers 400 to a non-empty body that is neither JSON nor
//    MessagePack (the backend takes MessagePack also under "application/json").
// 4. Without a route: 404.
// A route that throws answers 500. Unless scripted, a request is recorded once its answer is
// made and before it is sent: a test that waits for the record sees what the route stored,
// and a client that has the answer finds its request recorded.
//
// Route handlers run on the server's threads; they keep their state in store() (or guard
// their own). Everything here may be called from any thread.

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
};

using RouteHandler = std::function<Reply(const Call&)>;

struct RouteOptions {
    bool decodeBody = true;
    bool checkIdentity = true;

    // The body reaches the route undecoded (Call::body stays null; no 400).
    static RouteOptions RawBody() { return {false, true}; }
    // No identity check, as for the login routes.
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
    // Requests to identity-checked routes must carry this identity (until ClearIdentity).
    void RequireIdentity(std::string apiToken, std::string profileId);
    void ClearIdentity();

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
