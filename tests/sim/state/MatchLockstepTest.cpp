// The lockstep runner over real match frames: peers over a lossy in-process network,
// player data, divergence reports with the frame dump, and event delivery.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sim/InProcessNetwork.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/Runner.h"
#include "sim/state/Frame.h"
#include "sim/state/MatchSimulation.h"
#include "sim/state/SystemBase.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Lockstep::Runner;
using Testing::LogCapture;

// Integer division drops the fraction: a tick is 16666 microseconds, so 60 of them come to 999960,
// just short of a second.
constexpr int64_t TickMicroseconds = 1'000'000 / 60;

// Rules small enough to follow and rich enough to diverge on any lost input: an actor per
// player data (its nickname copied), movement from the input, a projectile per press of
// fire (with a synced event), projectiles destroyed after a second, a random pickup now and
// then, and a non-synced event whose payload sums the inputs.
class ScriptedRules : public SystemBase, public ISignalOnPlayerDataSet {
public:
    // Runs when a player's data is taken into a frame, so an actor exists only from that tick on
    // and earlier inputs move nothing. Each call creates an actor, so the count of four checked
    // later relies on each peer's data being announced once in the verified frames.
    void OnPlayerDataSet(Frame& f, Lockstep::PlayerRef player) override {
        Actor* actor = f.CreateActor();
        actor->Fields.player = player;
        actor->Fields.alive = true;
        const RuntimePlayer* data = f.GetPlayerData(player);
        actor->Fields.characterIndex = data->characterIndex;
        const std::string name = data->nickname.value_or("");
        // Each byte becomes one 16-bit unit, which matches the text for ASCII names such as P0. At
        // most 31 units are copied, so a longer name is cut.
        for (size_t i = 0; i < name.size() && i < 31; ++i) {
            actor->Fields.nickname[i] = static_cast<char16_t>(name[i]);
        }
    }

    void Update(Frame& f) override {
        int32_t sum = 0;
        ActorIterator actors = f.GetAllActors(false);
        while (actors.Next()) {
            Actor* actor = actors.Current;
            const Input* input = f.GetPlayerInput(actor->Fields.player.Player());
            actor->Transform2D.Position += input->movement * f.DeltaTime();
            // Folds one actor's movement into a number, (3, -2) giving 28, so that a wrongly
            // predicted movement tends to change the event's payload and with it the event's hash.
            sum += input->movement.X.FloorToInt() * 10 + input->movement.Y.FloorToInt();
            // True only on the tick where fire goes down. Each press adds one to shotsFired and
            // raises one money event, which lets the event test compare the two tick by tick.
            if (input->fire.WasPressed()) {
                Projectile* projectile = f.CreateProjectile();
                projectile->Fields.shooter = actor->EntityRef();
                projectile->Fields.lifeTimer = FP::One;
                projectile->Transform2D = actor->Transform2D;
                ++actor->Properties.shotsFired;
                f.Events().OnActorMoneyChanged(actor->EntityRef(), input->movement.X);
            }
        }
        // Runs after the actors' loop, so a projectile fired on this tick already loses its first
        // DeltaTime here.
        ProjectileIterator projectiles = f.GetAllProjectiles(false);
        while (projectiles.Next()) {
            projectiles.Current->Fields.lifeTimer -= f.DeltaTime();
            if (projectiles.Current->Fields.lifeTimer <= FP::Zero) {
                f.DestroyProjectile(projectiles.Current);
            }
        }
        // The second draw happens only on a hit, so how far the generator has moved depends on its
        // own earlier results. Peers that simulate the same ticks from the same state draw the
        // same numbers.
        if (f.RNG()->Next(0, 10) == 0) {
            f.CreatePickup()->Fields.value = FP::FromInt(f.RNG()->Next(1, 100));
        }
        f.Global()->elapsedTime += f.DeltaTime();
        f.Events().OnChopperTimerChanged(sum);
        // Tied to the tick number, not to a counter of calls, so a tick simulated again after a
        // rollback receives the same perturbation.
        if (f.Number() == PerturbTick) {
            f.Global()->timerLeft += FP::One;
        }
    }

