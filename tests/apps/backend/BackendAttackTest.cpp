// cellblock-backend tried as an attacker would: one player's data read or written with no
// credentials, forged ones or another player's; a body nested far too deep; fifty clients
// that connect and never finish a request.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Utf16.h"
#include "tests/apps/ChildProgram.h"
#include "tests/apps/backend/HttpExchange.h"

namespace {

using BackendAppTests::Exchange;
using BackendAppTests::Player;

// The program on free ports, with its certificate in a file of the test's own.
class BackendAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        cert = (std::filesystem::temp_directory_path() / ("backend-attack-" + std::to_string(::getpid()) + ".pem")).string();
        std::vector<std::string> arguments = {"--port", "0", "--http-port", "0", "--cert-out", cert};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        program = std::make_unique<AppTests::ChildProgram>(CELLBLOCK_BACKEND_PROGRAM, arguments);
        for (const std::string& line : program->ReadUntil("Serving until")) {
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
        }
        ASSERT_EQ(fields.count("https"), 1u);
    }
    void TearDown() override {
        program->Signal(SIGTERM);
        EXPECT_EQ(program->Wait(), 0);
        std::filesystem::remove(cert);
    }
    BackendAppTests::Answer Ask(const std::string& method, const std::string& path, const std::string& body = "",
                                const std::vector<std::string>& headers = {}) {
        return Exchange(method, fields["https"] + path, cert, body, headers);
    }
    int PortOf(const std::string& field) { return std::stoi(fields[field].substr(fields[field].rfind(':') + 1)); }

    std::vector<std::string> extraArguments;
    std::string cert;
    std::unique_ptr<AppTests::ChildProgram> program;
    std::map<std::string, std::string> fields;
};

TEST_F(BackendAttackTest, AnotherPlayersDataIsOutOfReachWithoutItsCurrentToken) {
    const Player a = BackendAppTests::SignUp(fields["https"], cert);
    const Player b = BackendAppTests::SignUp(fields["https"], cert);
    const std::string privateBlob = "/api/file-storage/raw/" + a.id + "/obj/player";
    const std::string keyringEntry = R"({"network":"device","owner":"d-a","key":"account","value":")";
    ASSERT_EQ(Ask("PUT", privateBlob, "a's record", a.Headers()).status, 200);
    ASSERT_EQ(Ask("PUT", "/api/file-storage/raw/" + a.id + "/profile", "a's profile", a.Headers()).status, 200);
    ASSERT_EQ(Ask("PUT", "/api/keyring", keyringEntry + R"(a's value"})", a.Headers()).status, 200);
    ASSERT_EQ(Ask("POST", "/api/mail/add", R"({"mailboxId":")" + a.id + R"(","kind":"Text","payload":""})", b.Headers()).status, 200);

    const std::vector<std::string> none;
    const std::vector<std::string> headerOnly = {"X-VK-ProfileId: " + a.id};
    const std::vector<std::string> forged = {"Authorization: kez made-up", "X-VK-ProfileId: " + a.id};
    const std::vector<std::string> mixed = {"Authorization: kez " + b.token, "X-VK-ProfileId: " + a.id};
    const std::string batch = R"({"names":[")" + a.id + R"(/obj/player"]})";
    const std::string query = R"({"entry":{"network":"device","owner":"d-a","key":"account"},"auth":{"mode":"device","token":"made-up"}})";
    struct Case {
        std::string name;
        std::string method;
        std::string path;
        std::string body;
        std::vector<std::string> headers;
        long status;
    };
    const Case cases[] = {
        {"raw read, no credentials", "GET", privateBlob, "", none, 401},
        {"raw read, the profile header alone", "GET", privateBlob, "", headerOnly, 401},
        {"raw read, a made-up token", "GET", privateBlob, "", forged, 401},
        {"raw read, another player's token", "GET", privateBlob, "", mixed, 401},
        {"raw read as another player", "GET", privateBlob, "", b.Headers(), 401},
        {"batch read, no credentials", "POST", "/api/file-storage/batch", batch, none, 401},
        {"batch read as another player", "POST", "/api/file-storage/batch", batch, b.Headers(), 401},
        {"raw write, the profile header alone", "PUT", privateBlob, "b's", headerOnly, 401},
        {"raw write as another player", "PUT", privateBlob, "b's", b.Headers(), 401},
        {"keyring query, a made-up token", "POST", "/api/keyring/query", query, b.Headers(), 401},
        {"keyring write, no credentials", "PUT", "/api/keyring", keyringEntry + R"(b's"})", none, 401},
        {"keyring write as another player", "PUT", "/api/keyring", keyringEntry + R"(b's"})", b.Headers(), 401},
        {"mail pop, the profile header alone", "GET", "/api/mail/pop", "", headerOnly, 401},
        {"mail pop, a made-up token", "GET", "/api/mail/pop", "", forged, 401},
        {"save read, the profile header alone", "POST", "/prod-save-content", "{}", headerOnly, 401},
        {"score for another player", "POST", "/prod-leaderboard-write", R"({"leaderboardName":"b","pid":")" + a.id + R"(","score":9})",
         b.Headers(), 401},
        // What is public stays readable to any logged-in player.
        {"public profile", "GET", "/api/file-storage/raw/" + a.id + "/profile", "", b.Headers(), 200},
        {"leaderboard", "POST", "/api/leaderboard/query", R"({"name":"b","count":10})", b.Headers(), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(c.method, c.path, c.body, c.headers).status, c.status);
    }
    // The keyring entry is read with its owner's device token (the hash of the device id).
    const std::string owned = R"({"entry":{"network":"device","owner":"d-a","key":"account"},"auth":{"mode":"device","token":")" +
                              std::to_string(Base::Utf16::StableHash("d-a")) + R"("}})";
    const nlohmann::json keys = nlohmann::json::from_msgpack(Ask("POST", "/api/keyring/query", owned, b.Headers()).body);
    EXPECT_EQ(keys["data"]["keys"][0]["value"], "a's value");
    // Nothing of A's changed; its owner reads it all.
    EXPECT_EQ(Ask("GET", privateBlob, "", a.Headers()).body, "a's record");
    const nlohmann::json mail = nlohmann::json::parse(Ask("GET", "/api/mail/pop", "", a.Headers()).body);
    EXPECT_EQ(mail["entries"].size(), 1u);
    const std::string device = "/api/file-storage/raw/user-secrets/device/d-a/x";
    EXPECT_EQ(Ask("GET", device, "", {"Authorization: device made-up", "X-VK-device-id: d-a"}).status, 401);
}

