// The TCP stand-in over loopback: address texts, the resolver's answers, a listener and its
// clients, a shutdown that wakes a blocked read, and Stop waking a blocked accept.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "platform/base/Dns.h"
#include "platform/base/Exception.h"
#include "platform/base/IPAddress.h"
#include "platform/base/TcpClient.h"
#include "platform/base/TcpListener.h"

using namespace Base;

namespace {

// One row of the table below. The fields written and loopback are compared only where parses is
// true, so the refused rows hold fillers there.
struct IPAddressTextCase {
    const char* text;
    bool parses;
    const char* written;
    bool loopback;
};

// What is written back need not be the text that went in: 0:0:0:0:0:0:0:1 comes out shortened as
// ::1. All of 127.x.x.x counts as loopback, also when mapped into IPv6. A port or a host name
// makes the text unparsable.
const IPAddressTextCase kIPAddressTexts[] = {
    {"127.0.0.1", true, "127.0.0.1", true},
    {"127.8.9.10", true, "127.8.9.10", true},
    {"10.0.0.5", true, "10.0.0.5", false},
    {"::1", true, "::1", true},
    {"0:0:0:0:0:0:0:1", true, "::1", true},
    {"::ffff:127.0.0.1", true, "::ffff:127.0.0.1", true},
    {"fe80::1", true, "fe80::1", false},
    {"1.2.3", false, "", false},
    {"256.0.0.1", false, "", false},
    {"127.0.0.1:80", false, "", false},
    {"localhost", false, "", false},
    {"", false, "", false},
};

TEST(IPAddressTest, ParsesTheSocketFormsOnlyAndWritesThemBack) {
    for (const IPAddressTextCase& c : kIPAddressTexts) {
        SCOPED_TRACE(c.text);
        const std::optional<IPAddress> parsed = IPAddress::TryParse(c.text);
        ASSERT_EQ(parsed.has_value(), c.parses);
        // Both ways of parsing must agree: where TryParse gives nothing, Parse throws. The
        // continue also keeps the lines below from reading through an empty optional.
        if (!c.parses) {
            EXPECT_THROW(IPAddress::Parse(c.text), FormatException);
            continue;
        }
        EXPECT_EQ(parsed->ToString(), c.written);
        EXPECT_EQ(parsed->IsLoopback(), c.loopback);
    }
}

TEST(DnsTest, ForwardAndReverseAnswersAndTheirFailingForms) {
    EXPECT_FALSE(Dns::GetHostName().empty());
    const auto local = Dns::GetHostAddresses("127.0.0.1");
    ASSERT_TRUE(local.has_value());
    ASSERT_EQ(local->size(), 1u);
    EXPECT_EQ(local->front().ToString(), "127.0.0.1");
    // The top-level name "invalid" is reserved and never resolves, so this fails with or without a
    // network.
    EXPECT_FALSE(Dns::GetHostAddresses("no-such-host.invalid").has_value());
    EXPECT_FALSE(Dns::GetHostAddresses("").has_value());
    // 192.0.2.0/24 is kept for documentation: no resolver names it.
    EXPECT_FALSE(Dns::GetHostName(IPAddress::Parse("192.0.2.1")).has_value());
}

// Both ends of one connection, made on a single thread. That works because the system completes a
// connect to a listening socket before anyone accepts it. Port 0 lets the system pick a free port,
// which LocalPort tells after Start.
struct LoopbackConnection {
    TcpListener listener{IPAddress::Loopback(), 0};
    TcpClient client;
    std::unique_ptr<TcpClient> server;

