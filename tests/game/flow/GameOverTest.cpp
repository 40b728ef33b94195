// The local player's end of match: other players' events are ignored; the revive offer and
// its conditions; a cop's win, an inmate's escape with and without the money mode, the
// helicopter leaving, a death; a second game over after a revive.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/Options.h"
#include "platform/engine/Animation.h"
#include "tests/game/flow/ResultsFixture.h"

namespace ResultsTests {
namespace {

using Strings = std::vector<std::string>;

// Two events are raised because they would take different roads for the local player: the first
// would offer a revive, the second, with no inmate left, would end the match as a death.
TEST_F(ResultsTest, AnEventAboutAnotherPlayersActorIsIgnored) {
    const Match::Actor* bot = Bot();
    ASSERT_NE(bot, nullptr);
    Raise(Defeat(bot));
    Match::GameOverInformation death = Defeat(bot);
    death.inmateSurviving = 0;
    Raise(death);
    // A second of frames gives a delayed ending the chance to show itself before the state is
    // checked.
    Run(1);
    EXPECT_FALSE(ReviveOpen());
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::GAMEPLAY);
    EXPECT_EQ(manager->gameOverInfo.inmateTotal, 0) << "nothing was copied";
    EXPECT_EQ(Game::UserData::EOGinfo.rank, 0);
}

// What a case may change before the event.
struct ReviveScene {
    // The case edits live objects: the actor, the configuration and the timers are the ones the
    // game reads, and info is a reference to the event raised afterwards.
    Match::Actor* mine;
    Game::GameConfigAsset* config;
    Game::TimersDataAsset* timers;
    Match::GameOverInformation& info;
};

struct ReviveCase {
    // Shown as it is in failure messages; its spaces become underscores in the test's name.
    const char* name;
    std::function<void(ReviveScene&)> change;
    bool opens;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ReviveCase& c, std::ostream* os) { *os << c.name; }

class ReviveOfferTest : public ResultsTest, public ::testing::WithParamInterface<ReviveCase> {};

// The event starts out meeting every condition, and the change is applied before it is raised.
TEST_P(ReviveOfferTest, OpensOnlyWhenEveryConditionHolds) {
    Match::Actor* mine = Mine();
    ASSERT_NE(mine, nullptr);
    Match::GameOverInformation info = Defeat(mine);
    ReviveScene scene{mine, lockstep->currentGameConfig(), timers, info};
    GetParam().change(scene);
    Raise(info);
    EXPECT_EQ(ReviveOpen(), GetParam().opens);
    if (GetParam().opens) {
        EXPECT_EQ(Game::UserData::EOGinfo.rank, 4);
        EXPECT_EQ(Game::UserData::EOGinfo.totalInmate, 12);
        EXPECT_EQ(hud->gameplay.panelCopRevive.Get()->rankNumber.Get()->text().find("4") != std::string::npos, true)
            << "the panel shows the rank set first";
        // The offer only opens a panel: the match goes on and no game over is set yet.
        EXPECT_EQ(GameManager::GameState(), GAMESTATES::GAMEPLAY);
    }
}

// Each refusing case breaks one condition and leaves the others holding, so a failure points to
// the check that was lost.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ReviveOfferTest,
    ::testing::Values(
        ReviveCase{"all hold", [](ReviveScene&) {}, true},
        ReviveCase{"a cop", [](ReviveScene& s) { s.mine->Fields.actorType = Match::ACTOR_TYPE::COP; }, false},
        ReviveCase{"no inmate left", [](ReviveScene& s) { s.info.inmateSurviving = 0; }, false},
        ReviveCase{"a win", [](ReviveScene& s) { s.info.isWin = true; }, false},
        ReviveCase{"no revive in the configuration", [](ReviveScene& s) { s.config->localPlayerRespawnAsCop = false; }, false},
        ReviveCase{"too little time left", [](ReviveScene& s) { s.timers->currentGameTimer = 5; }, false},
        ReviveCase{"every place taken", [](ReviveScene& s) { s.info.escapeNumber = 3; }, false}),
    [](const auto& info) {
        // GoogleTest rejects spaces in test names: "no inmate left" becomes "no_inmate_left".
        std::string name;
        for (const char c : std::string(info.param.name)) name += c == ' ' ? '_' : c;
        return name;
    });

TEST_F(ResultsTest, ACopsWinShowsTheCopsPanelAndEndsAsCopVictoryAfterItsClip) {
    Match::Actor* mine = Mine();
    mine->Fields.actorType = Match::ACTOR_TYPE::COP;
    Engine::GameObject* panel = hud->gameplay.copsVictoryPanel.Get();
    // The clip's length sets the wait: nothing has ended after 0.9 s, and the victory has come by
    // 1.1 s.
    panel->AddComponent<Engine::Animation>()->AddClip("Win", 1.0f);
    Match::GameOverInformation info = Defeat(mine);
    info.isWin = true;
    // The count belongs to the player's data and need not start at zero, so the test compares with
    // the value before the event.
    const int before = Game::UserData::CopVictories();
    Raise(info);
    EXPECT_TRUE(panel->activeSelf());
    Run(0.9);
    EXPECT_TRUE(ends.empty());
    Run(0.2);
    EXPECT_EQ(ends, Strings{"COP_VICTORY"});
    EXPECT_EQ(Game::UserData::CopVictories(), before + 1);
    EXPECT_TRUE(upward.calls.empty()) << "never the inmates' escape";
}

