/*
 * Runs Runner with the small Tally game, alone or as several peers that exchange inputs through an
 * in-process network. Session builds the peers, moves the network's clock and steps the runners in
 * turn, while a Recorder per peer keeps what the callbacks report; the tests then compare these
 * records between peers. Some tests put forged or altered datagrams on the network and expect them
 * to be refused while the session goes on. The default runner, the registered input provider and
 * TallyEvent::OnRaised are process-wide, so a test that sets one has to clear it before it ends.
 */
#include "platform/sim/Runner.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sim/InProcessNetwork.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/Log.h"
#include "platform/sim/internal/SessionMessage.h"
#include "tests/platform/sim/LogCapture.h"
#include "tests/platform/sim/TallyFrame.h"

namespace Lockstep {
namespace {

using Testing::ScriptedInput;
using Testing::Tally;
using Testing::TallyEvent;
using Testing::TallySetup;
using Testing::TallySystem;

// Truncated to 16,666, so three ticks make 49,998 microseconds, a little short of a 50'000 delay.
constexpr int64_t TickMicroseconds = 1'000'000 / 60;

// What one peer's runner reported.
class Recorder : public RunnerCallbacks {
public:
    void OnGameStarted(Runner&) override { ++Started; }
    // A predicted tick can be simulated again when late inputs arrive, so this can run several
    // times for one tick number. Verified frames go into maps by tick, which lets two peers be
    // compared tick by tick; predictions are just counted.
    void OnTickSimulated(Runner&, const FrameBase& frame) override {
        if (frame.IsVerified()) {
            Verified[frame.Number()] = frame.CalculateChecksum();
            VerifiedInputs[frame.Number()] = Tally(&frame).State.Inputs[0];
        } else {
            ++Predicted;
        }
        // Kept for each simulation of a tick, predicted ones included, so that a test can tell
        // whether a prediction already had slot 1's data.
        DataTicks.push_back({frame.Number(), frame.IsVerified(), Tally(&frame).State.DataTick[1]});
    }
    void OnChecksumError(Runner&, const ChecksumMismatch& mismatch) override { Mismatches.push_back(mismatch); }
    void OnEventConfirmed(Runner&, int32_t tick, int32_t id, int32_t hash) override { Confirmed.insert({tick, id, hash}); }
    void OnEventCancelled(Runner&, int32_t tick, int32_t id, int32_t hash) override { Cancelled.insert({tick, id, hash}); }
    void OnGameDestroyed(Runner&) override { ++Destroyed; }

    int Started = 0;
    int Destroyed = 0;
    int Predicted = 0;
    std::map<int32_t, uint64_t> Verified;
    std::map<int32_t, int32_t> VerifiedInputs;
    std::vector<std::tuple<int32_t, bool, int32_t>> DataTicks;
    std::vector<ChecksumMismatch> Mismatches;
    // Being sets, these two do not show a second report of the same event.
    std::set<std::tuple<int32_t, int32_t, int32_t>> Confirmed;
    std::set<std::tuple<int32_t, int32_t, int32_t>> Cancelled;
};

using Testing::LogCapture;

// N peers of one session over an in-process network, one player slot each.
// What stands between a peer and the network in a test: the endpoint itself unless replaced.
using TransportWrap = std::function<std::unique_ptr<Transport>(int32_t peer, Transport& endpoint)>;

// Inputs and Records get their full size before the runners start, because each runner is given
// pointers to its elements; growing either vector later would leave those pointers dangling. Peer
// p holds slot p. The constructor starts the runners, so a test's body begins with them running
// and no network time passed.
struct Session {
    Session(int32_t peers, InProcessNetwork::Settings settings, DeterministicConfig config = {},
            std::vector<std::shared_ptr<TallySystem>> systems = {}, const TransportWrap& wrap = {})
        : Network(peers + 1, settings), Inputs(static_cast<size_t>(peers)), Records(static_cast<size_t>(peers)) {
        std::vector<int32_t> owners;
        for (int32_t p = 0; p < peers; ++p) {
            owners.push_back(p);
        }
        for (int32_t p = 0; p < peers; ++p) {
            // A missing or null entry gives the peer a TallySystem of its own, so a perturbation
            // set in a test reaches just the peer it was passed for.
            std::shared_ptr<TallySystem> system =
                p < static_cast<int32_t>(systems.size()) ? systems[static_cast<size_t>(p)] : nullptr;
            if (system == nullptr) {
                system = std::make_shared<TallySystem>();
            }
            Runners.push_back(std::make_unique<Runner>(TallySetup(system)));
            StartParams params;
            params.Config = config;
            params.PlayerCount = peers;
            params.SlotOwners = owners;
            params.Input = &Inputs[static_cast<size_t>(p)];
            params.Callbacks = &Records[static_cast<size_t>(p)];
            params.Transport = &Network.Endpoint(p);
            if (wrap) {
                // A null result leaves the peer on its plain endpoint. A wrapper is kept in
                // Wrappers because the parameters carry a bare pointer; moving the unique_ptr into
                // the vector does not move the object it points to.
                if (std::unique_ptr<Transport> wrapped = wrap(p, Network.Endpoint(p))) {
                    params.Transport = wrapped.get();
                    Wrappers.push_back(std::move(wrapped));
                }
            }
            Runners.back()->Start("client-" + std::to_string(p), params);
        }
    }

