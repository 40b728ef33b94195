#include "platform/backend/BackendServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/File.h"
#include "platform/engine/WebRequest.h"

namespace {

using Backend::BackendServer;
using Backend::Call;
using Backend::Reply;
using Engine::WebRequest;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::shared_ptr<WebRequest> Send(const std::string& url, const std::string& method = "GET", const std::string& body = "",
                                 std::vector<std::pair<std::string, std::string>> headers = {}, int timeout = 0) {
    auto request = std::make_shared<WebRequest>(url, method, Bytes(body), "application/json");
    for (auto& [name, value] : headers) request->SetRequestHeader(name, value);
    request->SetTimeout(timeout);
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

class BackendServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Route("GET", "/api/hello/(\\w+)", [](const Call& call) { return Reply::Text("hi " + call.matches[1]); });
        backend.Route("POST", "/api/echo", [](const Call& call) { return Reply::Json(call.body); });
        backend.Route("POST", "/api/raw", [](const Call& call) { return Reply::Text(call.request.body); },
                      Backend::RouteOptions::RawBody());
        backend.Route("GET", "/api/open", [](const Call&) { return Reply::Text("open"); }, Backend::RouteOptions::Unchecked());
        backend.Route("GET", "/api/broken", [](const Call&) -> Reply { throw std::runtime_error("broken route"); });
        ASSERT_TRUE(backend.Start()) << backend.lastError();
        WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
    }
    void TearDown() override { WebRequest::SetCertificateAuthorityFile(""); }
    BackendServer backend{Backend::ServerOptions::WithPlainHttp()};
};

