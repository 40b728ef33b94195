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
