// The channel over loopback against a peer of the test's own: the message form byte for
// byte each way, sending from several threads, the open flag and ConnectionLost in every
// way a connection ends, and Dispose.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/diagnostics/remote/CommunicationChannel.h"
#include "platform/base/CountdownLatch.h"
#include "platform/base/Exception.h"
#include "tests/core/util/LogCapture.h"
#include "tests/framework/diagnostics/remote/LoopbackPeer.h"

namespace {

using Framework::EventArgs;
using Framework::Diagnostics::Remote::CommunicationChannel;
using Framework::Diagnostics::Remote::Commands::CommandEventArgs;
using RemoteTests::kPatienceMs;
using RemoteTests::LoopbackPeer;
using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// What the channel raised: messages and losses, with the thread of each loss.
struct Events {
    std::mutex lock;
    std::vector<std::pair<std::string, Bytes>> messages;
    std::atomic<int> losses{0};
    std::atomic<bool> openWhenLost{true};
    std::thread::id lossThread;
    Base::CountdownLatch lost{1};

    void Attach(CommunicationChannel& channel) {
        channel.CommandReceived().Add([this](void*, const CommandEventArgs& e) {
            std::lock_guard guard(lock);
            messages.emplace_back(e.Command(), e.Payload().value_or(Bytes{}));
        });
        channel.ConnectionLost().Add([this, &channel](void* sender, const EventArgs&) {
            EXPECT_EQ(sender, &channel);
            openWhenLost = channel.IsOpen();
            lossThread = std::this_thread::get_id();
            ++losses;
            lost.CountDown();
        });
    }
};

struct SentCase {
    const char* what;
    std::string name;
    std::vector<std::string> parameters;  // used when payload is empty
    Bytes payload;
    Bytes wire;
};

TEST(CommunicationChannelTest, WritesTheMessageFormByteForByte) {
    const std::string longName(200, 'n');
    const std::vector<SentCase> cases = {
        {"no payload", "ping", {}, {}, {0x04, 'p', 'i', 'n', 'g', 0, 0, 0, 0}},
        {"empty name", "", {}, {}, {0x00, 0, 0, 0, 0}},
        {"two-byte length", longName, {}, {}, Concat({{0xC8, 0x01}, Text(longName), {0, 0, 0, 0}})},
        {"raw payload", "x", {}, {1, 2, 3}, {0x01, 'x', 3, 0, 0, 0, 1, 2, 3}},
        {"parameter form", "p", {"a", "bc"}, {}, {0x01, 'p', 5, 0, 0, 0, 'a', ' ', 'b', 'c', ' '}},
        {"name counted in bytes", "\xC3\xA9", {}, {}, {0x02, 0xC3, 0xA9, 0, 0, 0, 0}},
        {"invalid UTF-8 replaced", "\xFF", {}, {}, {0x03, 0xEF, 0xBF, 0xBD, 0, 0, 0, 0}},
    };
    LoopbackPeer pair;
    ASSERT_NE(pair.channel, nullptr);
    EXPECT_FALSE(pair.channel->Send("early", std::vector<std::string>{"x"}));  // before Connect: nothing written
    pair.channel->Connect();
    for (const SentCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool sent = c.payload.empty() ? pair.channel->Send(c.name, c.parameters) : pair.channel->Send(c.name, &c.payload);
        ASSERT_TRUE(sent);
        EXPECT_EQ(pair.Read(c.wire.size()), c.wire);
    }
    EXPECT_TRUE(pair.channel->Send("none", static_cast<const Bytes*>(nullptr)));
    EXPECT_EQ(pair.Read(9), Concat({{0x04}, Text("none"), {0, 0, 0, 0}}));
}

TEST(CommunicationChannelTest, ReadsWholeMessagesAsTheyArrive) {
    LoopbackPeer pair;
    ASSERT_NE(pair.channel, nullptr);
    Events events;
    events.Attach(*pair.channel);
    pair.channel->Connect();
    pair.Write(Concat({{0x04}, Text("ping"), {0, 0, 0, 0}}));
    pair.Write(Concat({{0x01, 0xFF}, {2, 0, 0, 0, 9, 8}}));
    pair.Write({0x01, 'z', 1, 0});  // the rest follows in a second write
    pair.Write({0, 0, 7});
    pair.peer->Close();
    ASSERT_TRUE(events.lost.WaitFor(kPatienceMs));
    std::lock_guard guard(events.lock);
    const std::vector<std::pair<std::string, Bytes>> expected = {
        {"ping", {}}, {"\xEF\xBF\xBD", {9, 8}}, {"z", {7}}};
    EXPECT_EQ(events.messages, expected);
    EXPECT_EQ(events.losses.load(), 1);  // the closed peer is noticed
}

TEST(CommunicationChannelTest, TwoSendingThreadsDeliverEveryMessageWhole) {
    constexpr int kPerThread = 300;
    LoopbackPeer pair;
    ASSERT_NE(pair.channel, nullptr);
    pair.channel->Connect();
    std::vector<std::thread> senders;
    for (std::uint8_t t = 1; t <= 2; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const Bytes payload(1000 + i, t);
                EXPECT_TRUE(t == 1 ? pair.channel->Send("one", &payload) : pair.channel->Send("two", &payload));
            }
        });
    }
    int next[3] = {0, 0, 0};
    for (int m = 0; m < 2 * kPerThread; ++m) {
        const auto [name, payload] = pair.ReadMessage();
        ASSERT_TRUE(name == "one" || name == "two") << name;
        const std::uint8_t t = name == "one" ? 1 : 2;
        ASSERT_EQ(payload, Bytes(1000 + next[t], t));
        ++next[t];
    }
    for (std::thread& s : senders) s.join();
}

