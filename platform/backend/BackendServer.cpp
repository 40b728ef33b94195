#include "platform/backend/BackendServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include "platform/backend/Identities.h"
#include "platform/backend/internal/BodyDecoder.h"
#include "platform/backend/internal/Listener.h"
#include "platform/backend/internal/SelfSignedCertificate.h"
#include "platform/base/File.h"

namespace Backend {

namespace {

// The pattern is compiled once, when the route is added. FindRoute hands out whole copies, so a
// handler runs without the lock held.
struct RouteEntry {
    std::string method;
    std::regex pattern;
    RouteHandler handler;
    RouteOptions options;
};

// Splits at the first question mark only: "/a?x=1?y" gives "x=1?y". A target without one, or with
// nothing after it, gives an empty string.
std::string QueryOf(const std::string& target) {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

// What a record holds in memory, near enough: its texts.
std::size_t LoggedSize(const RecordedRequest& request) {
    // Record adds this sum when it stores a record and subtracts it when it drops one, so a stored
    // record must not change in between. GET of /a with query b=1 and the single header Host: x
    // counts 3 + 2 + 3 + 4 + 1 = 13.
    std::size_t size = request.method.size() + request.path.size() + request.query.size() + request.body.size();
    for (const auto& [name, value] : request.headers) size += name.size() + value.size();
    return size;
}

std::string NewCertificatePath() {
    // The process id keeps processes apart and the counter keeps servers of one process apart, so
    // no two running servers write the same file. It is atomic because servers may start on
    // different threads.
    static std::atomic<int> counter{0};
    const auto name = "cellblock-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem";
    return (std::filesystem::temp_directory_path() / name).string();
}

void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType);
}

// Gives a null context when any step fails, which Start reports. The deleter is a function
// pointer, so even the null result must name it. OpenSSL counts references, so the context keeps
// its own hold on the certificate and key.
std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> TlsContext(const Internal::SelfSignedCertificate& certificate) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (context == nullptr || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate(context.get(), certificate.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), certificate.key.get()) != 1)
        return {nullptr, SSL_CTX_free};
    return context;
}

}  // namespace

// Shared by the public methods and the connection threads. The listeners' callbacks and the loop
// threads hold raw pointers to it, so it must outlive them; Stop joins the loops before the
// destructor releases it.
struct BackendServer::State {
    ServerOptions options;
    // Guards routes, scripts, requests and loggedBytes. It is not recursive, so code that holds it
    // must not call TakeScript, FindRoute or Record. It is never held while a handler runs or a
    // scripted delay passes.
    std::mutex lock;
    std::vector<RouteEntry> routes;
    std::map<std::pair<std::string, std::string>, std::deque<ScriptedAnswer>> scripts;
    std::deque<RecordedRequest> requests;
    std::size_t loggedBytes = 0;  // LoggedSize of every record kept
    // Read by requests without the lock while CheckIdentity may be setting it from another thread,
    // hence atomic.
    std::atomic<bool> checkIdentity{true};
    Store store;

    Internal::SelfSignedCertificate certificate;
    std::string certificateFile;
    bool ownsCertificateFile = false;
    // Members are destroyed in reverse order, so this must stay declared above https, which is
    // given the raw pointer.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{nullptr, SSL_CTX_free};  // outlives the listeners
    std::unique_ptr<Internal::Listener> https;
    std::unique_ptr<Internal::Listener> http;
    int httpsPort = 0;
    int httpPort = 0;
    // One accept loop for each listener. They must be joined before this is destroyed, since
    // destroying a joinable std::thread ends the program.
    std::vector<std::thread> threads;
    bool started = false;
    bool stopped = false;

    // Sends every request of the listener to Handle, with the body limit.
    void Configure(httplib::Server& server);
    void Handle(const httplib::Request& req, std::string body, httplib::Response& res);
    std::optional<ScriptedAnswer> TakeScript(const RecordedRequest& request);
    // The answer that refuses the request before its route runs (identity, body), if any;
    // otherwise the caller and the decoded body are filled in.
    std::optional<Reply> Admit(const RouteEntry& route, const RecordedRequest& request, std::string& caller,
                               nlohmann::json& body);
    // Adds to the request log (a refused request without its body: the body is not copied
    // into the record), dropping the oldest records beyond the log's bounds.
    void Record(const RecordedRequest& request, bool refused);
    // Answers 413 when the declared body is over the limit (before it is read), or when
    // `readOver`: reading it went over.
    bool RefuseOversized(const httplib::Request& req, httplib::Response& res, bool readOver = false);
    std::optional<RouteEntry> FindRoute(const std::string& method, const std::string& path, std::vector<std::string>& matches);
};

