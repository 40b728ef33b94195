/*
 * Starts backend servers inside the test process and checks what they answer, record and keep,
 * over HTTPS, plain HTTP and bare sockets. A test registers routes, starts a server, sends a
 * request that blocks until it ends, then compares the reply with the server's request log or
 * store. Ordinary traffic goes through the engine's web request; bytes such a client would not
 * produce go through a raw socket client. The certificate authority file is static state shared by
 * all web requests, so HTTPS tests set it after the server has started and clear it at their end.
 */
#include "platform/backend/BackendServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/backend/IdentityRoutes.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/File.h"
#include "platform/engine/WebRequest.h"
#include "testing/CountingAllocator.h"

namespace {

using Backend::BackendServer;
using Backend::Call;
using Backend::Reply;
using Engine::WebRequest;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Blocks the calling thread until the request ends, looking once a millisecond. A failed request
// is returned like any other, so callers check responseCode(), which the tests expect to be 0 when
// no answer came.
std::shared_ptr<WebRequest> Send(const std::string& url, const std::string& method = "GET", const std::string& body = "",
                                 std::vector<std::pair<std::string, std::string>> headers = {}, int timeout = 0) {
    // The content type is application/json whatever the bytes are, GET included. The MessagePack
    // case in the decoding test relies on this.
    auto request = std::make_shared<WebRequest>(url, method, Bytes(body), "application/json");
    for (auto& [name, value] : headers) request->SetRequestHeader(name, value);
    request->SetTimeout(timeout);
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

// A plain TCP connection to 127.0.0.1 that writes bytes as given and reads what comes back.
// Reads give up after 30 s, so a server that never answers fails the test instead of
// stopping it.
class RawClient {
public:
    // A failed connect is only remembered, not reported, so a test has to assert connected()
    // before it writes or reads.
    explicit RawClient(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        // The socket API wants the port and the address in network byte order, while
        // INADDR_LOOPBACK and the port argument are in the host's, hence htonl here and htons
        // above.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval patience{30, 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { ::close(_socket); }
    // A copy would hold the same descriptor, and the two destructors would close it twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return _connected; }
    // MSG_NOSIGNAL turns a write to a connection the server has closed into a plain false; without
    // it SIGPIPE would end the whole test process. A partial send counts as a failure too.
    bool Write(const std::string& bytes) { return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); }
    // Nothing has come back, not even the end of the connection.
    bool Quiet() const {
        // A poll with a zero time-out returns at once with the number of ready descriptors. A
        // closed connection counts as ready as well, so 0 means that the server has neither
        // written nor hung up.
        pollfd entry{_socket, POLLIN, 0};
        return ::poll(&entry, 1, 0) == 0;
    }
    // Everything until the server closes the connection.
    std::string ReadToEnd() {
        // The loop ends on 0 (the server closed) and on -1 (an error or the read time-out) alike
        // and returns what had come by then. Requests that expect an answer therefore send
        // "Connection: close", or else the read would last until the time-out.
        std::string answer;
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::recv(_socket, chunk, sizeof(chunk), 0)) > 0) answer.append(chunk, static_cast<std::size_t>(got));
        return answer;
    }

private:
    int _socket;
    bool _connected = false;
};

// The routes of these tests check no identity.
Backend::ServerOptions WithoutIdentity(Backend::ServerOptions options = {}) {
    // The options come by value, so a caller can pass a preset such as WithPlainHttp() and get it
    // back with only this switch changed.
    options.checkIdentity = false;
    return options;
}

// Gives each test its own server, with an empty log and store, because googletest builds a new
// fixture object per test. The routes are registered before Start, and the certificate file is
// read from the server only after it, once there is one to name.
class BackendServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pattern has to match the whole path, and its first group arrives as matches[1]:
        // "/api/hello/you" gives "you", while "/api/hello/two/parts" matches nothing because \w
        // takes no slash.
        backend.Route("GET", "/api/hello/(\\w+)", [](const Call& call) { return Reply::Text("hi " + call.matches[1]); });
        // Sends back the decoded body written out as JSON, so a MessagePack request returns as
        // JSON text and shows that it was decoded.
        backend.Route("POST", "/api/echo", [](const Call& call) { return Reply::Json(call.body); });
        backend.Route("POST", "/api/raw", [](const Call& call) { return Reply::Text(call.request.body); },
                      Backend::RouteOptions::RawBody());
        backend.Route("GET", "/api/open", [](const Call&) { return Reply::Text("open"); }, Backend::RouteOptions::Unchecked());
        // The return type is spelled out because a lambda that only throws would be deduced to
        // return void, which is no Reply.
        backend.Route("GET", "/api/broken", [](const Call&) -> Reply { throw std::runtime_error("broken route"); });
        ASSERT_TRUE(backend.Start()) << backend.lastError();
        WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
    }
    // The setting is static and outlives the fixture; left alone, it would point the next test's
    // requests at this server's certificate file.
    void TearDown() override { WebRequest::SetCertificateAuthorityFile(""); }
    BackendServer backend{WithoutIdentity(Backend::ServerOptions::WithPlainHttp())};
};

