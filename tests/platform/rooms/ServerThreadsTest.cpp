// A server on several network threads, against 127.0.0.1: the threads share one port and
// the kernel spreads the clients over them; a room whose members are on different threads
// keeps the order of its events and its rules, and every member hears the changes of writers
// on different threads in one order; a client that never reads is dropped from
// any thread; Stop tells the clients of every thread; the stats count them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "tests/platform/rooms/RoomTestKit.h"

namespace Rooms {
namespace {

using Testing::Connected;
using Testing::InLobby;
using Testing::Probe;
using Testing::Pump;
using Testing::RawPeer;
using Testing::ServerFixture;

constexpr int32_t Threads = 4;

RoomServerSettings OnThreads(int32_t threads = Threads) {
    RoomServerSettings settings;
    settings.Threads = threads;
    return settings;
}

// How many threads hold clients.
int32_t ThreadsInUse(const RoomServerStats& stats) {
    return static_cast<int32_t>(std::count_if(stats.ThreadClients.begin(), stats.ThreadClients.end(),
                                              [](int32_t clients) { return clients > 0; }));
}

// Connects a probe and says which thread it went to: the one whose count rose (nobody else
// comes or goes meanwhile).
int32_t ConnectOnThread(Probe& probe, RoomServer& server) {
    const std::vector<int32_t> before = server.Stats().ThreadClients;
    EXPECT_TRUE(Connected(probe, server.Port()));
    const std::vector<int32_t> after = server.Stats().ThreadClients;
    for (size_t thread = 0; thread < before.size(); ++thread) {
        if (after[thread] == before[thread] + 1) {
            return static_cast<int32_t>(thread);
        }
    }
    ADD_FAILURE() << "no thread took the client";
    return -1;
}

// Probes connected one by one until they are on at least two threads (and `least` are).
std::vector<std::unique_ptr<Probe>> SpreadProbes(RoomServer& server, size_t least, std::vector<int32_t>& threads) {
    std::vector<std::unique_ptr<Probe>> probes;
    const auto spread = [&] {
        return std::any_of(threads.begin(), threads.end(), [&](int32_t thread) { return thread != threads.front(); });
    };
    // Each lands on one of the threads at random: 32 on one thread alone is out of the question.
    while ((probes.size() < least || !spread()) && probes.size() < 32) {
        probes.push_back(std::make_unique<Probe>());
        threads.push_back(ConnectOnThread(*probes.back(), server));
    }
    EXPECT_TRUE(spread());
    return probes;
}

std::vector<Probe*> All(const std::vector<std::unique_ptr<Probe>>& probes) {
    std::vector<Probe*> all;
    for (const auto& probe : probes) {
        all.push_back(probe.get());
    }
    return all;
}

TEST(ServerThreads, ShareOnePortOverWhichTheClientsAreSpreadAndATakenPortFailsStart) {
    ServerFixture server(OnThreads());
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 16; ++i) {
        probes.push_back(std::make_unique<Probe>());
        ASSERT_TRUE(Connected(*probes.back(), server.Port()));
    }
    const RoomServerStats stats = server.Server.Stats();
    EXPECT_EQ(stats.Threads, Threads);
    EXPECT_EQ(stats.Clients, 16);
    EXPECT_EQ(std::accumulate(stats.ThreadClients.begin(), stats.ThreadClients.end(), 0), 16);
    // 16 clients on one of 4 threads alone would be a chance of one in a billion.
    EXPECT_GE(ThreadsInUse(stats), 2);

