// The request pipeline against the stand-in backend: what goes on the wire, retries, the
// failures without an answer and JSON decoding. Frames run on the fixture's manual clock
// (0.25 s each); the network runs in real time.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/online/OnlineCore.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/ServiceResponseJson.h"
#include "platform/backend/BackendServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::Online;

// An empty component that gives the tests an object on which to call FireAndForget; most other
// requests go through the static routines of ServiceComponentBase.
class Service : public ServiceComponent<Service> {};

struct Item {
    int id = 0;
    std::string name;
};
// The thread that decoded the last item.
std::atomic<std::thread::id> decodingThread;
// The JSON library finds this overload by argument lookup, so it must stay in the same namespace
// as Item. A missing key gives 0 or an empty name. Storing the thread id for each item lets the
// test see afterwards where decoding took place; the variable is atomic because a worker may write
// it while the test thread reads it.
void from_json(const Framework::Json& json, Item& item) {
    item.id = json.value("id", 0);
    item.name = json.value("name", "");
    decodingThread.store(std::this_thread::get_id());
}

Backend::ScriptedAnswer ScriptedAnswerOf(int status, std::string body = {}) {
    Backend::ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// The plain HTTP listener exists for the identity test, which needs an address on this backend
// that isn't https. It is a function so that the fixture can build its backend member from it
// directly.
Backend::ServerOptions WithPlainHttp() {
    Backend::ServerOptions options;
    options.plainHttp = true;
    return options;
}

// Each test builds a RequestParams, lets Run drive the request routine to its end and then checks
// the OperationResult, the counters in OnlineCore and what the backend recorded. Settings, trusted
// certificate and time scale are global state, so SetUp points them at this backend and TearDown
// puts them back.
class RequestPipelineTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        // The port and the certificate file used below are read from the running server, so
        // starting it comes first. If it can't start, the ASSERT leaves SetUp and the test body
        // isn't run.
        ASSERT_TRUE(backend.Start()) << backend.lastError();
        // These tests look at what goes out, logged in or not: the stand-in checks no identity.
        backend.CheckIdentity(false);
        Engine::WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
        // These routes answer "ok" to whatever has no scripted answer left. A test that scripts
        // three failures therefore gets a 200 on its fourth request without scripting it.
        backend.Route("GET", "/api/echo.*", [](const Backend::Call&) { return Backend::Reply::Text("ok"); });
        // The body is left undecoded because a test posts the raw bytes 1, 2, 3 instead of an
        // encoded message.
        backend.Route("POST", "/api/echo.*", [](const Backend::Call&) { return Backend::Reply::Text("ok"); },
                      {.decodeBody = false});
        OnlineSettings::Protocol = "https";
        // The host setting includes the port, and the identity test relies on requests being
        // matched against it.
        OnlineSettings::MetaApiHost = "127.0.0.1:" + std::to_string(backend.httpsPort());
        Engine::GameObject* online = Engine::GameObject::Create("Online");
        core = online->AddComponent<OnlineCore>();
        service = online->AddComponent<Service>();
    }
    void TearDown() override {
        OnlineSettings::OnlineEnabled = true;
        OnlineSettings::MetaApiHost.clear();
        OnlineSettings::RequestTimeoutSeconds = 60;
        // The retry test stops game time, and a time scale left at zero would hold up later tests
        // that wait on it.
        Engine::Time::SetTimeScale(1);
        Engine::WebRequest::SetCertificateAuthorityFile("");
        UpdateLoopTest::TearDown();
    }
    // Runs frames until the routine ends; the number of frames it took.
    int Run(Engine::Routine routine) {
        const Engine::RoutineHandle handle = Loom::Current()->StartCoroutine(std::move(routine));
        int frames = 0;
        for (; frames < 20000 && handle.IsRunning(); ++frames) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Frame();
        }
        EXPECT_FALSE(handle.IsRunning());
        return frames;
    }
    RequestParams Get(const std::string& path) {
        RequestParams request;
        // The path brings its own leading slash, and "echo" with "/plain" ends up on the echo
        // routes added in SetUp.
        request.Url = ServiceComponentBase::MakeGameApiUrl("echo", path);
        return request;
    }
    // Returns a copy, and an empty record when nothing has arrived, so a check after a missing
    // request fails on its values instead of reading past an empty list.
    Backend::RecordedRequest Last() const {
        const auto requests = backend.Requests();
        return requests.empty() ? Backend::RecordedRequest{} : requests.back();
    }

    OnlineCore* core = nullptr;
    Service* service = nullptr;
    Backend::BackendServer backend{WithPlainHttp()};  // last: stopped first
};