TEST_F(ResultsTest, AnInmatesEscapePlaysTheHelicopterEndAndIsAVictoryAfterItsDuration) {
    Match::GameOverInformation info = Defeat(Mine());
    info.isWin = true;
    Raise(info);
    // All three calls are made while the event is handled, before any frame runs.
    EXPECT_EQ(upward.calls, (Strings{"exit end", "helicopter camera", "helicopter victory"}));
    // The two runs bracket a duration of 8 s: no ending at 7.9, the ending by 8.1.
    Run(7.9);
    EXPECT_TRUE(ends.empty());
    Run(0.2);
    EXPECT_EQ(ends, Strings{"VICTORY"});
}

TEST_F(ResultsTest, TheMoneyModesEscapeWaitsForTheEndOfTheMatch) {
    // With this switch on, the escape plays no helicopter scene and the victory is held back while
    // the match can still go on.
    Game::Options::Instance()->simulationCheats.goldEscape = true;
    Game::UserData::EOGinfo.inmateAI = 2;
    upward.placesLeft = 2;
    Match::GameOverInformation info = Defeat(Mine());
    info.isWin = true;
    Raise(info);
    Run(6);
    EXPECT_TRUE(ends.empty()) << "places, inmates and time are left";
    // Using up the places is enough to end the wait, although inmates and time are still left.
    upward.placesLeft = 0;
    Run(0.2);
    EXPECT_EQ(ends, Strings{"VICTORY"});
    EXPECT_TRUE(upward.calls.empty());
}

// Either kind of actor; the game over shuts the match's runner down, so one per test.
class EndingTest : public ResultsTest, public ::testing::WithParamInterface<Match::ACTOR_TYPE> {};

TEST_P(EndingTest, TheTimeExpiredRoadAlwaysEndsAsTimeExpired) {
    const bool cop = GetParam() == Match::ACTOR_TYPE::COP;
    // The timer must be at zero before the event: that alone leads the same defeat to the
    // expired-time ending and not to a revive offer or a death.
    timers->currentGameTimer = 0;
    Mine()->Fields.actorType = GetParam();
    Raise(Defeat(Mine()));
    EXPECT_EQ(hud->gameplay.gameOverChopperLeftInfo.Get()->text(),
              cop ? Game::GameplayUI::CopChopperLeftText : Game::GameplayUI::InmateChopperLeftText);
    EXPECT_EQ(upward.calls, (Strings{"exit end", "helicopter defeat"}));
    Run(7.9);
    EXPECT_TRUE(ends.empty());
    Run(0.2);
    EXPECT_EQ(ends, Strings{"TIME_EXPIRED"});
    // The camera call comes during the wait here, whereas in a victory it is made together with
    // the exit's animation.
    EXPECT_EQ(upward.calls, (Strings{"exit end", "helicopter defeat", "helicopter camera"}));
}

// No inmate surviving rules out the revive offer for the inmate too, and there is no Run: the
// ending is set while the event is handled.
TEST_P(EndingTest, ADeathEndsAtOnce) {
    Mine()->Fields.actorType = GetParam();
    Match::GameOverInformation info = Defeat(Mine());
    info.inmateSurviving = 0;
    Raise(info);
    EXPECT_EQ(ends, Strings{GetParam() == Match::ACTOR_TYPE::COP ? "COP_DIED" : "DIED"});
}

INSTANTIATE_TEST_SUITE_P(Actors, EndingTest, ::testing::Values(Match::ACTOR_TYPE::INMATE, Match::ACTOR_TYPE::COP),
                         [](const auto& info) { return info.param == Match::ACTOR_TYPE::COP ? "cop" : "inmate"; });

TEST_F(ResultsTest, ASecondGameOverAfterAReviveKeepsTheRank) {
    Raise(Defeat(Mine()));
    ASSERT_TRUE(ReviveOpen());
    // Stands in for accepting the offer: the player goes on as a cop.
    Mine()->Fields.actorType = Match::ACTOR_TYPE::COP;
    Match::GameOverInformation later = Defeat(Mine());
    // One inmate is still alive, so it is the cop's role that prevents a second offer.
    later.inmateSurviving = 1;
    Raise(later);
    EXPECT_EQ(ends, Strings{"COP_DIED"});
    EXPECT_EQ(Game::UserData::EOGinfo.rank, 4) << "the rank of the inmate's death";
}

}  // namespace
}  // namespace ResultsTests