    // One tick of time for everyone.
    void Tick() {
        // The clock moves before the steps, so datagrams that have become due are there for the
        // runners in this same tick.
        Network.Advance(TickMicroseconds);
        for (auto& runner : Runners) {
            runner->Step();
        }
    }
    // Runs until every peer has verified `tick` (at most `limit` ticks of time).
    void RunUntilVerified(int32_t tick, int32_t limit = 2000) {
        // The check comes before the tick, so a session that is already there is not moved on.
        // Peers may end past `tick` by different amounts, so tests that compare peers look up
        // recorded ticks.
        for (int32_t i = 0; i < limit; ++i) {
            bool done = true;
            for (auto& runner : Runners) {
                done = done && runner->VerifiedTick() >= tick;
            }
            if (done) {
                return;
            }
            Tick();
        }
        // FAIL returns from this helper alone; the test that called it goes on with its own
        // checks.
        FAIL() << "the session did not verify tick " << tick;
    }

    InProcessNetwork Network;  // one endpoint more than peers: an outsider
    // Members are destroyed in reverse order: the runners go first, while the records, inputs,
    // wrappers and endpoints they were given still exist, and the wrappers go before the endpoints
    // they refer to. Keep this order when adding members.
    std::vector<std::unique_ptr<Transport>> Wrappers;
    std::vector<ScriptedInput> Inputs;
    std::vector<Recorder> Records;
    std::vector<std::unique_ptr<Runner>> Runners;
};

// Four slots with one local player by default, which leaves slots 1 to 3 without a player. The
// parameters hold just the addresses of `input` and `callbacks`, so both must outlive the runner;
// `callbacks` may be null.
StartParams LocalParams(InputProvider& input, RunnerCallbacks* callbacks, int32_t players = 4) {
    StartParams params;
    params.Mode = GameMode::Local;
    params.PlayerCount = players;
    params.LocalPlayerCount = 1;
    params.Input = &input;
    params.Callbacks = callbacks;
    params.RunnerId = "LOCALDEBUG";
    return params;
}

TEST(Runner, ALocalGameVerifiesEveryTickAsSoonAsItIsPolled) {
    ScriptedInput input;
    Recorder record;
    Runner runner(TallySetup());
    runner.Start("LOCALDEBUG", LocalParams(input, &record));
    EXPECT_EQ(record.Started, 1);
    EXPECT_EQ(runner.LocalPlayers(), std::vector<int32_t>{0});
    EXPECT_TRUE(runner.IsLocal(0));
    EXPECT_FALSE(runner.IsLocal(1));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(runner.Step());
    }
    EXPECT_EQ(runner.VerifiedTick(), 10);
    EXPECT_EQ(runner.NewestTick(), 10);
    // These are pointers: with nothing to predict, both calls give the same frame object.
    EXPECT_EQ(runner.PredictedFrame(), runner.VerifiedFrame());
    EXPECT_EQ(record.Predicted, 0);
    EXPECT_EQ(runner.Rollbacks(), 0);
    // Polled once per tick, for tick + 2: the first two ticks have empty inputs.
    EXPECT_EQ(input.Polls[0], 10);
    EXPECT_EQ(record.VerifiedInputs[1], 0);
    EXPECT_EQ(record.VerifiedInputs[2], 0);
    EXPECT_EQ(record.VerifiedInputs[3], 12);   // the first poll: (0 + 11) % 251 + 1
    // Step n polls for tick n + 2, so tick 10 has poll 8: 7 * 11 + 11 = 88, plus 1 is 89. The
    // added 1 keeps scripted inputs above zero, so a 0 means an empty input.
    EXPECT_EQ(record.VerifiedInputs[10], 89);  // the eighth
    const auto& state = Tally(runner.VerifiedFrame()).State;
    EXPECT_EQ(state.Flags[0], InputFlags::Repeatable);
    EXPECT_EQ(state.Flags[3], InputFlags::PlayerNotPresent);
    EXPECT_EQ(state.Inputs[3], 0);
    runner.SetPredictionArea({FP::One, FP::Zero, FP::Two}, FP::Half);
    EXPECT_EQ(runner.VerifiedFrame()->Context()->PredictionAreaCenter, (FPVector3{FP::One, FP::Zero, FP::Two}));
    EXPECT_EQ(runner.VerifiedFrame()->Context()->PredictionAreaRadius, FP::Half);
    runner.Shutdown();
    EXPECT_EQ(record.Destroyed, 1);
    EXPECT_EQ(runner.VerifiedFrame(), nullptr);
}

// A game that ends inside its own step (a callback shutting the runner down, as a game over
// heard in a tick's delivery does) stops there: nothing more is delivered, and its frames
// stay until the step returns, then go with OnGameDestroyed.
TEST(Runner, AShutdownFromACallbackOfItsOwnStepEndsTheGameWhenTheStepReturns) {
    // Shuts the runner down while tick 5 is being delivered and notes what can still be seen from
    // inside the callback.
    struct EndsAtTick : Recorder {
        void OnTickSimulated(Runner& runner, const FrameBase& frame) override {
            Recorder::OnTickSimulated(runner, frame);
            ++Delivered;
            if (frame.Number() == 5) {
                runner.Shutdown();
                DestroyedInside = Destroyed;
                // Both the runner's frame and the `frame` argument are used after Shutdown has
                // returned, which works because their release waits for the end of the step.
                FrameStillThere = runner.VerifiedFrame() != nullptr && frame.CalculateChecksum() != 0;
            }
        }
        int Delivered = 0;
        // Starts at -1, so the 0 expected below proves that the callback got this far.
        int DestroyedInside = -1;
        bool FrameStillThere = false;
    };
    for (const bool byUpdate : {false, true}) {
        SCOPED_TRACE(byUpdate ? "Update" : "Step");
        ScriptedInput input;
        EndsAtTick record;
        Runner runner(TallySetup());
        runner.Start("LOCALDEBUG", LocalParams(input, &record));
        if (byUpdate) {
            // Time for well over five steps in one call, so Update itself has to stop after the
            // step that ended the game.
            runner.Update(20 * TickMicroseconds + 1);
        } else {
            for (int i = 0; i < 5; ++i) {
                // The calls with i = 0 to 3 simulate ticks 1 to 4 and return true; the fifth,
                // which ends the game, returns false.
                EXPECT_EQ(runner.Step(), i < 4);
            }
        }
        EXPECT_EQ(record.Delivered, 5) << "no tick after the one that ended the game";
        EXPECT_EQ(record.DestroyedInside, 0);
        EXPECT_TRUE(record.FrameStillThere);
        EXPECT_EQ(record.Destroyed, 1);
        EXPECT_FALSE(runner.IsRunning());
        EXPECT_EQ(runner.VerifiedFrame(), nullptr);
        EXPECT_EQ(Runner::Default(), nullptr);
        runner.Update(10 * TickMicroseconds);
        EXPECT_EQ(record.Delivered, 5);
    }
}

// A tick lasts 16,666 2/3 microseconds and the remainder is carried exactly. One second is 60
// ticks with nothing left over, two updates of 8'333 make 16,666, still short of a tick, and one
// more microsecond completes it. With a length cut to 16,666, the 40 microseconds left over from
// the first second would bring tick 61 too early.
TEST(Runner, UpdateRunsOneStepPerTickLength) {
    ScriptedInput input;
    Runner runner(TallySetup());
    runner.Start("LOCALDEBUG", LocalParams(input, nullptr));
    runner.Update(1'000'000);
    EXPECT_EQ(runner.NewestTick(), 60);
    runner.Update(8'333);
    runner.Update(8'333);
    EXPECT_EQ(runner.NewestTick(), 60);
    runner.Update(1);
    EXPECT_EQ(runner.NewestTick(), 61);
}

TEST(Runner, FourPeersWithDelayJitterAndLossAgreeOnEveryVerifiedTick) {
    // 50 to 100 ms each way at 60 ticks a second: 3 to 6 ticks.
    DeterministicConfig config;
    config.ChecksumInterval = 5;
    Session session(4, {50'000, 50'000, 5, 42}, config);
    for (int i = 0; i < 300; ++i) {
        session.Tick();
    }
    // Tick 300's inputs are polled in step 298 at the earliest and travel for three ticks or more,
    // so 300 steps are not enough to verify it.
    session.RunUntilVerified(300);
    EXPECT_GT(session.Network.Dropped(), 0u);
    const auto& first = session.Records[0].Verified;
    for (int32_t tick = 1; tick <= 300; ++tick) {
        ASSERT_TRUE(first.count(tick)) << tick;
        for (size_t p = 1; p < 4; ++p) {
            ASSERT_EQ(session.Records[p].Verified.at(tick), first.at(tick)) << "peer " << p << " tick " << tick;
        }
    }
    for (size_t p = 0; p < 4; ++p) {
        EXPECT_TRUE(session.Records[p].Mismatches.empty());
        // A delay of three ticks or more outlasts the default input delay of two, so peers have to
        // predict and be corrected. Without these checks the agreement above could pass with no
        // rollback at all.
        EXPECT_GT(session.Runners[p]->Rollbacks(), 0);
        EXPECT_GT(session.Records[p].Predicted, 0);
        // The predicted frame never runs more than the window ahead.
        EXPECT_LE(session.Runners[p]->NewestTick() - session.Runners[p]->VerifiedTick(), 8);
    }
}

TEST(Runner, WithoutTheOtherPeersInputsARunnerPredictsAtMostEightTicksThenWaits) {
    Session session(2, {});
    int steps = 0;
    // Just peer 0 steps, so no input of slot 1 comes in after the two empty ticks: 2 verified + 8
    // predicted = 10. The bound of 100 ends the test if the runner does not stop by itself.
    while (session.Runners[0]->Step()) {
        ++steps;
        ASSERT_LT(steps, 100);
    }
    // Ticks 1 and 2 (the input delay) have empty inputs everywhere and verify at once.
    EXPECT_EQ(session.Runners[0]->VerifiedTick(), 2);
    EXPECT_EQ(session.Runners[0]->NewestTick(), 10);
    EXPECT_EQ(session.Runners[0]->PredictedFrame()->Number(), 10);
    EXPECT_FALSE(session.Runners[0]->PredictedFrame()->IsVerified());
    EXPECT_FALSE(session.Runners[0]->Step());
    // Once the other peer runs, both go on.
    session.RunUntilVerified(20);
    EXPECT_EQ(session.Records[0].Verified.at(20), session.Records[1].Verified.at(20));
}

TEST(Runner, PlayerDataReachesEveryPeerInTheFrameOfTheTickThatCarriesIt) {
    // The 50 ms delay outlasts the input delay, so the sender reaches tick 8 before peer 0's input
    // for it arrives and has to predict that tick, which the check of senderPredicted relies on.
    Session session(2, {50'000, 0, 0, 1});
    for (int i = 0; i < 5; ++i) {
        session.Tick();
    }
    // Peer 1 has polled up to tick 7; the data goes with its next input, tick 8.
    session.Runners[1]->SendPlayerData(1, std::vector<uint8_t>{9, 9, 9});
    session.RunUntilVerified(20);
    // The frame read here is of tick 20 or later; its state still holds the tick at which the data
    // came in.
    for (size_t p = 0; p < 2; ++p) {
        const auto& state = Tally(session.Runners[p]->VerifiedFrame()).State;
        EXPECT_EQ(state.DataTick[1], 8) << p;
        EXPECT_EQ(state.DataActor[1], 2) << p;  // peer 1's actor number
        EXPECT_EQ(state.DataSize[1], 3 + 4) << p;
    }
    // Every frame that had it (from tick 8 on) took it in at tick 8. The sender's own
    // predictions have it before verification; the other peer's only once the input is in.
    bool senderPredicted = false;
    for (const auto& [tick, verified, dataTick] : session.Records[1].DataTicks) {
        EXPECT_TRUE(dataTick == 0 || dataTick == 8);
        // Holds for predictions and verified frames alike: the data is sent before the sender has
        // simulated tick 8, so no simulation of that tick can lack it.
        EXPECT_EQ(dataTick == 8, tick >= 8) << tick;
        senderPredicted = senderPredicted || (dataTick == 8 && !verified);
    }
    EXPECT_TRUE(senderPredicted);
    // Peer 1 does not hold slot 0, so it cannot send data for it.
    EXPECT_THROW(session.Runners[1]->SendPlayerData(0, std::vector<uint8_t>{1}), InvalidArgument);
    EXPECT_THROW(session.Runners[1]->SendPlayerData(1, std::vector<uint8_t>(8193)), InvalidArgument);
}

TEST(Runner, APerturbedPeerIsReportedAsDivergedOnceWithTheDumpOfTheTick) {
    DeterministicConfig config;
    config.ChecksumInterval = 10;
    auto perturbed = std::make_shared<TallySystem>();
    // Checksums are compared at multiples of 10, so a change at tick 25 first shows at tick 30.
    perturbed->PerturbTick = 25;
    LogCapture log;
    Session session(3, {30'000, 20'000, 5, 7}, config, {nullptr, nullptr, perturbed});
    session.RunUntilVerified(100);
    for (size_t p = 0; p < 2; ++p) {
        const auto& mismatches = session.Records[p].Mismatches;
        // One mismatch per diverged peer, although the session runs on to tick 100.
        ASSERT_EQ(mismatches.size(), 1u) << p;
        EXPECT_EQ(mismatches[0].Tick, 30);
        EXPECT_EQ(mismatches[0].RemotePeer, 2);
        EXPECT_EQ(mismatches[0].LocalChecksum, session.Records[p].Verified.at(30));
        EXPECT_EQ(mismatches[0].RemoteChecksum, session.Records[2].Verified.at(30));
        EXPECT_EQ(mismatches[0].LocalDump.rfind("Tally ", 0), 0u);
        EXPECT_NE(mismatches[0].LocalDump.find("at tick 30"), std::string::npos);
        EXPECT_TRUE(session.Runners[p]->Diverged(2));
        EXPECT_FALSE(session.Runners[p]->Diverged(1 - static_cast<int32_t>(p)));
    }
    // Seen from the perturbed peer both others differ, so it reports two. With one each from peers
    // 0 and 1, that makes the four logged errors below.
    ASSERT_EQ(session.Records[2].Mismatches.size(), 2u);
    EXPECT_EQ(session.Records[2].Mismatches[0].Tick, 30);
    EXPECT_TRUE(session.Runners[2]->Diverged(0));
    EXPECT_TRUE(session.Runners[2]->Diverged(1));
    EXPECT_EQ(log.Errors.size(), 4u);
    EXPECT_NE(log.Errors[0].find("diverged at tick 30"), std::string::npos);
}

TEST(Runner, SyncedEventsComeOncePerVerifiedTickOthersAtTheirFirstSimulationAndMispredictionsAreCancelled) {
    DeterministicConfig config;
    config.InputDelay = 0;  // so that the other peer's inputs are always late
    Session session(2, {50'000, 0, 0, 3}, config);
    // (tick, synced, hash, verified frame) of each delivery on peer 0.
    std::vector<std::tuple<int32_t, bool, int32_t, bool>> delivered;
    Runner* peer0 = session.Runners[0].get();
    // OnRaised is one hook for the games of both peers, so peer 1's events are filtered out by
    // comparing the game. The lambda refers to locals of this test and has to be taken off again
    // before they go.
    TallyEvent::OnRaised = [&](TallyEvent& event, GameBase& game) {
        if (&game == peer0) {
            EXPECT_EQ(peer0->CurrentFrame()->Number(), event.Tick);
            delivered.emplace_back(event.Tick, event.Synced(), event.GetHashCode(), peer0->CurrentFrame()->IsVerified());
        }
    };
    for (int i = 0; i < 40; ++i) {
        session.Tick();
    }
    session.RunUntilVerified(40);
    TallyEvent::OnRaised = nullptr;

    const Recorder& record = session.Records[0];
    std::map<int32_t, int> synced;
    std::map<int32_t, std::set<int32_t>> nonSynced;
    for (const auto& [tick, isSynced, hash, verified] : delivered) {
        if (isSynced) {
            EXPECT_TRUE(verified);
            ++synced[tick];
        } else {
            // insert gives false for a hash already in the set: a tick simulated again that raises
            // the same event must not deliver it a second time.
            EXPECT_TRUE(nonSynced[tick].insert(hash).second) << "a hash delivered twice at tick " << tick;
        }
    }
    int cancelled = 0;
    // Stops at 40, the last tick known to be verified; later ticks may still hold predictions that
    // are neither confirmed nor cancelled. operator[] gives 0 for a tick without a delivery, so a
    // missing synced event fails here.
    for (int32_t tick = 1; tick <= 40; ++tick) {
        EXPECT_EQ(synced[tick], 1) << tick;
        // The verified tick's hash is confirmed; every other hash delivered for the tick was
        // a misprediction and is cancelled.
        int confirmedHere = 0;
        for (int32_t hash : nonSynced[tick]) {
            const bool confirmed = record.Confirmed.count({tick, 0, hash}) != 0;
            const bool wasCancelled = record.Cancelled.count({tick, 0, hash}) != 0;
            // Exactly one of the two has to be true, so an event reported both ways fails just as
            // one reported neither way.
            EXPECT_NE(confirmed, wasCancelled) << tick;
            confirmedHere += confirmed ? 1 : 0;
            cancelled += wasCancelled ? 1 : 0;
        }
        EXPECT_EQ(confirmedHere, 1) << tick;
    }
    // Shows that mispredictions did happen; the loop alone would also pass for a session that
    // predicted everything right.
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(session.Runners[0]->ResimulatedTicks(), 0);
}

TEST(Runner, DatagramsFromOutsidersForeignSlotsOrMalformedAreDroppedAndTheSessionGoesOn) {
    LogCapture log;
    Session session(2, {});
    internal::SessionMessage forged;
    // Tick 3 is the first with a polled input, and peer 0's own value there is 12, so a forged 200
    // that was taken in would show in the last check.
    forged.FirstTick = 3;
    forged.Slots = {0};
    forged.Inputs = {PlayerInput{{200}, 1, {}}};
    session.Network.Endpoint(2).Send(0, forged.Encode());  // an outsider
    session.Network.Endpoint(1).Send(0, forged.Encode());  // peer 1 speaking for slot 0
    // Starts with the valid version, so it is refused for being cut short and not for its version.
    session.Network.Endpoint(1).Send(0, {internal::SessionMessage::Version, 2, 3});  // garbage
    session.RunUntilVerified(30);
    ASSERT_EQ(log.Warnings.size(), 3u);
    EXPECT_NE(log.Warnings[0].find("who is not in the session"), std::string::npos);
    EXPECT_NE(log.Warnings[1].find("which it does not hold"), std::string::npos);
    EXPECT_NE(log.Warnings[2].find("malformed message from peer 1 is dropped (cut short)"), std::string::npos);
    EXPECT_EQ(session.Records[0].Verified.at(30), session.Records[1].Verified.at(30));
    EXPECT_EQ(session.Records[0].VerifiedInputs.at(3), 12);  // peer 0's own first input
}

// A network that hands its peer, before each datagram from `from`, copies of it with a few
// bytes changed, as a hostile host on the path would: the copies claim the same sender.
class MutatingEndpoint final : public Transport {
public:
    // `inner` is held by reference and must outlive this object. The seed fixes the sequence of
    // changes, so a failing run can be repeated.
    MutatingEndpoint(Transport& inner, int32_t from, uint64_t seed) : _inner(inner), _from(from), _state(seed) {}
    int32_t LocalPeer() const override { return _inner.LocalPeer(); }
    int32_t ActorNumber() const override { return _inner.ActorNumber(); }
    void Send(int32_t peer, std::vector<uint8_t> bytes) override { _inner.Send(peer, std::move(bytes)); }
    // Takes a datagram from the inner endpoint when the queue is empty, queues three altered
    // copies ahead of the genuine one and returns the front. The receiver still gets the original,
    // after its copies.
    std::optional<Datagram> Receive() override {
        if (_queued.empty()) {
            std::optional<Datagram> next = _inner.Receive();
            if (!next) return std::nullopt;
            // An empty datagram is passed on as it is, since picking a byte with Draw() % size
            // would divide by zero.
            if (next->From == _from && !next->Bytes.empty()) {
                for (int copy = 0; copy < 3; ++copy) {
                    Datagram changed = *next;
                    const int changes = 1 + static_cast<int>(Draw() % 4);
                    // The value XORed in is 1 to 255, not 0, so a single change does alter the
                    // byte it hits.
                    for (int c = 0; c < changes; ++c)
                        changed.Bytes[Draw() % changed.Bytes.size()] ^= static_cast<uint8_t>(1 + Draw() % 255);
                    _queued.push_back(std::move(changed));
                }
            }
            _queued.push_back(std::move(*next));
        }
        Datagram front = std::move(_queued.front());
        _queued.pop_front();
        return front;
    }

private:
    // A linear congruential generator modulo 2^64. The low bits of such a sequence repeat after
    // short periods, so the upper 31 bits are returned.
    uint64_t Draw() {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        return _state >> 33;
    }

    Transport& _inner;
    int32_t _from;
    uint64_t _state;
    std::deque<Datagram> _queued;
};

TEST(Runner, ChangedCopiesOfAPeersDatagramsAreDroppedAndCountedAndThePeersAgreeOnEveryTick) {
    DeterministicConfig config;
    config.ChecksumInterval = 10;
    LogCapture log;
    // Peer 1 alone gets the wrapper, which alters what comes from peer 0; this is why refused
    // datagrams are expected at peer 1 and none at peer 0.
    Session session(2, {20'000, 10'000, 5, 9}, config, {}, [](int32_t peer, Transport& endpoint) {
        return peer == 1 ? std::make_unique<MutatingEndpoint>(endpoint, 0, 77) : nullptr;
    });
    session.RunUntilVerified(300);
    EXPECT_GT(session.Runners[1]->RefusedDatagrams(), 100);
    EXPECT_EQ(session.Runners[0]->RefusedDatagrams(), 0);
    for (const auto& [tick, checksum] : session.Records[0].Verified) {
        // Peer 0 may have verified ticks past 300 that peer 1 has not, and at() would throw for
        // those.
        if (tick <= 300) {
            EXPECT_EQ(session.Records[1].Verified.at(tick), checksum) << tick;
        }
    }
    EXPECT_TRUE(session.Records[0].Mismatches.empty());
    EXPECT_TRUE(session.Records[1].Mismatches.empty());
}

TEST(Runner, AnAcknowledgementOfTicksNeverSentIsRefusedAndTheSessionGoesOn) {
    // Peer 1 forges acknowledgements of input and checksum ticks peer 0 never sent it, at the
    // start and again later. Taken in, peer 0 would stop sending peer 1 its inputs and the
    // checksum reports it needs (and INT32_MAX overflowed the next tick to send); refused,
    // peer 1 still gets every input and finds peer 0's divergence at tick 30.
    for (const int32_t forgedTick : {INT32_MAX, 1000}) {
        SCOPED_TRACE(forgedTick);
        DeterministicConfig config;
        config.ChecksumInterval = 10;
        auto perturbed = std::make_shared<TallySystem>();
        perturbed->PerturbTick = 25;
        LogCapture log;
        // The list has one entry: peer 0 is perturbed, and peer 1, past the end of the list, gets
        // a plain system.
        Session session(2, {20'000, 10'000, 0, 5}, config, {perturbed});
        internal::SessionMessage forged;
        forged.InputAck = forgedTick;
        forged.ChecksumAck = forgedTick;
        session.Network.Endpoint(1).Send(0, forged.Encode());
        session.RunUntilVerified(15);
        session.Network.Endpoint(1).Send(0, forged.Encode());
        session.RunUntilVerified(200);
        // Compares whole maps, so both peers must have verified the same range of ticks and not
        // just agree where they overlap.
        EXPECT_EQ(session.Records[0].VerifiedInputs, session.Records[1].VerifiedInputs);
        ASSERT_EQ(session.Records[1].Mismatches.size(), 1u);
        EXPECT_EQ(session.Records[1].Mismatches[0].Tick, 30);
        EXPECT_EQ(session.Records[1].Mismatches[0].RemotePeer, 0);
        const std::string tick = std::to_string(forgedTick);
        const std::vector<std::string> expected = {
            "Runner: peer 1 acknowledged input tick " + tick + ", which was never sent to it; the acknowledgement is ignored",
            "Runner: peer 1 acknowledged checksum tick " + tick + ", which was never sent to it; the acknowledgement is ignored",
        };
        // Two forged messages with two warnings each, input first and checksum second, so even
        // entries match expected[0] and odd ones expected[1].
        EXPECT_EQ(log.Warnings.size(), 4u);
        for (size_t i = 0; i < log.Warnings.size(); ++i) {
            EXPECT_EQ(log.Warnings[i], expected[i % 2]);
        }
    }
}

TEST(Runner, AFloodOfFarAheadChecksumReportsDoesNotHideAnotherPeersWrongOne) {
    // Peer 1 floods peer 0 with reports for ticks a million ahead; then peer 2 reports a
    // wrong checksum of tick 60 before peer 0 has verified it. The flood is dropped, and the
    // early wrong report is compared once tick 60 is verified.
    DeterministicConfig config;
    config.ChecksumInterval = 10;
    LogCapture log;
    Session session(3, {}, config);
    internal::SessionMessage flood;
    // 20 messages of 64 reports name 1280 different ticks, 1,000,000 to 1,001,279.
    for (int32_t message = 0; message < 20; ++message) {
        flood.Checksums.clear();
        for (int32_t i = 0; i < 64; ++i) {
            flood.Checksums.emplace_back(1'000'000 + message * 64 + i, 7);
        }
        session.Network.Endpoint(1).Send(0, flood.Encode());
    }
    internal::SessionMessage wrong;
    // Tick 60 is a multiple of the interval, so peer 0 has a checksum to compare, and it lies
    // within the 1024 ticks ahead for which early reports are kept.
    wrong.Checksums = {{60, 12345}};
    session.Network.Endpoint(2).Send(0, wrong.Encode());
    session.Tick();
    // Guards the premise of the test: tick 60 is not verified yet, so the report has to be kept
    // for later.
    EXPECT_LT(session.Runners[0]->VerifiedTick(), 60);
    session.RunUntilVerified(100);

    ASSERT_EQ(session.Records[0].Mismatches.size(), 1u);
    EXPECT_EQ(session.Records[0].Mismatches[0].Tick, 60);
    EXPECT_EQ(session.Records[0].Mismatches[0].RemotePeer, 2);
    EXPECT_EQ(session.Records[0].Mismatches[0].RemoteChecksum, 12345u);
    EXPECT_TRUE(session.Runners[0]->Diverged(2));
    EXPECT_FALSE(session.Runners[0]->Diverged(1));
    // Each report of the flood is dropped with a warning. Peer 2 itself refuses peer 0's
    // acknowledgement of the forged report until it has sent its own of tick 60.
    size_t dropped = 0;
    for (const std::string& warning : log.Warnings) {
        if (warning.rfind("ChecksumComparison: peer 1 reported tick ", 0) == 0) {
            ++dropped;
        } else {
            EXPECT_EQ(warning, "Runner: peer 0 acknowledged checksum tick 60, which was never sent to it; "
                               "the acknowledgement is ignored");
        }
    }
    EXPECT_EQ(dropped, 20u * 64u);
    EXPECT_EQ(log.Warnings[0],
              "ChecksumComparison: peer 1 reported tick 1000000, more than 1024 ticks ahead of tick 0; the report is dropped");
}

TEST(Runner, TheDefaultRunnerIsTheFirstRunningOneAndShutdownAllEndsThemAll) {
    ScriptedInput input;
    struct Watch : Recorder {
        void OnGameStarted(Runner& runner) override {
            Recorder::OnGameStarted(runner);
            DefaultAtStart = Runner::Default();
        }
        void OnGameDestroyed(Runner& runner) override {
            Recorder::OnGameDestroyed(runner);
            RunningAtEnd = Runner::Default() == &runner;
        }
        Runner* DefaultAtStart = nullptr;
        // Starts true, so the false expected below proves that OnGameDestroyed ran.
        bool RunningAtEnd = true;
    };
    Watch first, second, third;
    EXPECT_EQ(Runner::Default(), nullptr);
    Runner a(TallySetup()), b(TallySetup()), c(TallySetup());
    a.Start("a", LocalParams(input, &first));
    b.Start("b", LocalParams(input, &second));
    EXPECT_EQ(first.DefaultAtStart, &a) << "running before its first events";
    EXPECT_EQ(second.DefaultAtStart, &a);
    a.Shutdown();
    EXPECT_FALSE(first.RunningAtEnd);
    EXPECT_EQ(Runner::Default(), &b);
    c.Start("c", LocalParams(input, &third));
    // Runner a is already down and must not be ended twice: its count stays at 1, like those of b
    // and c.
    Runner::ShutdownAll();
    EXPECT_EQ(Runner::Default(), nullptr);
    EXPECT_EQ((std::vector<int>{first.Destroyed, second.Destroyed, third.Destroyed}), (std::vector<int>{1, 1, 1}));
    {
        // Leaves its scope without a Shutdown, so the destructor has to end its time as the
        // default runner.
        Runner destroyedRunning(TallySetup());
        destroyedRunning.Start("d", LocalParams(input, nullptr));
    }
    EXPECT_EQ(Runner::Default(), nullptr) << "a runner destroyed while running is no longer the default";
}

TEST(Runner, WithoutAProviderOfItsOwnARunnerPollsTheRegisteredOne) {
    ScriptedInput registered, other;
    Runner runner(TallySetup());
    StartParams params = LocalParams(registered, nullptr);
    params.Input = nullptr;
    // The refused Start leaves the runner usable: the same one starts below once a provider is
    // registered.
    EXPECT_THROW(runner.Start("x", params), InvalidArgument) << "none given, none registered";

    InputProvider::Register(&registered);
    runner.Start("x", params);
    runner.Step();
    EXPECT_EQ(registered.Polls[0], 1);
    InputProvider::Unregister(&other);
    EXPECT_EQ(InputProvider::Registered(), &registered) << "only the registered provider unregisters itself";
    // Replaces the registered provider while the runner is running; the next step polls the new
    // one.
    InputProvider::Register(&other);
    runner.Step();
    EXPECT_EQ(other.Polls[0], 1) << "the provider registered at the time of the poll";
    InputProvider::Unregister(&other);
    EXPECT_EQ(InputProvider::Registered(), nullptr);
    runner.Step();
    runner.Step();
    // Two steps with nothing registered poll nobody, so the total stays at the two polls made
    // before.
    EXPECT_EQ(registered.Polls[0] + other.Polls[0], 2);
    // Polls are for tick + 2: tick 6, verified after six steps, has the fourth poll's input.
    runner.Step();
    runner.Step();
    const auto& state = Tally(runner.VerifiedFrame()).State;
    // Steps 3 and 4 found no provider, and step 4 was the one to poll for tick 6. Its flags are
    // None, where a polled input has Repeatable.
    EXPECT_EQ(state.Inputs[0], 0) << "an empty input while none is registered";
    EXPECT_EQ(state.Flags[0], InputFlags::None);
}

TEST(Runner, MisuseAtStartIsRejected) {
    ScriptedInput input;
    InProcessNetwork network(2, {});
    struct Case {
        const char* Name;
        std::function<void(StartParams&)> Change;
    };
    // Each case makes one change to parameters that are valid as LocalParams gives them, so the
    // exception can be put down to that change. They have four players, so five local ones or a
    // list of two owners do not fit.
    const std::vector<Case> cases = {
        {"no input provider", [](StartParams& p) { p.Input = nullptr; }},
        {"a local game with a transport", [&](StartParams& p) { p.Transport = &network.Endpoint(0); }},
        {"a multiplayer game without one", [](StartParams& p) { p.Mode = GameMode::Multiplayer; }},
        {"more players than the game has", [](StartParams& p) { p.PlayerCount = 9; }},
        {"more local players than players", [](StartParams& p) { p.LocalPlayerCount = 5; }},
        {"a prediction window of 9", [](StartParams& p) { p.Config.PredictionWindow = 9; }},
        {"owners of another count", [](StartParams& p) { p.SlotOwners = {0, -1}; }},
        {"another peer in a local game", [](StartParams& p) { p.SlotOwners = {0, 1, -1, -1}; }},
    };
    for (const Case& c : cases) {
        Runner runner(TallySetup());
        StartParams params = LocalParams(input, nullptr);
        c.Change(params);
        EXPECT_THROW(runner.Start("x", params), InvalidArgument) << c.Name;
        EXPECT_FALSE(runner.Started()) << c.Name;
    }
    Runner runner(TallySetup());
    runner.Start("x", LocalParams(input, nullptr));
    // The parameters are valid this time; the second Start is refused because the runner is
    // already started.
    EXPECT_THROW(runner.Start("x", LocalParams(input, nullptr)), InvalidArgument);
}

}  // namespace
}  // namespace Lockstep
