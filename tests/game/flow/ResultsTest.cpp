// The results written on entering GAME_OVER: one table over the infos (counters, win
// streak, trophies, coins, tokens, best weapons, rank, games), "BattleEnded" with its
// properties in order, the small-token balance that never goes below nothing and the cop
// bonus credited.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "game/flow/hud/CopBonus.h"
#include "tests/game/flow/ResultsFixture.h"

namespace ResultsTests {
namespace {

using Strings = std::vector<std::string>;
using Game::UserData;

// One line of the table: the state before the match ends, then what the profile and the record
// must hold. Trophies are the resulting balance, while coins and tokens are gains on top of the
// starting amounts.
struct ResultCase {
    const char* name;
    GAMESTATES_INFO info;
    bool isWin;
    std::int32_t trophiesBefore;
    // The expected rank is one more than this: 0 gives rank 1 and 15 gives rank 16.
    std::int32_t inmateSurviving;
    // Expected.
    std::int32_t rank;
    std::int32_t trophies;
    // The counters start at 0 and the streak at 2, so a victory makes it 3, a defeat or a cop
    // victory 0, and a disconnection leaves it at 2.
    std::int32_t victories, copVictories, defeats, winStreak;
    std::int32_t coins;
    // The small gains fit two tokens a frag plus a league change: 3 frags give 6, a lost league
    // takes 2 and leaves 4, a gained league adds 22 and makes 28.
    std::int32_t smallGain, bigGain;
};

// Makes GoogleTest print the case's name instead of the bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base class, so the parameter comes through the
// interface; TestWithParam would bring in that base a second time.
class ResultsTableTest : public ResultsTest, public ::testing::WithParamInterface<ResultCase> {};

// Everything the results depend on is set first, because the single change to GAME_OVER computes
// and stores them. Later writes would miss it.
TEST_P(ResultsTableTest, TheInfoDecidesWhatTheProfileGains) {
    const ResultCase& c = GetParam();
    UserData::SetTrophies(c.trophiesBefore);
    // Low enough to be beaten: 55 and 990 raise the maximum, while 25 after the disconnection
    // leaves it at 40.
    UserData::SetMaxTrophies(40);
    UserData::SetWinStreak(2);
    UserData::SetVictories(0);
    UserData::SetCopVictories(0);
    UserData::SetDefeats(0);
    UserData::SetCoins(100);
    UserData::SetTokenSmall(50);
    UserData::SetTokenBig(5);
    // Read beforehand because this counter isn't reset here. The match counts as played in every
    // case, the disconnection included.
    const std::int32_t games = UserData::NumberOfGames();
    Game::EndOfGameInfo& record = UserData::EOGinfo;
    record.totalFrags = 3;
    record.bestWeaponDict = {{"Pistol", 1.6f}, {"Shotgun", 0.8f}};
    record.bestWeaponKilledDict = {{"Pistol", 1.6f}};
    // Both scores are 0, to show that a weapon needs a score above 0 to be named best.
    record.bestWeaponDestructDict = {{"Pistol", 0}, {"Shotgun", 0}};
    // A reference, so the writes reach the manager's own information. The name hides the fixture's
    // match for the rest of this test.
    Match::GameOverInformation& match = manager->gameOverInfo;
    match.isWin = c.isWin;
    match.escapeNumber = 1;
    match.inmateSurviving = c.inmateSurviving;
    match.inmateTotal = 12;
    // The fraction is 40000 / 65536, about 0.61. The expected 35 coins show that it is cut off,
    // since rounding would give 36.
    match.moneyCollected = Lockstep::FP::FromRaw(35 * 65536 + 40000);  // 35.6
    match.tokensCollected = 4;
    // 75 seconds, recorded as "01:15".
    match.gameTime = Lockstep::FP::FromRaw(75 * 65536);
    GameManager::SetGameState(GAMESTATES::GAME_OVER, c.info);

    EXPECT_EQ(UserData::NumberOfGames(), games + 1);
    EXPECT_EQ(record.rank, c.rank);
    EXPECT_EQ(record.totalInmate, 12);
    EXPECT_EQ(record.previousTrophies, c.trophiesBefore);
    EXPECT_EQ(UserData::Trophies(), c.trophies);
    EXPECT_EQ(UserData::MaxTrophies(), std::max(40, c.trophies));
    EXPECT_EQ((std::vector<int>{UserData::Victories(), UserData::CopVictories(), UserData::Defeats(), UserData::WinStreak()}),
              (std::vector<int>{c.victories, c.copVictories, c.defeats, c.winStreak}));
    EXPECT_EQ(UserData::Coins(), 100 + c.coins);
    // Holds the coins gained in this match, not the balance: 35 even after the defeat and 0 after
    // the disconnection.
    EXPECT_EQ(record.moneyAfterEscape, c.coins);
    EXPECT_EQ(record.collectedToken_Small, c.smallGain);
    EXPECT_EQ(record.collectedToken_Big, c.bigGain);
    EXPECT_EQ(UserData::TokenSmall(), 50 + c.smallGain);
    EXPECT_EQ(UserData::TokenBig(), 5 + c.bigGain);
    EXPECT_EQ(record.bestWeaponID, "Pistol");
    EXPECT_EQ(record.bestWeaponKilled, "Pistol");
    EXPECT_EQ(record.bestWeaponDestruct, "") << "no score above 0";
    EXPECT_EQ(record.gameTime, "01:15");
    EXPECT_EQ(record.escapist, 1);
}

// Trophy leagues of the shipped data: 25 is league 0, 55 league 1; 1010 league 14, 990 league 13.
INSTANTIATE_TEST_SUITE_P(
    Infos, ResultsTableTest,
    ::testing::Values(
        //          name                        info                            win    before surv rank trophies V  CV D  WS coins small big
        ResultCase{"victory_gaining_a_league", GAMESTATES_INFO::VICTORY, true, 25, 0, 1, 55, 1, 0, 0, 3, 35, 28, 4},
        ResultCase{"defeat_losing_a_league", GAMESTATES_INFO::DIED, false, 1010, 15, 16, 990, 0, 0, 1, 0, 35, 4, 4},
        ResultCase{"cop_victory", GAMESTATES_INFO::COP_VICTORY, true, 25, 0, 1, 55, 0, 1, 0, 0, 35, 28, 4},
        ResultCase{"disconnection_after_a_win", GAMESTATES_INFO::DISCONNECTED, true, 25, 0, 1, 25, 0, 0, 0, 2, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts at 25 trophies and wins, which leads to 55: a gain of 30 and a step from league 0 to
// league 1.
TEST_F(ResultsTest, BattleEndedReportsEveryPropertyInOrder) {
    UserData::SetTrophies(25);
    UserData::EOGinfo.wentToRescueZone = true;
    UserData::EOGinfo.lostHPsByPolice = 12.5f;
    manager->gameOverInfo.isWin = true;
    manager->gameOverInfo.escapeNumber = 1;
    manager->gameOverInfo.gameTime = Lockstep::FP::FromRaw(90 * 65536);
    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::VICTORY);
    const Framework::TrackingManager::Event* ended = nullptr;
    // Keeps the last event of that name. The fixture clears the tracked events once the match is
    // running, so those of its own set-up don't take part.
    for (const auto& event : Framework::TrackingManager::Instance()->Events())
        if (event.Name == "BattleEnded") ended = &event;
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->Order,
              (Strings{"type", "gameDuration", "previousLeague", "money", "numberOfFrags", "policeFrags", "inmateFrags",
                       "shinyDestroyed", "wentToRescueZone", "healthPacksConsumed", "ammunitionCollected", "weaponsPicked",
                       "lostHPsByPolice", "lostHPsByInmates", "trophyGains", "rank", "previousTrophies", "lootBoxesOpened",
                       "selectedCharacter", "copPlayTime", "revengeSuccess", "rolls", "roomID", "escapist",
                       "bestWeaponKilled", "bestWeaponDestruction", "DistanceWalked", "ShotsFired", "BattleType", "Ping"}))
        << "no room: no pelluxRoomID";
    // Values are stored as text: flags as "True" or "False", and the 90 seconds as a plain "90".
    const auto& p = ended->Properties;
    EXPECT_EQ(p.at("type"), "VICTORY");
    EXPECT_EQ(p.at("gameDuration"), "90");
    EXPECT_EQ(p.at("previousLeague"), "1") << "the league after the match";
    EXPECT_EQ(p.at("wentToRescueZone"), "True");
    EXPECT_EQ(p.at("revengeSuccess"), "False");
    EXPECT_EQ(p.at("lostHPsByPolice"), "12.5");
    EXPECT_EQ(p.at("trophyGains"), "30");
    EXPECT_EQ(p.at("rank"), "1");
    EXPECT_EQ(p.at("BattleType"), "Online");
}

// A balance of 1 with a gain of -2 would come to -1. Only the balance stops at 0; the record keeps
// -2.
TEST_F(ResultsTest, TheSmallTokensNeverFallBelowNothing) {
    UserData::SetTrophies(1010);
    UserData::SetTokenSmall(1);
    manager->gameOverInfo.inmateSurviving = 15;  // rank 16 in the top league: a league lost
    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::DIED);
    EXPECT_EQ(UserData::EOGinfo.collectedToken_Small, -2) << "the gain stays as computed";
    EXPECT_EQ(UserData::TokenSmall(), 0);
}

TEST_F(ResultsTest, TheCopBonusIsCreditedExceptAfterADisconnection) {
    for (const GAMESTATES_INFO info : {GAMESTATES_INFO::COP_DIED, GAMESTATES_INFO::DISCONNECTED}) {
        SCOPED_TRACE(Game::ToString(info));
        // Going back to GAMEPLAY makes the next GAME_OVER a fresh entry, so the second info is
        // computed like the first.
        GameManager::SetGameState(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
        // Cleared so that the second pass doesn't start from the gains the first one recorded.
        UserData::EOGinfo = {};
        UserData::EOGinfo.copKills = 2;
        UserData::EOGinfo.totalFrags = 1;
        UserData::SetTrophies(1010);  // the top league: no league changes
        UserData::SetTokenSmall(10);
        GameManager::SetGameState(GAMESTATES::GAME_OVER, info);
        const bool disconnected = info == GAMESTATES_INFO::DISCONNECTED;
        EXPECT_EQ(Game::CopBonus(UserData::EOGinfo, info), disconnected ? 0 : 2) << "what the screen shows";
        EXPECT_EQ(UserData::EOGinfo.collectedToken_Small, disconnected ? 0 : 2) << "the kills' share, without the bonus";
        // 10 held, 2 for the kills and 2 of bonus make 14; after a disconnection neither part is
        // added.
        EXPECT_EQ(UserData::TokenSmall(), disconnected ? 10 : 14);
    }
}

}  // namespace
}  // namespace ResultsTests
