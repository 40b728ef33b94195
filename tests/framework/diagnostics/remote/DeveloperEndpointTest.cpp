// The developer endpoint over loopback with a client channel of the test's own: off unless
// the developer setting is on and a token is set, never in a shipping build; a peer must
// show the token first; peers from outside loopback and the allow-list are refused; a
// command's answer goes back to its sender.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/RemoteEndpointSettings.h"
#include "framework/diagnostics/remote/CommandManager.h"
#include "framework/diagnostics/remote/DeveloperEndpoint.h"
#include "platform/base/CountdownLatch.h"
#include "tests/core/util/LogCapture.h"
#include "tests/framework/diagnostics/remote/LoopbackPeer.h"

namespace {

using namespace Framework::Diagnostics;
using namespace Framework::Diagnostics::Remote;
using namespace Framework::Diagnostics::Remote::Commands;
using RemoteTests::kPatienceMs;
using Strings = std::vector<std::string>;

class DeveloperEndpointTest : public ::testing::Test {
protected:
    void TearDown() override {
        DeveloperSettings::Reset();
        RemoteEndpointSettings::Reset();
    }
};

// A client of the endpoint: a channel of its own, with what it got back.
struct Client {
    std::unique_ptr<CommunicationChannel> channel;
    Base::CountdownLatch answered{1};
    Base::CountdownLatch lost{1};
    std::string answer;

