// The relay's rules on their own, with the time in the test's hands.

#include "platform/rooms/RoomRelay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/InputFlags.h"

namespace Rooms {
namespace {

using Lockstep::InputFlags;
using Lockstep::PlayerInput;

// What the relay said, to whom.
class Recorded final : public RoomRelay::Output {
public:
    void Started(int32_t actor, const Lockstep::RelayStart& start) override { Starts[actor] = start; }
    void Refused(int32_t actor, std::string_view reason) override {
        Refusals.push_back(std::to_string(actor) + " " + std::string(reason));
    }
    // The spans are only views, so their contents are copied for the test to read after the call.
    // The three vectors grow together: Sets[i] went to Recipients[i] with the times in
    // Arrivals[i].
    void TickClosed(std::span<const int32_t> recipients, const Lockstep::TickSet& set,
                    std::span<const int64_t> arrivals) override {
        Sets.push_back(set);
        Recipients.emplace_back(recipients.begin(), recipients.end());
        Arrivals.emplace_back(arrivals.begin(), arrivals.end());
    }
    void ChecksumReported(std::span<const int32_t> recipients, int32_t actor, int32_t tick, uint64_t checksum) override {
        Checksums.push_back({std::vector<int32_t>(recipients.begin(), recipients.end()), actor, tick, checksum});
    }
    void InputRefused(int32_t actor, std::string_view reason) override {
        InputRefusals.push_back(std::to_string(actor) + " " + std::string(reason));
    }
    // A limit of 0 lets everything in. Otherwise the new bytes are added to what is already held,
    // and a sum exactly at the limit still passes.
    bool MayHold(int32_t actor, size_t bytes) override { return HoldLimit == 0 || Held(actor) + bytes <= HoldLimit; }

    // What the relay held of the actor's inputs, as MayHold asked.
    std::function<size_t(int32_t)> Held = [](int32_t) { return size_t{0}; };
    size_t HoldLimit = 0;
    std::vector<std::string> InputRefusals;

    struct Report {
        std::vector<int32_t> To;
        int32_t Actor;
        int32_t Tick;
        uint64_t Checksum;
    };
    std::map<int32_t, Lockstep::RelayStart> Starts;
    std::vector<std::string> Refusals;
    std::vector<Lockstep::TickSet> Sets;
    std::vector<std::vector<int32_t>> Recipients;
    std::vector<std::vector<int64_t>> Arrivals;
    std::vector<Report> Checksums;
};

const std::vector<uint8_t> Deterministic = {1, 2, 3};

// The flag is part of the comparison, so expected inputs are built with this function as well.
// Data left out and data that is present are different inputs.
PlayerInput In(uint8_t value, std::optional<std::vector<uint8_t>> data = std::nullopt) {
    return PlayerInput{{value}, InputFlags::Repeatable, std::move(data)};
}

// A running relay of members 1, 2, 3 in a room of four slots, each member's runtime
// configuration its own actor number.
struct Running {
    Running() : Relay(Settings(), Out) {
        Relay.Begin({1, 2, 3}, 4);
        // The master asks last on purpose. Its request completes the set, and since {2} arrived
        // first, a relay that used the first configuration it received would be caught.
        for (int32_t actor : {2, 3, 1}) {
            Relay.StartRequest(actor, {static_cast<uint8_t>(actor)}, Deterministic);
        }
    }
    // The tests count on these small bounds: with tick 1 open, ticks 1 to 16 may be sent and 17
    // may not, and 9 input bytes or 17 bytes of player data are too many.
    static RoomRelay::Settings Settings() {
        RoomRelay::Settings settings;
        settings.GraceMicroseconds = 1000;
        settings.MaxTicksAhead = 16;
        settings.MaxInputBytes = 8;
        settings.MaxPlayerDataBytes = 16;
        return settings;
    }
    // Every member's input for the tick at the time.
    void All(int32_t tick, int64_t now) {
        // The value tells both tick and actor: tick 1 gives 11, 12 and 13. It fits a byte up to
        // tick 25 (253 for actor 3) and wraps from tick 26 on.
        for (int32_t actor = 1; actor <= 3; ++actor) {
            Relay.Input(actor, actor - 1, tick, In(static_cast<uint8_t>(tick * 10 + actor)), now);
        }
    }

