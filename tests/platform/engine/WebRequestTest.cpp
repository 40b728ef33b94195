/*
 * Runs web requests against an HTTP server inside the test process, raw socket listeners and local
 * files, and checks what the finished request reports. Most tests build a request, hand it to a
 * helper that starts it and polls until it is done, then read its code, error and body. The
 * fixture's echo route sends back what arrived, so the reply text shows what was sent. Raw
 * listeners stand in where the exact bytes of the head matter, or where the answer has to be
 * missing or broken. The last tests drive a transfer by frames alone and end requests early.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/WebRequest.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/RawListener.h"
#include "tests/platform/engine/TestImages.h"

namespace {

using Engine::WebRequest;
using EngineTests::RawListener;

// No frame runs in this loop, so polling isDone has to be enough to finish a transfer. Failures
// must report done too, or the loop would not end. The same request is returned so that a result
// can be read in one expression.
std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

std::shared_ptr<WebRequest> Fetch(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

class WebRequestTest : public EngineTests::EngineTest {
protected:
    // The routes are added before Start, so the server has them in place when the first request
    // comes.
    void SetUp() override {
        EngineTest::SetUp();
        http.server.Get("/body", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        http.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        http.server.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/body"); });
        http.server.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
            const auto png = EngineTests::MakePng(5, 3);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // Echoes what came: method, content type, a header and the body.
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            // The four parts are joined by single spaces, and an absent header leaves an empty
            // part. A GET with neither header nor body thus reads as "GET" and three spaces.
            res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.get_header_value("X-Tag") +
                                " " + req.body,
                            "text/plain");
        };
        // HEAD needs no route of its own: httplib answers it from the Get handlers and sends the
        // headers without the body.
        http.server.Get("/echo", echo);
        http.server.Post("/echo", echo);
        http.server.Put("/echo", echo);
        http.server.Patch("/echo", echo);
        http.server.Delete("/echo", echo);
        http.server.Options("/echo", echo);
        http.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the one-second timeout used against this route, so the client gives up
            // while the handler is still running.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        http.Start();
    }
    EngineTests::LocalHttpServer http;
};

TEST_F(WebRequestTest, HttpBodyComesAsBytesAndText) {
    auto request = Fetch(http.Url("/body"));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->data().size(), 5u);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->finalUrl(), http.Url("/body"));
}

TEST_F(WebRequestTest, StatusOutside2xxIsAnErrorThatKeepsTheBody) {
    auto request = Fetch(http.Url("/missing"));
    EXPECT_EQ(request->error(), "HTTP 404");
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "not here");
    EXPECT_EQ(request->data().size(), 8u);
    // No texture comes from a failed request, even though its body is kept.
    EXPECT_EQ(request->GetTexture(), nullptr);
}

TEST_F(WebRequestTest, RedirectIsFollowedAndFinalUrlNamesTheTarget) {
    auto request = Fetch(http.Url("/old"));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->finalUrl(), http.Url("/body"));
}

TEST_F(WebRequestTest, TextureOfAFinishedBodyIsDecodedOnceAndGivenAgain) {
    auto request = Fetch(http.Url("/image.png"));
    Engine::Texture2D* texture = request->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 3);
    // The same pointer has to come back, so repeated calls do not make more textures.
    EXPECT_EQ(request->GetTexture(), texture);
}

TEST_F(WebRequestTest, FileUrlsReadTheLocalFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("webrequest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first read. The space in the name lets both the plain and the %20 form be tried.
    std::ofstream(folder / "a b.txt") << "local";
    // Three slashes and an absolute path, as the persistent folder's URLs have four.
    EXPECT_EQ(Fetch("file://" + (folder / "a b.txt").string())->text(), "local");
    EXPECT_EQ(Fetch("file:///" + (folder / "a%20b.txt").string())->text(), "local");
    // A plain path with no scheme is read as a file too.
    EXPECT_EQ(Fetch((folder / "a b.txt").string())->text(), "local");
    auto missing = Fetch("file://" + (folder / "none.txt").string());
    // The message names the bare path, without the scheme.
    EXPECT_EQ(missing->error(), "Cannot read file '" + (folder / "none.txt").string() + "'");
    EXPECT_TRUE(missing->data().empty());
    std::filesystem::remove_all(folder);
}

TEST_F(WebRequestTest, OtherSchemesAreRefused) {
    EXPECT_EQ(Fetch("ftp://127.0.0.1/x")->error(), "Unsupported protocol");
    // A body goes over http only.
    EXPECT_EQ(Send(std::make_shared<WebRequest>("/tmp/x", "POST"))->error(), "Unsupported protocol");
}

TEST_F(WebRequestTest, PostSendsItsBodyAndHeaders) {
    const std::string body = "[\"a\",\"b\"]";
    auto request = std::make_shared<WebRequest>(http.Url("/echo"), "POST", std::vector<std::uint8_t>(body.begin(), body.end()));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("X-Tag", "first");
    // Setting a header again replaces its value: the echo shows "seven" alone, not both values
    // joined.
    request->SetRequestHeader("X-Tag", "seven");
    Send(request);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "POST application/json seven " + body);
    // An empty body is still a POST.
    auto empty = Send(std::make_shared<WebRequest>(http.Url("/echo"), "POST"));
    EXPECT_EQ(empty->responseCode(), 200);
    // Only the method is compared, which leaves open what content type goes with an empty POST.
    EXPECT_EQ(empty->text().substr(0, 5), "POST ");
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(WebRequestTest, EveryMethodGoesOutWithItsBody) {
    struct Case {
        std::string method;
        std::string body;
        std::string answer;
    };
    // The three spaces show that no Content-Type is made up, not even for a body. HEAD goes to the
    // same route but its reply carries no body, so the text is empty while the code is still 200.
    const Case cases[] = {
        {"GET", "", "GET   "},
        {"POST", "p", "POST   p"},
        {"PUT", "u", "PUT   u"},
        {"PATCH", "a", "PATCH   a"},
        {"DELETE", "", "DELETE   "},
        {"DELETE", "d", "DELETE   d"},
        {"OPTIONS", "", "OPTIONS   "},
        {"HEAD", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " " + c.body);
        auto request = Send(std::make_shared<WebRequest>(http.Url("/echo"), c.method, Bytes(c.body)));
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->text(), c.answer);
    }
}

TEST_F(WebRequestTest, ContentTypeLabelsTheBodyUnlessAHeaderNamesOne) {
    auto typed = Send(std::make_shared<WebRequest>(http.Url("/echo"), "PUT", Bytes("{}"), "application/json"));
    // The two spaces before the body enclose the empty X-Tag part.
    EXPECT_EQ(typed->text(), "PUT application/json  {}");
    // Also without a body.
    auto bodiless = Send(std::make_shared<WebRequest>(http.Url("/echo"), "GET", Bytes(""), "application/x-msgpack"));
    EXPECT_EQ(bodiless->text(), "GET application/x-msgpack  ");
    auto overridden = std::make_shared<WebRequest>(http.Url("/echo"), "POST", Bytes("b"), "application/json");
    // Header names match without regard to case, so this lower-case one takes the place of the
    // type given to the constructor.
    overridden->SetRequestHeader("content-type", "text/plain");
    EXPECT_EQ(Send(overridden)->text(), "POST text/plain  b");
}

TEST_F(WebRequestTest, HeadersGoOutInTheOrderSetAndAReplacedOneKeepsItsPlace) {
    // The echo route shows header values but not their order, so the raw head is captured here.
    // Content-Length has to match the two bytes of "ok" for the answer to count as complete.
    RawListener raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    auto request = std::make_shared<WebRequest>(raw.Url("/h"), "POST", Bytes("x"), "application/json");
    request->SetRequestHeader("X-B", "1");
    request->SetRequestHeader("X-A", "2");
    // Replaces the value of X-B but keeps its place and its first spelling: the head must show
    // "X-B: 3" ahead of X-A.
    request->SetRequestHeader("x-b", "3");
    request->SetRequestHeader("X-Empty", "");
    // Refused: they would split the head.
    request->SetRequestHeader("X-Bad", "v\r\nX-Injected: 1");
    request->SetRequestHeader("X-Bad:", "v");
    EXPECT_EQ(request->GetRequestHeader("X-B"), "3");
    // A header set to nothing and one never set both read as empty here. Only the head that is
    // sent tells them apart, as X-Empty still goes out.
    EXPECT_EQ(request->GetRequestHeader("X-EMPTY"), "");
    EXPECT_EQ(request->GetRequestHeader("X-Absent"), "");
    EXPECT_EQ(request->GetRequestHeader("X-Bad"), "");
    EXPECT_EQ(Send(request)->text(), "ok");
    ASSERT_EQ(raw.Heads().size(), 1u);
    const std::string head = raw.Heads()[0];
    // Looks for a whole line between line breaks, so a longer header containing the same text does
    // not match. The position it returns serves for the order checks below.
    const auto at = [&](const std::string& line) { return head.find("\r\n" + line + "\r\n"); };
    ASSERT_NE(at("X-B: 3"), std::string::npos) << head;
    EXPECT_LT(at("X-B: 3"), at("X-A: 2"));
    EXPECT_LT(at("X-A: 2"), at("X-Empty:"));
    // The type given to the constructor follows the headers that were set by hand.
    EXPECT_LT(at("X-Empty:"), head.find("Content-Type: application/json"));
    EXPECT_EQ(head.find("X-Injected"), std::string::npos);
    EXPECT_EQ(head.find("X-Bad"), std::string::npos);
}

// A port that was free a moment ago: nothing listens there.
int UnusedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, which makes bind pick a free one. getsockname then writes the chosen port
    // back into `address`, and closing the socket leaves nothing listening on it.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The socket API keeps the port in network byte order.
    return ntohs(address.sin_port);
}

TEST_F(WebRequestTest, NoHttpAnswerGivesCodeZeroAndNoBody) {
    RawListener dropping("");
    RawListener silent("", true);
    // Promises 100 bytes but sends only the 7 of "partial".
    RawListener cut("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial");
    struct Case {
        std::string name;
        std::string url;
        // In seconds; 0 for the cases that have to fail by themselves, without the timeout.
        int timeout;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x", 0},
        {"dropped", dropping.Url("/x"), 0},
        {"cut short", cut.Url("/x"), 0},
        {"timed out", silent.Url("/x"), 1},
        {"timed out while the server works", http.Url("/slow"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = std::make_shared<WebRequest>(c.url, "GET");
        request->SetTimeout(c.timeout);
        Send(request);
        // This holds for the cut-short answer too: its 200 had already arrived, yet the code reads
        // 0 and the partial body is dropped. A code other than 0 therefore means that a whole
        // answer came.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_NE(request->error(), "");
        EXPECT_TRUE(request->data().empty());
    }
}

TEST_F(WebRequestTest, UploadProgressRunsFromZeroToOne) {
    auto request = std::make_shared<WebRequest>(http.Url("/echo"), "POST", std::vector<std::uint8_t>(1 << 20, 'u'));
    EXPECT_FLOAT_EQ(request->uploadProgress(), 0.0f);
    Send(request);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
    // The echo puts "POST" and three spaces, 7 bytes, before the 1048576 bytes of the body.
    EXPECT_EQ(request->data().size(), std::size_t{(1 << 20) + 7});
}

TEST_F(WebRequestTest, TheFramePumpFinishesTransfersWithoutAnyonePolling) {
    // Fetch is not used because its isDone polling would move the transfer on and hide whether the
    // frames do.
    auto request = WebRequest::Get(http.Url("/body"));
    request->SendWebRequest();
    // downloadProgress reads without moving the transfer on; only frames do.
    for (int i = 0; i < 5000 && request->downloadProgress() < 1.0f; ++i) {
        Engine::Runtime::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->text(), "hello");
}

TEST_F(WebRequestTest, DroppingOrAbortingARunningRequestEndsItsTransfer) {
    // It accepts requests but gives no answer, so both are still running when they are ended.
    RawListener silent("", true);
    auto aborted = WebRequest::Get(silent.Url("/a"));
    aborted->SendWebRequest();
    aborted->Abort();
    // Abort takes effect at once: the request is done without any polling or frame in between.
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(aborted->responseCode(), 0);
    auto dropped = WebRequest::Get(silent.Url("/b"));
    dropped->SendWebRequest();
    // Lets go of the test's only reference while the transfer is running.
    dropped.reset();
    // The pump runs on without the request.
    Engine::Runtime::RunFrame();
    // A new transfer still has to work after the two that were ended early.
    EXPECT_EQ(Fetch(http.Url("/body"))->text(), "hello");
}

TEST_F(WebRequestTest, DisposeLetsGoOfTheBody) {
    auto request = Fetch(http.Url("/body"));
    request->Dispose();
    EXPECT_TRUE(request->data().empty());
}

}  // namespace