    explicit Client(int port) {
        auto tcp = std::make_unique<Base::TcpClient>();
        EXPECT_TRUE(tcp->Connect("127.0.0.1", port));
        channel = std::make_unique<CommunicationChannel>(std::move(tcp));
        channel->CommandReceived().Add([this](void*, const CommandEventArgs& e) {
            answer = e.Command() + ":" + std::string(e.Payload()->begin(), e.Payload()->end());
            answered.CountDown();
        });
        channel->ConnectionLost().Add([this](void*, const Framework::EventArgs&) { lost.CountDown(); });
        channel->Connect();
    }
};

TEST_F(DeveloperEndpointTest, DoesNotListenWhileOffWithoutATokenOrInAShippingBuild) {
    UtilTest::LogCapture logs;
    struct Case {
        const char* what;
        bool setting;
        bool shipping;
        const char* token;
    };
    const Case cases[] = {
        {"off by default", false, false, "secret"},
        {"no token", true, false, ""},
        {"shipping build", true, true, "secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeveloperSettings::SetRemoteChannel(c.setting, c.shipping);
        RemoteEndpointSettings::SetAccessToken(c.token);
        DeveloperEndpoint endpoint;
        EXPECT_FALSE(endpoint.Start());
        EXPECT_FALSE(endpoint.IsListening());
    }
}

TEST_F(DeveloperEndpointTest, RunsCommandsOnlyForAPeerThatShowedTheToken) {
    ASSERT_TRUE(DeveloperSettings::SetRemoteChannel(true, false));
    RemoteEndpointSettings::SetAccessToken("s3cret");
    DeveloperEndpoint endpoint;
    CommandManager commands;
    std::atomic<int> runs{0};
    commands.RegisterCommand("echo", ParameterizedCommandHandler([&](const Strings& p) {
                                 ++runs;
                                 endpoint.Send("echo", p);
                             }));
    commands.SetEndpoint(&endpoint);
    std::atomic<int> connected{0}, disconnected{0};
    Base::CountdownLatch gone(1);
    endpoint.Connected().Add([&](void*, const EndpointEventArgs& e) {
        EXPECT_EQ(e.RemoteEndpoint(), "127.0.0.1");
        ++connected;
    });
    endpoint.Disconnected().Add([&](void*, const EndpointEventArgs&) {
        ++disconnected;
        gone.CountDown();
    });
    ASSERT_TRUE(endpoint.Start());
    ASSERT_GT(endpoint.LocalPort(), 0);
    EXPECT_FALSE(endpoint.IsConnected());

    struct Refused {
        const char* what;
        const char* first;
        std::string token;
    };
    const Refused refused[] = {{"wrong token", "token", "s3cre7"}, {"token left out", "echo", "hi"}, {"empty token", "token", ""}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        UtilTest::LogCapture logs;
        Client client(endpoint.LocalPort());
        const std::vector<std::uint8_t> token(r.token.begin(), r.token.end());
        client.channel->Send(r.first, &token);
        client.channel->Send("echo", Strings{"run"});
        ASSERT_TRUE(client.lost.WaitFor(kPatienceMs));
        for (const auto& line : logs.lines) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
    }
    EXPECT_EQ(runs.load(), 0);
    EXPECT_EQ(connected.load(), 0);

    {
        Client client(endpoint.LocalPort());
        const std::string secret = "s3cret";
        const std::vector<std::uint8_t> token(secret.begin(), secret.end());
        client.channel->Send(DeveloperEndpoint::kTokenCommand, &token);
        client.channel->Send("ECHO", Strings{"a", "bc"});
        ASSERT_TRUE(client.answered.WaitFor(kPatienceMs));
        EXPECT_EQ(client.answer, "echo:a bc  ");  // the parameters as the handler got them, trailing piece too
        EXPECT_EQ(runs.load(), 1);
        EXPECT_EQ(connected.load(), 1);
        EXPECT_TRUE(endpoint.IsConnected());
        client.channel->Dispose();
        ASSERT_TRUE(gone.WaitFor(kPatienceMs));
    }
    EXPECT_EQ(disconnected.load(), 1);
    EXPECT_FALSE(endpoint.IsConnected());
    endpoint.Dispose();
    EXPECT_FALSE(endpoint.IsListening());
}

// A peer of the endpoint whose bytes the test writes itself.
struct RawPeer {
    Base::TcpClient tcp;
    explicit RawPeer(int port) { EXPECT_TRUE(tcp.Connect("127.0.0.1", port)); }
    void Write(const std::vector<std::uint8_t>& bytes) { tcp.GetStream().Write(bytes.data(), bytes.size()); }
    // Whether the endpoint closed the connection (its end of the stream comes within the patience).
    bool ClosedByTheEndpoint() {
        if (tcp.GetStream().WaitReadable(kPatienceMs) != Base::NetworkStream::WaitResult::Readable) return false;
        std::uint8_t byte = 0;
        return tcp.GetStream().Read(&byte, 1) <= 0;
    }
};

TEST_F(DeveloperEndpointTest, BeforeItsTokenAPeerMayHoldLittleForLittleTimeAndOnlyAFewMayWait) {
    ASSERT_TRUE(DeveloperSettings::SetRemoteChannel(true, false));
    RemoteEndpointSettings::SetAccessToken("s3cret");
    ASSERT_TRUE(RemoteEndpointSettings::SetTokenWaitMs(200));
    DeveloperEndpoint endpoint;
    CommandManager commands;
    commands.RegisterCommand("echo", StringCommandHandler([&](const std::string& text) {
                                 endpoint.Send("echo", Strings{std::to_string(text.size())});
                             }));
    commands.SetEndpoint(&endpoint);
    ASSERT_TRUE(endpoint.Start());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    // A token message announcing 16 MiB that never come.
    std::vector<std::uint8_t> announcing = {5, 't', 'o', 'k', 'e', 'n', 0, 0, 0, 1};
    const Case cases[] = {
        {"a token announced far over its bound", announcing, "payload length 16777216 is out of bounds"},
        {"nothing", {}, "No whole message came before the read deadline"},
        {"half a message", {5, 't', 'o'}, "No whole message came before the read deadline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UtilTest::LogCapture logs;
        RawPeer peer(endpoint.LocalPort());
        peer.Write(c.bytes);
        EXPECT_TRUE(peer.ClosedByTheEndpoint());
        bool found = false;
        for (const auto& line : logs.lines) found = found || line.text.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found);
    }
    // Once shown, the token lifts the bound: a long command goes through.
    Client admitted(endpoint.LocalPort());
    const std::string secret = "s3cret";
    const std::vector<std::uint8_t> token(secret.begin(), secret.end());
    admitted.channel->Send(DeveloperEndpoint::kTokenCommand, &token);
    const std::vector<std::uint8_t> longText(100000, 'x');
    admitted.channel->Send("echo", &longText);
    ASSERT_TRUE(admitted.answered.WaitFor(kPatienceMs));
    EXPECT_EQ(admitted.answer, "echo:100000 ");
}

TEST_F(DeveloperEndpointTest, PeersPastTheBoundOfThoseWaitingForTheirTokenAreClosedAsTheyConnect) {
    ASSERT_TRUE(DeveloperSettings::SetRemoteChannel(true, false));
    RemoteEndpointSettings::SetAccessToken("s3cret");
    ASSERT_TRUE(RemoteEndpointSettings::SetMaxWaitingPeers(2));
    DeveloperEndpoint endpoint;
    CommandManager commands;
    commands.RegisterCommand("echo", ParameterizedCommandHandler([&](const Strings& p) { endpoint.Send("echo", p); }));
    commands.SetEndpoint(&endpoint);
    ASSERT_TRUE(endpoint.Start());
    UtilTest::LogCapture logs;
    Client first(endpoint.LocalPort());
    Client second(endpoint.LocalPort());
    RawPeer third(endpoint.LocalPort());
    EXPECT_TRUE(third.ClosedByTheEndpoint());
    bool found = false;
    for (const auto& line : logs.lines) found = found || line.text.find("2 peers are waiting to show the token") != std::string::npos;
    EXPECT_TRUE(found);
    // A peer that has shown its token waits no more: there is room for one again.
    const std::string secret = "s3cret";
    const std::vector<std::uint8_t> token(secret.begin(), secret.end());
    first.channel->Send(DeveloperEndpoint::kTokenCommand, &token);
    first.channel->Send("echo", Strings{"in"});
    ASSERT_TRUE(first.answered.WaitFor(kPatienceMs));
    Client fourth(endpoint.LocalPort());
    fourth.channel->Send(DeveloperEndpoint::kTokenCommand, &token);
    fourth.channel->Send("echo", Strings{"also"});
    ASSERT_TRUE(fourth.answered.WaitFor(kPatienceMs));
    EXPECT_EQ(fourth.answer, "echo:also  ");
}

TEST_F(DeveloperEndpointTest, TakesPeersFromLoopbackAndTheAllowListOnly) {
    struct Case {
        const char* address;
        Strings allowList;
        bool allowed;
    };
    const Case cases[] = {
        {"127.0.0.1", {}, true},
        {"127.3.4.5", {}, true},
        {"::1", {}, true},
        {"10.0.0.5", {}, false},
        {"10.0.0.5", {"10.0.0.6", "not an address"}, false},
        {"10.0.0.5", {"10.0.0.5"}, true},
        {"fe80::2", {"fe80::0002"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(DeveloperEndpoint::IsPeerAllowed(Base::IPAddress::Parse(c.address), c.allowList), c.allowed);
    }
}

}  // namespace