// Expects a body already read within the limit. Scripts come before routes, so a script can answer
// a path that has no route, and a scripted request skips the identity and body checks.
void BackendServer::State::Handle(const httplib::Request& req, std::string body, httplib::Response& res) {
    Internal::Connection* connection = Internal::Connection::Current();
    RecordedRequest request{req.method, req.path, QueryOf(req.target), connection->HeaderLines(), std::move(body),
                            connection->secure()};
    if (std::optional<ScriptedAnswer> scripted = TakeScript(request)) {
        // Recorded before the delay, so a test can see the request while its answer is still held
        // back, and a dropped request is in the log too.
        Record(request, false);
        if (scripted->delay.count() > 0) std::this_thread::sleep_for(scripted->delay);
        if (scripted->drop)
            connection->Drop();
        else
            Send(res, Reply{scripted->status, scripted->body, scripted->contentType});
        return;
    }
    // Recorded once the answer is made and before it is sent: a test that waits for the
    // record sees what the route stored, and a client that has the answer finds its request
    // recorded.
    const auto answer = [&](const Reply& reply, bool refused) {
        Record(request, refused);
        Send(res, reply);
    };
    std::vector<std::string> matches;
    const std::optional<RouteEntry> route = FindRoute(request.method, request.path, matches);
    if (!route) {
        answer(Reply::Json({{"status", 404}, {"error", "no route for " + request.method + " " + request.path}}, 404), false);
        return;
    }
    // Starts as JSON null and stays so unless Admit decodes a body, which is how a handler tells
    // that there is none.
    nlohmann::json decoded;
    std::string caller;
    if (const std::optional<Reply> refusal = Admit(*route, request, caller, decoded)) {
        answer(*refusal, true);
        return;
    }
    try {
        // The Call refers to locals of this method, so a handler must not keep it after returning.
        // The handler finishes before the answer is recorded, so one that throws leaves a single
        // record, made with the 500.
        answer(route->handler(Call{request, decoded, matches, store, caller, checkIdentity, options.tokens}), false);
    } catch (const std::exception& e) {
        answer(Reply::Json({{"status", 500}, {"error", e.what()}}, 500), false);
    }
}

// Takes the front answer under the lock, so two simultaneous requests never get the same one. A
// used-up queue stays in the map, which is why an empty queue counts as no script. The query is
// not part of the key: /a?x=1 takes the answers scripted for /a.
std::optional<ScriptedAnswer> BackendServer::State::TakeScript(const RecordedRequest& request) {
    std::lock_guard guard(lock);
    const auto found = scripts.find({request.method, request.path});
    if (found == scripts.end() || found->second.empty()) return std::nullopt;
    ScriptedAnswer answer = std::move(found->second.front());
    found->second.pop_front();
    return answer;
}

// Identity is settled before the body is looked at, so a request without a valid token gets 401
// even when its body is malformed, and no decoding work is spent on it.
std::optional<Reply> BackendServer::State::Admit(const RouteEntry& route, const RecordedRequest& request,
                                                 std::string& caller, nlohmann::json& body) {
    const std::string claimed = request.Header("X-VK-ProfileId");
    if (!checkIdentity) {
        caller = claimed;
    } else {
        const std::string authorization = request.Header("Authorization");
        // The trailing space belongs to the prefix, so "kez abc" leaves "abc". The prefix test
        // must come first: substr throws when the header is shorter than the offset.
        const std::string scheme = "kez ";
        const bool issued = authorization.starts_with(scheme) &&
                             IsIssuedToken(store, options.tokens, claimed, authorization.substr(scheme.size()));
        // A valid token names the caller on unchecked routes as well; there an invalid or missing
        // one just leaves the caller empty.
        if (issued) caller = claimed;
        if (route.options.checkIdentity && !issued)
            return Reply::Json({{"status", 401}, {"error", "unknown identity"}}, 401);
    }
    if (!route.options.decodeBody || request.body.empty()) return std::nullopt;
    Internal::DecodedBody decoded = Internal::DecodeBody(request.body, options.maxBodyDepth);
    if (decoded.verdict == Internal::BodyVerdict::TooDeep) {
        const std::string bound = std::to_string(options.maxBodyDepth);
        return Reply::Json({{"status", 400}, {"error", "the body nests deeper than " + bound + " levels"}}, 400);
    }
    if (decoded.verdict == Internal::BodyVerdict::Undecodable)
        return Reply::Json({{"status", 400}, {"error", "the body is neither JSON nor MessagePack"}}, 400);
    body = std::move(decoded.value);
    return std::nullopt;
}

