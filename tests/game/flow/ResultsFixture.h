#pragma once
// The end of a match in a running game: the connection-state machine's fixture (a profile,
// the client data, the simulation's data, the game flow in a test scene), the heads-up
// display, a level manager whose first exit has three escape places, the upward panel,
// rig and helicopter camera recording what they are asked, and a local match of one human
// (player 0) and three bots on the default data as the default runner. The game is in
// GAMEPLAY with 100 s left on the match clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/common/CameraRig.h"
#include "game/common/ExitPanel.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "sim/systems/data/ExitData.h"
#include "tests/game/flow/LockstepFixture.h"
#include "tests/game/views/ViewedMatch.h"

namespace ResultsTests {

using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;

// The upward interfaces, each call noted in one journal.
class Upward final : public Game::IExitPanel, public Game::ICameraRig, public Game::IHelicopterCamera {
public:
    std::vector<std::string> calls;
    std::optional<std::int32_t> placesLeft;

    void Show() override {}
    void MoveToTutorialHeight() override {}
    void MoveToMatchHeight() override {}
    void StartEndAnimation() override { calls.push_back("exit end"); }
    Engine::Transform* ExitPlace() override { return nullptr; }
    std::string CurrentRoomName() const override { return {}; }
    std::optional<std::int32_t> ExitPlacesLeft() const override { return placesLeft; }
    Engine::Transform* Transform() override { return nullptr; }
    void SwitchCamera(bool helicopter) override { calls.push_back(helicopter ? "helicopter camera" : "shoulder camera"); }
    void CyclePresets() override {}
    void StartEndAnimation(bool victory) override { calls.push_back(victory ? "helicopter victory" : "helicopter defeat"); }
};

class ResultsTest : public LockstepTests::LockstepTest {
protected:
    void SetUp() override {
        LockstepTest::SetUp();
        Open();
        hud = Game::HUDLayout::Build(nullptr);
        exit.maxExitPlaces = 3;
        level = Engine::GameObject::Create("Level")->AddComponent<Game::LevelManagerLockstep>();
        ASSERT_TRUE(Pump([] { return GameManager::GameState() == GAMESTATES::MENU; }));
        level->exits = {&exit};
        lockstep->SetupGameConfigIndex();
        ASSERT_NE(lockstep->currentGameConfig(), nullptr);
        lockstep->currentGameConfig()->localPlayerRespawnAsCop = true;
        Game::IExitPanel::current.Register([this] { return static_cast<Game::IExitPanel*>(&upward); });
        Game::ICameraRig::current.Register([this] { return static_cast<Game::ICameraRig*>(&upward); });
        Game::IHelicopterCamera::current.Register([this] { return static_cast<Game::IHelicopterCamera*>(&upward); });
        match = std::make_unique<ViewsTesting::ViewedMatch>(7, 4, 1, false);
        match->RunTo(5);
        manager = GameManager::Instance();
        GameManager::SetGameState(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
        GameManager::SetGameState(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
        timers->currentGameTimer = 100;
        Framework::TrackingManager::Instance()->Clear();
        watch = GameManager::onGameStateChanged().Add([this](GAMESTATES state, GAMESTATES_INFO info) {
            if (state == GAMESTATES::GAME_OVER) ends.push_back(Game::ToString(info));
        });
    }
    void TearDown() override {
        GameManager::onGameStateChanged().Remove(watch);
        match.reset();
        Game::IExitPanel::current.Reset();
        Game::ICameraRig::current.Reset();
        Game::IHelicopterCamera::current.Reset();
        Game::UserData::EOGinfo = {};
        LockstepTest::TearDown();
    }

    Match::Frame& MatchFrame() { return const_cast<Match::Frame&>(match->Frame()); }
    // The local player's actor, and an actor of no local player (a bot).
    Match::Actor* Mine() { return MatchFrame().FindActor(Lockstep::PlayerRef::FromPlayer(0)); }
    Match::Actor* Bot() {
        for (auto it = MatchFrame().GetAllActors(false); it.Next();)
            if (it.Current->Fields.player.Player() < 0) return it.Current;
        return nullptr;
    }
    // A defeated inmate's information that offers the revive as it stands.
    Match::GameOverInformation Defeat(const Match::Actor* actor) const {
        Match::GameOverInformation info;
        info.winner = actor->EntityRef();
        info.inmateTotal = 12;
        info.inmateSurviving = 3;
        info.escapeNumber = 1;
        return info;
    }
    static void Raise(const Match::GameOverInformation& info) {
        Match::EventOnGameOver event;
        event._information = info;
        Match::EventOnGameOver::OnRaised.Invoke(event);
    }
    bool ReviveOpen() const { return hud->gameplay.panelCopRevive.Get()->gameObject()->activeSelf(); }
    // Frames of 0.05 s for that long.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.05) Frame(0.05);
    }

    Upward upward;
    Match::ExitData exit;
    Game::HUDManager* hud = nullptr;
    Game::LevelManagerLockstep* level = nullptr;
    GameManager* manager = nullptr;
    std::unique_ptr<ViewsTesting::ViewedMatch> match;
    std::vector<std::string> ends;
    GameManager::OnGameStateChangedHandler watch;
};

}  // namespace ResultsTests
