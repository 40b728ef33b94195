#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/WebRequest.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/TestImages.h"

namespace {

using Engine::WebRequest;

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
        http.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.get_header_value("X-Tag") +
                                " " + req.body,
                            "text/plain");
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

TEST_F(WebRequestTest, StatusOutside2xxIsAnErrorWithoutContent) {
    auto request = Fetch(http.Url("/missing"));
    EXPECT_EQ(request->error(), "HTTP 404");
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_TRUE(request->data().empty());
    EXPECT_EQ(request->text(), "");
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
    EXPECT_EQ(request->GetTexture(), texture);
}

TEST_F(WebRequestTest, FileUrlsReadTheLocalFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("webrequest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a b.txt") << "local";
    // Three slashes and an absolute path, as the persistent folder's URLs have four.
    EXPECT_EQ(Fetch("file://" + (folder / "a b.txt").string())->text(), "local");
    EXPECT_EQ(Fetch("file:///" + (folder / "a%20b.txt").string())->text(), "local");
    EXPECT_EQ(Fetch((folder / "a b.txt").string())->text(), "local");
    auto missing = Fetch("file://" + (folder / "none.txt").string());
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
    request->SetRequestHeader("X-Tag", "seven");
    Send(request);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "POST application/json seven " + body);
    // An empty body is still a POST.
    auto empty = Send(std::make_shared<WebRequest>(http.Url("/echo"), "POST"));
    EXPECT_EQ(empty->responseCode(), 200);
    EXPECT_EQ(empty->text().substr(0, 5), "POST ");
}

TEST_F(WebRequestTest, DisposeLetsGoOfTheBody) {
    auto request = Fetch(http.Url("/body"));
    request->Dispose();
    EXPECT_TRUE(request->data().empty());
}

}  // namespace
