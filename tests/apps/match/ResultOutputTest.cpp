// What the program prints: the result table, the JSON object and the progress lines and bar,
// over results made up for the purpose, so that every text is pinned exactly.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <sstream>
#include <string>

#include "apps/match/ProgressOutput.h"
#include "apps/match/ResultJson.h"
#include "apps/match/ResultTable.h"

namespace MatchApp {
namespace {

// The table and JSON tests all start from this result and overwrite only what they need, so
// changing a value here changes several pinned texts. Its four actors cover the display cases: a
// bot without a player, a human in slot 0, a non-ASCII nickname that has escaped, and an empty
// nickname.
MatchResult SampleResult() {
    MatchResult result;
    result.Seed = 9;
    result.Mode = EscapeMode::Money;
    result.Players = 3;
    result.Humans = 1;
    result.Ticks = 12601;
    result.End = MatchEnd::GameOver;
    // The largest 64-bit value, 18446744073709551615, is far above 2^53, up to which a double
    // holds every integer exactly. The JSON test therefore expects the checksum as a string, while
    // the table prints it as plain digits.
    result.Checksum = std::numeric_limits<uint64_t>::max();
    result.Actors = {ActorResult{"inmate", "SlyFox", std::nullopt, 2, 1, false, 0},
                     ActorResult{"cop", "Human 1", 0, 3, 1, false, 7},
                     ActorResult{"inmate", "Ünïcode", std::nullopt, 0, 0, true, 0},
                     ActorResult{"cop", "", std::nullopt, 0, 1, false, 0}};
    return result;
}

// The defaults describe a sync test without a mismatch: tick -1 stands for no tick, which the JSON
// must turn into null.
SyncTestReport Report(int32_t rollbackTicks, int32_t mismatches, int32_t tick = -1, uint64_t first = 0,
                      uint64_t resimulated = 0) {
    SyncTestReport report;
    report.RollbackTicks = rollbackTicks;
    report.Outcome.Mismatches = mismatches;
    report.Outcome.FirstMismatchTick = tick;
    report.Outcome.FirstChecksum = first;
    report.Outcome.ResimulatedChecksum = resimulated;
    return report;
}

TEST(ResultTable, OneRowPerActorUnderTheMatchHeadingThenTheChecksum) {
    // 12601 ticks at 60 a second are 210.02 s, shown as 210.0. An empty nickname and a missing
    // player both become a dash, yet player 0 must stay a 0. Columns are padded by characters, not
    // bytes: "Ünïcode" has 7 characters but 9 bytes in UTF-8, and its row still lines up.
    EXPECT_EQ(ResultTable(SampleResult()),
              "Match: seed 9, money mode, 3 players (1 human, 2 bots), 12601 ticks (210.0 s), game over\n"
              "    #  kind    nickname  player  kills  deaths  escaped  points\n"
              "    1  inmate  SlyFox         -      2       1  no            0\n"
              "    2  cop     Human 1        0      3       1  no            7\n"
              "    3  inmate  Ünïcode        -      0       0  yes           0\n"
              "    4  cop     -              -      0       1  no            0\n"
              "Checksum: 18446744073709551615\n");
}

TEST(ResultTable, TheHeadingCountsInTheSingularForOneAndSaysHowTheMatchEnded) {
    struct Case {
        int32_t players;
        int32_t humans;
        int32_t ticks;
        MatchEnd end;
        const char* heading;
    };
    // The bots are the players less the humans, as in 16 - 2 = 14, and zero takes the plural. A
    // single tick lasts 1/60 s and rounds down to 0.0 s.
    const Case cases[] = {
        {1, 1, 1, MatchEnd::GameOver, "1 player (1 human, 0 bots), 1 tick (0.0 s), game over"},
        {2, 1, 60, MatchEnd::TimeRanOut, "2 players (1 human, 1 bot), 60 ticks (1.0 s), time ran out"},
        {1, 0, 120, MatchEnd::TickLimit, "1 player (0 humans, 1 bot), 120 ticks (2.0 s), stopped at the tick limit"},
        {16, 2, 30, MatchEnd::SyncTestMismatch,
         "16 players (2 humans, 14 bots), 30 ticks (0.5 s), stopped at the sync test's mismatch"},
    };
    for (const Case& c : cases) {
        MatchResult result = SampleResult();
        result.Players = c.players;
        result.Humans = c.humans;
        result.Ticks = c.ticks;
        result.End = c.end;
        const std::string table = ResultTable(result);
        // Only the text before the first newline is compared, because the rows below keep the
        // sample's four actors whatever player count the case sets.
        EXPECT_EQ(table.substr(0, table.find('\n')), std::string("Match: seed 9, money mode, ") + c.heading);
    }
}

TEST(ResultTable, AStoppedMatchAndTheSyncTestSayWhatHappened) {
    MatchResult result = SampleResult();
    result.End = MatchEnd::TickLimit;
    // An empty actor list must still leave a visible line in the table instead of a bare heading.
    result.Actors.clear();
    // SampleResult leaves SyncTest unset, and the full table pinned above accordingly has no sync
    // test line.
    result.SyncTest = Report(7, 0);
    const std::string clean = ResultTable(result);
    EXPECT_NE(clean.find("12601 ticks (210.0 s), stopped at the tick limit\n"), std::string::npos) << clean;
    EXPECT_NE(clean.find("  (no actors)\n"), std::string::npos) << clean;
    EXPECT_NE(clean.find("Sync test: rolled back 7 ticks after every tick, 0 mismatches\n"), std::string::npos) << clean;

    // With a mismatch the line changes its form: it gives the tick and both checksums, 11 and 12,
    // in place of the count.
    result.SyncTest = Report(3, 1, 250, 11, 12);
    EXPECT_NE(ResultTable(result).find("Sync test: rolled back 3 ticks after every tick, MISMATCH at tick 250 (first run 11, "
                                       "re-simulated 12); both frame dumps are on standard error\n"),
              std::string::npos);
}

TEST(ResultJson, TheResultIsOneObjectOfTheAgreedShape) {
    // An ordered_json keeps its keys in insertion order, so comparing the dump pins the order of
    // the fields too. Unlike the table, the JSON keeps an empty nickname as "" and a missing
    // player as null.
    const nlohmann::ordered_json json = ResultJson(SampleResult());
    EXPECT_EQ(json.dump(),
              R"({"seed":9,"mode":"money","players":3,"humans":1,"ticks":12601,"end":"gameOver",)"
              R"("checksum":"18446744073709551615","actors":[)"
              R"({"kind":"inmate","nickname":"SlyFox","player":null,"kills":2,"deaths":1,"escaped":false,"points":0},)"
              R"({"kind":"cop","nickname":"Human 1","player":0,"kills":3,"deaths":1,"escaped":false,"points":7},)"
              R"({"kind":"inmate","nickname":"Ünïcode","player":null,"kills":0,"deaths":0,"escaped":true,"points":0},)"
              R"({"kind":"cop","nickname":"","player":null,"kills":0,"deaths":1,"escaped":false,"points":0}]})");
}

TEST(ResultJson, TheEndIsNamed) {
    const std::pair<MatchEnd, const char*> cases[] = {{MatchEnd::GameOver, "gameOver"},
                                                      {MatchEnd::TimeRanOut, "timeRanOut"},
                                                      {MatchEnd::TickLimit, "tickLimit"},
                                                      {MatchEnd::SyncTestMismatch, "syncTestMismatch"}};
    for (const auto& [end, name] : cases) {
        MatchResult result = SampleResult();
        result.End = end;
        EXPECT_EQ(ResultJson(result)["end"], name);
    }
}

TEST(ResultJson, ASyncTestAddsItsFinding) {
    MatchResult result = SampleResult();
    result.SyncTest = Report(7, 0);
    EXPECT_EQ(ResultJson(result)["syncTest"].dump(), R"({"rollbackTicks":7,"mismatches":0,"firstMismatchTick":null})");
    // The two checksums, 1 and 2, are passed in but must not show up: the object holds just the
    // three keys.
    result.SyncTest = Report(2, 1, 31, 1, 2);
    EXPECT_EQ(ResultJson(result)["syncTest"].dump(), R"({"rollbackTicks":2,"mismatches":1,"firstMismatchTick":31})");
}

// The clock falls by whole seconds through integer division: tick 59 still gives 210, tick 60
// gives 209 and tick 120 gives 208. With the limit at 240, tick 60 is a quarter of the match.
MatchProgress ProgressAt(int32_t tick, std::optional<MatchEnd> end = std::nullopt) {
    MatchProgress progress;
    progress.Tick = tick;
    progress.TickLimit = 240;
    progress.TimerLeft = 210 - tick / 60;
    progress.Inmates = 16;
    progress.Cops = 2;
    progress.Escaped = 1;
    progress.End = end;
    return progress;
}

TEST(ProgressOutput, LinesComeOncePerMatchSecondAndAtGameOver) {
    std::ostringstream out;
    ProgressOutput progress(out, ProgressOutput::Style::Lines);
    // Lines are due at ticks 60 and 120. Tick 150 is not a full second, but it carries the end and
    // so gets its own line, which repeats 2 s and clock 208 because 150 / 60 is cut to 2. Finish
    // adds nothing in this style.
    for (int32_t tick = 1; tick <= 150; ++tick) {
        progress.Show(ProgressAt(tick, tick == 150 ? std::optional(MatchEnd::GameOver) : std::nullopt));
    }
    progress.Finish();
    EXPECT_EQ(out.str(),
              "   1 s  clock 209 s  inmates 16  cops  2  escaped 1\n"
              "   2 s  clock 208 s  inmates 16  cops  2  escaped 1\n"
              "   2 s  clock 208 s  inmates 16  cops  2  escaped 1  game over\n");
}

TEST(ProgressOutput, TheLastLineSaysHowTheMatchEnded) {
    EXPECT_EQ(ProgressOutput::LineText(ProgressAt(120, MatchEnd::TimeRanOut)),
              "   2 s  clock 208 s  inmates 16  cops  2  escaped 1  time ran out");
    EXPECT_EQ(ProgressOutput::LineText(ProgressAt(120, MatchEnd::GameOver)),
              "   2 s  clock 208 s  inmates 16  cops  2  escaped 1  game over");
}

TEST(ProgressOutput, TheClockIsNeverShownBelowZero) {
    MatchProgress progress = ProgressAt(60);
    // ProgressAt would give 209 here, so the negative value has to be set by hand. It is shown as
    // 0, padded to the same three places as other clock values.
    progress.TimerLeft = -1;
    EXPECT_EQ(ProgressOutput::LineText(progress), "   1 s  clock   0 s  inmates 16  cops  2  escaped 1");
}

TEST(ProgressOutput, TheBarIsRedrawnOnOneLineAndEndedByFinish) {
    // The bar has 40 cells, so tick 60 of 240 fills 10 of them.
    EXPECT_EQ(ProgressOutput::BarText(ProgressAt(60)),
              "[##########..............................]  25%     1 s  clock 209 s  inmates 16  cops  2  escaped 1");
    // Tick 61 is far from the limit of 240, but a match that has ended fills the bar. The 47
    // characters compared are two brackets, 40 cells, a space and the four of "100%".
    EXPECT_EQ(ProgressOutput::BarText(ProgressAt(61, MatchEnd::TimeRanOut)).substr(0, 47),
              "[########################################] 100%");

    std::ostringstream out;
    ProgressOutput progress(out, ProgressOutput::Style::Bar);
    // Nothing is drawn before the first full second, so tick 59 leaves the stream empty.
    progress.Show(ProgressAt(59));
    EXPECT_EQ(out.str(), "");
    progress.Show(ProgressAt(60));
    progress.Show(ProgressAt(120));
    progress.Finish();
    // Each drawing goes back to the start of the line with a carriage return and then erases to
    // the line's end, so no tail of a longer earlier text stays behind. Only Finish writes the
    // newline.
    EXPECT_EQ(out.str(), "\r" + ProgressOutput::BarText(ProgressAt(60)) + "\x1b[K\r" + ProgressOutput::BarText(ProgressAt(120)) +
                             "\x1b[K\n");
}

}  // namespace
}  // namespace MatchApp