    // Zero leaves a peer unperturbed, as the ticks in these tests count from 1.
    int32_t PerturbTick = 0;
};

// Player p's n-th input: a movement that changes every tick and fire every fourth poll.
class ScriptedInput : public InputProvider {
public:
    // The result depends only on the player and on how often that player was polled, so network
    // conditions cannot alter the script. X stays within -3 to 3 and Y within -2 to 2: player 0's
    // first poll gives (-2, -1) with fire up, and its fourth gives (1, 2) with fire down. Fire is
    // up again on the next poll, so each firing poll is a new press.
    std::pair<Input, int32_t> PollInput(int32_t player) override {
        const int32_t n = ++_polls[player];
        Input input;
        input.movement = {FP::FromInt((n + player) % 7 - 3), FP::FromInt((n * (player + 1)) % 5 - 2)};
        input.fire = Button::FromBool((n + player) % 4 == 0);
        return {input, Lockstep::InputFlags::Repeatable};
    }

private:
    // Polls so far by player. A missing entry starts at 0, so the first poll sees n = 1.
    std::map<int32_t, int32_t> _polls;
};

// Keeps the checksum of every verified frame (of every `Every`-th one: in the sanitizer
// build a checksum of the whole store costs more than the simulation of the rules).
class Recorder : public Lockstep::RunnerCallbacks {
public:
    // Each peer owns exactly one slot, so the first local player is the only one. The nickname and
    // the index, player + 3, are checked again on every peer once the data has crossed the
    // network.
    void OnGameStarted(Runner& runner) override {
        const int32_t player = runner.LocalPlayers()[0];
        MatchSimulation::SendPlayerData(runner, player, RuntimePlayer{"P" + std::to_string(player), player + 3});
    }
    void OnTickSimulated(Runner&, const Lockstep::FrameBase& base) override {
        // Predicted frames come through here too and may still be rolled back, so only verified
        // ones are recorded.
        if (!base.IsVerified()) {
            return;
        }
        const auto& frame = static_cast<const Frame&>(base);
        if (frame.Number() % Every == 0) {
            Verified[frame.Number()] = frame.CalculateChecksum();
        }
        // A running total since the start, not the shots of this tick; subtract the previous
        // tick's entry to get those.
        int32_t shots = 0;
        for (int32_t i = 0; i < frame.Entities()->ActorHeader.Count; ++i) {
            shots += frame.Entities()->Actor(i)->Properties.shotsFired;
        }
        Shots[frame.Number()] = shots;
    }
    void OnChecksumError(Runner&, const Lockstep::ChecksumMismatch& mismatch) override { Mismatches.push_back(mismatch); }
    void OnEventConfirmed(Runner&, int32_t tick, int32_t id, int32_t hash) override { Confirmed.insert({tick, id, hash}); }
    void OnEventCancelled(Runner&, int32_t tick, int32_t id, int32_t hash) override { Cancelled.insert({tick, id, hash}); }

    // Independent of the runner's ChecksumInterval. The tests that need no checksums pass 1000,
    // which Run cannot reach: 120 ticks and at most 600 more make 720.
    int32_t Every = 1;
    std::map<int32_t, uint64_t> Verified;
    std::map<int32_t, int32_t> Shots;
    std::vector<Lockstep::ChecksumMismatch> Mismatches;
    std::set<std::tuple<int32_t, int32_t, int32_t>> Confirmed;
    std::set<std::tuple<int32_t, int32_t, int32_t>> Cancelled;
};

