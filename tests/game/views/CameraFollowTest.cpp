// The level's camera rig in a viewed match: which actor view it follows and what the game
// states do to its camera.

#include <gtest/gtest.h>

#include <vector>

#include "game/flow/GameManager.h"
#include "game/views/TP.h"
#include "game/views/TopDown.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

class CameraFollowTest : public ViewsTesting::ActorViewTest {};

// What held at the moment of one spawn. It is recorded inside the handler, because later spawns
// and frames can change the target and move the presets.
struct CameraFollowSpawn {
    bool local;
    bool presetsOnIt;
    bool isTarget;
};

}  // namespace

TEST_F(CameraFollowTest, ALocalViewsSpawnTeleportsEveryPresetAndBecomesTheTargetARemoteOneDoesNot) {
    // The argument true also finds presets that are switched off; the rig keeps only the preset in
    // use active.
    auto* shoulder = camera->gameObject()->GetComponentInChildren<Game::TP>(true);
    auto* above = camera->gameObject()->GetComponentInChildren<Game::TopDown>(true);
    std::vector<CameraFollowSpawn> spawns;
    // Heard after the rig's own handler.
    auto handler = Game::ActorView::onActorViewSpawned().Add([&](Game::ActorView& view) {
        const Engine::Vector3 at = view.transform()->position();
        spawns.push_back({view.isLocal, shoulder->transform()->position() == at && above->transform()->position() == at,
                          camera->target.Get() == view.gameObject()});
    });
    // The views spawn during this call, so the handler has to be added before it. It captures
    // locals by reference and is removed right after.
    Start();
    Game::ActorView::onActorViewSpawned().Remove(handler);
    int locals = 0;
    for (const CameraFollowSpawn& spawn : spawns) {
        if (spawn.local) {
            ++locals;
            EXPECT_TRUE(spawn.presetsOnIt);
            EXPECT_TRUE(spawn.isTarget);
        } else {
            EXPECT_FALSE(spawn.isTarget);
        }
    }
    EXPECT_EQ(locals, 1);
    // More than one spawn with exactly one local view means that the remote branch above was
    // really checked.
    EXPECT_GT(spawns.size(), 1u);
    ASSERT_NE(Local(), nullptr);
    // The target is still the local view after all the spawns, whatever their order.
    EXPECT_EQ(camera->target.Get(), Local()->gameObject());
}

TEST_F(CameraFollowTest, ThePresetCameraIsOffInTheMenuAndTheShoulderCameraComesBackForMatchmakingAndTheEnd) {
    Engine::Camera* presetCamera = camera->camera();
    ASSERT_NE(presetCamera, nullptr);
    Engine::GameObject* shoulderCamera = camera->defaultShoulderCam.Get();
    ASSERT_NE(shoulderCamera, nullptr);
    struct Case {
        Game::GAMESTATES state;
        bool cameraOn;
        bool shoulderBack;
    };
    // The rows run in this order on one rig: the menu switches the preset's camera off, so
    // matchmaking has to switch it on again. Gameplay leaves the shoulder camera as it found it,
    // off.
    for (const Case& c : {Case{Game::GAMESTATES::MENU, false, false}, Case{Game::GAMESTATES::MATCHMAKING, true, true},
                          Case{Game::GAMESTATES::GAMEPLAY, true, false}, Case{Game::GAMESTATES::END_OF_GAME, true, true}}) {
        // Each round first puts the shoulder camera out, so finding it active afterwards can only
        // be the work of the state change.
        camera->SwitchCamera(true);  // the helicopter (none in this level): the shoulder camera goes off
        ASSERT_FALSE(shoulderCamera->activeSelf());
        Game::GameManager::SetGameState(c.state, Game::GAMESTATES_INFO{});
        EXPECT_EQ(presetCamera->enabled(), c.cameraOn) << static_cast<int>(c.state);
        EXPECT_EQ(shoulderCamera->activeSelf(), c.shoulderBack) << static_cast<int>(c.state);
    }
}
