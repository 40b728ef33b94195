// Playing a match in-process: the result is a function of the options alone (the same seed
// gives the same checksum and rows, another seed another match), the sync test plays the
// very match the runner plays, and the run stops at its tick limit or at game over.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/match/MatchPlay.h"
#include "sim/scripted/FrameReader.h"
#include "tests/apps/match/DefaultMatchData.h"

namespace MatchApp {
namespace {

using Testing::DefaultMatchData;
using Testing::ShortMatch;

// Plays whole matches through PlayMatch and compares the fields of the results, either between two
// runs or with fixed values. Short matches use the shared default data; tests that need a natural
// end load a copy with shorter timers and leave the tick limit unset. The last two tests play
// nothing: they take the first frame of a match, change it directly and ask FrameReader what it
// sees.
TEST(DeterminismMatchPlay, TheSameSeedGivesTheSameMatch) {
    const MatchResult first = PlayMatch(DefaultMatchData(), ShortMatch(42, 240));
    // Both runs share one process and one data object, so anything the first match left behind
    // there that affects play would show up as a difference.
    const MatchResult second = PlayMatch(DefaultMatchData(), ShortMatch(42, 240));
    EXPECT_EQ(first.Checksum, second.Checksum);
    EXPECT_EQ(first.Actors, second.Actors);
    EXPECT_EQ(first.Ticks, 240);
}

TEST(DeterminismMatchPlay, DifferentSeedsGiveDifferentMatches) {
    const MatchResult one = PlayMatch(DefaultMatchData(), ShortMatch(1, 120));
    const MatchResult two = PlayMatch(DefaultMatchData(), ShortMatch(2, 120));
    // Only the checksums are compared: the rows hold names and scores, which two different matches
    // may share.
    EXPECT_NE(one.Checksum, two.Checksum);
}

TEST(DeterminismMatchPlay, TheSyncTestPlaysTheMatchTheRunnerPlays) {
    MatchOptions options = ShortMatch(7, 90);
    const MatchResult runner = PlayMatch(DefaultMatchData(), options);
    // The options are otherwise unchanged, so a difference from the runner's result can come only
    // from the sync test. Seven is the highest value the command line accepts.
    options.SyncTest = 7;
    const MatchResult synced = PlayMatch(DefaultMatchData(), options);
    ASSERT_TRUE(synced.SyncTest);
    EXPECT_EQ(synced.SyncTest->Outcome.Mismatches, 0) << "first mismatch at tick " << synced.SyncTest->Outcome.FirstMismatchTick;
    EXPECT_EQ(synced.SyncTest->RollbackTicks, 7);
    // Ticks played again after a rollback are not counted, so the result still reports 90.
    EXPECT_EQ(synced.Ticks, 90);
    // Zero mismatches only show that the sync test agrees with itself; the equal checksum ties it
    // to the normal run.
    EXPECT_EQ(synced.Checksum, runner.Checksum);
    EXPECT_EQ(synced.Actors, runner.Actors);
    EXPECT_FALSE(runner.SyncTest);
}

TEST(MatchPlay, TheResultNamesTheMatchAndEveryInmate) {
    MatchOptions options = ShortMatch(3, 60, 5, 2);
    options.Mode = EscapeMode::Money;
    const MatchResult result = PlayMatch(DefaultMatchData(), options);
    EXPECT_EQ(result.Seed, 3);
    EXPECT_EQ(result.Mode, EscapeMode::Money);
    EXPECT_EQ(result.Ticks, 60);
    EXPECT_EQ(result.End, MatchEnd::TickLimit);
    // Three bots from the start, then the two humans of slots 0 and 1.
    ASSERT_GE(result.Actors.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result.Actors[i].Kind, "inmate");
        // This asks whether the row has a player slot at all, so a bot is told apart from the
        // human in slot 0.
        EXPECT_FALSE(result.Actors[i].Player) << i;
    }
    // Nicknames count from 1 while slots count from 0, so "Human 1" is slot 0.
    EXPECT_EQ(result.Actors[3].Nickname, "Human 1");
    EXPECT_EQ(result.Actors[3].Player, 0);
    EXPECT_EQ(result.Actors[4].Nickname, "Human 2");
    EXPECT_EQ(result.Actors[4].Player, 1);
}

TEST(MatchPlay, ABotsOnlyMatchHasNoHumanRow) {
    const MatchResult result = PlayMatch(DefaultMatchData(), ShortMatch(5, 30, 4, 0));
    ASSERT_EQ(result.Actors.size(), 4u);
    // The predicate tests for the presence of a slot, not its number, so a human in slot 0 would
    // be caught too.
    EXPECT_TRUE(std::none_of(result.Actors.begin(), result.Actors.end(), [](const ActorResult& a) { return a.Player; }));
}

TEST(MatchPlay, ProgressSeesEveryTickUpToTheLimit) {
    std::vector<int32_t> ticks;
    const MatchResult result = PlayMatch(DefaultMatchData(), ShortMatch(1, 90), [&](const MatchProgress& progress) {
        ticks.push_back(progress.Tick);
        EXPECT_EQ(progress.TickLimit, 90);
        EXPECT_EQ(progress.TicksPerSecond, 60);
        // Reaching the tick limit does not count as an end here: even the call for tick 90 carries
        // none.
        EXPECT_FALSE(progress.End);
    });
    ASSERT_EQ(ticks.size(), 90u);
    EXPECT_EQ(ticks.front(), 1);
    EXPECT_EQ(ticks.back(), 90);
    EXPECT_EQ(result.Ticks, 90);
}

TEST(MatchPlay, WithoutATickLimitTheMatchIsCappedAtItsLengthAndAMinute) {
    // Timed mode: 120 + 60 + 30 seconds; money mode: 300 seconds.
    EXPECT_EQ(MatchLength(DefaultMatchData(), EscapeMode::Timed), Lockstep::FP::FromInt(210));
    EXPECT_EQ(MatchLength(DefaultMatchData(), EscapeMode::Money), Lockstep::FP::FromInt(300));
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    // The limit goes to the next whole second above the length, even from a whole one, adds 60
    // seconds and multiplies by 60 ticks: 210 s gives 271 * 60 = 16260, and half a second gives 61
    // * 60 = 3660. 35791333 s is the last length that fits, with 2147483640 ticks; one second more
    // would need 2147483700 and is capped. A length far below zero gives 0.
    const std::pair<Lockstep::FP, int32_t> cases[] = {
        {Lockstep::FP::FromInt(210), (211 + 60) * 60},
        {Lockstep::FP::FromInt(300), (301 + 60) * 60},
        {Lockstep::FP::FromRaw(Lockstep::FP::RawOne / 2), 61 * 60},
        // Past what an int32 of ticks holds: capped, never wrapped.
        {Lockstep::FP::FromInt(100000000), Most},
        {Lockstep::FP::FromInt((int64_t{1} << 46) - 1), Most},
        {Lockstep::FP::FromInt(35791334), Most},
        {Lockstep::FP::FromInt(35791333), 35791394 * 60},
        {Lockstep::FP::FromInt(-1000), 0},
    };
    for (const auto& [length, ticks] : cases) {
        EXPECT_EQ(DefaultTickLimit(length), ticks) << length.ToString();
    }
}

// A match on the default data with shorter timers, played without a tick limit.
MatchResult PlayedWithTimers(EscapeMode mode, const std::vector<Testing::DataEdit>& timers) {
    // Locals are destroyed in reverse order, so the loaded data goes before the folder it was read
    // from, and both outlive the match.
    CoreTests::TempFolder folder;
    std::string error;
    const std::unique_ptr<MatchData> data = MatchData::Load(Testing::EditedDefaultData(folder, timers), error);
    // An EXPECT, because the function returns a value; the check below then keeps a failed load
    // from being dereferenced.
    EXPECT_NE(data, nullptr) << error;
    if (data == nullptr) {
        return {};
    }
    MatchOptions options;
    options.Players = 4;
    options.Mode = mode;
    return PlayMatch(*data, options);
}

TEST(MatchPlay, AMoneyMatchEndsForEverybodyWhenItsClockHasRunOut) {
    // Two seconds are 120 ticks. DefaultTickLimit would allow a match of that length (3 + 60) * 60
    // = 3780 ticks, so an end this early comes from the clock and not from the cap.
    const MatchResult result = PlayedWithTimers(EscapeMode::Money, {{"settings.json", "\"gameDuration\": 300", "\"gameDuration\": 2"}});
    EXPECT_EQ(result.End, MatchEnd::TimeRanOut);
    // The tick that takes the clock to 0 or below (ticks of a little under 1/60 s).
    EXPECT_GE(result.Ticks, 120);
    EXPECT_LE(result.Ticks, 121);
}

TEST(MatchPlay, ATimedMatchEndsWithTheHelicoptersDepartureAtTheEndOfItsClock) {
    // All three edits are to the same file and add up, because EditedDefaultData reads the file
    // again for each one. Three phases of one second make 180 ticks, and the upper bound leaves
    // one spare tick for each phase.
    const MatchResult result = PlayedWithTimers(EscapeMode::Timed, {{"settings.json", "\"chopperCalledDurationNoGold\": 120", "\"chopperCalledDurationNoGold\": 1"},
                                                                     {"settings.json", "\"chopperComingDurationNoGold\": 60", "\"chopperComingDurationNoGold\": 1"},
                                                                     {"settings.json", "\"timeBeforeChopperLeftNoGold\": 30", "\"timeBeforeChopperLeftNoGold\": 1"}});
    EXPECT_EQ(result.End, MatchEnd::GameOver);
    EXPECT_GE(result.Ticks, 180);
    EXPECT_LE(result.Ticks, 183);
}

TEST(MatchPlay, TheEndOfTheMatchIsSeenInTheFrame) {
    Testing::FirstFrame first(ShortMatch(1, 1));
    EXPECT_FALSE(Match::FrameReader(*first.frame).IsGameOver());
    // The signal is raised straight on the frame and no tick is simulated, so the reader must see
    // the change at once.
    first.frame->Signals().GlobalGameOver(false);
    EXPECT_TRUE(Match::FrameReader(*first.frame).IsGameOver());
}

TEST(MatchPlay, TheProgressCountsEscapedInmatesByTheirOwnMark) {
    // Money-mode escapes leave actorEscaped alone: the count reads each actor's mark, and a
    // winning cop's mark is no escape.
    Testing::FirstFrame first(ShortMatch(1, 1, 4, 0));
    // With four players and no humans, the bots made during Init already fill entries 0 and 1.
    // Both are taken by reference, so the writes below change the frame itself.
    Match::Actor& inmate = *first.frame->Entities()->Actor(0);
    Match::Actor& cop = *first.frame->Entities()->Actor(1);
    inmate.Fields.isEscaped = true;
    cop.Fields.actorType = Match::ACTOR_TYPE::COP;
    cop.Fields.isEscaped = true;
    // The global counter is still 0, so the count of 1 below can come only from the inmate's own
    // mark.
    EXPECT_EQ(first.frame->Global()->actorEscaped, 0);
    EXPECT_EQ(Match::FrameReader(*first.frame).EscapedInmates(), 1);
}

}  // namespace
}  // namespace MatchApp