struct MatchSession {
    // Builds and starts all peers. Inputs and Records get their full size first, because the
    // runners keep plain pointers to the records and a later resize would leave those dangling.
    // Peer p owns slot p, and a perturbedPeer of -1 matches no peer.
    MatchSession(int32_t peers, Lockstep::InProcessNetwork::Settings settings, Lockstep::DeterministicConfig config,
                 int32_t checksumEvery, int32_t perturbedPeer = -1, int32_t perturbTick = 0)
        : Network(peers, settings), Inputs(static_cast<size_t>(peers)), Records(static_cast<size_t>(peers)) {
        for (Recorder& record : Records) {
            record.Every = checksumEvery;
        }
        RuntimeConfig runtime;
        runtime.Seed = 77;
        runtime.Map.Guid = "scripted-map";
        auto shared = std::make_shared<const RuntimeConfig>(runtime);
        std::vector<int32_t> owners;
        for (int32_t p = 0; p < peers; ++p) {
            owners.push_back(p);
        }
        for (int32_t p = 0; p < peers; ++p) {
            // Each peer has its own rules object, so PerturbTick affects one peer alone, while the
            // runtime configuration with its seed is shared by all.
            auto rules = std::make_shared<ScriptedRules>();
            if (p == perturbedPeer) {
                rules->PerturbTick = perturbTick;
            }
            MatchSimulationConfig match;
            match.RuntimeConfig = shared;
            match.Systems = {rules};
            match.PlayerCount = peers;
            Adapters.push_back(std::make_unique<InputStreamProvider>(Inputs[static_cast<size_t>(p)]));
            Runners.push_back(std::make_unique<Runner>(MatchSimulation::Setup(match)));
            Lockstep::StartParams params;
            params.Config = config;
            params.PlayerCount = peers;
            params.SlotOwners = owners;
            params.Input = Adapters.back().get();
            params.Callbacks = &Records[static_cast<size_t>(p)];
            params.Transport = &Network.Endpoint(p);
            Runners.back()->Start("client-" + std::to_string(p), params);
        }
    }

    // Time moves on before the runners step, so packets that fall due in this tick can be used in
    // it.
    void Tick() {
        Network.Advance(TickMicroseconds);
        for (auto& runner : Runners) {
            runner->Step();
        }
    }
    // Simulates the given ticks, then goes on for up to 600 more until each peer has verified the
    // last of them, since late inputs hold verification back. Peers may end up verified beyond
    // that tick. FAIL only returns from this method, so the calling test carries on.
    void Run(int32_t ticks) {
        for (int32_t i = 0; i < ticks; ++i) {
            Tick();
        }
        for (int32_t i = 0; i < 600; ++i) {
            bool done = true;
            for (auto& runner : Runners) {
                done = done && runner->VerifiedTick() >= ticks;
            }
            if (done) {
                return;
            }
            Tick();
        }
        FAIL() << "the match did not verify tick " << ticks;
    }
    // Refers to the runner's own latest verified frame, so read it before the next Tick.
    const Frame& Verified(size_t peer) const { return static_cast<const Frame&>(*Runners[peer]->VerifiedFrame()); }

    // Members are destroyed in reverse order, so the runners go first, while the network, adapters
    // and records they point to still exist. Keep Runners last.
    Lockstep::InProcessNetwork Network;
    std::vector<ScriptedInput> Inputs;
    std::vector<std::unique_ptr<InputStreamProvider>> Adapters;
    std::vector<Recorder> Records;
    std::vector<std::unique_ptr<Runner>> Runners;
};

// 50 to 100 ms each way at 60 ticks a second: 3 to 6 ticks of delay, and 5 % loss.
const Lockstep::InProcessNetwork::Settings Lossy{50'000, 50'000, 5, 2024};

Lockstep::DeterministicConfig Config(int32_t checksumInterval) {
    Lockstep::DeterministicConfig config;
    config.ChecksumInterval = checksumInterval;
    return config;
}