    // ASSERT macros return from the function and can't be used in a constructor, so failures here
    // don't end the test. Each test therefore checks server for null before using it.
    LoopbackConnection() {
        EXPECT_TRUE(listener.Start()) << listener.LastError();
        EXPECT_TRUE(client.Connect("127.0.0.1", listener.LocalPort())) << client.LastError();
        server = listener.AcceptTcpClient();
        EXPECT_NE(server, nullptr);
    }
};

TEST(TcpClientTest, CarriesBytesBothWaysAndKnowsItsPeer) {
    LoopbackConnection c;
    ASSERT_NE(c.server, nullptr);
    EXPECT_GT(c.listener.LocalPort(), 0);
    const std::uint8_t hello[] = {1, 2, 3};
    ASSERT_TRUE(c.client.GetStream().Write(hello, sizeof hello));
    ASSERT_TRUE(c.client.GetStream().Flush());
    // Bytes written at one end may take a moment to reach the other, so DataAvailable is asked
    // only after this wait.
    ASSERT_EQ(c.server->GetStream().WaitReadable(20000), NetworkStream::WaitResult::Readable);
    EXPECT_TRUE(c.server->GetStream().DataAvailable());
    std::uint8_t got[3] = {};
    std::size_t have = 0;
    // TCP carries a stream without message borders, so one Read may give fewer bytes than asked
    // for. If the first gives 1, the next asks for 2 at got + 1. A result of 0 or less ends the
    // test instead of looping forever.
    while (have < 3) {
        const long n = c.server->GetStream().Read(got + have, 3 - have);
        ASSERT_GT(n, 0);
        have += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(got[2], 3);
    EXPECT_FALSE(c.server->GetStream().DataAvailable());

    const std::optional<IPEndPoint> peer = c.server->RemoteEndPoint();
    ASSERT_TRUE(peer.has_value());
    EXPECT_EQ(peer->Address.ToString(), "127.0.0.1");
    // Only this side's peer port is known beforehand: it is the listener's. The port the client
    // calls from is picked by the system, so the check above covers its address alone.
    EXPECT_EQ(c.client.RemoteEndPoint()->Port, c.listener.LocalPort());

    c.client.Close();
    std::uint8_t byte = 0;
    EXPECT_EQ(c.server->GetStream().Read(&byte, 1), 0);  // the end of the stream
    EXPECT_FALSE(c.client.RemoteEndPoint().has_value());
    EXPECT_FALSE(c.client.Connected());
}

TEST(TcpClientTest, ShutdownWakesABlockedReadAndAClosedPeerFailsWrites) {
    LoopbackConnection c;
    ASSERT_NE(c.server, nullptr);
    // Starts at a value the test doesn't expect, so the 0 below must come from Read.
    long result = 1;
    std::thread reader([&] {
        std::uint8_t byte = 0;
        result = c.server->GetStream().Read(&byte, 1);
    });
    // The reader may or may not have reached Read by now; both orders must give 0. The join has to
    // come before result is read, since it is a plain variable shared by reference.
    c.server->GetStream().Shutdown();
    reader.join();
    EXPECT_EQ(result, 0);
    const std::uint8_t data[1] = {7};
    // This writes to the very stream that was shut down above; the client at the other end is
    // still open.
    EXPECT_FALSE(c.server->GetStream().Write(data, 1));
}

TEST(TcpClientTest, NotConnectedClientsAndStoppedListeners) {
    TcpClient idle;
    EXPECT_THROW(idle.GetStream(), InvalidOperationException);
    EXPECT_FALSE(idle.RemoteEndPoint().has_value());
    EXPECT_FALSE(idle.Connect("no-such-host.invalid", 80));
    EXPECT_FALSE(idle.LastError().empty());

    TcpListener listener(IPAddress::Loopback(), 0);
    ASSERT_TRUE(listener.Start());
    // Asks for the port the first listener already holds, so Start must fail.
    TcpListener taken(IPAddress::Loopback(), listener.LocalPort());
    EXPECT_FALSE(taken.Start());
    // Begins non-null, so the null seen after the join was put there by AcceptTcpClient.
    std::unique_ptr<TcpClient> accepted = std::make_unique<TcpClient>();
    std::thread waiter([&] { accepted = listener.AcceptTcpClient(); });
    // Stop may come before or during the accept, and the waiter must get null either way. The
    // accept after it must return at once too, or the test would hang.
    listener.Stop();
    waiter.join();
    EXPECT_EQ(accepted, nullptr);
    EXPECT_EQ(listener.AcceptTcpClient(), nullptr);
}

}  // namespace