    // Whoever holds a port, on one thread or several, keeps it.
    struct Case {
        int32_t Holder;
        int32_t Second;
    };
    for (const Case c : {Case{1, 1}, Case{1, Threads}, Case{Threads, 1}, Case{Threads, Threads}}) {
        SCOPED_TRACE(std::to_string(c.Holder) + " then " + std::to_string(c.Second));
        RoomServer holder(OnThreads(c.Holder));
        ASSERT_TRUE(holder.Start("127.0.0.1", 0));
        RoomServer second(OnThreads(c.Second));
        EXPECT_FALSE(second.Start("127.0.0.1", holder.Port()));
        EXPECT_FALSE(second.Running());
        EXPECT_NE(second.LastError().find("in use"), std::string::npos) << second.LastError();
    }
}

TEST(ServerThreads, ARoomWhoseMembersAreOnDifferentThreadsKeepsTheOrderOfItsEventsAndItsRules) {
    ServerFixture server(OnThreads());
    std::vector<int32_t> threads;
    std::vector<std::unique_ptr<Probe>> probes = SpreadProbes(server.Server, 6, threads);
    const std::vector<Probe*> all = All(probes);
    RoomOptions options;
    options.MaxPlayers = static_cast<int32_t>(probes.size());
    probes[0]->Client.CreateRoom("yard", options);
    ASSERT_TRUE(Pump(all, [&] { return probes[0]->Has("JoinedRoom [master]"); }));
    for (size_t m = 1; m < probes.size(); ++m) {
        probes[m]->Client.JoinRoom("yard");
        ASSERT_TRUE(Pump(all, [&] { return probes[m]->Has("JoinedRoom"); }));
    }
    const auto actors = static_cast<int32_t>(probes.size());
    // Every member hears the later ones join, in their order.
    const auto joins = [](const Probe& probe) {
        std::vector<std::string> seen;
        for (const std::string& line : probe.Lines) {
            if (line.rfind("PlayerJoined", 0) == 0) {
                seen.push_back(line.substr(0, line.find(" [")));
            }
        }
        return seen;
    };
    ASSERT_TRUE(Pump(all, [&] {
        for (size_t m = 0; m < probes.size(); ++m) {
            if (joins(*probes[m]).size() != probes.size() - 1 - m) {
                return false;
            }
        }
        return true;
    }));
    for (size_t m = 0; m < probes.size(); ++m) {
        std::vector<std::string> expected;
        for (auto actor = static_cast<int32_t>(m) + 2; actor <= actors; ++actor) {
            expected.push_back("PlayerJoined " + std::to_string(actor));
        }
        EXPECT_EQ(joins(*probes[m]), expected) << "member " << m;
    }

    // A burst of the master's updates and of a member's reaches every member in its order.
    constexpr int32_t Updates = 30;
    for (int32_t i = 1; i <= Updates; ++i) {
        probes[0]->Client.SetRoomProperties({{"Time", static_cast<float>(i)}});
    }
    Probe& writer = *probes.back();
    for (int32_t i = 1; i <= 10; ++i) {
        writer.Client.SetPlayerProperties({{"Step", i}});
    }
    const auto steps = [](const Probe& probe) {
        std::vector<int32_t> seen;
        for (const Properties& changes : probe.Changes) {
            seen.push_back(static_cast<int32_t>(std::get<float>(changes.at("Time"))));
        }
        return seen;
    };
    std::vector<int32_t> times(Updates);
    std::iota(times.begin(), times.end(), 1);
    const std::string lastStep = "PlayerChanged " + std::to_string(actors) + " Step:int";
    ASSERT_TRUE(Pump(all, [&] {
        return std::all_of(probes.begin(), probes.end(), [&](const auto& probe) {
            return probe->Changes.size() == static_cast<size_t>(Updates) &&
                   probe->Client.CurrentRoom()->Players.back().CustomProperties.count("Step") != 0 &&
                   std::get<int32_t>(probe->Client.CurrentRoom()->Players.back().CustomProperties.at("Step")) == 10;
        });
    }));
    for (const auto& probe : probes) {
        EXPECT_EQ(steps(*probe), times);
        EXPECT_EQ(probe->Count(lastStep) + probe->Count(lastStep + " [master]"), 10u);
    }

    // Only the master writes "START"; the refusal tells nobody else.
    probes[1]->Client.SetRoomProperties({{"START", true}});
    ASSERT_TRUE(Pump(all, [&] { return probes[1]->Has("Refused SetRoomProperties NotMaster"); }));
    probes[0]->Client.SetRoomProperties({{"marker", 1}});
    ASSERT_TRUE(Pump(all, [&] {
        return std::all_of(probes.begin(), probes.end(),
                           [](const auto& probe) { return probe->Changes.size() == static_cast<size_t>(Updates) + 1; });
    }));
    for (size_t m = 0; m < probes.size(); ++m) {
        EXPECT_EQ(probes[m]->Changes.back(), (Properties{{"marker", 1}})) << "member " << m;
        EXPECT_EQ(probes[m]->Count("Refused SetRoomProperties NotMaster"), m == 1 ? 1u : 0u);
    }

    // The master leaves: every other member has the next master as it hears of it.
    probes[0]->Client.LeaveRoom();
    ASSERT_TRUE(Pump(all, [&] {
        return std::all_of(probes.begin() + 1, probes.end(), [](const auto& probe) {
            return probe->Has("PlayerLeft 1 wasMaster master 2") || probe->Has("PlayerLeft 1 wasMaster master 2 [master]");
        });
    }));
}

TEST(ServerThreads, TheChangesOfTwoWritersOnDifferentThreadsReachEveryMemberInOneOrder) {
    ServerFixture server(OnThreads());
    std::vector<int32_t> threads;
    std::vector<std::unique_ptr<Probe>> probes = SpreadProbes(server.Server, 8, threads);
    const std::vector<Probe*> all = All(probes);
    RoomOptions options;
    options.MaxPlayers = static_cast<int32_t>(probes.size());
    probes[0]->Client.CreateRoom("yard", options);
    ASSERT_TRUE(Pump(all, [&] { return probes[0]->Has("JoinedRoom [master]"); }));
    for (size_t m = 1; m < probes.size(); ++m) {
        probes[m]->Client.JoinRoom("yard");
        ASSERT_TRUE(Pump(all, [&] { return probes[m]->Has("JoinedRoom"); }));
    }
    // The writers' changes interleave on the server: a member on either writer's thread hears
    // the one's from its own thread and the other's through its thread's outbox.
    const auto second = static_cast<size_t>(
        std::find_if(threads.begin(), threads.end(), [&](int32_t thread) { return thread != threads.front(); }) -
        threads.begin());
    ASSERT_LT(second, probes.size());
    constexpr int32_t Writes = 25;
    for (int32_t i = 1; i <= Writes; ++i) {
        probes[0]->Client.SetRoomProperties({{"A", i}});
        probes[second]->Client.SetRoomProperties({{"B", i}});
    }
    ASSERT_TRUE(Pump(all, [&] {
        return std::all_of(probes.begin(), probes.end(),
                           [](const auto& probe) { return probe->Changes.size() == 2 * static_cast<size_t>(Writes); });
    }));
    // One order for everybody, each writer's changes in the order it wrote them.
    const std::vector<Properties>& order = probes[0]->Changes;
    for (size_t m = 1; m < probes.size(); ++m) {
        EXPECT_EQ(probes[m]->Changes, order) << "member " << m << " on thread " << threads[m];
    }
    for (const std::string key : {"A", "B"}) {
        std::vector<int32_t> seen;
        for (const Properties& changes : order) {
            if (changes.count(key) != 0) {
                seen.push_back(std::get<int32_t>(changes.at(key)));
            }
        }
        std::vector<int32_t> written(Writes);
        std::iota(written.begin(), written.end(), 1);
        EXPECT_EQ(seen, written) << key;
    }
}

TEST(ServerThreads, AClientThatNeverReadsIsDroppedFromAnotherThreadThanItsRoomsAndTheRoomGoesOn) {
    RoomServerSettings settings = OnThreads();
    settings.MaxPendingBytes = 32 * 1024;
    settings.ClientTimeoutMs = 600'000;
    settings.MaxClientBytesPerSecond = 64 * 1024 * 1024;
    ServerFixture server(settings);
    Probe master, member;
    const int32_t masterThread = ConnectOnThread(master, server.Server);
    ASSERT_TRUE(Connected(member, server.Port()));
    RoomOptions options;
    options.MaxPlayers = 4;
    master.Client.CreateRoom("room", options);
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("JoinedRoom [master]"); }));
    member.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&master, &member}, [&] { return master.Has("PlayerJoined 2 [master]"); }));
    // A raw peer on another thread than the master's, whose updates reach it through that
    // thread's outbox (the kernel places each peer: those on the master's go again).
    std::unique_ptr<RawPeer> silent;
    std::vector<std::unique_ptr<RawPeer>> passedOver;
    for (int tries = 0; tries < 64 && silent == nullptr; ++tries) {
        const auto onMasters = [&] { return server.Server.Stats().ThreadClients[static_cast<size_t>(masterThread)]; };
        const int32_t before = onMasters();
        auto peer = std::make_unique<RawPeer>(server.Port());
        ASSERT_TRUE(InLobby(*peer));
        (onMasters() == before ? silent : passedOver.emplace_back()) = std::move(peer);
    }
    ASSERT_NE(silent, nullptr);
    silent->Send(internal::EncodeJoin("room", {}));
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("PlayerJoined 3 [master]"); }, {silent.get()}));
    // From now on it acknowledges nothing; the master publishes once the members have the last.
    size_t published = 0;
    ASSERT_TRUE(Pump({&master, &member}, [&] {
        if (master.Has("PlayerLeft 3 master 1 [master]")) {
            return true;
        }
        if (master.Changes.size() == published && member.Changes.size() == published) {
            ++published;
            master.Client.SetRoomProperties({{"Time", std::vector<uint8_t>(900, static_cast<uint8_t>(published))}});
        }
        return false;
    }));
    EXPECT_EQ(server.Server.Stats().Dropped, 1u);
    master.Client.SetRoomProperties({{"marker", 1}});
    ASSERT_TRUE(Pump({&master, &member}, [&] {
        return !member.Changes.empty() && member.Changes.back() == Properties{{"marker", 1}};
    }));
    EXPECT_EQ(member.Client.CurrentRoom()->PlayerCount(), 2);
}

TEST(ServerThreads, StopTellsTheClientsOfEveryThreadAndTheStatsCountEveryThread) {
    ServerFixture server(OnThreads());
    std::vector<int32_t> threads;
    std::vector<std::unique_ptr<Probe>> probes = SpreadProbes(server.Server, 8, threads);
    const RoomServerStats stats = server.Server.Stats();
    EXPECT_EQ(stats.Clients, static_cast<int32_t>(probes.size()));
    for (size_t thread = 0; thread < stats.ThreadClients.size(); ++thread) {
        EXPECT_EQ(stats.ThreadClients[thread], std::count(threads.begin(), threads.end(), static_cast<int32_t>(thread)));
    }
    EXPECT_GT(stats.CpuMicroseconds, 0);
    server.Server.Stop();
    const std::vector<Probe*> all = All(probes);
    ASSERT_TRUE(Pump(all, [&] {
        return std::all_of(probes.begin(), probes.end(),
                           [](const auto& probe) { return probe->Has("Disconnected ServerClosed"); });
    }));
    for (const auto& probe : probes) {
        EXPECT_TRUE(probe->Has("ConnectionFailed ServerClosed"));
    }
}

}  // namespace
}  // namespace Rooms
