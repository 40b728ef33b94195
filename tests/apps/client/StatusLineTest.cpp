// The status line of a match on a terminal: the clock and the local player's state, rewritten
// in place once a second, wiped before every other line; nothing on anything but a terminal.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "apps/client/ClientScreen.h"
#include "apps/client/MatchStatus.h"
#include "apps/client/StatusLine.h"
#include "sim/scripted/FrameReader.h"
#include "tests/apps/match/DefaultMatchData.h"

namespace {

using ClientApp::MatchStatus;
using ClientApp::StatusLine;
using namespace std::chrono_literals;

// Checks the status line's exact bytes in a string stream, and the text that MatchStatus reads
// from a match frame. The caller asks Due and then calls Show, passing the time to both, so the
// tests need no waiting. ClientScreen shares the output stream with the status line and is given a
// pointer to it, which lets a banner wipe the line before printing.
TEST(StatusLine, IsRewrittenInPlaceOnceASecondAndWipedBeforeAnotherLine) {
    std::ostringstream out;
    StatusLine status(&out, true);
    ClientApp::ClientScreen screen(&out);
    screen.SetStatusLine(&status);
    const StatusLine::Clock::time_point start{};

    ASSERT_TRUE(status.Due(start));
    status.Show("match 03:00 | alive | kills 0 | money 0", start);
    // The one-second limit is inclusive: 999 ms after the last Show is too early, exactly 1 s is
    // due.
    EXPECT_FALSE(status.Due(start + 999ms));
    ASSERT_TRUE(status.Due(start + 1s));
    status.Show("match 02:59 | alive | kills 1 | money 5", start + 1s);
    screen.Banner("Survive until the copter arrives!");
    EXPECT_TRUE(status.Due(start + 1100ms)) << "drawn again at once after a line";
    status.Show("match 02:58 | out | kills 1 | money 5", start + 1100ms);
    status.Clear();
    // The second Clear finds nothing on display and writes nothing, so the expected text ends with
    // a single wipe.
    status.Clear();
    // "\r" goes back to the first column and "\x1b[K" erases to the end of the row. Show erases
    // after its text, so a shorter line leaves no tail of a longer one; a wipe erases straight
    // away, and the banner then starts on a clean row.
    EXPECT_EQ(out.str(),
              "\rmatch 03:00 | alive | kills 0 | money 0\x1b[K"
              "\rmatch 02:59 | alive | kills 1 | money 5\x1b[K"
              "\r\x1b[Kmatch: Survive until the copter arrives!\n"
              "\rmatch 02:58 | out | kills 1 | money 5\x1b[K"
              "\r\x1b[K");
}

// A string stream and a null stream both count as no terminal. Due then stays false even before
// the first Show, where a terminal's line would be due, and Show and Clear leave the stream alone,
// so only the banner comes through without control codes.
TEST(StatusLine, WritesNothingOnAnythingButATerminal) {
    std::ostringstream out;
    EXPECT_FALSE(StatusLine::IsTerminal(&out));
    EXPECT_FALSE(StatusLine::IsTerminal(nullptr));
    StatusLine status(&out, StatusLine::IsTerminal(&out));
    ClientApp::ClientScreen screen(&out);
    screen.SetStatusLine(&status);
    EXPECT_FALSE(status.Due({}));
    status.Show("match 03:00 | alive | kills 0 | money 0", {});
    screen.Banner("Here at Helipad soon!");
    status.Clear();
    EXPECT_EQ(out.str(), "match: Here at Helipad soon!\n");
}

TEST(MatchStatus, GivesTheClockAndTheLocalPlayersStateKillsAndMoney) {
    // The frame and actor references below point into first, which has to stay alive for the whole
    // test.
    MatchApp::Testing::FirstFrame first(MatchApp::Testing::ShortMatch(11, 1, 4, 0));
    Match::Frame& frame = *first.frame;
    // The bot of slot 1 stands for the local player of slot 0.
    Match::Actor& actor = *frame.Entities()->Actor(1);
    actor.Fields.player = Lockstep::PlayerRef::FromPlayer(0);
    actor.Fields.controllerType = Match::CONTROLLER_TYPE::PLAYER;
    actor.Properties.killNumber = 2;
    actor.Properties.moneyCollected = Lockstep::FP::FromInt(35);
    // 133 seconds is 2 * 60 + 13, shown as 02:13.
    frame.Global()->timerLeft = Lockstep::FP::FromInt(133);

    EXPECT_EQ(MatchStatus::Read(frame, 0).Text(), "match 02:13 | alive | kills 2 | money 35");
    EXPECT_TRUE(MatchStatus::Read(frame, 0).inPlay);
    actor.Fields.actorType = Match::ACTOR_TYPE::COP;
    EXPECT_EQ(MatchStatus::Read(frame, 0).state, "cop");
    // Each state is undone before the next is set, so every expected word comes from one changed
    // field: cop from the actor type, escaped from isEscaped, out from alive.
    actor.Fields.actorType = Match::ACTOR_TYPE::INMATE;
    actor.Fields.isEscaped = true;
    EXPECT_EQ(MatchStatus::Read(frame, 0).state, "escaped");
    actor.Fields.isEscaped = false;
    actor.Fields.alive = false;
    EXPECT_EQ(MatchStatus::Read(frame, 0).state, "out");
    EXPECT_FALSE(MatchStatus::Read(frame, 0).inPlay);
    // A slot without an actor is out, with the clock still shown; time never shows below 0.
    frame.Global()->timerLeft = Lockstep::FP::FromInt(-1);
    EXPECT_EQ(MatchStatus::Read(frame, 3).Text(), "match 00:00 | out | kills 0 | money 0");
}

}  // namespace