TEST_F(BackendAttackTest, ADeeplyNestedBodyIs400AndTheNextRequestIsServed) {
    // 300 KB of nested one-element MessagePack arrays, to a route that asks for no identity.
    const std::string nested = std::string(300000, '\x91') + '\x01';
    const BackendAppTests::Answer answer = Ask("POST", "/api/auth/login", nested);
    EXPECT_EQ(answer.status, 400);
    EXPECT_NE(answer.body.find("deeper than 256 levels"), std::string::npos) << answer.body;
    EXPECT_EQ(Ask("GET", "/api/time").status, 200);
}

// A plain TCP connection that sends `bytes` and then nothing.
class SlowClient {
public:
    SlowClient(int port, const std::string& bytes) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                    ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    ~SlowClient() { ::close(_socket); }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;
    // Nothing has come back, not even the end of the connection.
    bool Quiet() const {
        pollfd entry{_socket, POLLIN, 0};
        return ::poll(&entry, 1, 0) == 0;
    }
    bool connected = false;

private:
    int _socket;
};

class BackendSlowClientsTest : public BackendAttackTest {
protected:
    void SetUp() override {
        // Long enough that no slow client is cut off while the test runs.
        extraArguments = {"--request-deadline", "600", "--read-timeout", "600"};
        BackendAttackTest::SetUp();
    }
};

TEST_F(BackendSlowClientsTest, FiftySlowClientsDoNotHoldUpANormalRequest) {
    // Half stop inside a request head; half open a TLS connection and never greet.
    std::vector<std::unique_ptr<SlowClient>> slow;
    for (int i = 0; i < 50; ++i) {
        const bool plain = i % 2 == 0;
        slow.push_back(std::make_unique<SlowClient>(PortOf(plain ? "http" : "https"),
                                                    plain ? "GET /api/time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " : ""));
        ASSERT_TRUE(slow.back()->connected);
    }
    const BackendAppTests::Answer normal = Ask("GET", "/api/time");
    EXPECT_EQ(normal.status, 200);
    for (const auto& client : slow) EXPECT_TRUE(client->Quiet());
}

}  // namespace