TEST_F(BackendServerTest, HttpsIsTrustedThroughItsCertificateFileOnly) {
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/you"))->text(), "hi you");
    const std::string port = std::to_string(backend.httpsPort());
    // The certificate has to hold for the name localhost too, not only for the host that
    // HttpsUrl() puts into its addresses.
    EXPECT_EQ(Send("https://localhost:" + port + "/api/hello/there")->text(), "hi there");
    EXPECT_EQ(Base::File::ReadAllText(backend.certificateFile()).value_or(""), backend.certificatePem());
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the PEM header.
    EXPECT_EQ(backend.certificatePem().rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    // Against the system's authorities the certificate is unknown: no answer.
    WebRequest::SetCertificateAuthorityFile("");
    auto untrusted = Send(backend.HttpsUrl("/api/hello/you"));
    EXPECT_EQ(untrusted->responseCode(), 0);
    EXPECT_NE(untrusted->error(), "");
    // Only the two answered requests count. The third failed while the connection was being set
    // up, before any HTTP request was sent over it.
    EXPECT_EQ(backend.Requests().size(), 2u);
}

TEST_F(BackendServerTest, EveryRequestIsRecordedAsItCame) {
    Send(backend.HttpsUrl("/api/echo?a=1&b=%20"), "POST", "{\"k\":1}", {{"X-Second", "2"}, {"Authorization", "kez t"}});
    Send(backend.HttpUrl("/api/hello/plain"));
    const std::vector<Backend::RecordedRequest> requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const Backend::RecordedRequest& first = requests[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/api/echo");
    // The query is kept undecoded: "%20" stays three characters and is not turned into a space.
    EXPECT_EQ(first.query, "a=1&b=%20");
    EXPECT_EQ(first.body, "{\"k\":1}");
    EXPECT_TRUE(first.https);
    // Header names are looked up without regard to case: it was sent as "X-Second".
    EXPECT_EQ(first.Header("x-second"), "2");
    EXPECT_EQ(first.Header("Authorization"), "kez t");
    EXPECT_EQ(first.Header("Content-Type"), "application/json");
    EXPECT_FALSE(first.HasHeader("REMOTE_ADDR"));
    // In the order they came: the caller's, then the content type the request adds.
    std::vector<std::string> names;
    // Other headers, such as Host, travel with the request as well, so only the three of interest
    // are picked out before their order is compared.
    for (const auto& [name, value] : first.headers)
        if (name == "X-Second" || name == "Authorization" || name == "Content-Type") names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"X-Second", "Authorization", "Content-Type"}));
    EXPECT_FALSE(requests[1].https);
    EXPECT_EQ(backend.CountOf("GET", "/api/hello/plain"), 1u);
    backend.ClearRequests();
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(BackendServerTest, ARequestIsRecordedOnceItsRouteHasStoredWhatItStores) {
    std::promise<void> release;
    // Written on the server's thread and read on the test's, so it must be atomic. It tells the
    // test that the route has been entered and is now held at the future.
    std::atomic<bool> running{false};
    // share() turns the future into one that can be copied, which keeps the closure copyable; a
    // plain std::future can only be moved.
    backend.Route("POST", "/api/keep", [&running, go = release.get_future().share()](const Call& call) {
        running = true;
        go.wait();
        call.store.Put("kept", call.request.body);
        return Reply::Text("kept");
    });
    // Built by hand because Send() waits for the end of the request, and the route cannot end
    // before this same thread releases it further down.
    auto request = std::make_shared<WebRequest>(backend.HttpsUrl("/api/keep"), "POST", Bytes("{\"k\":1}"), "application/json");
    request->SendWebRequest();
    while (!running && !request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // While the route runs, nothing is recorded yet.
    EXPECT_EQ(backend.CountOf("POST", "/api/keep"), 0u);
    release.set_value();
    // Waiting also stops when the request is done, so a server that never records it fails the
    // next check instead of looping for ever.
    while (backend.CountOf("POST", "/api/keep") == 0 && !request->isDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(backend.CountOf("POST", "/api/keep"), 1u);
    // The record has been seen by now, so the value must already be stored: a test may wait for
    // the log entry and then read the store without a further wait.
    EXPECT_EQ(backend.store().Get("kept"), "{\"k\":1}");
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request->text(), "kept");
}

TEST_F(BackendServerTest, ScriptedAnswersComeInTurnThenTheRouteAnswers) {
    backend.Script("GET", "/api/hello/you", {{500, "first"}, {503}});
    // A second call for the same method and path adds to the queue instead of replacing it, so the
    // answers come as 500, 503, 200.
    backend.Script("GET", "/api/hello/you", {{200, "{\"status\":200}"}});
    struct Step {
        long code;
        std::string body;
    };
    // The fourth request finds the queue used up and reaches the real route, hence "hi you". A
    // scripted answer given only a code, like the 503, has an empty body.
    const Step steps[] = {{500, "first"}, {503, ""}, {200, "{\"status\":200}"}, {200, "hi you"}};
    for (const Step& step : steps) {
        auto request = Send(backend.HttpsUrl("/api/hello/you"));
        EXPECT_EQ(request->responseCode(), step.code);
        EXPECT_EQ(request->text(), step.body);
    }
    // A script is for its method and exact path only.
    backend.Script("GET", "/api/hello/other", {{418}});
    // The 418 stays queued for its own path; had it leaked to this one, the code here would be
    // 418.
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/you"))->responseCode(), 200);
}

TEST_F(BackendServerTest, ADroppedOrLateScriptedAnswerLeavesTheClientWithoutOne) {
    backend.Script("GET", "/api/hello/you", {Backend::ScriptedAnswer::Dropped(), Backend::ScriptedAnswer::Late(std::chrono::milliseconds(1500))});
    auto dropped = Send(backend.HttpsUrl("/api/hello/you"));
    EXPECT_EQ(dropped->responseCode(), 0);
    // The client gives up after one second, before the 1500 ms of the scripted delay have passed,
    // so it ends with code 0 just like the dropped one.
    auto late = Send(backend.HttpsUrl("/api/hello/you"), "GET", "", {}, 1);
    EXPECT_EQ(late->responseCode(), 0);
    // Both requests are in the log although neither was answered. The late one must be there by
    // the time the client gives up, not only once its delay is over.
    EXPECT_EQ(backend.CountOf("GET", "/api/hello/you"), 2u);
}

// Uses its own server because the fixture's has the identity check switched off. Each case sends a
// different pair of headers and expects either 401 or the caller the route was given, and the tail
// covers several tokens per profile and the check being turned off at run time.
TEST(BackendServerIdentity, ACheckedRouteAnswersOnlyATokenIssuedToTheProfile) {
    BackendServer server;
    server.Route("GET", "/api/whoami", [](const Call& call) { return Reply::Text(call.caller); });
    // An unchecked route answers everyone but still learns the caller when the credentials hold:
    // token-2 with profile-2 gives "open profile-2", a made-up token gives "open " with no name.
    server.Route("GET", "/api/open", [](const Call& call) { return Reply::Text("open " + call.caller); },
                 Backend::RouteOptions::Unchecked());
    ASSERT_TRUE(server.Start()) << server.lastError();
    WebRequest::SetCertificateAuthorityFile(server.certificateFile());
    server.IssueToken("profile-1", "token-1");
    server.IssueToken("profile-2", "token-2");
    using Headers = std::vector<std::pair<std::string, std::string>>;
    const auto as = [](const std::string& token, const std::string& profile) {
        return Headers{{"Authorization", token}, {"X-VK-ProfileId", profile}};
    };
    struct Case {
        std::string name;
        Headers headers;
        std::string path;
        long code;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"none", {}, "/api/whoami", 401, ""},
        {"profile alone", {{"X-VK-ProfileId", "profile-1"}}, "/api/whoami", 401, ""},
        {"made-up token", as("kez made-up", "profile-1"), "/api/whoami", 401, ""},
        {"another profile's token", as("kez token-2", "profile-1"), "/api/whoami", 401, ""},
        {"no scheme", as("token-1", "profile-1"), "/api/whoami", 401, ""},
        {"unknown profile", as("kez token-1", "profile-9"), "/api/whoami", 401, ""},
        {"current token", as("kez token-1", "profile-1"), "/api/whoami", 200, "profile-1"},
        {"unchecked route, no identity", {}, "/api/open", 200, "open "},
        {"unchecked route, a made-up one", as("kez made-up", "profile-1"), "/api/open", 200, "open "},
        {"unchecked route, a current one", as("kez token-2", "profile-2"), "/api/open", 200, "open profile-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Send(server.HttpsUrl(c.path), "GET", "", c.headers);
        EXPECT_EQ(request->responseCode(), c.code);
        // Only the code is compared for a refusal; the empty answer in those rows is just a
        // filler.
        if (c.code == 200) {
            EXPECT_EQ(request->text(), c.answer);
        }
    }
    // A later login's token does not end the earlier one.
    server.IssueToken("profile-1", "token-3");
    EXPECT_EQ(Send(server.HttpsUrl("/api/whoami"), "GET", "", as("kez token-1", "profile-1"))->text(), "profile-1");
    EXPECT_EQ(Send(server.HttpsUrl("/api/whoami"), "GET", "", as("kez token-3", "profile-1"))->text(), "profile-1");
    // Turned off, the profile header is taken as it comes.
    server.CheckIdentity(false);
    EXPECT_EQ(Send(server.HttpsUrl("/api/whoami"), "GET", "", {{"X-VK-ProfileId", "anyone"}})->text(), "anyone");
    // With the check off, even a request without any identity header gets 200 from the checked
    // route.
    EXPECT_EQ(Send(server.HttpsUrl("/api/whoami"))->responseCode(), 200);
    WebRequest::SetCertificateAuthorityFile("");
}

TEST(BackendServerIdentity, ATokenEndsWithItsLifetimeOrWhenTheProfilesBoundIsPassedTheOldestFirst) {
    // The tokens' clock is the test's: an hour of life, three live tokens a profile.
    std::atomic<std::int64_t> nowMs{1'700'000'000'000};
    Backend::ServerOptions options;
    // The bound and the lifetime are small enough to reach by hand: the clock below stands still
    // until the test moves it, so no step depends on real time passing.
    options.tokens.lifetime = std::chrono::hours(1);
    options.tokens.maxPerProfile = 3;
    // The server's threads read the time through this reference, so the value is atomic and is
    // declared before the server, which makes it outlive the server.
    options.tokens.clock = [&nowMs] { return nowMs.load(); };
    BackendServer server(options);
    server.Route("GET", "/api/whoami", [](const Call& call) { return Reply::Text(call.caller); });
    Backend::AddIdentityRoutes(server);
    ASSERT_TRUE(server.Start()) << server.lastError();
    WebRequest::SetCertificateAuthorityFile(server.certificateFile());
    const auto status = [&](const std::string& profile, const std::string& token) {
        return Send(server.HttpsUrl("/api/whoami"), "GET", "", {{"Authorization", "kez " + token}, {"X-VK-ProfileId", profile}})
            ->responseCode();
    };
    const std::int64_t hourMs = 3'600'000;

    // A login's answer gives the end of the token's life; the token works until then.
    server.store().Put(Backend::AccountTokenKey("p1"), "account-1");
    const auto login = Send(server.HttpsUrl("/api/auth/login"), "POST", R"({"profileId":"p1","accountToken":"account-1"})");
    ASSERT_EQ(login->responseCode(), 200);
    const nlohmann::json issued = nlohmann::json::parse(login->text())["data"];
    const std::string first = issued["apiToken"];
    // The end is the clock's value plus the lifetime, 1,700,000,000,000 + 3,600,000 =
    // 1,700,003,600,000 ms, in the round-trip "o" format. The clock has not moved since the login,
    // so nowMs is still the moment of issue.
    EXPECT_EQ(issued["expirationTime"], Base::DateTime::FromUnixMs(nowMs + hourMs).ToString("o", Base::Culture::Invariant()));
    EXPECT_EQ(status("p1", first), 200);
    // One millisecond before the end the token still works; one later, exactly at issue time plus
    // an hour, it does not. The end itself no longer belongs to the lifetime.
    nowMs += hourMs - 1;
    EXPECT_EQ(status("p1", first), 200);
    nowMs += 1;
    EXPECT_EQ(status("p1", first), 401);

    // Later logins leave the earlier tokens valid up to the bound; past it the oldest ends.
    for (const char* token : {"t1", "t2", "t3"}) server.IssueToken("p2", token);
    for (const char* token : {"t1", "t2", "t3"}) EXPECT_EQ(status("p2", token), 200) << token;
    nowMs += 1000;
    // t1, t2 and t3 were issued at the same clock value, so their times cannot tell which is
    // oldest. The order of issue has to decide, and t1 goes.
    server.IssueToken("p2", "t4");
    EXPECT_EQ(status("p2", "t1"), 401);
    for (const char* token : {"t2", "t3", "t4"}) EXPECT_EQ(status("p2", token), 200) << token;
    // Another profile's tokens are not its bound's.
    server.IssueToken("p3", "u1");
    EXPECT_EQ(status("p2", "t2"), 200);
    EXPECT_EQ(status("p3", "u1"), 200);
    // What has expired is gone from the store at the profile's next login.
    nowMs += hourMs;
    // The clock now stands exactly an hour after t4 was issued and an hour and a second after t2
    // and t3, so all three have ended. Issuing t5 clears them out, which is why it is the only key
    // left.
    server.IssueToken("p2", "t5");
    EXPECT_EQ(server.store().Keys("auth/api-issued/p2/"), (std::vector<std::string>{"auth/api-issued/p2/t5"}));
    WebRequest::SetCertificateAuthorityFile("");
}

TEST_F(BackendServerTest, BodiesDecodeFromJsonOrMessagePackAndAnythingElseIs400) {
    // The inner braces make an object, so these are the bytes of {"n":7}, the same value as the
    // JSON case and with the same expected answer.
    const std::vector<std::uint8_t> packed = nlohmann::json::to_msgpack({{"n", 7}});
    struct Case {
        std::string name;
        std::string path;
        std::string body;
        long code;
        std::string answer;
    };
    // An empty body decodes to null and is accepted, while a cut-off one is refused. The last case
    // sends those same cut-off bytes to the raw route, which passes them on undecoded.
    const Case cases[] = {
        {"json", "/api/echo", "{\"n\":7}", 200, "{\"n\":7}"},
        {"msgpack under application/json", "/api/echo", std::string(packed.begin(), packed.end()), 200, "{\"n\":7}"},
        {"empty", "/api/echo", "", 200, "null"},
        {"garbage", "/api/echo", "{\"n\":", 400, ""},
        {"not decoded", "/api/raw", "{\"n\":", 200, "{\"n\":"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Send(backend.HttpsUrl(c.path), "POST", c.body);
        EXPECT_EQ(request->responseCode(), c.code);
        if (c.code == 200) {
            EXPECT_EQ(request->text(), c.answer);
        }
    }
}

// Containers nested `depth` deep around the number 1: arrays, or maps under the key "a".
std::string NestedJson(int depth, bool maps = false) {
    // A depth of 2 gives "[[1]]", or {"a":{"a":1}} for maps, so depth is exactly the number of
    // open containers.
    std::string text;
    for (int i = 0; i < depth; ++i) text += maps ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += maps ? "}" : "]";
    return text;
}

std::string NestedMessagePack(int depth, bool maps = false) {
    std::string bytes;
    // MessagePack states a container's size in its header, so nothing has to be closed: depth 2 is
    // \x91\x91\x01. The map literal is in two pieces because "\xa1a" would be read as one longer
    // hex escape.
    for (int i = 0; i < depth; ++i) bytes += maps ? std::string("\x81\xa1" "a") : std::string("\x91");
    return bytes + "\x01";
}

TEST(BackendServerBodies, NestingBeyondTheBoundIs400BeforeDecodingAndTheServerGoesOn) {
    // Under a bound of 4 and under the default one.
    Backend::ServerOptions small = WithoutIdentity();
    small.maxBodyDepth = 4;
    BackendServer bounded(small);
    BackendServer standard(WithoutIdentity());
    for (BackendServer* server : {&bounded, &standard}) {
        server->Route("POST", "/api/echo", [](const Call& call) { return Reply::Json(call.body); });
        ASSERT_TRUE(server->Start()) << server->lastError();
    }
    WebRequest::SetCertificateAuthorityFile(bounded.certificateFile());
    // Binary bytes that read like array headers are one scalar, not a nesting.
    const std::string arrayHeaders(200, '\x91');
    // An array holding one binary value whose length takes a single byte; 200 fits, as the largest
    // is 255. The nesting is 1, though a scan that mistook the content for headers would count
    // 201.
    const std::string stringOfHeaders = "\x91\xc4" + std::string(1, static_cast<char>(arrayHeaders.size())) + arrayHeaders;
    struct Case {
        std::string name;
        BackendServer* server;
        std::string body;
        long code;
    };
    // An empty container counts as a level too: four array headers and an empty array make 5, one
    // beyond the bound of 4. The two largest bodies are each 300,001 bytes, a depth that would be
    // hard on any decoder that recurses per level.
    const Case cases[] = {
        {"json arrays at the bound", &bounded, NestedJson(4), 200},
        {"json arrays beyond it", &bounded, NestedJson(5), 400},
        {"json maps at the bound", &bounded, NestedJson(4, true), 200},
        {"json maps beyond it", &bounded, NestedJson(5, true), 400},
        {"msgpack arrays at the bound", &bounded, NestedMessagePack(4), 200},
        {"msgpack arrays beyond it", &bounded, NestedMessagePack(5), 400},
        {"msgpack maps at the bound", &bounded, NestedMessagePack(4, true), 200},
        {"msgpack maps beyond it", &bounded, NestedMessagePack(5, true), 400},
        {"msgpack empty array beyond it", &bounded, std::string(4, '\x91') + "\x90", 400},
        {"binary of header bytes is flat", &bounded, stringOfHeaders, 200},
        {"brackets inside a json string are flat", &bounded, "[\"[[[[[[\\\"[[[[\"]", 200},
        {"default bound, json", &standard, NestedJson(256), 200},
        {"default bound, json beyond", &standard, NestedJson(257), 400},
        {"default bound, msgpack", &standard, NestedMessagePack(256), 200},
        {"default bound, msgpack beyond", &standard, NestedMessagePack(257), 400},
        {"300 KB of nested msgpack arrays", &standard, NestedMessagePack(300000), 400},
        {"300 KB of nested json arrays", &standard, NestedJson(150000), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each server has its own certificate, and the cases switch between the two, so the
        // authority file has to follow the case.
        WebRequest::SetCertificateAuthorityFile(c.server->certificateFile());
        auto request = Send(c.server->HttpsUrl("/api/echo"), "POST", c.body);
        EXPECT_EQ(request->responseCode(), c.code);
        if (c.code == 400) {
            const std::string bound = std::to_string(c.server == &bounded ? 4 : 256);
            // A broken body is 400 as well. The text shows that the depth was the reason, and that
            // the limit applied was this server's own.
            EXPECT_NE(request->text().find("deeper than " + bound + " levels"), std::string::npos) << request->text();
        }
        // The server serves the next request.
        EXPECT_EQ(Send(c.server->HttpsUrl("/api/echo"), "POST", "[1]")->text(), "[1]");
    }
    WebRequest::SetCertificateAuthorityFile("");
}

TEST(BackendServerBodies, ABodyOverTheLimitIs413FromItsHeadAlone) {
    Backend::ServerOptions options = WithoutIdentity(Backend::ServerOptions::WithPlainHttp());
    options.maxBodyBytes = 1000;
    BackendServer server(options);
    server.Route("POST", "/api/raw", [](const Call& call) { return Reply::Text(std::to_string(call.request.body.size())); },
                 Backend::RouteOptions::RawBody());
    ASSERT_TRUE(server.Start()) << server.lastError();
    struct Case {
        std::string name;
        std::string head;
        std::string body;
        std::string statusLine;
    };
    // "Connection: close" makes the server end the connection after its answer, which is what lets
    // ReadToEnd() return promptly.
    const std::string post = "POST /api/raw HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    // The third case must see 413 first and not a "100 Continue". The last one announces no total
    // length, so its size shows only as the chunks arrive: 7d0 is hexadecimal for 2000, twice the
    // limit.
    const Case cases[] = {
        // Only the head is sent: the answer cannot wait for the body.
        {"over the limit", post + "Content-Length: 1001\r\n\r\n", "", "HTTP/1.1 413"},
        {"far over it", post + "Content-Length: 99999999999\r\n\r\n", "", "HTTP/1.1 413"},
        {"asking first", post + "Content-Length: 5000\r\nExpect: 100-continue\r\n\r\n", "", "HTTP/1.1 413"},
        {"at the limit", post + "Content-Length: 1000\r\n\r\n", std::string(1000, 'x'), "HTTP/1.1 200"},
        {"chunked beyond it", post + "Transfer-Encoding: chunked\r\n\r\n", "7d0\r\n" + std::string(2000, 'x') + "\r\n0\r\n\r\n",
         "HTTP/1.1 413"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.httpPort());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.Write(c.head + c.body));
        const std::string answer = client.ReadToEnd();
        EXPECT_EQ(answer.substr(0, c.statusLine.size()), c.statusLine) << answer;
    }
    // The refused ones are in the log without a byte of body.
    std::vector<std::size_t> sizes;
    for (const Backend::RecordedRequest& request : server.Requests()) sizes.push_back(request.body.size());
    // One entry per case in the order sent; only the accepted body, 1000 bytes and so exactly at
    // the limit, was kept.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 0, 0, 1000, 0}));
}

TEST(BackendServerLog, RefusedBodiesStayOutAndTheLogKeepsTheNewestWithinItsBounds) {
    Backend::ServerOptions options = WithoutIdentity();
    options.requestLogCount = 3;
    options.requestLogBytes = 1000;
    BackendServer server(options);
    server.Route("POST", "/api/echo", [](const Call& call) { return Reply::Json(call.body); });
    ASSERT_TRUE(server.Start()) << server.lastError();
    WebRequest::SetCertificateAuthorityFile(server.certificateFile());
    const auto send = [&](const std::string& path, const std::string& body) {
        return Send(server.HttpsUrl(path), "POST", body)->responseCode();
    };
    const auto bodies = [&] {
        std::vector<std::string> kept;
        for (const Backend::RecordedRequest& request : server.Requests()) kept.push_back(request.body);
        return kept;
    };
    EXPECT_EQ(send("/api/echo", "[1]"), 200);
    EXPECT_EQ(send("/api/echo", "{not json"), 400);
    // 300 levels are beyond the default bound of 256, so this body is refused for its depth while
    // the one before it is refused for its syntax. Both leave a record with an empty body.
    EXPECT_EQ(send("/api/echo", NestedJson(300)), 400);
    EXPECT_EQ(bodies(), (std::vector<std::string>{"[1]", "", ""}));
    // Three records at most: the oldest goes.
    EXPECT_EQ(send("/api/echo", "[2]"), 200);
    EXPECT_EQ(bodies(), (std::vector<std::string>{"", "", "[2]"}));
    // 1000 bytes at most: a large body pushes out all but itself.
    const std::string large = "\"" + std::string(900, 'x') + "\"";
    EXPECT_EQ(send("/api/echo", large), 200);
    EXPECT_EQ(bodies(), (std::vector<std::string>{large}));
    WebRequest::SetCertificateAuthorityFile("");
}

TEST(BackendServerLog, RefusedBodiesAreNotHeldOnceAnswered) {
    // Identity on: a login route that checks none (a body neither JSON nor MessagePack is
    // 400) and a route that checks it (no credentials: 401).
    BackendServer server(Backend::ServerOptions::WithPlainHttp());
    server.Route("POST", "/api/auth/login", [](const Call&) { return Reply::Text("in"); }, Backend::RouteOptions::Unchecked());
    server.Route("POST", "/api/private", [](const Call&) { return Reply::Text("mine"); });
    ASSERT_TRUE(server.Start()) << server.lastError();
    constexpr std::size_t bodyBytes = 4u << 20;
    const std::string garbage(bodyBytes, '\xc1');  // a byte MessagePack never uses, and no JSON
    const auto post = [&](const std::string& path) {
        RawClient client(server.httpPort());
        EXPECT_TRUE(client.connected());
        EXPECT_TRUE(client.Write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                 "Content-Type: application/json\r\nContent-Length: " +
                                 std::to_string(garbage.size()) + "\r\n\r\n" + garbage));
        // The first 12 characters are the version and the code, as in "HTTP/1.1 400".
        return client.ReadToEnd().substr(0, 12);
    };
    EXPECT_EQ(post("/api/auth/login"), "HTTP/1.1 400");  // the first request's buffers are made
    const std::int64_t before = Testing::CountingAllocator::HeldBytes();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(post(i % 2 == 0 ? "/api/auth/login" : "/api/private"), i % 2 == 0 ? "HTTP/1.1 400" : "HTTP/1.1 401");
    // Measured once every connection's thread is done: the server holds the log's records and
    // not one of the bodies.
    server.Stop();
    // The allowance is 1 MiB, so a single 4 MiB body still held would exceed it. The difference is
    // signed because stopping the server can also release memory that was counted in before.
    EXPECT_LT(Testing::CountingAllocator::HeldBytes() - before, static_cast<std::int64_t>(bodyBytes / 4));
    const std::vector<Backend::RecordedRequest> log = server.Requests();
    ASSERT_EQ(log.size(), 9u);
    // Capacity is compared, not size: a string that was merely cleared would look empty and still
    // hold its 4 MiB buffer.
    for (const Backend::RecordedRequest& request : log) EXPECT_EQ(request.body.capacity(), std::string().capacity());
}

// A server with plain http whose "/api/hello" answers "hi", and whose request deadline and
// read time-out are long enough that no client is cut off by them while a test runs.
std::unique_ptr<BackendServer> PatientHelloServer() {
    Backend::ServerOptions options = WithoutIdentity(Backend::ServerOptions::WithPlainHttp());
    options.requestDeadline = std::chrono::minutes(5);
    options.readTimeout = std::chrono::minutes(5);
    auto server = std::make_unique<BackendServer>(options);
    server->Route("GET", "/api/hello", [](const Call&) { return Reply::Text("hi"); });
    // EXPECT is used because ASSERT leaves the function with a bare return, which does not compile
    // where a value is returned.
    EXPECT_TRUE(server->Start()) << server->lastError();
    return server;
}

TEST(BackendServerClients, FiftySlowClientsDoNotHoldUpANormalRequest) {
    const std::unique_ptr<BackendServer> patient = PatientHelloServer();
    BackendServer& server = *patient;
    // Half stop inside a request head; half open a TLS connection and never greet.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 50; ++i) {
        const bool plain = i % 2 == 0;
        slow.push_back(std::make_unique<RawClient>(plain ? server.httpPort() : server.httpsPort()));
        ASSERT_TRUE(slow.back()->connected());
        if (plain) {
            // The last header line has no end, so the server has to go on waiting for the rest of
            // the head.
            ASSERT_TRUE(slow.back()->Write("GET /api/hello HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
        }
    }
    WebRequest::SetCertificateAuthorityFile(server.certificateFile());
    // The client waits up to 60 s, far less than the five minutes the server grants a slow
    // connection. A server that had to finish with the slow ones first would miss it.
    auto normal = Send(server.HttpsUrl("/api/hello"), "GET", "", {}, 60);
    EXPECT_EQ(normal->responseCode(), 200);
    EXPECT_EQ(normal->text(), "hi");
    // It was answered while every slow client was still connected and unanswered.
    for (const auto& client : slow) EXPECT_TRUE(client->Quiet());
    WebRequest::SetCertificateAuthorityFile("");
}

TEST(BackendServerClients, ARequestThatComesTooSlowlyIsCutOffAtItsDeadline) {
    Backend::ServerOptions options = WithoutIdentity(Backend::ServerOptions::WithPlainHttp());
    options.requestDeadline = std::chrono::milliseconds(300);
    // The read time-out is set far out of reach, so only the 300 ms deadline can end these
    // connections.
    options.readTimeout = std::chrono::minutes(5);
    BackendServer server(options);
    server.Route("GET", "/api/hello", [](const Call&) { return Reply::Text("hi"); });
    ASSERT_TRUE(server.Start()) << server.lastError();
    // A TLS connection that never greets ends with nothing said.
    RawClient silent(server.httpsPort());
    ASSERT_TRUE(silent.connected());
    EXPECT_EQ(silent.ReadToEnd(), "");
    // A head that trickles in, a byte at a time, is never answered: the connection ends
    // long before the client runs out of bytes (a thousand, twenty seconds of them).
    RawClient trickle(server.httpPort());
    ASSERT_TRUE(trickle.connected());
    const std::string head = "GET /api/hello HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(1000, 'a');
    std::size_t sent = 0;
    // One byte every 20 ms keeps each single read short, so a limit per read would never trip;
    // only one over the whole request does, after roughly 15 bytes. The loop stops when the server
    // writes, hangs up or refuses the write.
    while (sent < head.size() && trickle.Quiet() && trickle.Write(head.substr(sent, 1))) {
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(sent, head.size());
    // An error answer or a bare close both pass; what must not come is a success.
    EXPECT_EQ(trickle.ReadToEnd().find("200"), std::string::npos);
}

TEST(BackendServerClients, AMalformedHeadIsRefusedAtOnceAndCostsOnlyItsOwnConnection) {
    // A refusal that waited for the deadline would leave the client's read to give up first.
    const std::unique_ptr<BackendServer> patient = PatientHelloServer();
    BackendServer& server = *patient;
    WebRequest::SetCertificateAuthorityFile(server.certificateFile());
    std::string garbage;
    // The length is given because the literal starts with a zero byte, at which a string built
    // without it would end and be empty. 16,384 times 4 bytes make 65,536.
    for (int i = 0; i < 16384; ++i) garbage += std::string("\x00\x01\x02\x03", 4);
    const std::string get = "GET /api/hello HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    struct Case {
        std::string name;
        std::string bytes;
        std::string statusLine;
    };
    // The third head is never finished, so its 431 has to come from its size alone. The fourth
    // shows that the check on control bytes leaves out the tab and bytes above ASCII.
    const Case cases[] = {
        {"binary garbage", garbage, "HTTP/1.1 400"},
        {"a control byte in a header value", get + "X-Odd: a" + std::string(1, '\0') + "b\r\n\r\n", "HTTP/1.1 400"},
        {"a head that never ends", get + "X-Long: " + std::string(70000, 'a'), "HTTP/1.1 431"},
        {"tabs and UTF-8 are no fault", get + "X-Text: a\tb \xc3\xa9\r\n\r\n", "HTTP/1.1 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.httpPort());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.Write(c.bytes));
        // Another connection is served meanwhile, and this one gets its answer and its end.
        EXPECT_EQ(Send(server.HttpsUrl("/api/hello"), "GET", "", {}, 60)->text(), "hi");
        const std::string answer = client.ReadToEnd();
        EXPECT_EQ(answer.substr(0, c.statusLine.size()), c.statusLine) << answer.substr(0, 200);
    }
    // Only the well-formed requests are recorded.
    EXPECT_EQ(server.CountOf("GET", "/api/hello"), 5u);
    // Each of the four cases sends one normal HTTPS request alongside, and the fourth case is
    // itself valid, which makes five. The three refused heads leave no record at all.
    EXPECT_EQ(server.Requests().size(), 5u);
    WebRequest::SetCertificateAuthorityFile("");
}

TEST_F(BackendServerTest, UnknownPathsAre404AndAThrowingRouteIs500) {
    auto missing = Send(backend.HttpsUrl("/api/nothing"));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/two/parts"))->responseCode(), 404);
    // The path has a route, but only for GET; another method counts as unknown and gives 404.
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/x"), "DELETE")->responseCode(), 404);
    EXPECT_EQ(Send(backend.HttpsUrl("/api/broken"))->responseCode(), 500);
}

TEST_F(BackendServerTest, ReplyHelpersShapeTheEnvelope) {
    backend.Route("GET", "/api/envelope/(json|msgpack)", [](const Call& call) {
        // The second argument picks the format, MessagePack when true and JSON otherwise, so one
        // route serves both halves of the test.
        return Reply::Envelope({{"id", "p1"}}, call.matches[1] == "msgpack");
    });
    auto json = Send(backend.HttpsUrl("/api/envelope/json"));
    // Parsed values are compared, not text, so spacing and the order of the keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(json->text()), (nlohmann::json{{"status", 200}, {"data", {{"id", "p1"}}}}));
    auto packed = Send(backend.HttpsUrl("/api/envelope/msgpack"));
    EXPECT_EQ(nlohmann::json::from_msgpack(packed->data()), (nlohmann::json{{"status", 200}, {"data", {{"id", "p1"}}}}));
}

TEST(BackendServerStart, ATakenPortFailsAndTheCertificateGoesWhereAsked) {
    BackendServer first;
    ASSERT_TRUE(first.Start());
    Backend::ServerOptions taken;
    // Asks for the port the first server is listening on, so the start has to fail, and the error
    // must name that port.
    taken.httpsPort = first.httpsPort();
    BackendServer second(taken);
    EXPECT_FALSE(second.Start());
    EXPECT_NE(second.lastError().find(std::to_string(first.httpsPort())), std::string::npos);
    // Plain HTTP was not asked for, so there is no port for it and 0 is reported.
    EXPECT_EQ(first.httpPort(), 0);

    // The process id keeps test runs going on at the same time from writing the same file.
    const std::string asked = (std::filesystem::temp_directory_path() / ("backend-cert-" + std::to_string(::getpid()) + ".pem")).string();
    {
        // The inner block destroys the third server before the file is looked for, so the check
        // shows what is left after its end.
        Backend::ServerOptions named;
        named.certificateFile = asked;
        BackendServer third(named);
        ASSERT_TRUE(third.Start());
        EXPECT_EQ(third.certificateFile(), asked);
        EXPECT_EQ(Base::File::ReadAllText(asked).value_or(""), third.certificatePem());
    }
    // A file the caller named stays; one the server chose goes with it.
    EXPECT_TRUE(Base::File::Exists(asked));
    Base::File::Delete(asked);
    // The path is copied while the server still runs, so the check after Stop() does not depend on
    // what a stopped server reports.
    const std::string chosen = first.certificateFile();
    first.Stop();
    EXPECT_FALSE(Base::File::Exists(chosen));
}

TEST(BackendStore, KeysAreListedInOrderByPrefix) {
    Backend::Store store;
    // Stored as b before a, so the listing below proves sorting by key and not the order of
    // insertion. The slash at the end of the prefix keeps p2's entry out.
    store.Put("file-storage/p1/b", "2");
    store.Put("file-storage/p1/a", "1");
    store.Put("file-storage/p2/a", "3");
    EXPECT_EQ(store.Keys("file-storage/p1/"), (std::vector<std::string>{"file-storage/p1/a", "file-storage/p1/b"}));
    EXPECT_EQ(store.Get("file-storage/p2/a"), "3");
    EXPECT_TRUE(store.Delete("file-storage/p2/a"));
    // Delete tells whether there was something to remove: true the first time, false once the key
    // is gone, after which Get gives nullopt.
    EXPECT_FALSE(store.Delete("file-storage/p2/a"));
    EXPECT_EQ(store.Get("file-storage/p2/a"), std::nullopt);
}

}  // namespace
