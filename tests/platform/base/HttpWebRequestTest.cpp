// The worker-thread GET against a local server.

#include "platform/base/HttpWebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/base/CountdownLatch.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace {

using Base::HttpWebRequest;
using Base::HttpWebResponse;

// The answer and the thread it came on.
struct Delivery {
    HttpWebResponse response;
    std::thread::id thread;
};

Delivery Send(HttpWebRequest request) {
    std::promise<Delivery> delivered;
    std::future<Delivery> arrival = delivered.get_future();
    request.BeginGetResponse([&](const HttpWebResponse& response) { delivered.set_value({response, std::this_thread::get_id()}); });
    // Only reached when something is broken.
    EXPECT_EQ(arrival.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return arrival.get();
}

class HttpWebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("got " + request.get_param_value("text"), "text/plain");
        });
        server.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server.server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            release.Wait();
            response.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override { release.CountDown(); }

    Base::CountdownLatch release{1};
    EngineTests::LocalHttpServer server;  // last: stopped first
};

TEST_F(HttpWebRequestTest, AnAnswerOfAnyStatusComesWithItsBodyOnAWorkerThread) {
    struct Case {
        std::string path;
        long status;
        std::string error;
        std::string body;
    };
    const Case cases[] = {
        {"/echo?text=a%20b%26c", 200, "", "got a b&c"},
        {"/missing", 404, "HTTP 404", "no such page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Delivery delivery = Send(HttpWebRequest(server.Url(c.path)));
        EXPECT_NE(delivery.thread, std::this_thread::get_id());
        EXPECT_EQ(delivery.response.StatusCode, c.status);
        EXPECT_TRUE(delivery.response.HasResponse());
        EXPECT_EQ(delivery.response.Error, c.error);
        EXPECT_EQ(delivery.response.Body, c.body);
    }
}

TEST_F(HttpWebRequestTest, NoAnswerGivesCodeZeroAnErrorAndNoBody) {
    HttpWebRequest slow(server.Url("/stall"));
    slow.Timeout = 50;
    const Delivery timedOut = Send(slow);
    release.CountDown();
    EXPECT_NE(timedOut.thread, std::this_thread::get_id());
    EXPECT_FALSE(timedOut.response.HasResponse());
    EXPECT_NE(timedOut.response.Error, "");
    EXPECT_EQ(timedOut.response.Body, "");

    // Nobody listening, and an address that is not http.
    EngineTests::LocalHttpServer closed;
    closed.Start();
    const std::string refusedUrl = closed.Url("/echo");
    closed.server.stop();
    for (const std::string& url : {refusedUrl, std::string("ftp://127.0.0.1/x")}) {
        SCOPED_TRACE(url);
        const Delivery delivery = Send(HttpWebRequest(url));
        EXPECT_NE(delivery.thread, std::this_thread::get_id());
        EXPECT_EQ(delivery.response.StatusCode, 0);
        EXPECT_NE(delivery.response.Error, "");
        EXPECT_EQ(delivery.response.Body, "");
    }
    EXPECT_EQ(Send(HttpWebRequest("ftp://127.0.0.1/x")).response.Error, "Unsupported protocol");
}

}  // namespace