TEST_F(BackendServerTest, HttpsIsTrustedThroughItsCertificateFileOnly) {
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/you"))->text(), "hi you");
    const std::string port = std::to_string(backend.httpsPort());
    EXPECT_EQ(Send("https://localhost:" + port + "/api/hello/there")->text(), "hi there");
    EXPECT_EQ(Base::File::ReadAllText(backend.certificateFile()).value_or(""), backend.certificatePem());
    EXPECT_EQ(backend.certificatePem().rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    // Against the system's authorities the certificate is unknown: no answer.
    WebRequest::SetCertificateAuthorityFile("");
    auto untrusted = Send(backend.HttpsUrl("/api/hello/you"));
    EXPECT_EQ(untrusted->responseCode(), 0);
    EXPECT_NE(untrusted->error(), "");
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
    EXPECT_EQ(first.query, "a=1&b=%20");
    EXPECT_EQ(first.body, "{\"k\":1}");
    EXPECT_TRUE(first.https);
    EXPECT_EQ(first.Header("x-second"), "2");
    EXPECT_EQ(first.Header("Authorization"), "kez t");
    EXPECT_EQ(first.Header("Content-Type"), "application/json");
    EXPECT_FALSE(first.HasHeader("REMOTE_ADDR"));
    // In the order they came: the caller's, then the content type the request adds.
    std::vector<std::string> names;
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
    std::atomic<bool> running{false};
    backend.Route("POST", "/api/keep", [&running, go = release.get_future().share()](const Call& call) {
        running = true;
        go.wait();
        call.store.Put("kept", call.request.body);
        return Reply::Text("kept");
    });
    auto request = std::make_shared<WebRequest>(backend.HttpsUrl("/api/keep"), "POST", Bytes("{\"k\":1}"), "application/json");
    request->SendWebRequest();
    while (!running && !request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // While the route runs, nothing is recorded yet.
    EXPECT_EQ(backend.CountOf("POST", "/api/keep"), 0u);
    release.set_value();
    while (backend.CountOf("POST", "/api/keep") == 0 && !request->isDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(backend.CountOf("POST", "/api/keep"), 1u);
    EXPECT_EQ(backend.store().Get("kept"), "{\"k\":1}");
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(request->text(), "kept");
}

TEST_F(BackendServerTest, ScriptedAnswersComeInTurnThenTheRouteAnswers) {
    backend.Script("GET", "/api/hello/you", {{500, "first"}, {503}});
    backend.Script("GET", "/api/hello/you", {{200, "{\"status\":200}"}});
    struct Step {
        long code;
        std::string body;
    };
    const Step steps[] = {{500, "first"}, {503, ""}, {200, "{\"status\":200}"}, {200, "hi you"}};
    for (const Step& step : steps) {
        auto request = Send(backend.HttpsUrl("/api/hello/you"));
        EXPECT_EQ(request->responseCode(), step.code);
        EXPECT_EQ(request->text(), step.body);
    }
    // A script is for its method and exact path only.
    backend.Script("GET", "/api/hello/other", {{418}});
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/you"))->responseCode(), 200);
}

TEST_F(BackendServerTest, ADroppedOrLateScriptedAnswerLeavesTheClientWithoutOne) {
    backend.Script("GET", "/api/hello/you", {Backend::ScriptedAnswer::Dropped(), Backend::ScriptedAnswer::Late(std::chrono::milliseconds(1500))});
    auto dropped = Send(backend.HttpsUrl("/api/hello/you"));
    EXPECT_EQ(dropped->responseCode(), 0);
    auto late = Send(backend.HttpsUrl("/api/hello/you"), "GET", "", {}, 1);
    EXPECT_EQ(late->responseCode(), 0);
    EXPECT_EQ(backend.CountOf("GET", "/api/hello/you"), 2u);
}

TEST_F(BackendServerTest, TheIdentityCheckAnswers401ToAnyOtherIdentity) {
    backend.RequireIdentity("token-1", "profile-1");
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string path;
        long code;
    };
    const std::vector<Case> cases = {
        {"none", {}, "/api/hello/x", 401},
        {"wrong token", {{"Authorization", "kez token-2"}, {"X-VK-ProfileId", "profile-1"}}, "/api/hello/x", 401},
        {"wrong profile", {{"Authorization", "kez token-1"}, {"X-VK-ProfileId", "profile-2"}}, "/api/hello/x", 401},
        {"no scheme", {{"Authorization", "token-1"}, {"X-VK-ProfileId", "profile-1"}}, "/api/hello/x", 401},
        {"right", {{"Authorization", "kez token-1"}, {"X-VK-ProfileId", "profile-1"}}, "/api/hello/x", 200},
        {"unchecked route", {}, "/api/open", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send(backend.HttpsUrl(c.path), "GET", "", c.headers)->responseCode(), c.code);
    }
    backend.ClearIdentity();
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/x"))->responseCode(), 200);
}

TEST_F(BackendServerTest, BodiesDecodeFromJsonOrMessagePackAndAnythingElseIs400) {
    const std::vector<std::uint8_t> packed = nlohmann::json::to_msgpack({{"n", 7}});
    struct Case {
        std::string name;
        std::string path;
        std::string body;
        long code;
        std::string answer;
    };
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

TEST_F(BackendServerTest, UnknownPathsAre404AndAThrowingRouteIs500) {
    auto missing = Send(backend.HttpsUrl("/api/nothing"));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/two/parts"))->responseCode(), 404);
    EXPECT_EQ(Send(backend.HttpsUrl("/api/hello/x"), "DELETE")->responseCode(), 404);
    EXPECT_EQ(Send(backend.HttpsUrl("/api/broken"))->responseCode(), 500);
}

TEST_F(BackendServerTest, ReplyHelpersShapeTheEnvelope) {
    backend.Route("GET", "/api/envelope/(json|msgpack)", [](const Call& call) {
        return Reply::Envelope({{"id", "p1"}}, call.matches[1] == "msgpack");
    });
    auto json = Send(backend.HttpsUrl("/api/envelope/json"));
    EXPECT_EQ(nlohmann::json::parse(json->text()), (nlohmann::json{{"status", 200}, {"data", {{"id", "p1"}}}}));
    auto packed = Send(backend.HttpsUrl("/api/envelope/msgpack"));
    EXPECT_EQ(nlohmann::json::from_msgpack(packed->data()), (nlohmann::json{{"status", 200}, {"data", {{"id", "p1"}}}}));
}

TEST(BackendServerStart, ATakenPortFailsAndTheCertificateGoesWhereAsked) {
    BackendServer first;
    ASSERT_TRUE(first.Start());
    Backend::ServerOptions taken;
    taken.httpsPort = first.httpsPort();
    BackendServer second(taken);
    EXPECT_FALSE(second.Start());
    EXPECT_NE(second.lastError().find(std::to_string(first.httpsPort())), std::string::npos);
    EXPECT_EQ(first.httpPort(), 0);

    const std::string asked = (std::filesystem::temp_directory_path() / ("backend-cert-" + std::to_string(::getpid()) + ".pem")).string();
    {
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
    const std::string chosen = first.certificateFile();
    first.Stop();
    EXPECT_FALSE(Base::File::Exists(chosen));
}

TEST(BackendStore, KeysAreListedInOrderByPrefix) {
    Backend::Store store;
    store.Put("file-storage/p1/b", "2");
    store.Put("file-storage/p1/a", "1");
    store.Put("file-storage/p2/a", "3");
    EXPECT_EQ(store.Keys("file-storage/p1/"), (std::vector<std::string>{"file-storage/p1/a", "file-storage/p1/b"}));
    EXPECT_EQ(store.Get("file-storage/p2/a"), "3");
    EXPECT_TRUE(store.Delete("file-storage/p2/a"));
    EXPECT_FALSE(store.Delete("file-storage/p2/a"));
    EXPECT_EQ(store.Get("file-storage/p2/a"), std::nullopt);
}

}  // namespace