TEST_F(RequestPipelineTest, ABodilessGetCarriesItsContentTypeAndTheCallersHeadersWin) {
    OperationResult<std::string> result;
    Run(ServiceComponentBase::RunRequest(Get("/plain"), &result));
    EXPECT_EQ(result.Code, 200);
    EXPECT_EQ(Last().Header("Content-Type"), "application/json");
    EXPECT_TRUE(Last().body.empty());

    RequestParams own = Get("/own");
    // This request has a body but no content type of its own, and its headers compete with those
    // the pipeline adds.
    own.Method = "POST";
    own.ContentType.reset();
    own.Body = {1, 2, 3};
    own.Headers = {{"Authorization", "kez other"}, {"content-type", "text/plain"}, {"X-Extra", "1"}};
    core->Login("p1", "secret-token");
    Run(ServiceComponentBase::RunRequest(own, &result));
    const Backend::RecordedRequest sent = Last();
    // The pipeline's type for a body without a content type is what arrives, not the "text/plain"
    // from the header list. The caller's Authorization does replace the one from the login, and
    // the profile id is still added beside it.
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(sent.Header("Authorization"), "kez other");
    EXPECT_EQ(sent.Header("X-VK-ProfileId"), "p1");
    EXPECT_EQ(sent.Header("X-Extra"), "1");
    EXPECT_EQ(sent.body, std::string("\x01\x02\x03", 3));
    EXPECT_EQ(core->RequestsCount, 2);
}

