#include "platform/backend/BackendServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include "platform/backend/internal/Listener.h"
#include "platform/backend/internal/SelfSignedCertificate.h"
#include "platform/base/File.h"

namespace Backend {

namespace {

struct RouteEntry {
    std::string method;
    std::regex pattern;
    RouteHandler handler;
    RouteOptions options;
};

std::string QueryOf(const std::string& target) {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

// JSON text, else MessagePack; discarded when neither.
nlohmann::json Decode(const std::string& body) {
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_discarded()) return json;
    return nlohmann::json::from_msgpack(body, true, false);
}

std::string NewCertificatePath() {
    static std::atomic<int> counter{0};
    const auto name = "cellblock-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem";
    return (std::filesystem::temp_directory_path() / name).string();
}

void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType);
}

std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> TlsContext(const Internal::SelfSignedCertificate& certificate) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (context == nullptr || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate(context.get(), certificate.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), certificate.key.get()) != 1)
        return {nullptr, SSL_CTX_free};
    return context;
}

}  // namespace

struct BackendServer::State {
    ServerOptions options;
    std::mutex lock;
    std::vector<RouteEntry> routes;
    std::map<std::pair<std::string, std::string>, std::deque<ScriptedAnswer>> scripts;
    std::vector<RecordedRequest> requests;
    bool identityRequired = false;
    std::string apiToken;
    std::string profileId;
    Store store;

    Internal::SelfSignedCertificate certificate;
    std::string certificateFile;
    bool ownsCertificateFile = false;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{nullptr, SSL_CTX_free};  // outlives the listeners
    std::unique_ptr<Internal::Listener> https;
    std::unique_ptr<Internal::Listener> http;
    int httpsPort = 0;
    int httpPort = 0;
    std::vector<std::thread> threads;
    bool started = false;
    bool stopped = false;

    void Handle(const httplib::Request& req, httplib::Response& res);
    std::optional<RouteEntry> FindRoute(const std::string& method, const std::string& path, std::vector<std::string>& matches);
};

void BackendServer::State::Handle(const httplib::Request& req, httplib::Response& res) {
    Internal::Connection* connection = Internal::Connection::Current();
    RecordedRequest request{req.method, req.path, QueryOf(req.target), connection->HeaderLines(), req.body,
                            connection->secure()};

    std::optional<ScriptedAnswer> scripted;
    bool identityOk = true;
    {
        std::lock_guard guard(lock);
        const auto found = scripts.find({request.method, request.path});
        if (found != scripts.end() && !found->second.empty()) {
            scripted = std::move(found->second.front());
            found->second.pop_front();
            requests.push_back(request);
        }
        identityOk = !identityRequired || (request.Header("Authorization") == "kez " + apiToken &&
                                           request.Header("X-VK-ProfileId") == profileId);
    }
    if (scripted) {
        if (scripted->delay.count() > 0) std::this_thread::sleep_for(scripted->delay);
        if (scripted->drop)
            connection->Drop();
        else
            Send(res, Reply{scripted->status, scripted->body, scripted->contentType});
        return;
    }
    // Recorded once the route has run: whoever sees the record also sees what the route stored.
    const auto answer = [&](const Reply& reply) {
        {
            std::lock_guard guard(lock);
            requests.push_back(request);
        }
        Send(res, reply);
    };
    std::vector<std::string> matches;
    const std::optional<RouteEntry> route = FindRoute(request.method, request.path, matches);
    if (!route) {
        answer(Reply::Json({{"status", 404}, {"error", "no route for " + request.method + " " + request.path}}, 404));
        return;
    }
    if (route->options.checkIdentity && !identityOk) {
        answer(Reply::Json({{"status", 401}, {"error", "unknown identity"}}, 401));
        return;
    }
    nlohmann::json body;
    if (route->options.decodeBody && !request.body.empty()) {
        body = Decode(request.body);
        if (body.is_discarded()) {
            answer(Reply::Json({{"status", 400}, {"error", "the body is neither JSON nor MessagePack"}}, 400));
            return;
        }
    }
    try {
        answer(route->handler(Call{request, body, matches, store}));
    } catch (const std::exception& e) {
        answer(Reply::Json({{"status", 500}, {"error", e.what()}}, 500));
    }
}