TEST(CommunicationChannelTest, AFailedSendLosesTheConnectionOnceOnTheSendingThread) {
    LoopbackPeer pair;
    ASSERT_NE(pair.channel, nullptr);
    Events events;
    events.Attach(*pair.channel);
    // The reader is held in a handler, so only the Send can meet the broken stream.
    Base::CountdownLatch inHandler(1), release(1);
    pair.channel->CommandReceived().Add([&](void*, const CommandEventArgs&) {
        inHandler.CountDown();
        release.Wait();
    });
    pair.channel->Connect();
    pair.Write(Concat({{0x04}, Text("hold"), {0, 0, 0, 0}}));
    ASSERT_TRUE(inHandler.WaitFor(kPatienceMs));
    pair.channel->Client().GetStream().Shutdown();
    EXPECT_FALSE(pair.channel->Send("late", std::vector<std::string>{"x"}));
    EXPECT_EQ(events.losses.load(), 1);
    EXPECT_EQ(events.lossThread, std::this_thread::get_id());
    EXPECT_FALSE(events.openWhenLost.load());
    EXPECT_FALSE(pair.channel->IsOpen());
    EXPECT_FALSE(pair.channel->Send("after", std::vector<std::string>{}));
    release.CountDown();
    pair.channel->Dispose();
    EXPECT_EQ(events.losses.load(), 1);
}

struct LossCase {
    const char* what;
    Bytes bytes;  // then the peer closes (or the channel refuses)
    bool peerCloses;
    bool handlerThrows = false;
};

