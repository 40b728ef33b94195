// The level scene's manager: the map it puts into the runtime configuration, MENU once the
// framework is ready and a frame has passed, the four simulation events as banners, counters
// and the match record, the exit queries without exit data; and the level's own starter
// without map data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/LockstepRunnerZudidu.h"
#include "game/progression/UserData.h"
#include "platform/engine/Debug.h"
#include "platform/sim_engine/MapData.h"
#include "sim/state/Events.h"
#include "sim/state/Frame.h"
#include "tests/game/flow/LockstepFixture.h"

namespace LockstepTests {
namespace {

using Strings = std::vector<std::string>;

class LevelManagerTest : public LockstepTest {
protected:
    // Builds a level object with the manager on it. With map data, the simulation database must
    // already be running, because the asset that Find returns is dereferenced at once; Open()
    // ensures that by asserting a non-empty map GUID.
    Game::LevelManagerLockstep* Level(bool withMapData) {
        Engine::GameObject* level = Engine::GameObject::Create("Level");
        if (withMapData) {
            // The map data goes on before the manager, which takes the map while it is being
            // added: the first test sees the new GUID right after Level(true), with no frame in
            // between.
            auto* mapData = level->AddComponent<Lockstep::MapData>();
            mapData->mapAssetId = Lockstep::EngineAssetDatabase::Simulation()->Find("Map")->Id();
        }
        return level->AddComponent<Game::LevelManagerLockstep>();
    }
};

TEST_F(LevelManagerTest, TheLevelPutsItsMapIntoTheConfigurationAndTheMenuFollowsAFrameLater) {
    Open();
    // Open() has already stored the real map GUID, so a different value is needed here to tell a
    // level that writes the map from one that leaves it alone.
    lockstep->runtimeConfig.Map.Guid = "previous";
    Level(false);
    EXPECT_EQ(lockstep->runtimeConfig.Map.Guid, "previous") << "a level without map data leaves it";
    Level(true);
    EXPECT_EQ(lockstep->runtimeConfig.Map.Guid, MapGuid());
    // Adding the level does not change the game state by itself; it stays at START until the next
    // frame runs.
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::START);
    Frame();
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::MENU);
}

TEST_F(LevelManagerTest, TheFourEventsBecomeBannersCountersAndTheMatchRecord) {
    Open();
    Game::LevelManagerLockstep* level = Level(true);
    Game::GameplayUI& panel = Game::HUDLayout::Build(nullptr)->gameplay;
    Strings banners;
    // The handler holds a reference to the local banners, so it is removed at the end of the test,
    // before that vector goes away.
    auto heard = panel.bigInfoShown.Add([&](const std::string& text) { banners.push_back(text); });
    // Covers both sides of the boundary: 3 and 1 are printed as numbers, with the same plural
    // wording, while 0 and -2 both give "All tokens are found".
    for (const int remaining : {3, 1, 0, -2}) {
        Match::EventOnTokenCollected collected;
        collected._tokenRemaining = remaining;
        Match::EventOnTokenCollected::OnRaised.Invoke(collected);
    }
    Match::EventOnTokenReleased released;
    Match::EventOnTokenReleased::OnRaised.Invoke(released);
    Match::EventOnInmateNumberChanged inmates;
    // The event carries the total and the human share, and the record keeps humans and AI apart:
    // 12 inmates with 3 players leave 9 AI, and 5 cops with 1 player leave 4.
    inmates._inmateNumber = 12;
    inmates._playerInmateNumber = 3;
    Match::EventOnInmateNumberChanged::OnRaised.Invoke(inmates);
    Match::EventOnCopNumberChanged cops;
    cops._copNumber = 5;
    cops._playerCopNumber = 1;
    Match::EventOnCopNumberChanged::OnRaised.Invoke(cops);
    // Four token counts and one release make five banners; the inmate and cop events add none,
    // they only change the counters and the record.
    EXPECT_EQ(banners, (Strings{"3 tokens remaining", "1 tokens remaining", "All tokens are found", "All tokens are found",
                                "Some tokens were released!"}));
    // Colour and icon are read after the release banner, the last one shown.
    EXPECT_EQ(panel.bigInfoImage.Get()->color(), panel.inmateColor);
    EXPECT_FALSE(panel.bigInfoIcon.Get()->gameObject()->activeSelf());
    // Counters are padded to two digits, so 12 stays "12" and 5 becomes "05".
    EXPECT_EQ(panel.playerCount.Get()->text(), "12");
    EXPECT_EQ(panel.copCount.Get()->text(), "05");
    EXPECT_EQ(Game::UserData::EOGinfo.inmatePlayer, 3);
    EXPECT_EQ(Game::UserData::EOGinfo.inmateAI, 9);
    EXPECT_EQ(Game::UserData::EOGinfo.copPlayer, 1);
    EXPECT_EQ(Game::UserData::EOGinfo.copAI, 4);
    // No exit views in the level yet: the queries answer nothing.
    EXPECT_EQ(level->GetExitMoney(), 0);
    EXPECT_EQ(level->GetExitPlacesNumber(), 0);
    EXPECT_EQ(level->GetExitPlace(), nullptr);

    // Destroyed with its scene, it hears no more.
    Engine::Object::Destroy(level->gameObject());
    Frame();
    Match::EventOnTokenReleased::OnRaised.Invoke(released);
    EXPECT_EQ(banners.size(), 5u);
    panel.bigInfoShown.Remove(heard);
}

