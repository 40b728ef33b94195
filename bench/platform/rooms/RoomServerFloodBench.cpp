// The room server's memory under a flood of joins and inputs. The server runs in a child
// process of its own, so that its memory is what is measured; the flood comes from raw ENet
// peers of this process: 256 clients, each joining one of four relay rooms of 64 with 16
// player properties of 1000 bytes, then, once the rooms started, every member but one of
// each room sends an input of 1000 bytes with 8000 bytes of player data for each of the
// ticks 1 to 200, as fast as the server takes them. The silent member keeps every tick
// open (the grace time is longer than the run), so the rooms hold whatever they took.
//
// Reported: the server's resident memory before the flood, at its peak and once the flood
// is through (MiB), and how many members the relays gave slots.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "platform/rooms/RoomServer.h"
#include "platform/rooms/internal/Body.h"
#include "platform/rooms/internal/Messages.h"
#include "platform/sim/DeterministicConfig.h"
#include "bench/platform/rooms/RawHost.h"

namespace Rooms {
namespace {

using namespace std::chrono_literals;
using internal::MessageType;
using Bench::RawHost;
using Bench::RawMember;

constexpr int32_t FloodRooms = 4;
constexpr int32_t FloodRoomSize = 64;
constexpr int32_t FloodTicks = 200;

// A field of /proc/PID/status in MiB ("VmRSS", "VmHWM"), or -1.
double StatusMiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return -1;
}

// The server in a child process, which writes its port to the parent and serves until it
// is killed.
pid_t StartServerProcess(uint16_t& port) {
    int report[2];
    if (pipe(report) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        RoomServerSettings settings;
        settings.RelayGraceMs = 600'000;
        settings.Log = [](LogLevel, std::string_view) {};
        RoomServer server(settings);
        const uint16_t bound = server.Start("127.0.0.1", 0) ? server.Port() : 0;
        if (write(report[1], &bound, sizeof bound) != sizeof bound) {
            _exit(1);
        }
        while (true) {
            pause();
        }
    }
    close(report[1]);
    port = 0;
    if (child < 0 || read(report[0], &port, sizeof port) != sizeof port) {
        port = 0;
    }
    close(report[0]);
    return child;
}

template <class Done>
bool ServiceFlood(RawHost& host, Done done, std::chrono::seconds patience = 60s) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < limit) {
        host.Service(1);
        if (done()) {
            return true;
        }
    }
    return false;
}

void BM_RoomServerMemoryUnderFlood(benchmark::State& state) {
    for (auto _ : state) {
        uint16_t port = 0;
        const pid_t server = StartServerProcess(port);
        if (server <= 0 || port == 0) {
            state.SkipWithError("the server process did not start");
            return;
        }
        std::this_thread::sleep_for(200ms);
        const double before = StatusMiB(server, "VmRSS");
        {
            RawHost host(port, FloodRooms * FloodRoomSize);
            for (int32_t room = 0; room < FloodRooms; ++room) {
                for (int32_t member = 0; member < FloodRoomSize; ++member) {
                    // The master stays silent.
                    host.Add(room).Master = member == FloodRoomSize - 1;
                }
            }
            const auto all = [&](auto condition) {
                return [&host, condition] {
                    return std::all_of(host.Members.begin(), host.Members.end(), condition);
                };
            };
            bool ready = ServiceFlood(host, all([](const RawMember& p) { return p.InLobby; }));
            Properties large;
            for (int32_t i = 0; i < 16; ++i) {
                large["p" + std::to_string(i)] = std::vector<uint8_t>(1000, static_cast<uint8_t>(i));
            }
            const auto name = [](int32_t room) { return "flood-" + std::to_string(room); };
            for (RawMember& peer : host.Members) {
                if (peer.Master) {
                    RoomOptions options;
                    options.MaxPlayers = FloodRoomSize;
                    options.Plugin = RoomServerSettings{}.RelayPlugin;
                    host.Send(peer, internal::RoomChannel, internal::EncodeCreate(name(peer.Room), options, {}));
                }
            }
            ready = ready && ServiceFlood(host, all([](const RawMember& p) { return !p.Master || p.InRoom; }));
            // In batches, so that the socket's buffers take each batch whole.
            for (size_t first = 0; first < host.Members.size(); first += 8) {
                const size_t end = std::min(host.Members.size(), first + 8);
                for (size_t i = first; i < end; ++i) {
                    if (!host.Members[i].Master) {
                        host.Send(host.Members[i], internal::RoomChannel, internal::EncodeJoin(name(host.Members[i].Room), large));
                    }
                }
                // A server may take a joiner in without getting the room's state to it in time:
                // whoever is not refused within the patience counts as a member.
                ServiceFlood(host, [&] {
                    return std::all_of(host.Members.begin() + static_cast<std::ptrdiff_t>(first),
                                       host.Members.begin() + static_cast<std::ptrdiff_t>(end),
                                       [](const RawMember& p) { return p.InRoom || p.Refused; });
                }, 5s);
            }
            for (RawMember& peer : host.Members) {
                peer.InRoom = !peer.Refused;
            }
            for (RawMember& peer : host.Members) {
                if (peer.Master) {
                    host.Send(peer, internal::RoomChannel, internal::EncodeSetRoomProps({{"START", true}}));
                }
            }
            ServiceFlood(host, all([](const RawMember& p) { return !p.InRoom || p.Started; }), 10s);
            const std::vector<uint8_t> deterministic = Lockstep::DeterministicConfig{}.ToBytes();
            for (RawMember& peer : host.Members) {
                if (peer.InRoom) {
                    host.Send(peer, internal::RelayChannel, internal::EncodeRelayStart(std::vector<uint8_t>{1}, deterministic));
                }
            }
            ServiceFlood(host, all([](const RawMember& p) { return !p.InRoom || p.Slot >= 0; }), 10s);
            if (!ready) {
                state.SkipWithError("the rooms did not get ready");
            }
            const Lockstep::PlayerInput input{std::vector<uint8_t>(1000, 7), 0, std::vector<uint8_t>(8000, 8)};
            // A tick's inputs at a time, each once the server took the last (or a second passed),
            // so that what is sent reaches it rather than the socket's full buffers.
            for (int32_t tick = 1; tick <= FloodTicks; ++tick) {
                for (RawMember& peer : host.Members) {
                    if (peer.Slot >= 0 && !peer.Master) {
                        host.Send(peer, internal::RelayChannel, internal::EncodeInput(tick, peer.Slot, input));
                    }
                }
                ServiceFlood(host, [&] { return host.Through(); }, 1s);
            }
            ServiceFlood(host, [&] { return host.Through(); }, 30s);
            std::this_thread::sleep_for(500ms);
            state.counters["ServerRssBeforeMiB"] = before;
            state.counters["ServerPeakMiB"] = StatusMiB(server, "VmHWM");
            state.counters["ServerRssAfterMiB"] = StatusMiB(server, "VmRSS");
            int32_t members = 0;
            for (const RawMember& peer : host.Members) {
                members += peer.Slot >= 0 ? 1 : 0;
            }
            state.counters["RelayMembers"] = members;
        }
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

BENCHMARK(BM_RoomServerMemoryUnderFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Rooms