TEST(CommunicationChannelTest, EveryEndOfTheReaderLosesTheConnectionOnceAndDeliversNothing) {
    const LossCase cases[] = {
        {"closed inside the name length", {0x80}, true},
        {"closed inside the name", {0x04, 'p', 'i'}, true},
        {"closed inside the payload length", Concat({{0x04}, Text("ping"), {5, 0}}), true},
        {"closed inside the payload", Concat({{0x04}, Text("ping"), {5, 0, 0, 0, 1, 2}}), true},
        {"name length prefix over five bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, false},
        {"name above 1 KiB", {0x81, 0x08}, false},
        {"negative payload length", {0x01, 'a', 0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"payload above 16 MiB", {0x01, 'a', 0x01, 0x00, 0x00, 0x01}, false},
        {"a handler throws", Concat({{0x01}, Text("a"), {0, 0, 0, 0}, {0x01}, Text("b"), {0, 0, 0, 0}}), false, true},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.what);
        UtilTest::LogCapture logs;
        LoopbackPeer pair;
        ASSERT_NE(pair.channel, nullptr);
        Events events;
        if (c.handlerThrows)  // before the recording one, so nothing is recorded after it
            pair.channel->CommandReceived().Add([](void*, const CommandEventArgs&) { throw std::runtime_error("broke"); });
        events.Attach(*pair.channel);
        pair.channel->Connect();
        pair.Write(c.bytes);
        if (c.peerCloses) pair.peer->Close();
        ASSERT_TRUE(events.lost.WaitFor(kPatienceMs));
        EXPECT_FALSE(pair.channel->IsOpen());
        EXPECT_FALSE(events.openWhenLost.load());
        pair.channel->Dispose();
        EXPECT_EQ(events.losses.load(), 1);
        std::lock_guard guard(events.lock);
        EXPECT_TRUE(events.messages.empty());
    }
}

TEST(CommunicationChannelTest, DisposeRaisesNothingAndMayComeFromTheReaderItself) {
    {
        LoopbackPeer idle;  // never connected
        ASSERT_NE(idle.channel, nullptr);
        Events events;
        events.Attach(*idle.channel);
        idle.channel->Dispose();
        idle.channel->Dispose();
        EXPECT_EQ(events.losses.load(), 0);
        EXPECT_TRUE(idle.channel->IsDisposed());
        EXPECT_FALSE(idle.channel->IsOpen());
    }
    {
        LoopbackPeer pair;  // a reader waiting on an idle connection is woken and joined
        ASSERT_NE(pair.channel, nullptr);
        Events events;
        events.Attach(*pair.channel);
        pair.channel->Connect();
        EXPECT_EQ(pair.channel->RemoteEndpoint(), "127.0.0.1");
        pair.channel->Dispose();
        pair.channel->Dispose();
        EXPECT_EQ(events.losses.load(), 0);
        EXPECT_EQ(pair.Read(1), Bytes{});  // the peer sees the end of the stream
        EXPECT_EQ(pair.channel->RemoteEndpoint(), "");
        EXPECT_FALSE(pair.channel->Send("x", std::vector<std::string>{}));
    }
    {
        LoopbackPeer pair;  // a handler disposes its own channel
        ASSERT_NE(pair.channel, nullptr);
        Base::CountdownLatch done(1);
        pair.channel->CommandReceived().Add([&](void*, const CommandEventArgs&) {
            pair.channel->Dispose();
            done.CountDown();
        });
        pair.channel->Connect();
        pair.Write(Concat({{0x04}, Text("quit"), {0, 0, 0, 0}}));
        ASSERT_TRUE(done.WaitFor(kPatienceMs));
        EXPECT_TRUE(pair.channel->IsDisposed());
    }
    {
        LoopbackPeer pair;  // a second Connect replaces the reader and the channel goes on
        ASSERT_NE(pair.channel, nullptr);
        Events events;
        events.Attach(*pair.channel);
        pair.channel->Connect();
        pair.channel->Connect();
        pair.Write(Concat({{0x01}, Text("a"), {0, 0, 0, 0}}));
        pair.peer->Close();
        ASSERT_TRUE(events.lost.WaitFor(kPatienceMs));
        std::lock_guard guard(events.lock);
        ASSERT_EQ(events.messages.size(), 1u);
        EXPECT_EQ(events.messages[0].first, "a");
    }
    CommunicationChannel never(std::make_unique<Base::TcpClient>());
    EXPECT_THROW(never.Connect(), Base::InvalidOperationException);
}

}  // namespace
