// The runner's relayed game: ticks confirmed by the relay's sets only, catching up after
// the relay went on without a peer, player data sent again when the relay replaced its
// input, members that left, and checksum reports through the relay.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/sim/Errors.h"
#include "platform/sim/InProcessNetwork.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/Runner.h"
#include "tests/platform/sim/LogCapture.h"
#include "tests/platform/sim/TallyFrame.h"
#include "tests/platform/sim/TestRelay.h"

namespace Lockstep {
namespace {

using Testing::ScriptedInput;
using Testing::Tally;
using Testing::TallySetup;
using Testing::TallySystem;
using Testing::TestRelay;

class RelayRecorder : public RunnerCallbacks {
public:
    void OnGameStarted(Runner& runner) override {
        if (SendData) {
            const std::vector<uint8_t> record(3, static_cast<uint8_t>(runner.LocalPlayers()[0]));
            runner.SendPlayerData(runner.LocalPlayers()[0], record);
        }
    }
    void OnTickSimulated(Runner&, const FrameBase& frame) override {
        if (frame.IsVerified()) {
            Verified[frame.Number()] = frame.CalculateChecksum();
        }
    }
    void OnChecksumError(Runner&, const ChecksumMismatch& mismatch) override { Mismatches.push_back(mismatch); }

    bool SendData = false;
    std::map<int32_t, uint64_t> Verified;
    std::vector<ChecksumMismatch> Mismatches;
};

// Relayed members of one session, a slot each.
struct RelayedSession {
    explicit RelayedSession(int32_t members, DeterministicConfig config = {},
                            std::vector<std::shared_ptr<TallySystem>> systems = {}, bool sendData = false)
        : Relay(members), Inputs(static_cast<size_t>(members)), Records(static_cast<size_t>(members)) {
        for (int32_t m = 0; m < members; ++m) {
            std::shared_ptr<TallySystem> system =
                m < static_cast<int32_t>(systems.size()) ? systems[static_cast<size_t>(m)] : nullptr;
            Runners.push_back(std::make_unique<Runner>(TallySetup(system ? system : std::make_shared<TallySystem>())));
            Records[static_cast<size_t>(m)].SendData = sendData;
            StartParams params;
            params.Config = config;
            params.PlayerCount = members;
            params.SlotOwners = Relay.Actors();
            params.Input = &Inputs[static_cast<size_t>(m)];
            params.Callbacks = &Records[static_cast<size_t>(m)];
            params.Relay = &Relay.Member(m);
            Runners.back()->Start("member-" + std::to_string(m), params);
        }
    }

    // Steps every member not left out, then closes what is complete.
    void Round(int32_t leftOut = -1) {
        for (size_t m = 0; m < Runners.size(); ++m) {
            if (static_cast<int32_t>(m) != leftOut) {
                Runners[m]->Step();
            }
        }
        Relay.CloseComplete();
    }
    void RunUntilVerified(int32_t tick, int32_t leftOut = -1) {
        for (int32_t round = 0; round < 2000; ++round) {
            bool done = true;
            for (size_t m = 0; m < Runners.size(); ++m) {
                done = done && (static_cast<int32_t>(m) == leftOut || Runners[m]->VerifiedTick() >= tick);
            }
            if (done) {
                return;
            }
            Round(leftOut);
        }
        FAIL() << "the session did not verify tick " << tick;
    }
    // Every verified checksum member m has agrees with member 0's of the same tick.
    void ExpectAgreement(size_t m) const {
        int32_t compared = 0;
        for (const auto& [tick, checksum] : Records[m].Verified) {
            const auto other = Records[0].Verified.find(tick);
            if (other != Records[0].Verified.end()) {
                EXPECT_EQ(checksum, other->second) << "member " << m << " tick " << tick;
                ++compared;
            }
        }
        EXPECT_GT(compared, 0);
    }