// True means the answer is already in the response and the request is recorded, so the caller must
// do nothing more with it.
bool BackendServer::State::RefuseOversized(const httplib::Request& req, httplib::Response& res, bool readOver) {
    if (!readOver) {
        const std::string declared = req.get_header_value("Content-Length");
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
        // Only a length that parses to its last character and exceeds the limit is refused here.
        // With the default of 33554432 bytes, "33554432" passes and "33554433" gets 413. A missing
        // header, as with chunked bodies, passes too, and the limit is then applied while reading.
        if (declared.empty() || error != std::errc() || end != declared.data() + declared.size() || length <= options.maxBodyBytes)
            return false;
    }
    Internal::Connection* connection = Internal::Connection::Current();
    Record(RecordedRequest{req.method, req.path, QueryOf(req.target), connection->HeaderLines(), "", connection->secure()},
           true);
    const std::string limit = std::to_string(options.maxBodyBytes);
    Send(res, Reply::Json({{"status", 413}, {"error", "the body is over the limit of " + limit + " bytes"}}, 413));
    // Bytes of the unread body would otherwise be taken for the head of the next request on a
    // kept-alive connection. The header tells the client not to reuse it.
    res.set_header("Connection", "close");
    // The body may follow; the connection ends after the answer instead of reading it.
    connection->CloseAfterAnswer();
    return true;
}

void BackendServer::State::Record(const RecordedRequest& request, bool refused) {
    // Copied before the lock is taken, so other requests do not wait while a large body is copied.
    RecordedRequest kept{request.method, request.path, request.query, request.headers,
                         refused ? std::string() : request.body, request.https};
    std::lock_guard guard(lock);
    // Must come before the move, which leaves the texts of the local record unspecified.
    loggedBytes += LoggedSize(kept);
    requests.push_back(std::move(kept));
    // The newest record stays, whatever its size; older ones go first.
    while (requests.size() > 1 && (requests.size() > options.requestLogCount || loggedBytes > options.requestLogBytes)) {
        // Subtracted while the record still exists. With a byte bound of 100 and records of 60, 30
        // and then 50, the total of 140 drops the first and leaves 80.
        loggedBytes -= LoggedSize(requests.front());
        requests.pop_front();
    }
}

// Returns a copy because Route may grow the vector, and so move its entries, as soon as the lock
// is released.
std::optional<RouteEntry> BackendServer::State::FindRoute(const std::string& method, const std::string& path,
                                                          std::vector<std::string>& matches) {
    std::lock_guard guard(lock);
    for (const RouteEntry& route : routes) {
        std::smatch found;
        if (route.method != method || !std::regex_match(path, found, route.pattern)) continue;
        // Copied as strings, with an unmatched optional group kept as an empty one so that the
        // indices hold. Pattern "/item/([0-9]+)" on /item/42 gives "/item/42" and "42". They are
        // appended, so the caller passes an empty vector.
        for (const auto& part : found) matches.push_back(part.str());
        return route;
    }
    return std::nullopt;
}

// The store is asked only when the cheaper tests fail. For caller p1, owner p1 passes, an id
// unknown to the store passes, and a known player p2 is refused. A caller left empty is likewise
// refused for a known player.
bool Call::MayActFor(const std::string& owner) const {
    return !identityChecked || owner == caller || !IsKnownPlayer(store, owner);
}

ServerOptions ServerOptions::WithPlainHttp() {
    ServerOptions options;
    options.plainHttp = true;
    return options;
}