TEST_F(LevelManagerTest, ALevelOpenedAloneNeedsItsMapDataAndStartsNothingWhileAMatchRuns) {
    // Open() is not used here, so there is no connection-state machine or game flow in the scene.
    // The simulation assets are therefore started by hand, before the map is looked up.
    Engine::SceneManager::LoadScene("Level_Alone");
    Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data");
    // This object has no map data, so the frame logs the message once and leaves the starter
    // without a runner.
    auto* starter = Engine::GameObject::Create("Starter")->AddComponent<Game::LockstepRunnerZudidu>();
    Frame();
    EXPECT_EQ(starter->Runner(), nullptr);
    EXPECT_EQ(LoggedWith(Game::LockstepRunnerZudidu::NoMapData), 1);

    Engine::GameObject* level = Engine::GameObject::Create("Level");
    level->AddComponent<Lockstep::MapData>()->mapAssetId = Lockstep::EngineAssetDatabase::Simulation()->Find("Map")->Id();
    auto* alone = level->AddComponent<Game::LockstepRunnerZudidu>();
    // Players and configuration are filled in after the component is added and before the first
    // frame, which is when the runner gets created from them.
    alone->Players.resize(2);
    alone->Players[0].nickname = "First";
    alone->Players[1].nickname = "Second";
    alone->Config.gameConfig.maxPlayers = 4;
    Frame();
    ASSERT_NE(alone->Runner(), nullptr);
    EXPECT_EQ(alone->Runner()->RunnerId(), "LOCALDEBUG");
    // The count follows the two entries in Players, not the maxPlayers of 4 set above; both are
    // local and take slots 0 and 1.
    EXPECT_EQ(alone->Runner()->PlayerCount(), 2);
    EXPECT_EQ(alone->Runner()->LocalPlayers(), (std::vector<int32_t>{0, 1}));
    // The test never sets this GUID: the starter fills it in from the level's map data.
    EXPECT_EQ(alone->Config.Map.Guid, MapGuid());
    EXPECT_EQ(Lockstep::Runner::Default(), alone->Runner());
    // Each player's record goes in with its first input.
    ASSERT_TRUE(Pump([&] {
        // The verified frame is fetched again on every pass, as the record appears only after some
        // frames have been simulated.
        const auto* frame = static_cast<const Match::Frame*>(alone->Runner()->VerifiedFrame());
        return frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(1)) != nullptr;
    }));
    const auto* frame = static_cast<const Match::Frame*>(alone->Runner()->VerifiedFrame());
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(0))->nickname, std::optional<std::string>("First"));
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(1))->nickname, std::optional<std::string>("Second"));

    // The match started above is still running here, as nothing in the test has shut it down.
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Game::LockstepRunnerZudidu>();
    Frame();
    EXPECT_EQ(second->Runner(), nullptr) << "a runner exists already";
}

}  // namespace
}  // namespace LockstepTests
