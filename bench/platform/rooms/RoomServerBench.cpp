// The room server under load: playing rooms of 8 light clients, each sending its input of
// every tick at 60 ticks per second through the room's relay, beside waiting rooms (4 of 8
// members) whose masters republish "Time" 10 times per second, one waiting room per four
// playing ones. The light clients are raw ENet peers, many to a socket, a few sockets per
// client thread (a room's members on different ones), enough threads that they keep up, so
// that the server is what the machine spends its time on. The server runs a network thread
// per 50 playing rooms (at most 6).
//
// Reported per room count: the server's and the clients' threads, the input latency from an
// input's arrival at the server to the send of the tick set carrying it (p50, p99, in ms),
// the server threads' CPU time per second of traffic (ms/s, summed) and that per playing
// room (its waiting rooms with it), the tick sets each playing room got per second of ticks
// sent, and Held: 1 when the rooms got their 60 sets per second (at least 59) with a p99 under
// 20 ms. The most rooms held is the largest count with Held 1. Latencies of 100 ms and more
// all count as 100 ms (the histogram's last bucket).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/RoomServer.h"
#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/Messages.h"
#include "bench/platform/rooms/RawHost.h"

namespace Rooms {
namespace {

using namespace std::chrono_literals;
using internal::MessageType;
using Bench::RawHost;
using Light = Bench::RawMember;

constexpr int32_t RoomSize = 8;
constexpr int32_t WaitingMembers = 4;
constexpr int32_t TicksPerSecond = 60;
// The server's network threads: one per this many playing rooms, at least 1, at most
// MaxServerThreads (and the machine's cores).
constexpr int32_t RoomsPerServerThread = 50;
constexpr int32_t MaxServerThreads = 6;
// The clients' threads: one per this many playing rooms, from 4 to 8, so that they keep up.
constexpr int32_t RoomsPerClientThread = 40;
constexpr int32_t MinClientThreads = 4;
constexpr int32_t MaxClientThreads = 8;
// The sockets of each client thread; a room's members come from different ones.
constexpr size_t SocketsPerClientThread = 16;

int32_t Share(int32_t rooms, int32_t perThread, int32_t least, int32_t most) {
    const auto cores = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp((rooms + perThread - 1) / perThread, least, std::min(most, cores));
}

bool ServiceUntil(std::vector<std::unique_ptr<RawHost>>& hosts, const std::function<bool(const Light&)>& done) {
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < limit) {
        bool all = true;
        for (auto& host : hosts) {
            host->Service(1);
            for (const Light& light : host->Members) {
                all = all && done(light);
            }
        }
        if (all) {
            return true;
        }
    }
    return false;
}

void BM_RoomServerUnderLoad(benchmark::State& state) {
    const auto playing = static_cast<int32_t>(state.range(0));
    const int32_t waiting = std::max(1, playing / 4);
    RoomServerSettings settings;
    settings.Threads = Share(playing, RoomsPerServerThread, 1, MaxServerThreads);
    const int32_t clientThreads = Share(playing, RoomsPerClientThread, MinClientThreads, MaxClientThreads);
    RoomServer server(settings);
    if (!server.Start("127.0.0.1", 0)) {
        state.SkipWithError(server.LastError().c_str());
        return;
    }
    std::vector<std::unique_ptr<RawHost>> hosts;
    const size_t perHost = static_cast<size_t>((playing * RoomSize + waiting * WaitingMembers) / clientThreads + RoomSize);
    for (int32_t t = 0; t < clientThreads; ++t) {
        hosts.push_back(std::make_unique<RawHost>(server.Port(), perHost, SocketsPerClientThread));
    }
    // Rooms go to the threads whole, so that a room's inputs leave together.
    for (int32_t room = 0; room < playing + waiting; ++room) {
        const bool isPlaying = room < playing;
        RawHost& host = *hosts[static_cast<size_t>(room % clientThreads)];
        for (int32_t member = 0; member < (isPlaying ? RoomSize : WaitingMembers); ++member) {
            Light& light = host.Add(room);
            light.Playing = isPlaying;
            light.Master = member == 0;
        }
    }
    const auto name = [](const Light& light) { return "room-" + std::to_string(light.Room); };
    bool ready = ServiceUntil(hosts, [](const Light& l) { return l.InLobby; });
    for (auto& host : hosts) {
        for (Light& light : host->Members) {
            if (light.Master) {
                RoomOptions options;
                options.MaxPlayers = RoomSize;
                options.Plugin = light.Playing ? RoomServerSettings{}.RelayPlugin : "";
                options.CustomProperties = {{"Time", 10.0f}, {"ConfigIdx", int32_t{0}}};
                host->Send(light, internal::RoomChannel, internal::EncodeCreate(name(light), options, {}));
            }
        }
    }
    ready = ready && ServiceUntil(hosts, [](const Light& l) { return !l.Master || l.InRoom; });
    for (auto& host : hosts) {
        for (Light& light : host->Members) {
            if (!light.Master) {
                host->Send(light, internal::RoomChannel, internal::EncodeJoin(name(light), {}));
            }
        }
    }
    ready = ready && ServiceUntil(hosts, [](const Light& l) { return l.InRoom; });
    for (auto& host : hosts) {
        for (Light& light : host->Members) {
            if (light.Playing && light.Master) {
                host->Send(light, internal::RoomChannel, internal::EncodeSetRoomProps({{"START", true}}));
            }
        }
        host->Service(0);
    }
    // The members ask for the start once they have seen the room started.
    ready = ready && ServiceUntil(hosts, [](const Light& l) { return !l.Playing || l.Started; });
    const std::vector<uint8_t> runtime = {1};
    const std::vector<uint8_t> deterministic = {2};
    for (auto& host : hosts) {
        for (Light& light : host->Members) {
            if (light.Playing) {
                host->Send(light, internal::RelayChannel, internal::EncodeRelayStart(runtime, deterministic));
            }
        }
    }
    ready = ready && ServiceUntil(hosts, [](const Light& l) { return !l.Playing || l.Slot >= 0; });
    if (!ready) {
        state.SkipWithError("the rooms did not get ready");
        return;
    }

    const RoomServerStats before = server.Stats();
    const auto start = std::chrono::steady_clock::now();
    int32_t nextTick = 1;
    for (auto _ : state) {
        const int32_t first = nextTick;
        nextTick += TicksPerSecond;
        std::vector<std::thread> threads;
        for (auto& owned : hosts) {
            RawHost* host = owned.get();
            threads.emplace_back([host, first, start] {
                Lockstep::PlayerInput input{std::vector<uint8_t>(16, 7), 1, std::nullopt};
                for (int32_t tick = first; tick < first + TicksPerSecond; ++tick) {
                    const auto due = start + std::chrono::microseconds(int64_t{tick - 1} * 1'000'000 / TicksPerSecond);
                    while (std::chrono::steady_clock::now() < due) {
                        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
                        host->Service(static_cast<uint32_t>(std::max<int64_t>(left.count(), 0)));
                    }
                    for (Light& light : host->Members) {
                        if (light.Playing) {
                            host->Send(light, internal::RelayChannel, internal::EncodeInput(tick, light.Slot, input));
                        } else if (light.Master && tick % (TicksPerSecond / 10) == 0) {
                            host->Send(light, internal::RoomChannel,
                                       internal::EncodeSetRoomProps({{"Time", static_cast<float>(tick) / 60.0f}}));
                        }
                    }
                    host->Service(0);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    // The last sets on their way.
    for (int i = 0; i < 20; ++i) {
        for (auto& host : hosts) {
            host->Service(1);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RoomServerStats after = server.Stats();
    for (size_t bucket = 0; bucket < after.LatencyHistogram.size(); ++bucket) {
        after.LatencyHistogram[bucket] -= before.LatencyHistogram[bucket];
    }
    // The sets of the ticks sent, per second of those ticks: 60 when every tick closed.
    const double tickSeconds = static_cast<double>(nextTick - 1) / TicksPerSecond;
    const double setsPerRoom = static_cast<double>(after.TickSets - before.TickSets) / playing / tickSeconds;
    const double p50 = static_cast<double>(after.LatencyPercentile(0.5)) / 1000.0;
    const double p99 = static_cast<double>(after.LatencyPercentile(0.99)) / 1000.0;
    state.counters["Rooms"] = playing;
    state.counters["ServerThreads"] = after.Threads;
    state.counters["ClientThreads"] = clientThreads;
    state.counters["Clients"] = playing * RoomSize + waiting * WaitingMembers;
    state.counters["SetsPerRoomPerSecond"] = setsPerRoom;
    state.counters["LatencyP50ms"] = p50;
    state.counters["LatencyP99ms"] = p99;
    const double cpuMsPerSecond = static_cast<double>(after.CpuMicroseconds - before.CpuMicroseconds) / 1000.0 / seconds;
    state.counters["ServerCpuMsPerSecond"] = cpuMsPerSecond;
    state.counters["ServerCpuMsPerRoom"] = cpuMsPerSecond / playing;
    state.counters["Held"] = setsPerRoom >= 59.0 && p99 < 20.0 ? 1 : 0;
    server.Stop();
}

BENCHMARK(BM_RoomServerUnderLoad)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(75)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Rooms