    // Declared before Relay, since members are built in this order and Relay's constructor is
    // handed this object.
    Recorded Out;
    RoomRelay Relay;
};

TEST(RoomRelay, EveryMemberGetsTheMastersConfigurationAndASlotInJoinOrder) {
    Running run;
    ASSERT_EQ(run.Out.Starts.size(), 3u);
    for (int32_t actor = 1; actor <= 3; ++actor) {
        const Lockstep::RelayStart& start = run.Out.Starts.at(actor);
        EXPECT_EQ(start.RuntimeConfig, std::vector<uint8_t>{1}) << "the master's, not member " << actor << "'s own";
        EXPECT_EQ(start.DeterministicConfig, Deterministic);
        EXPECT_EQ(start.Actors, (std::vector<int32_t>{1, 2, 3, -1}));
        EXPECT_EQ(start.Slot, actor - 1);
    }
    EXPECT_TRUE(run.Out.Refusals.empty());
}

TEST(RoomRelay, StartRequestsAreAnsweredByTheRules) {
    Recorded out;
    RoomRelay relay({}, out);
    // Nothing has begun yet, so even a later member of the room gets NotStarted.
    relay.StartRequest(1, {}, Deterministic);
    relay.Begin({1, 2, 3, 4}, 4);
    relay.StartRequest(9, {}, Deterministic);
    relay.StartRequest(2, {2}, Deterministic);
    // The repeat is refused but the first request stays valid: member 2 still gets its start
    // below.
    relay.StartRequest(2, {2}, Deterministic);
    // The master leaves before asking: the next member is the master.
    relay.MemberLeft(1, 0);
    // Member 2 is now the master and its bytes are the measure, so {9, 9} is refused. Member 4 is
    // not waited for after that, which leaves only member 3 to ask.
    relay.StartRequest(4, {4}, {9, 9});
    EXPECT_TRUE(out.Starts.empty()) << "member 3 has not asked yet";
    relay.StartRequest(3, {3}, Deterministic);
    // The starts are already out here; asking again gets the same answer as a repeat before them.
    relay.StartRequest(3, {3}, Deterministic);
    EXPECT_EQ(out.Refusals, (std::vector<std::string>{"1 NotStarted", "9 NotAMember", "2 AlreadyStarted",
                                                     "4 ConfigMismatch", "3 AlreadyStarted"}));
    ASSERT_EQ(out.Starts.size(), 2u);
    EXPECT_EQ(out.Starts.at(2).RuntimeConfig, std::vector<uint8_t>{2});
    // Slots are given out at the start, not at Begin, so neither the member that left nor the
    // refused one leaves a gap: actor 2 has slot 0 and actor 3 slot 1.
    EXPECT_EQ(out.Starts.at(2).Actors, (std::vector<int32_t>{2, 3, -1, -1}));
    EXPECT_EQ(out.Starts.at(3).Slot, 1);
}

TEST(RoomRelay, ATickClosesOnceEveryMemberSentItAndGoesToEveryMember) {
    Running run;
    run.Relay.Input(1, 0, 1, In(11), 100);
    run.Relay.Input(2, 1, 1, In(12), 150);
    EXPECT_TRUE(run.Out.Sets.empty());
    // This is the last input missing, so the set closes inside this call. No Update is needed, and
    // at 160 the grace time has not run out.
    run.Relay.Input(3, 2, 1, In(13, std::vector<uint8_t>{7}), 160);
    ASSERT_EQ(run.Out.Sets.size(), 1u);
    const Lockstep::TickSet& set = run.Out.Sets[0];
    EXPECT_EQ(set.Tick, 1);
    EXPECT_EQ(set.Inputs, (std::vector<PlayerInput>{In(11), In(12), In(13, std::vector<uint8_t>{7}),
                                                    PlayerInput{{}, InputFlags::PlayerNotPresent, {}}}));
    EXPECT_EQ(run.Out.Recipients[0], (std::vector<int32_t>{1, 2, 3}));
    // There are three times for four slots: the empty slot has no arrival.
    EXPECT_EQ(run.Out.Arrivals[0], (std::vector<int64_t>{100, 150, 160}));
    EXPECT_EQ(run.Relay.NextTick(), 2);
}

TEST(RoomRelay, ALateMemberIsNotWaitedForUntilItsInputIsInTimeAgain) {
    Running run;
    // Member 3 is silent: tick 1 waits the grace time from its first input, then closes.
    run.Relay.Input(1, 0, 1, In(11), 0);
    run.Relay.Input(2, 1, 1, In(12), 10);
    // The deadline is 0 + 1000, from the first input; the second one at 10 does not move it.
    EXPECT_EQ(run.Relay.NextDeadline(), 1000);
    // The bound is exact: at 999 the tick is still open, at 1000 it closes.
    run.Relay.Update(999);
    EXPECT_TRUE(run.Out.Sets.empty());
    run.Relay.Update(1000);
    ASSERT_EQ(run.Out.Sets.size(), 1u);
    // Member 3 is late but still in the room, so its input is a plain empty one without the
    // PlayerNotPresent flag that a member who left gets.
    EXPECT_EQ(run.Out.Sets[0].Inputs[2], PlayerInput{}) << "the empty input";
    // Ticks 2 and 3 close without waiting for it.
    run.Relay.Input(1, 0, 2, In(21), 2000);
    run.Relay.Input(2, 1, 2, In(22), 2000);
    EXPECT_EQ(run.Out.Sets.size(), 2u);
    // Its input for tick 1 is for a closed tick: dropped. The one for tick 4 is in time, so
    // from tick 4 on it is waited for again (tick 3 still is not).
    run.Relay.Input(3, 2, 1, In(99), 2100);
    run.Relay.Input(3, 2, 4, In(43), 2100);
    run.Relay.Input(1, 0, 3, In(31), 2200);
    run.Relay.Input(2, 1, 3, In(32), 2200);
    ASSERT_EQ(run.Out.Sets.size(), 3u);
    EXPECT_EQ(run.Out.Sets[2].Inputs[2], PlayerInput{});
    run.Relay.Input(1, 0, 4, In(41), 2300);
    run.Relay.Input(2, 1, 4, In(42), 2300);
    ASSERT_EQ(run.Out.Sets.size(), 4u);
    // This input came at 2100, before tick 3 had closed, and was kept until its own tick's turn.
    EXPECT_EQ(run.Out.Sets[3].Inputs[2], In(43));
    run.Relay.Input(1, 0, 5, In(51), 2400);
    run.Relay.Input(2, 1, 5, In(52), 2400);
    EXPECT_EQ(run.Out.Sets.size(), 4u) << "waited for again";
}

TEST(RoomRelay, InputsOutsideTheRulesAreRefusedAndMoveNoTick) {
    Running run;
    struct Case {
        const char* Name;
        int32_t Actor;
        int32_t Slot;
        int32_t Tick;
        PlayerInput Input;
        // The refusal, or none: dropped without one.
        const char* Refusal;
    };
    // Each case is judged with tick 1 open and a window of 16, so 17 is the first tick too far.
    // The stranger names slot 0, which belongs to member 1, and still hears NotAMember, not
    // NotYourSlot.
    const std::vector<Case> cases = {
        {"another's slot", 1, 1, 1, In(1), "NotYourSlot"},
        {"past the window", 1, 0, 17, In(1), "TooFarAhead"},
        {"far past it", 1, 0, 1'000'000, In(1), "TooFarAhead"},
        {"tick 0, closed before the start", 1, 0, 0, In(1), nullptr},
        {"over the input bound", 1, 0, 1, PlayerInput{std::vector<uint8_t>(9, 1), 0, {}}, "InputTooLarge"},
        {"over the data bound", 1, 0, 1, In(1, std::vector<uint8_t>(17, 1)), "InputTooLarge"},
        {"not a member", 7, 0, 1, In(1), "NotAMember"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        run.Relay.Input(c.Actor, c.Slot, c.Tick, c.Input, 0);
        // A case without a refusal adds nothing here, so an unexpected one would make the two
        // lists differ.
        if (c.Refusal != nullptr) {
            expected.push_back(std::to_string(c.Actor) + " " + c.Refusal);
        }
    }
    EXPECT_EQ(run.Out.InputRefusals, expected);
    EXPECT_EQ(run.Relay.HeldBytes(), 0u) << "nothing of them is held";
    // The time is far past the grace time of 1000, but that only starts to matter once a tick has
    // an input.
    run.Relay.Update(1'000'000);
    EXPECT_TRUE(run.Out.Sets.empty()) << "no input of tick 1 was taken, so nothing closes";
    // The real inputs must still find their places free: slot 0 reads 11, not the 1 that the
    // refused inputs carried.
    run.All(1, 0);
    ASSERT_EQ(run.Out.Sets.size(), 1u);
    EXPECT_EQ(run.Out.Sets[0].Inputs[0], In(11));
    EXPECT_EQ(run.Out.Sets[0].Inputs[1], In(12));
    // A second input for a tick is refused; one for a closed tick (a late member's) is not.
    run.Out.InputRefusals.clear();
    run.Relay.Input(1, 0, 2, In(21), 0);
    run.Relay.Input(1, 0, 2, In(99), 0);
    run.Relay.Input(2, 1, 1, In(12), 0);
    EXPECT_EQ(run.Out.InputRefusals, std::vector<std::string>{"1 AlreadySent"});
}

TEST(RoomRelay, TheWindowIsWhatARunnerOfTheStartsConfigurationSendsAhead) {
    // The window is the sum of the two settings below, 5 + 3 = 8.
    Lockstep::DeterministicConfig config;
    config.PredictionWindow = 5;
    config.InputDelay = 3;
    Recorded out;
    RoomRelay relay({}, out);
    relay.Begin({1}, 1);
    relay.StartRequest(1, {}, config.ToBytes());
    ASSERT_EQ(relay.Window(), 8);
    // From the oldest open tick (1) on, eight ticks: 1 to 8.
    relay.Input(1, 0, 9, In(9), 0);
    // Tick 8 is inside the window and is kept, but ticks close in order, so it waits for 1 to 7.
    relay.Input(1, 0, 8, In(8), 0);
    EXPECT_EQ(out.InputRefusals, std::vector<std::string>{"1 TooFarAhead"});
    EXPECT_TRUE(out.Sets.empty());
    for (int32_t tick = 1; tick <= 7; ++tick) {
        relay.Input(1, 0, tick, In(static_cast<uint8_t>(tick)), 0);
    }
    // The only member's input closes each tick at once, and tick 7 releases the waiting tick 8 as
    // well: 7 + 1 sets.
    EXPECT_EQ(out.Sets.size(), 8u);
    // The window moved on with the ticks closed.
    relay.Input(1, 0, 16, In(16), 0);
    // With tick 9 the oldest open one, the window reaches 16, so this adds the second refusal.
    relay.Input(1, 0, 17, In(17), 0);
    EXPECT_EQ(out.InputRefusals, (std::vector<std::string>{"1 TooFarAhead", "1 TooFarAhead"}));
    // Before a start there is no configuration to take a window from.
    EXPECT_EQ(RoomRelay({}, out).Window(), 0);
}

// The forged member sends every input it may as soon as it may; the honest ones send one
// tick each 600 µs, and the grace time is 1000 µs.
TEST(RoomRelay, AMemberThatSendsAheadClosesNoTickBeforeTheOthersHadTheirGraceTime) {
    Running run;
    // Remembers which ticks were accepted. Sending one again would be refused with AlreadySent,
    // while the check at the end expects TooFarAhead alone.
    std::set<int32_t> taken;
    const auto forge = [&](int64_t now) {
        const int32_t first = run.Relay.NextTick();
        const int32_t end = first + run.Relay.Window();
        // Goes five ticks past the window on each call: at first 1 to 16 are taken and 17 to 21
        // refused. Refused ticks are not remembered, so they are tried again later.
        for (int32_t tick = first; tick < end + 5; ++tick) {
            if (taken.count(tick) == 0) {
                run.Relay.Input(1, 0, tick, In(1, std::vector<uint8_t>{0}), now);
                if (tick < end) {
                    taken.insert(tick);
                }
            }
        }
    };
    for (int32_t tick = 1; tick <= 100; ++tick) {
        const int64_t now = int64_t{tick} * 600;
        forge(now);
        // Update runs before the honest inputs, which gives the relay its chance to close too
        // early. The forged input for tick 10 came at 600, so a grace time counted from it would
        // end at 1600, long before the honest ones at 6000. Counted from when tick 9 closed, at
        // 5400, it lasts until 6400.
        run.Relay.Update(now);
        run.Relay.Input(2, 1, tick, In(static_cast<uint8_t>(tick)), now);
        run.Relay.Input(3, 2, tick, In(static_cast<uint8_t>(tick)), now);
    }
    ASSERT_EQ(run.Relay.NextTick(), 101) << "the honest members' pace";
    for (const Lockstep::TickSet& set : run.Out.Sets) {
        EXPECT_EQ(set.Inputs[1], In(static_cast<uint8_t>(set.Tick))) << "tick " << set.Tick;
        EXPECT_EQ(set.Inputs[2], In(static_cast<uint8_t>(set.Tick))) << "tick " << set.Tick;
    }
    EXPECT_FALSE(run.Out.InputRefusals.empty());
    for (const std::string& refusal : run.Out.InputRefusals) {
        EXPECT_EQ(refusal, "1 TooFarAhead");
    }
    // Members that are really late are still not waited for past their grace time, counted
    // from when tick 101 became the oldest open one (tick 100 closed at 60 000 µs).
    run.Relay.Update(60'000 + 999);
    EXPECT_EQ(run.Relay.NextTick(), 101);
    run.Relay.Update(60'000 + 1000);
    // More than one tick may close here, because the forged member's inputs for the following
    // ticks are already held and the late ones are no longer waited for.
    EXPECT_GT(run.Relay.NextTick(), 101);
}

TEST(RoomRelay, WhatAMemberMayHoldIsAskedAndReleasedWhenItsTickCloses) {
    Running run;
    // Ties the recorder's answer to the relay's own count, so MayHold sees what is held at the
    // moment of each input.
    run.Out.Held = [&](int32_t actor) { return run.Relay.HeldBytes(actor); };
    run.Out.HoldLimit = 20;
    // 1 byte and 16 of player data, then another 1 + 16 would pass 20.
    run.Relay.Input(1, 0, 1, In(1, std::vector<uint8_t>(16, 1)), 0);
    // 17 held and 17 more make 34, over 20, so this is refused. The single byte for tick 3 then
    // makes 18 and is taken, although tick 2 is missing.
    run.Relay.Input(1, 0, 2, In(2, std::vector<uint8_t>(16, 2)), 0);
    run.Relay.Input(1, 0, 3, In(3), 0);
    EXPECT_EQ(run.Out.InputRefusals, std::vector<std::string>{"1 TooMuchHeld"});
    EXPECT_EQ(run.Relay.HeldBytes(1), 18u);
    EXPECT_EQ(run.Relay.HeldBytes(), 18u);
    run.Relay.Input(2, 1, 1, In(12), 0);
    run.Relay.Input(3, 2, 1, In(13), 0);
    // Closing tick 1 releases member 1's 17 bytes along with the others' single ones.
    ASSERT_EQ(run.Out.Sets.size(), 1u);
    EXPECT_EQ(run.Relay.HeldBytes(1), 1u) << "tick 3's input";
    EXPECT_EQ(run.Relay.HeldBytes(), 1u);
    // A member that leaves lets go of what it held once its ticks close.
    run.Relay.MemberLeft(1, 0);
    // Members 2 and 3 are enough to close ticks 2 and 3 now; tick 3 takes member 1's last byte
    // with it.
    run.Relay.Input(2, 1, 2, In(22), 0);
    run.Relay.Input(3, 2, 2, In(23), 0);
    run.Relay.Input(2, 1, 3, In(32), 0);
    run.Relay.Input(3, 2, 3, In(33), 0);
    EXPECT_EQ(run.Out.Sets.size(), 3u);
    EXPECT_EQ(run.Relay.HeldBytes(), 0u);
}

TEST(RoomRelay, AMemberThatLeftReadsNotPresentAndIsNoLongerWaitedFor) {
    Running run;
    run.All(1, 0);
    run.Relay.Input(1, 0, 2, In(21), 0);
    run.Relay.Input(3, 2, 2, In(23), 0);
    run.Relay.MemberLeft(2, 0);
    // Member 2 was the only one tick 2 still lacked, so its leaving closes the tick, with no
    // further input or Update.
    ASSERT_EQ(run.Out.Sets.size(), 2u);
    EXPECT_EQ(run.Out.Sets[1].Inputs[1], (PlayerInput{{}, InputFlags::PlayerNotPresent, {}}));
    EXPECT_EQ(run.Out.Recipients[1], (std::vector<int32_t>{1, 3}));
}

TEST(RoomRelay, ChecksumReportsGoToTheOtherMembers) {
    Running run;
    run.Relay.Checksum(2, 60, 1234);
    run.Relay.Checksum(9, 60, 1);
    // Actor 9 is not a member, so its report reaches nobody and only member 2's is recorded.
    ASSERT_EQ(run.Out.Checksums.size(), 1u);
    EXPECT_EQ(run.Out.Checksums[0].To, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(run.Out.Checksums[0].Actor, 2);
    EXPECT_EQ(run.Out.Checksums[0].Checksum, 1234u);
}

}  // namespace
}  // namespace Rooms
