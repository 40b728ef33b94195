// The match clock: the timers asset and the panel's clock follow the simulation's event, the
// last-seconds flag from 29 s left, and the in-match logs by match time only while the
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

TEST_F(ResultsTest, TheClockFollowsTheEventAndFlagsTheLastSeconds) {
    Tick(31);
    EXPECT_EQ(timers->currentGameTimer, 31);
    EXPECT_EQ(hud->gameplay.timer.Get()->text(), "31");
    EXPECT_FALSE(hud->gameplay.GetTimerInfosDisplayed());
    Tick(30);
    EXPECT_FALSE(hud->gameplay.GetTimerInfosDisplayed());
    Tick(29);
    EXPECT_EQ(hud->gameplay.timer.Get()->text(), "29");
    EXPECT_TRUE(hud->gameplay.GetTimerInfosDisplayed());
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