TEST(MatchLockstep, FourPeersWithThreeToSixTicksOfDelayAndFivePercentLossAgreeOnEveryVerifiedTick) {
    MatchSession session(4, Lossy, Config(20), 1);
    session.Run(180);
    // Without a lost packet and, below, a rollback on each peer, the agreement would say little
    // about recovery.
    EXPECT_GT(session.Network.Dropped(), 0u);
    for (int32_t tick = 1; tick <= 180; ++tick) {
        for (size_t p = 1; p < 4; ++p) {
            // at() throws for a tick that was not recorded, so a gap in the verified ticks fails
            // the test as well.
            ASSERT_EQ(session.Records[p].Verified.at(tick), session.Records[0].Verified.at(tick))
                << "peer " << p << " tick " << tick;
        }
    }
    for (size_t p = 0; p < 4; ++p) {
        EXPECT_TRUE(session.Records[p].Mismatches.empty());
        EXPECT_GT(session.Runners[p]->Rollbacks(), 0);
        // Every player's data arrived, with the sender's actor number, and made its actor.
        const Frame& frame = session.Verified(p);
        EXPECT_EQ(frame.Entities()->ActorHeader.Count, 4);
        for (int32_t player = 0; player < 4; ++player) {
            const RuntimePlayerData* data = frame.PlayerDataMap().Find(player);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->ActorId, player + 1);
            EXPECT_EQ(data->Player->nickname, "P" + std::to_string(player));
            // FindActor cannot be called on a const frame; the cast is used only to read.
            EXPECT_EQ(const_cast<Frame&>(frame).FindActor(Lockstep::PlayerRef::FromPlayer(player))->Fields.characterIndex,
                      player + 3);
        }
        EXPECT_GT(session.Records[p].Shots.at(180), 0);
    }
}

TEST(DeterminismMatchLockstep, TheVerifiedFramesDependOnTheInputsOnlyNotOnTheNetwork) {
    MatchSession lossy(2, Lossy, Config(0), 30);
    lossy.Run(240);
    MatchSession clean(2, {}, Config(0), 30);
    clean.Run(240);
    // One checksum each 30 ticks: 30, 60 and so on to 240 makes 8. A peer that had verified tick
    // 270 by the end of Run would hold a ninth.
    EXPECT_EQ(lossy.Records[0].Verified.size(), 8u);
    EXPECT_EQ(lossy.Records[0].Verified, clean.Records[0].Verified);
    EXPECT_EQ(lossy.Records[1].Verified, clean.Records[0].Verified);
    // Pins the state itself, where the lines above only compare runs with each other. Expect a new
    // value after a change to the scripted rules, the inputs, the seed or the checksum.
    EXPECT_EQ(clean.Records[0].Verified.at(240), 7942558172733000543ull);
}

TEST(MatchLockstep, APeerWhoseStateIsPerturbedIsReportedAsDivergedWithTheFrameDump) {
    LogCapture log;
    // Peer 3 goes wrong at tick 50. With a checksum every 20 ticks, 20 and 40 still agree and 60
    // is the first to differ.
    MatchSession session(4, Lossy, Config(20), 1000, 3, 50);
    session.Run(120);
    for (size_t p = 0; p < 3; ++p) {
        const auto& mismatches = session.Records[p].Mismatches;
        // The checksums of ticks 80 and 100 differ as well, but a diverged peer is reported once.
        ASSERT_EQ(mismatches.size(), 1u) << p;
        EXPECT_EQ(mismatches[0].Tick, 60);
        EXPECT_EQ(mismatches[0].RemotePeer, 3);
        const std::string& dump = mismatches[0].LocalDump;
        // rfind with position 0 matches only at the start, so this tests the dump's first lines.
        EXPECT_EQ(dump.rfind("RuntimeConfig\n\nSeed: 77\nMap.Guid: scripted-map\n", 0), 0u);
        EXPECT_NE(dump.find("RuntimePlayer 3\n"), std::string::npos);
        EXPECT_NE(dump.find("\nGlobals\n"), std::string::npos);
        EXPECT_NE(dump.find("\nEntities\n"), std::string::npos);
        EXPECT_NE(dump.find("  timerLeft: 0\n"), std::string::npos);
    }
    const auto& own = session.Records[3].Mismatches;
    // From the perturbed peer's side each of the other three disagrees, so it gets one report for
    // each, and its own dump shows the added 1 in timerLeft.
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0].LocalDump.find("  timerLeft: 1\n"), std::string::npos);
}