TEST_F(RequestPipelineTest, IdentityHeadersGoOnlyToTheConfiguredHttpsHostOnceLoggedIn) {
    struct Case {
        const char* name;
        std::string url;
        bool loggedIn;
        bool identity;
    };
    const std::string port = std::to_string(backend.httpsPort());
    // The order matters: the case before login has to be first, because nothing logs out again and
    // the login lasts for the rest of the loop. All five addresses reach the same backend and are
    // answered with 200, so the cases differ just in whether the identity headers go along.
    const Case cases[] = {
        {"before login", backend.HttpsUrl("/api/echo/a"), false, false},
        {"configured host", backend.HttpsUrl("/api/echo/b"), true, true},
        {"lookalike host", "https://localhost:" + port + "/api/echo/c", true, false},
        {"host in the query", "https://localhost:" + port + "/api/echo/d?h=127.0.0.1:" + port, true, false},
        {"plain http", backend.HttpUrl("/api/echo/e"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loggedIn) core->Login("p1", "secret-token");
        OperationResult<std::string> result;
        RequestParams request;
        request.Url = c.url;
        Run(ServiceComponentBase::RunRequest(request, &result));
        EXPECT_EQ(result.Code, 200);
        EXPECT_EQ(Last().HasHeader("Authorization"), c.identity);
        EXPECT_EQ(Last().HasHeader("X-VK-ProfileId"), c.identity);
        if (c.identity) {
            EXPECT_EQ(Last().Header("Authorization"), "kez secret-token");
        }
    }
}

TEST_F(RequestPipelineTest, FailedAnswersAreRetriedAsThePolicyAllowsInRealTime) {
    Engine::Time::SetTimeScale(0);  // game time stands still; the waits are real time
    struct Case {
        const char* name;
        // The first number is the total of requests allowed, not of repeats: 2 gives two requests
        // in the cases below. The second is the wait in seconds, which NoopIncrementer leaves as
        // it is.
        RetryOptions options;
        std::vector<Backend::ScriptedAnswer> answers;
        std::int64_t code;
        std::size_t requests;
        std::int64_t failed;
    };
    const Backend::ScriptedAnswer unavailable = ScriptedAnswerOf(503, "busy");
    // A sign-in page served with status 200 counts as a failure: the request is repeated and the
    // result ends with code 500.
    const Backend::ScriptedAnswer signIn = ScriptedAnswerOf(200, "<title>Sign in - Google Accounts</title>");
    const Case cases[] = {
        {"three failures, then 200", RetryOptions::RetryWithDefaults(), {unavailable, unavailable, unavailable}, 200, 4, 3},
        {"no policy", RetryOptions::NoRetry(), {unavailable}, 503, 1, 1},
        {"policy used up", RetryOptions{2, 1.0f, RetryOptions::NoopIncrementer}, {unavailable, unavailable}, 503, 2, 2},
        {"sign-in page", RetryOptions{2, 0.1f, RetryOptions::NoopIncrementer}, {signIn, signIn}, 500, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in the array gives each case its own path, so neither leftover answers nor
        // request counts mix between cases.
        const std::string path = std::string("/api/echo/") + std::to_string(&c - cases);
        backend.Script("GET", path, c.answers);
        OperationResult<std::string> result;
        // The retry policy belongs to the result, not to the request parameters, and has to be set
        // before the routine starts.
        result.ApplyRetryOptions(c.options);
        // The counter runs on across the cases, so its growth is compared and not its value.
        const std::int64_t failedBefore = core->RequestsFailed;
        RequestParams request;
        request.Url = backend.HttpsUrl(path);
        // For the first case the waits add up to 28 s, so at least 112 frames of 0.25 s must pass.
        // For the last one the policy asks for 0.1 s, but the one-second minimum still makes it at
        // least 4 frames.
        const int frames = Run(ServiceComponentBase::RunRequest(request, &result));
        EXPECT_EQ(result.Code, c.code);
        EXPECT_EQ(backend.CountOf("GET", path), c.requests);
        EXPECT_EQ(core->RequestsFailed - failedBefore, c.failed);
        // 0.25 s frames: waits of 4, 8 and 16 s; at least one second between two attempts.
        EXPECT_GE(frames, c.requests == 4 ? (4 + 8 + 16) * 4 : static_cast<int>(c.requests - 1) * 4);
    }
    EXPECT_EQ(LoggedWith("secret"), 0);
}

TEST_F(RequestPipelineTest, RoutinesWithoutAResultSendOnceAndOnlyLogAFailure) {
    // Two failures are scripted although one request is expected, so a repeat would meet a failure
    // as well and show in both the request count and the failure count.
    backend.Script("GET", "/api/echo/once", {ScriptedAnswerOf(503, "busy"), ScriptedAnswerOf(503, "busy")});
    RequestParams request = Get("/once");
    Run(ServiceComponentBase::RunRequest(request));
    EXPECT_EQ(backend.CountOf("GET", "/api/echo/once"), 1u);
    EXPECT_EQ(core->RequestsFailed, 1);
    EXPECT_EQ(LoggedWith("[Online] Request Error: 503"), 1);

    service->FireAndForget(Get("/forgotten"));
    // FireAndForget returns nothing to wait on, so frames run until the backend has seen the
    // request. The four frames after that are one second on the clock, in which a repeat could
    // show itself.
    for (int i = 0; i < 5000 && backend.CountOf("GET", "/api/echo/forgotten") == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frame();
    }
    Frames(4);
    EXPECT_EQ(backend.CountOf("GET", "/api/echo/forgotten"), 1u);
    // One request from each half of the test, which shows that a request sent without a result is
    // counted too.
    EXPECT_EQ(core->RequestsCount, 2);
}

TEST_F(RequestPipelineTest, FailuresWithoutAnAnswerGiveCodeZeroAndOfflineSendsNothing) {
    // Online off: nothing sent, nothing changed.
    OnlineSettings::OnlineEnabled = false;
    // The result starts with a code and data that no answer here would give, so finding the 7
    // again shows that the routine left it alone. The callback isn't called either, so code that
    // waits for it gets no signal while online is off.
    OperationResult<std::string> untouched(7, "kept");
    int called = 0;
    untouched.Callback = [&](OperationResult<std::string>&) { ++called; };
    Run(ServiceComponentBase::RunRequest(Get("/off"), &untouched));
    EXPECT_EQ(untouched.Code, 7);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(backend.Requests().empty());
    OnlineSettings::OnlineEnabled = true;

    Backend::ScriptedAnswer dropped = ScriptedAnswerOf(200);
    // A dropped answer closes the connection without sending a status, so the 200 above isn't seen
    // by the client.
    dropped.drop = true;
    backend.Script("GET", "/api/echo/drop", {dropped});
    Backend::ScriptedAnswer slow = ScriptedAnswerOf(200, "late");
    // The delay of 2.5 s is well beyond the time-out of 1 s set below, so a slow machine doesn't
    // change the outcome.
    slow.delay = std::chrono::milliseconds(2500);
    backend.Script("GET", "/api/echo/slow", {slow});
    OnlineSettings::RequestTimeoutSeconds = 1;
    // A port where nothing listens: the backend's own, once another server has let it go.
    int refusedPort = 0;
    {
        // The port is chosen while this server runs and is free again once the block ends and the
        // server is destroyed.
        Backend::BackendServer gone;
        ASSERT_TRUE(gone.Start());
        refusedPort = gone.httpsPort();
    }
    struct Case {
        const char* name;
        std::string url;
        bool trusted;
    };
    const Case cases[] = {
        {"refused", "https://127.0.0.1:" + std::to_string(refusedPort) + "/x", true},
        {"dropped", backend.HttpsUrl("/api/echo/drop"), true},
        {"time-out", backend.HttpsUrl("/api/echo/slow"), true},
        {"untrusted certificate", backend.HttpsUrl("/api/echo/x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The trusted certificate is global, so each case sets it for itself and the order of the
        // cases doesn't matter. An empty name takes away the trust in the backend's own
        // certificate, and the request then fails before an HTTP answer can exist.
        Engine::WebRequest::SetCertificateAuthorityFile(c.trusted ? backend.certificateFile() : "");
        OperationResult<std::string> result;
        RequestParams request;
        request.Url = c.url;
        Run(ServiceComponentBase::RunRequest(request, &result));
        // Code 0 stands for all four failures alike, so a caller can't tell a time-out from a
        // refused connection by the code.
        EXPECT_EQ(result.Code, 0);
    }
}

TEST_F(RequestPipelineTest, ARequestWhoseReusedConnectionClosesWithoutAnAnswerGoesOutOnce) {
    // A request the backend holds keeps the transfers under way, so the connection of each
    // finished request is kept and the next request reuses it.
    std::promise<void> release;
    // Set by the handler on the backend's side and polled by the test, hence atomic.
    std::atomic<bool> holding{false};
    // The handler keeps a shared future, which can be copied along with the lambda; a plain future
    // could not. It reports that it has started before it waits, and the test relies on that
    // order.
    backend.Route("GET", "/api/hold", [&holding, held = release.get_future().share()](const Backend::Call&) {
        holding = true;
        held.wait();
        return Backend::Reply::Text("held");
    });
    // Releases the held request on every way out of the test, including a failed ASSERT. It is
    // declared after the promise, so it is destroyed before it and the reference is still valid in
    // its destructor.
    struct Releaser {
        std::promise<void>& release;
        ~Releaser() { release.set_value(); }
    } releaser{release};
    // Declared after the releaser and so destroyed before it: the transfer stays under way for the
    // whole loop below, and the handler is let go afterwards.
    Engine::WebRequest hold(backend.HttpsUrl("/api/hold"));
    hold.SendWebRequest();
    for (int i = 0; i < 20000 && !holding; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frame();
    }
    // Without a request in progress the connections wouldn't be kept, and the loop below wouldn't
    // exercise reuse at all.
    ASSERT_TRUE(holding);

    Backend::ScriptedAnswer dropped = ScriptedAnswerOf(200);
    dropped.drop = true;
    // HTTP clients may resend by themselves when a reused connection closes before an answer, and
    // may treat GET and POST differently, so both are tried.
    for (const std::string method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        RequestParams first = Get("/first");
        first.Method = method;
        OperationResult<std::string> answered;
        // This answered request leaves behind the connection that the next one picks up.
        Run(ServiceComponentBase::RunRequest(first, &answered));
        EXPECT_EQ(answered.Code, 200);

        RequestParams request = Get("/dropped-" + method);
        request.Method = method;
        backend.Script(method, "/api/echo/dropped-" + method, {dropped});
        OperationResult<std::string> result;
        Run(ServiceComponentBase::RunRequest(request, &result));
        EXPECT_EQ(result.Code, 0);
        // The backend counts arrivals, so this would also reveal a repeat made below the pipeline,
        // which the result alone would not show.
        EXPECT_EQ(backend.CountOf(method, "/api/echo/dropped-" + method), 1u);
    }
}

TEST_F(RequestPipelineTest, JsonAnswersDecodeOnAWorkerWhileFramesGoOn) {
    Framework::Json items = Framework::Json::array();
    for (int i = 0; i < 20000; ++i) items.push_back({{"id", i}, {"name", "item " + std::to_string(i)}});
    // The handler reads items by reference, so the array must outlive the request. It does,
    // because Run returns after the routine has ended.
    backend.Route("GET", "/api/big", [&items](const Backend::Call&) {
        return Backend::Reply::Envelope(items);
    });
    backend.Route("GET", "/api/bad", [](const Backend::Call&) { return Backend::Reply::Text("{not json"); });
    RequestParams request;
    request.Url = ServiceComponentBase::MakeGameApiUrl("big", "");
    OperationResult<ServiceResponse<std::vector<Item>>> big;
    Run(ServiceComponentBase::RunJsonRequestAsync(request, &big));
    // Stops the test here if decoding failed, since the lines below read through Data.
    ASSERT_TRUE(big.HasData());
    EXPECT_EQ(big.Data->Status, 200);
    ASSERT_EQ(big.Data->Data.size(), 20000u);
    EXPECT_EQ(big.Data->Data[19999].name, "item 19999");
    // The thread recorded by from_json must differ from the one running the frames.
    EXPECT_NE(decodingThread.load(), std::this_thread::get_id());

    // An unreadable body gives the same outcome with and without the worker: the code remains the
    // 200 of the answer and there is no data. A caller therefore has to check HasData and can't go
    // by the code alone.
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async);
        request.Url = ServiceComponentBase::MakeGameApiUrl("bad", "");
        OperationResult<ServiceResponse<std::vector<Item>>> bad;
        Run(async ? ServiceComponentBase::RunJsonRequestAsync(request, &bad)
                  : ServiceComponentBase::RunJsonRequest(request, &bad));
        EXPECT_EQ(bad.Code, 200);
        EXPECT_FALSE(bad.HasData());
    }
}

}  // namespace