std::optional<RouteEntry> BackendServer::State::FindRoute(const std::string& method, const std::string& path,
                                                          std::vector<std::string>& matches) {
    std::lock_guard guard(lock);
    for (const RouteEntry& route : routes) {
        std::smatch found;
        if (route.method != method || !std::regex_match(path, found, route.pattern)) continue;
        for (const auto& part : found) matches.push_back(part.str());
        return route;
    }
    return std::nullopt;
}

ServerOptions ServerOptions::WithPlainHttp() {
    ServerOptions options;
    options.plainHttp = true;
    return options;
}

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
}

BackendServer::~BackendServer() { Stop(); }

namespace {

void Configure(httplib::Server& server, const std::function<void(const httplib::Request&, httplib::Response&)>& handle) {
    // Every path of every method comes to one dispatcher (HEAD goes with GET).
    const auto each = [handle](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server.Get(".*", each);
    server.Post(".*", each);
    server.Put(".*", each);
    server.Patch(".*", each);
    server.Delete(".*", each);
    server.Options(".*", each);
    // The address may be taken again at once after a stop, but never shared with a
    // listener that is still there (a taken port fails to bind).
    server.set_socket_options([](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

// Binds `port` (0: a free one); the bound port, or 0.
int Bind(Internal::Listener& server, int port) {
    const int bound = port == 0 ? std::max(0, server.bind_to_any_port("127.0.0.1"))
                                : (server.bind_to_port("127.0.0.1", port) ? port : 0);
    if (bound != 0) server.WidenBacklog();
    return bound;
}

}  // namespace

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
    const auto handle = [raw](const httplib::Request& req, httplib::Response& res) { raw->Handle(req, res); };
    state.https = std::make_unique<Internal::Listener>(state.tls.get());
    Configure(*state.https, handle);
    state.httpsPort = Bind(*state.https, state.options.httpsPort);
    if (state.httpsPort == 0) {
        _lastError = "cannot listen for https on 127.0.0.1:" + std::to_string(state.options.httpsPort);
        return false;
    }
    if (state.options.plainHttp) {
        state.http = std::make_unique<Internal::Listener>();
        Configure(*state.http, handle);
        state.httpPort = Bind(*state.http, state.options.httpPort);
        if (state.httpPort == 0) {
            _lastError = "cannot listen for http on 127.0.0.1:" + std::to_string(state.options.httpPort);
            return false;
        }
    }
    state.threads.emplace_back([raw] { raw->https->listen_after_bind(); });
    if (state.http) state.threads.emplace_back([raw] { raw->http->listen_after_bind(); });
    // A stop before a loop runs would be lost, so wait for them.
    while (!state.https->is_running() || (state.http && !state.http->is_running()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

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

std::string BackendServer::HttpsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_state->httpsPort) + path;
}

std::string BackendServer::HttpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->httpPort) + path;
}

const std::string& BackendServer::certificateFile() const { return _state->certificateFile; }

const std::string& BackendServer::certificatePem() const { return _state->certificate.pem; }

void BackendServer::Route(const std::string& method, const std::string& pattern, RouteHandler handler, RouteOptions options) {
    RouteEntry entry{method, std::regex(pattern, std::regex::ECMAScript), std::move(handler), options};
    std::lock_guard guard(_state->lock);
    _state->routes.push_back(std::move(entry));
}

void BackendServer::Script(const std::string& method, const std::string& path, std::vector<ScriptedAnswer> answers) {
    std::lock_guard guard(_state->lock);
    auto& queue = _state->scripts[{method, path}];
    for (ScriptedAnswer& answer : answers) queue.push_back(std::move(answer));
}

void BackendServer::RequireIdentity(std::string apiToken, std::string profileId) {
    std::lock_guard guard(_state->lock);
    _state->identityRequired = true;
    _state->apiToken = std::move(apiToken);
    _state->profileId = std::move(profileId);
}

void BackendServer::ClearIdentity() {
    std::lock_guard guard(_state->lock);
    _state->identityRequired = false;
}

std::vector<RecordedRequest> BackendServer::Requests() const {
    std::lock_guard guard(_state->lock);
    return _state->requests;
}

std::size_t BackendServer::CountOf(const std::string& method, const std::string& path) const {
    std::lock_guard guard(_state->lock);
    return static_cast<std::size_t>(std::count_if(_state->requests.begin(), _state->requests.end(), [&](const RecordedRequest& r) {
        return r.method == method && r.path == path;
    }));
}

void BackendServer::ClearRequests() {
    std::lock_guard guard(_state->lock);
    _state->requests.clear();
}

Store& BackendServer::store() { return _state->store; }

}  // namespace Backend