TEST(MatchLockstep, SyncedEventsComeOncePerVerifiedTickOthersAtTheirFirstPredictionAndMispredictionsAreCancelled) {
    Lockstep::DeterministicConfig config = Config(0);
    config.InputDelay = 0;  // the other peer's inputs are always late: every tick is predicted first
    MatchSession session(2, {50'000, 0, 0, 5}, config, 1000);
    Runner* peer0 = session.Runners[0].get();
    std::map<int32_t, int> synced;
    std::map<int32_t, std::vector<std::pair<int32_t, bool>>> nonSynced;  // hash, from a verified frame
    // The handler list is shared by all games in the process, so both peers' events arrive here
    // and the handler keeps only those of peer 0.
    const int64_t moneyHandle = EventOnActorMoneyChanged::OnRaisedFromGame.Add(
        [&](EventOnActorMoneyChanged& event, Lockstep::GameBase& game) {
            if (&game == peer0) {
                EXPECT_TRUE(peer0->CurrentFrame()->IsVerified());
                EXPECT_EQ(peer0->CurrentFrame()->Number(), event.Tick);
                ++synced[event.Tick];
            }
        });
    const int64_t timerHandle = EventOnChopperTimerChanged::OnRaisedFromGame.Add(
        [&](EventOnChopperTimerChanged& event, Lockstep::GameBase& game) {
            if (&game == peer0) {
                nonSynced[event.Tick].emplace_back(event.GetHashCode(), peer0->CurrentFrame()->IsVerified());
            }
        });
    session.Run(120);
    // The handlers hold references to locals of this test, so they are removed before those locals
    // go away.
    EventOnActorMoneyChanged::OnRaisedFromGame.Remove(moneyHandle);
    EventOnChopperTimerChanged::OnRaisedFromGame.Remove(timerHandle);

    const Recorder& record = session.Records[0];
    const int32_t timerId = EventOnChopperTimerChanged::ID;
    int cancelled = 0;
    int firstInPrediction = 0;
    for (int32_t tick = 1; tick <= 120; ++tick) {
        // One synced event per shot fired in the verified simulation of the tick.
        const int32_t shots = record.Shots.at(tick) - (tick > 1 ? record.Shots.at(tick - 1) : 0);
        // For a tick without shots, operator[] adds a zero entry, so the check also catches a
        // synced event that should not have come.
        EXPECT_EQ(synced[tick], shots) << tick;
        std::set<int32_t> hashes;
        int confirmed = 0;
        for (const auto& [hash, verified] : nonSynced[tick]) {
            EXPECT_TRUE(hashes.insert(hash).second) << "delivered twice at tick " << tick;
            const bool isConfirmed = record.Confirmed.count({tick, timerId, hash}) != 0;
            const bool isCancelled = record.Cancelled.count({tick, timerId, hash}) != 0;
            // Each delivered event ends up either confirmed or cancelled, not both and not
            // neither. If a tick is predicted with hash A and verified with hash B, A is
            // cancelled, B is confirmed, and the count below is one.
            EXPECT_NE(isConfirmed, isCancelled) << tick;
            confirmed += isConfirmed ? 1 : 0;
            cancelled += isCancelled ? 1 : 0;
        }
        EXPECT_EQ(confirmed, 1) << tick;
        ASSERT_FALSE(nonSynced[tick].empty());
        // Deliveries are kept in order of arrival, so front() tells whether the tick's first event
        // came from a predicted frame.
        firstInPrediction += nonSynced[tick].front().second ? 0 : 1;
    }
    EXPECT_GT(firstInPrediction, 100);
    EXPECT_GT(cancelled, 0);
    int syncedTotal = 0;
    for (const auto& [tick, count] : synced) {
        syncedTotal += count;
    }
    EXPECT_GT(syncedTotal, 0);
}

}  // namespace
}  // namespace Match
