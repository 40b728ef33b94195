// The remote command channel over loopback: 1 KiB messages a second from 1 and 4 sending
// threads into one channel, every message checked whole by the receiving channel; echo
// round trips through the developer endpoint (median and 99th percentile in microseconds);
// and the registry's dispatch of one command by name, in nanoseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/RemoteEndpointSettings.h"
#include "framework/diagnostics/remote/CommandManager.h"
#include "framework/diagnostics/remote/CommunicationChannel.h"
#include "framework/diagnostics/remote/DeveloperEndpoint.h"
#include "platform/base/TcpListener.h"

namespace {

using namespace Framework::Diagnostics;
using namespace Framework::Diagnostics::Remote;
using namespace Framework::Diagnostics::Remote::Commands;
using Bytes = std::vector<std::uint8_t>;

// Two channels joined over loopback: `sender` writes, `receiver` reads.
struct ChannelPair {
    std::unique_ptr<CommunicationChannel> sender;
    std::unique_ptr<CommunicationChannel> receiver;

    // Connects and accepts on one thread: the system completes the connection in the listener's
    // queue, so Connect can return before AcceptTcpClient is called. If listening or connecting
    // fails, both pointers stay null.
    ChannelPair() {
        // Port 0 lets the system pick a free port, which is why LocalPort is read only after
        // Start.
        Base::TcpListener listener(Base::IPAddress::Loopback(), 0);
        auto client = std::make_unique<Base::TcpClient>();
        if (!listener.Start() || !client->Connect("127.0.0.1", listener.LocalPort())) return;
        receiver = std::make_unique<CommunicationChannel>(listener.AcceptTcpClient());
        sender = std::make_unique<CommunicationChannel>(std::move(client));
    }
};

// Tally of arrived messages. The lock guards both counts, and each arrival signals the condition
// variable.
struct Received {
    std::mutex lock;
    std::condition_variable changed;
    long long whole = 0;
    long long broken = 0;
};

// Globals, because the library runs the benchmark function once per thread and locals would not be
// shared. Thread 0 creates both objects before its loop and deletes them after it; the library
// holds all threads at the loop's start and end.
ChannelPair* g_pair = nullptr;
Received* g_received = nullptr;

void BM_SendKiBMessages(benchmark::State& state) {
    if (state.thread_index() == 0) {
        g_pair = new ChannelPair();
        g_received = new Received();
        // Attached before either channel connects, so no message can arrive without being counted.
        g_pair->receiver->CommandReceived().Add([](void*, const CommandEventArgs& e) {
            const Bytes& p = *e.Payload();
            // Each sender fills its payload with one value, so mixed senders show up: 512 bytes of
            // 1 followed by 512 bytes of 2 count as broken. The size is compared first, which
            // keeps p[0] from being read on an empty payload.
            const bool whole = p.size() == 1024 && std::all_of(p.begin(), p.end(), [&](std::uint8_t b) { return b == p[0]; });
            std::lock_guard guard(g_received->lock);
            ++(whole ? g_received->whole : g_received->broken);
            g_received->changed.notify_all();
        });
        g_pair->receiver->Connect();
        g_pair->sender->Connect();
    }
    // Thread 0 sends 1s, thread 1 sends 2s, and so on.
    const Bytes payload(1024, static_cast<std::uint8_t>(state.thread_index() + 1));
    for (auto _ : state) {
        if (!g_pair->sender->Send("kib", std::span<const std::uint8_t>(payload))) state.SkipWithError("send failed");
    }
    // Each thread reports its own share; the library adds them up.
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * 1024);
    if (state.thread_index() == 0) {
        // Every thread has left its loop here; the receiver catches up before the end.
        const long long sent = static_cast<long long>(state.iterations()) * state.threads();
        std::unique_lock guard(g_received->lock);
        // Iterations are counted per thread, so 4 threads of 1,000 wait for 4,000 messages. Broken
        // ones count too, so that a damaged message ends in an error rather than an endless wait.
        g_received->changed.wait(guard, [&] { return g_received->whole + g_received->broken >= sent; });
        if (g_received->broken != 0) state.SkipWithError("a message arrived broken");
        // The mutex lives inside the object deleted below, so it must be released first. The pair
        // goes before the tally because its handler writes to the tally.
        guard.unlock();
        delete g_pair;
        delete g_received;
    }
}
BENCHMARK(BM_SendKiBMessages)->Threads(1)->Threads(4)->UseRealTime();

void BM_EchoRoundTrip(benchmark::State& state) {
    DeveloperSettings::SetRemoteChannel(true, false);
    RemoteEndpointSettings::SetAccessToken("bench");
    DeveloperEndpoint endpoint;
    CommandManager commands;
    // Sends the parameters back under the same name, which forms the return half of the round
    // trip.
    commands.RegisterCommand("echo", ParameterizedCommandHandler([&](const std::vector<std::string>& p) { endpoint.Send("echo", p); }));
    commands.SetEndpoint(&endpoint);
    if (!endpoint.Start()) {
        state.SkipWithError("the endpoint does not start");
        return;
    }
    auto tcp = std::make_unique<Base::TcpClient>();
    tcp->Connect("127.0.0.1", endpoint.LocalPort());
    CommunicationChannel client(std::move(tcp));
    std::mutex lock;
    std::condition_variable answered;
    long long answers = 0;
    client.CommandReceived().Add([&](void*, const CommandEventArgs&) {
        std::lock_guard guard(lock);
        ++answers;
        answered.notify_all();
    });
    client.Connect();
    // The same five characters as the access token set above, sent as raw bytes ahead of the first
    // echo.
    const Bytes token{'b', 'e', 'n', 'c', 'h'};
    client.Send(DeveloperEndpoint::kTokenCommand, &token);
    const std::vector<std::string> parameters{"round", "trip"};
    std::vector<double> micros;
    micros.reserve(100000);
    long long expected = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client.Send("echo", parameters);
        ++expected;
        std::unique_lock guard(lock);
        // Only one request is outstanding at a time. The predicate also covers an answer that
        // arrives before the wait begins, whose notification would otherwise be missed.
        answered.wait(guard, [&] { return answers >= expected; });
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        // With 200 sorted samples the median is at index 100 and the 99th percentile at 198; a
        // single sample serves as both.
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    client.Dispose();
    endpoint.Dispose();
    // These settings are static and would otherwise carry over into benchmarks run later in the
    // process.
    DeveloperSettings::Reset();
    RemoteEndpointSettings::Reset();
}
BENCHMARK(BM_EchoRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_InvokeCommand(benchmark::State& state) {
    CommandManager commands;
    // Fills the registry with 32 other names, so the lookup is not made in a table of one.
    for (int i = 0; i < 32; ++i) commands.RegisterCommand("command" + std::to_string(i), RawCommandHandler([](const Bytes&) {}));
    long long runs = 0;
    commands.RegisterCommand("Ping", RawCommandHandler([&](const Bytes& d) { runs += static_cast<long long>(d.size()); }));
    const Bytes payload(16, 1);
    // The name differs in letter case from the registered "Ping", so the timed lookup includes
    // that difference.
    for (auto _ : state) commands.InvokeCommand("PING", &payload);
    benchmark::DoNotOptimize(runs);
}
BENCHMARK(BM_InvokeCommand);

}  // namespace