// The status stays 200 but is never sent, since Handle looks at drop first.
ScriptedAnswer ScriptedAnswer::Dropped(std::chrono::milliseconds delay) {
    ScriptedAnswer answer;
    answer.delay = delay;
    answer.drop = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::Late(std::chrono::milliseconds delay, int status, std::string body) {
    ScriptedAnswer answer(status, std::move(body));
    answer.delay = delay;
    return answer;
}

BackendServer::BackendServer(ServerOptions options) : _state(std::make_shared<State>()) {
    _state->options = std::move(options);
    // Requests read this atomic, not the option, so later changes go through CheckIdentity. It is
    // set from the stored options because the parameter has been moved from.
    _state->checkIdentity = _state->options.checkIdentity;
}

BackendServer::~BackendServer() { Stop(); }

// Called for each listener before it is bound, so the limits and handlers are in place before the
// first request.
void BackendServer::State::Configure(httplib::Server& server) {
    State* state = this;
    // Every path of every method comes to one dispatcher (HEAD goes with GET). The methods
    // with a body read it here, so that it stops at the limit whatever its framing (chunked,
    // or compressed: the limit holds for the decoded bytes).
    const auto bodiless = [state](const httplib::Request& req, httplib::Response& res) { state->Handle(req, "", res); };
    const auto withBody = [state](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        bool over = false;
        read([&](const char* data, std::size_t size) {
            // Written as a subtraction so that it cannot overflow: the body never grows past the
            // limit, so the difference never wraps. With a limit of 10 and 8 bytes held, a chunk
            // of 2 fits and one of 3 is over. Returning false makes httplib stop reading.
            over = size > state->options.maxBodyBytes - body.size();
            if (!over) body.append(data, size);
            return !over;
        });
        if (over)
            state->RefuseOversized(req, res, true);
        else
            state->Handle(req, std::move(body), res);
    };
    server.Get(".*", bodiless);
    server.Options(".*", bodiless);
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Patch(".*", withBody);
    server.Delete(".*", withBody);
    // A declared body over the limit is refused from the head alone, and a client that asks
    // before sending it is told at once.
    server.set_payload_max_length(state->options.maxBodyBytes);
    // Runs before httplib reads the body; Handled ends the request there, so neither dispatcher
    // sees it.
    server.set_pre_routing_handler([state](const httplib::Request& req, httplib::Response& res) {
        return state->RefuseOversized(req, res) ? httplib::Server::HandlerResponse::Handled
                                                : httplib::Server::HandlerResponse::Unhandled;
    });
    // Returning 413 instead of 100 makes httplib send the answer that RefuseOversized has already
    // prepared.
    server.set_expect_100_continue_handler([state](const httplib::Request& req, httplib::Response& res) {
        return state->RefuseOversized(req, res) ? 413 : 100;
    });
    // The address may be taken again at once after a stop, but never shared with a
    // listener that is still there (a taken port fails to bind).
    server.set_socket_options([](int socket) {
        // This callback replaces httplib's default socket options, which can turn on SO_REUSEPORT
        // and so let two servers bind the same port.
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

namespace {

// Binds `port` (0: a free one); the bound port, or 0.
int Bind(Internal::Listener& server, int port) {
    // The two calls report failure differently, -1 from the first and false from the second; both
    // become 0 here.
    const int bound = port == 0 ? std::max(0, server.bind_to_any_port("127.0.0.1"))
                                : (server.bind_to_port("127.0.0.1", port) ? port : 0);
    if (bound != 0) server.WidenBacklog();
    return bound;
}

}  // namespace

// Each step depends on the one before: the file and the TLS context need the certificate, and the
// https listener needs the context. A failure returns at once and leaves what was made to Stop,
// which the destructor also calls.
bool BackendServer::Start() {
    State& state = *_state;
    if (state.started) {
        _lastError = "already started";
        return false;
    }
    state.started = true;
    state.certificate = Internal::SelfSignedCertificate::Make();
    if (state.certificate.certificate == nullptr) {
        _lastError = "cannot make the certificate";
        return false;
    }
    // Decides whether Stop deletes the file: one under a generated name goes, one the caller named
    // stays.
    state.ownsCertificateFile = state.options.certificateFile.empty();
    state.certificateFile = state.ownsCertificateFile ? NewCertificatePath() : state.options.certificateFile;
    if (!Base::File::WriteAllText(state.certificateFile, state.certificate.pem)) {
        _lastError = "cannot write the certificate to '" + state.certificateFile + "'";
        return false;
    }
    state.tls = TlsContext(state.certificate);
    if (state.tls == nullptr) {
        _lastError = "cannot set up TLS";
        return false;
    }
    State* raw = &state;
    const Internal::ConnectionLimits limits{state.options.requestDeadline, state.options.readTimeout,
                                           state.options.maxConnections};
    state.https = std::make_unique<Internal::Listener>(state.tls.get(), limits);
    state.Configure(*state.https);
    // The port is known from here on, even when 0 was asked for, so the URLs are usable as soon as
    // Start returns.
    state.httpsPort = Bind(*state.https, state.options.httpsPort);
    if (state.httpsPort == 0) {
        _lastError = "cannot listen for https on 127.0.0.1:" + std::to_string(state.options.httpsPort);
        return false;
    }
    if (state.options.plainHttp) {
        state.http = std::make_unique<Internal::Listener>(nullptr, limits);
        state.Configure(*state.http);
        state.httpPort = Bind(*state.http, state.options.httpPort);
        if (state.httpPort == 0) {
            _lastError = "cannot listen for http on 127.0.0.1:" + std::to_string(state.options.httpPort);
            return false;
        }
    }
    // Threads start only after every bind has succeeded, so a failed Start leaves none running.
    state.threads.emplace_back([raw] { raw->https->listen_after_bind(); });
    if (state.http) state.threads.emplace_back([raw] { raw->http->listen_after_bind(); });
    // A stop before a loop runs would be lost, so wait for them.
    while (!state.https->is_running() || (state.http && !state.http->is_running()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Also works after a failed Start or none at all: listeners that were not made are skipped and
// there are no threads to join. The ports and the certificate text stay readable afterwards.
void BackendServer::Stop() {
    State& state = *_state;
    if (state.stopped) return;
    state.stopped = true;
    if (state.https) state.https->stop();
    if (state.http) state.http->stop();
    for (std::thread& thread : state.threads) thread.join();
    state.threads.clear();
    if (state.ownsCertificateFile && !state.certificateFile.empty()) Base::File::Delete(state.certificateFile);
}

int BackendServer::httpsPort() const { return _state->httpsPort; }

int BackendServer::httpPort() const { return _state->httpPort; }

// The path is appended as it is, so it needs its leading slash. Before a successful bind the port
// in the URL is 0.
std::string BackendServer::HttpsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_state->httpsPort) + path;
}

std::string BackendServer::HttpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->httpPort) + path;
}

const std::string& BackendServer::certificateFile() const { return _state->certificateFile; }

const std::string& BackendServer::certificatePem() const { return _state->certificate.pem; }

void BackendServer::Route(const std::string& method, const std::string& pattern, RouteHandler handler, RouteOptions options) {
    // Compiled before the lock is taken: a malformed pattern throws std::regex_error to the caller
    // and leaves the routes as they were.
    RouteEntry entry{method, std::regex(pattern, std::regex::ECMAScript), std::move(handler), options};
    std::lock_guard guard(_state->lock);
    _state->routes.push_back(std::move(entry));
}

void BackendServer::Script(const std::string& method, const std::string& path, std::vector<ScriptedAnswer> answers) {
    std::lock_guard guard(_state->lock);
    auto& queue = _state->scripts[{method, path}];
    // The whole batch goes in under one lock, so answers from another Script call cannot land in
    // the middle of it.
    for (ScriptedAnswer& answer : answers) queue.push_back(std::move(answer));
}

void BackendServer::CheckIdentity(bool on) { _state->checkIdentity = on; }

// Uses the same store and token rules as the check in Admit, so a token issued here is subject to
// the same rules as one from a login.
void BackendServer::IssueToken(const std::string& profileId, const std::string& apiToken) {
    KeepIssuedToken(_state->store, _state->options.tokens, profileId, apiToken);
}

// A copy, oldest first, which later requests do not change.
std::vector<RecordedRequest> BackendServer::Requests() const {
    std::lock_guard guard(_state->lock);
    return {_state->requests.begin(), _state->requests.end()};
}

// Counts only records still in the log: those dropped by its bounds or by ClearRequests are
// missing. Requests that differ only in their query count together.
std::size_t BackendServer::CountOf(const std::string& method, const std::string& path) const {
    std::lock_guard guard(_state->lock);
    return static_cast<std::size_t>(std::count_if(_state->requests.begin(), _state->requests.end(), [&](const RecordedRequest& r) {
        return r.method == method && r.path == path;
    }));
}

void BackendServer::ClearRequests() {
    std::lock_guard guard(_state->lock);
    _state->requests.clear();
    // Must be reset along with the log; a leftover total would make Record drop new records too
    // early.
    _state->loggedBytes = 0;
}

// The reference is valid as long as the server lives. Handlers use the same store from their own
// threads, and the State's mutex does not cover it.
Store& BackendServer::store() { return _state->store; }

}  // namespace Backend
