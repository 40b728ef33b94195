// The match clock: the timers asset and the panel's clock follow the simulation's event, the
// last-seconds flag and banner from 29 s left, and the in-match logs by match time only while the
// profile may log (production, the first games).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/app/TrackingManager.h"
#include "tests/game/flow/ResultsFixture.h"

namespace ResultsTests {
namespace {

void Tick(std::int32_t left) {
    Match::EventOnTimerChanged event;
    event._timerLeft = left;
    Match::EventOnTimerChanged::OnRaised.Invoke(event);
}

std::vector<std::string> LogTimes() {
    std::vector<std::string> times;
    for (const auto& event : Framework::TrackingManager::Instance()->Events())
        if (event.Name == "InGameLogs") times.push_back(event.Properties.at("timeSpent"));
    return times;
}

TEST_F(ResultsTest, TheClockFollowsTheEventAndFlagsTheLastSecondsWithTheirBannerOnceAMatch) {
    Game::GameplayUI& panel = hud->gameplay;
    std::vector<std::string> banners;
    auto heard = panel.bigInfoShown.Add([&](const std::string& text) { banners.push_back(text); });
    Tick(31);
    EXPECT_EQ(timers->currentGameTimer, 31);
    EXPECT_EQ(panel.timer.Get()->text(), "31");
    EXPECT_FALSE(panel.GetTimerInfosDisplayed());
    Tick(30);
    EXPECT_FALSE(panel.GetTimerInfosDisplayed());
    EXPECT_TRUE(banners.empty());
    Tick(29);
    EXPECT_EQ(panel.timer.Get()->text(), "29");
    EXPECT_TRUE(panel.GetTimerInfosDisplayed());
    EXPECT_EQ(banners, std::vector<std::string>{"Less than 30 seconds left, hurry up!"});
    EXPECT_EQ(panel.bigInfoText.Get()->text(), "Less than 30 seconds left, hurry up!");
    EXPECT_EQ(panel.bigInfoImage.Get()->color(), panel.inmateColor);
    EXPECT_TRUE(panel.bigInfoGO.Get()->activeSelf());
    EXPECT_FALSE(panel.bigInfoIcon.Get()->gameObject()->activeSelf()) << "no picture";
    for (std::int32_t left : {28, 10, 0}) Tick(left);
    EXPECT_EQ(banners.size(), 1u) << "once a match";
    // Shown for 7 seconds.
    Frame(6.5);
    EXPECT_TRUE(panel.bigInfoGO.Get()->activeSelf());
    Frame(1);
    EXPECT_FALSE(panel.bigInfoGO.Get()->activeSelf());
    // A new match starts without the flag, and a late clock shows the banner at its first tick.
    panel.UpdateTimerInfosDisplayed(false);
    Tick(12);
    EXPECT_EQ(banners.size(), 2u);
    panel.bigInfoShown.Remove(heard);
}

TEST_F(ResultsTest, InMatchLogsGoOutByPeriodAndTheFirstMomentsOnceWhileTheProfileMayLog) {
    const float duration =
        static_cast<float>(MatchFrame().Global()->timersData(MatchFrame())->gameDuration.ToDoubleForDisplay());
    auto at = [&](int elapsed) { Tick(static_cast<std::int32_t>(duration) - elapsed); };
    // Outside production nothing is logged.
    at(31);
    EXPECT_TRUE(LogTimes().empty());
    Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
    Game::UserData::SetNumberOfGames(1);
    ASSERT_TRUE(Game::UserData::canLogInGame());
    for (const int elapsed : {2, 6, 16, 31, 45, 61}) at(elapsed);
    EXPECT_EQ(LogTimes(), (std::vector<std::string>{"1", "5", "15", "30", "60"}));
    const auto& last = Framework::TrackingManager::Instance()->Events().back();
    EXPECT_EQ(last.Order.front(), "timeSpent");
    EXPECT_EQ(last.Order.back(), "TutoDone");
    Game::UserData::SetNumberOfGames(Game::UserData::LoggedGames);
    at(95);
    EXPECT_EQ(LogTimes().size(), 5u) << "past the logged games";
}

}  // namespace
}  // namespace ResultsTests