    TestRelay Relay;
    std::vector<ScriptedInput> Inputs;
    std::vector<RelayRecorder> Records;
    std::vector<std::unique_ptr<Runner>> Runners;
};

TEST(RunnerRelay, ATickIsConfirmedOnlyByTheRelaysSetTheLocalInputIncluded) {
    RelayedSession session(1);
    Runner& runner = *session.Runners[0];
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(runner.Step());
    }
    // Alone in the session, yet nothing is verified before the relay answers: the frames
    // so far are predictions from its own inputs.
    EXPECT_EQ(runner.VerifiedTick(), 0);
    EXPECT_EQ(runner.NewestTick(), 4);
    const uint64_t predicted = runner.PredictedFrame()->CalculateChecksum();
    // The ticks before the first polled input went to the relay as empty inputs.
    EXPECT_EQ(session.Relay.NewestSent(0), 4 + DeterministicConfig{}.InputDelay);
    session.Relay.CloseComplete();
    runner.Step();
    EXPECT_EQ(runner.VerifiedTick(), 5);
    // The relay kept its inputs, so the prediction was right.
    EXPECT_EQ(session.Records[0].Verified.at(4), predicted);
}

TEST(RunnerRelay, MembersAgreeOnEveryVerifiedTickAndCompareChecksumsThroughTheRelay) {
    DeterministicConfig config;
    config.ChecksumInterval = 10;
    RelayedSession session(3, config);
    session.RunUntilVerified(120);
    for (size_t m = 0; m < 3; ++m) {
        session.ExpectAgreement(m);
        EXPECT_TRUE(session.Records[m].Mismatches.empty());
    }
}

TEST(RunnerRelay, APerturbedMemberIsReportedThroughTheRelay) {
    Testing::LogCapture log;
    DeterministicConfig config;
    config.ChecksumInterval = 10;
    auto perturbed = std::make_shared<TallySystem>();
    perturbed->PerturbTick = 15;
    RelayedSession session(2, config, {nullptr, perturbed});
    session.RunUntilVerified(40);
    ASSERT_EQ(session.Records[0].Mismatches.size(), 1u);
    EXPECT_EQ(session.Records[0].Mismatches[0].RemotePeer, 2);  // actor 2 holds slot 1
    EXPECT_EQ(session.Records[0].Mismatches[0].Tick, 20);
    EXPECT_TRUE(session.Runners[0]->Diverged(2));
}

TEST(RunnerRelay, AMemberTheRelayWentOnWithoutCatchesUpAndItsInputsCountAgain) {
    RelayedSession session(3);
    session.RunUntilVerified(20);
    // Member 2 stops; the relay stops waiting for it and closes 60 ticks without it.
    const int32_t pausedAt = session.Relay.NewestSent(2);
    for (int i = 0; i < 60; ++i) {
        session.Round(2);
        session.Relay.CloseNext();
    }
    const int32_t closed = session.Relay.Closed();
    ASSERT_GE(closed, pausedAt + 60);
    // Back, with the time it was away to catch up with (a step per tick it missed): it has
    // then verified every tick the relay closed, and its inputs for the ticks after are in.
    Runner& late = *session.Runners[2];
    for (int i = 0; i < 60; ++i) late.Step();
    EXPECT_EQ(late.VerifiedTick(), closed);
    EXPECT_GT(session.Relay.NewestSent(2), closed);
    // From then on the relay has its inputs in time again and everybody agrees.
    session.RunUntilVerified(closed + 30);
    for (size_t m = 0; m < 3; ++m) {
        session.ExpectAgreement(m);
    }
    EXPECT_NE(Tally(session.Runners[0]->VerifiedFrame()).State.Inputs[2], 0);
}

TEST(RunnerRelay, TicksTheRelayClosesAheadOfTimeAreTakenNoFasterThanTheMembersOwnClock) {
    // A member far ahead: the relay has closed 3,000 ticks when the other has stepped 20.
    RelayedSession session(2);
    session.RunUntilVerified(20);
    for (int i = 0; i < 3000; ++i) session.Relay.CloseNext();
    Runner& honest = *session.Runners[0];
    const DeterministicConfig config;
    int32_t steps = honest.NewestTick();
    for (int round = 0; round < 120; ++round) {
        honest.Step();
        ++steps;
        EXPECT_LE(honest.VerifiedTick(), steps + config.InputDelay + config.PredictionWindow) << round;
    }
    // It goes on at its own pace all the while: a tick of the match per tick of its time.
    EXPECT_GE(honest.VerifiedTick(), steps);
}

TEST(RunnerRelay, PlayerDataWhoseInputTheRelayReplacedIsSentAgainAndLandsOnOneTickEverywhere) {
    RelayedSession session(2, {}, {}, true);
    // Member 1's first inputs, the one carrying its data among them, are late: the relay
    // closes those ticks without them.
    session.Relay.Hold(1);
    session.Runners[1]->Step();
    session.Runners[0]->Step();
    const int32_t first = 1 + DeterministicConfig{}.InputDelay;
    for (int32_t tick = 1; tick <= first; ++tick) {
        session.Relay.CloseNext();
    }
    session.Relay.Release(1);
    session.RunUntilVerified(30);
    for (size_t m = 0; m < 2; ++m) {
        const auto& state = Tally(session.Runners[m]->VerifiedFrame()).State;
        EXPECT_EQ(state.DataActor[0], 1) << m;
        EXPECT_EQ(state.DataTick[0], first) << m;
        EXPECT_EQ(state.DataActor[1], 2) << m;
        EXPECT_EQ(state.DataTick[1], first + 1) << m;
    }
    session.ExpectAgreement(1);
}

TEST(RunnerRelay, AMemberThatLeftReadsNotPresentInTheTicksAfter) {
    RelayedSession session(2);
    session.RunUntilVerified(10);
    session.Relay.Leave(1);
    session.RunUntilVerified(30, 1);
    const auto& state = Tally(session.Runners[0]->VerifiedFrame()).State;
    EXPECT_EQ(state.Flags[1], InputFlags::PlayerNotPresent);
    EXPECT_EQ(state.Inputs[1], 0);
    EXPECT_EQ(state.Flags[0], InputFlags::Repeatable);
}

TEST(RunnerRelay, MisuseOfTheRelayedStartIsRejected) {
    TestRelay relay(2);
    InProcessNetwork network(2, {});
    ScriptedInput input;
    struct Case {
        const char* Name;
        std::function<void(StartParams&)> Change;
    };
    const std::vector<Case> cases = {
        {"two local players", [](StartParams& p) { p.SlotOwners = {1, 1}, p.LocalPlayerCount = 2; }},
        {"a transport as well", [&](StartParams& p) { p.Transport = &network.Endpoint(0); }},
        {"a local game", [](StartParams& p) { p.Mode = GameMode::Local; }},
    };
    for (const Case& c : cases) {
        StartParams params;
        params.PlayerCount = 2;
        params.SlotOwners = relay.Actors();
        params.Input = &input;
        params.Relay = &relay.Member(0);
        c.Change(params);
        Runner runner(TallySetup());
        EXPECT_THROW(runner.Start("x", params), InvalidArgument) << c.Name;
    }
}

}  // namespace
}  // namespace Lockstep
