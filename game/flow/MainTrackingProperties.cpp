// The player's analytics user properties, in this order: "totalFrags", "cameraPreset",
// "coins", "trophies", "numberOfBattles", "numberOfVictories", "winStreak",
// "numberOfCharactersUnlocked", "numberOfChestsOpened", "numberOfTrophyRoadRewardsReceived",
// "playTime" (whole seconds, rounded down), "league"; with a frame-rate monitor
// "framerate" (only while its average lies between 3 and 70, both left out), "averageFPSMenu"
// and "averageFPSGameplay" (whole numbers); then "[A/B Test] <id>" with the assigned value of
// each A/B test, and "ABTestGroup " with id, value and "_" of every test joined.

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/diagnostics/profiling/FramerateMonitor.h"
#include "game/flow/Main.h"
#include "game/common/CameraRig.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/UserData.h"

namespace Game {

namespace {

using Framework::Diagnostics::FramerateMonitor;

// The monitor's averages as whole numbers, when there is a monitor.
void AddFrameRateProperties(Framework::TrackingManager::UserPropertyMap& properties) {
    const FramerateMonitor* monitor = FramerateMonitor::Instance();
    if (monitor == nullptr) return;
    if (monitor->averageFPS > 3 && monitor->averageFPS < 70)
        properties.Set("framerate", FramerateMonitor::FormatWhole(monitor->averageFPS));
    properties.Set("averageFPSMenu", FramerateMonitor::FormatWhole(monitor->currentMenuFPS));
    properties.Set("averageFPSGameplay", FramerateMonitor::FormatWhole(monitor->currentGamePlayFPS));
}

}  // namespace

void Main::FillTrackingProperties(Framework::TrackingManager::UserPropertyMap& properties) {
    const std::int32_t trophies = UserData::Trophies();
    properties.Set("totalFrags", std::to_string(UserData::TotalFrags()));
    properties.Set("cameraPreset", CameraPreset::Name());
    properties.Set("coins", std::to_string(UserData::Coins()));
    properties.Set("trophies", std::to_string(trophies));
    properties.Set("numberOfBattles", std::to_string(UserData::NumberOfGames()));
    properties.Set("numberOfVictories", std::to_string(UserData::Victories()));
    properties.Set("winStreak", std::to_string(UserData::WinStreak()));
    properties.Set("numberOfCharactersUnlocked", std::to_string(UserData::NumberOfCharactersUnlocked()));
    properties.Set("numberOfChestsOpened", std::to_string(UserData::NumberOfChestOpened()));
    properties.Set("numberOfTrophyRoadRewardsReceived", std::to_string(UserData::NumberOfTrophyRoadRewardsReceived()));
    properties.Set("playTime", std::to_string(static_cast<std::int64_t>(std::floor(UserData::PlayTime()))));
    const TrophiesData* trophiesData = TrophiesData::Instance();
    properties.Set("league", std::to_string(trophiesData != nullptr ? trophiesData->GetLeagueFromTrophies(trophies) : 0));
    AddFrameRateProperties(properties);
    std::string group;
    if (const std::shared_ptr<UserData> profile = UserData::Instance())
        if (const auto tests = profile->allABTesting())
            for (const auto& [id, value] : *tests) {
                properties.Set("[A/B Test] " + id, value);
                group += id + value + "_";
            }
    properties.Set("ABTestGroup ", group);
}

}  // namespace Game
