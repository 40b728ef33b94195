// The camera manager (the rig behind ICameraRig while it lives, its preset's frame of
// reference, the kick it hands to its preset) and the area-effect manager (the cast's effect and sound one unit
// above the cast point, nothing for what is not an area effect, nothing once destroyed).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/flow/assets/ClientDataAssets.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/views/AOEManager.h"
#include "game/views/CameraManager.h"
#include "game/views/FXManager.h"
#include "game/views/TP.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/AOEData.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/game/views/ViewedMatch.h"

using Engine::Vector3;

namespace {

class CameraAndAreaEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override {
        // The second test loads the simulation's assets into a database reached through static
        // functions. It is disposed of here, before the runtime is reset, so that the next test
        // does not find it.
        Lockstep::EngineAssetDatabase::Dispose();
        Engine::Runtime::Reset();
    }
};

}  // namespace

TEST_F(CameraAndAreaEffectsTest, TheCameraManagerIsTheRigWhileItLivesAndHandsItsKicksToItsPreset) {
    auto* camera = Engine::GameObject::Create("Cameras")->AddComponent<Game::CameraManager>();
    // The manager is the current rig as soon as the component is added, before any frame has run.
    ASSERT_EQ(Game::ICameraRig::current(), camera);
    Engine::GameObject* shoulder = Engine::GameObject::Create("Shoulder");
    shoulder->SetParent(camera->gameObject());
    auto* preset = shoulder->AddComponent<Game::TP>();
    Engine::GameObject* reference = Engine::GameObject::Create("Reference");
    reference->SetParent(shoulder);
    // The reference is a node of its own below the preset, so the check on Transform can tell the
    // preset's reference from the preset's own transform and from the manager's.
    preset->reference = Engine::Handle<Engine::GameObject>(reference);
    Engine::GameObject* lens = Engine::GameObject::Create("Lens");
    lens->SetParent(shoulder);
    auto* lensCamera = lens->AddComponent<Engine::Camera>();
    // Both answers come through the preset: the manager's object has neither the reference nor the
    // camera itself, and no frame has run yet.
    EXPECT_EQ(Game::ICameraRig::current()->Transform(), reference->transform());
    EXPECT_EQ(Game::ICameraRig::current()->camera(), lensCamera);

    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(clock);
    clock->Advance(0.02);
    Engine::Runtime::RunFrame();
    // The kick shows at once, without another frame. Its second argument is the most it may add:
    // from 60, a kick of 2 stays at or below 62.
    camera->FovShake(0.1f, 2.0f);
    EXPECT_GT(lensCamera->fieldOfView(), 60.0f);
    EXPECT_LE(lensCamera->fieldOfView(), 62.0f);
    camera->DefaultScreenShake();  // a preset without its shake node shakes nothing

    // After the destruction and a frame the current rig must be null, so that callers do not reach
    // a manager that is gone.
    Engine::Object::Destroy(camera->gameObject());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Game::ICameraRig::current(), nullptr);
}

TEST_F(CameraAndAreaEffectsTest, AnAreaEffectShowsItsCastOneUnitAboveTheCastPoint) {
    ASSERT_TRUE(Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data").Ok());
    const auto db = Lockstep::EngineAssetDatabase::Simulation();
    const auto* blast = db->Find<Match::AOEData>("GrenadeBlast");
    ASSERT_NE(blast, nullptr);
    // The same asset has two sides: the simulation's data, which the event carries, and the engine
    // asset, which holds the names of the effect and the sound to play.
    const Game::AOEDataAsset* names = Game::AOEDataAssetExts::GetEngineAsset(blast);
    ASSERT_NE(names, nullptr);
    auto sounds = SoundTesting::RecordingSoundEngine::Register({*names->SoundFXOnCast});
    // The effect is a stub made under the name the asset asks for and registered below "FXs/", the
    // path its lookup uses. It needs a particle system, because the plays are counted on that.
    Engine::GameObject* effect = Engine::GameObject::CreateTemplate(*names->FXOnCast);
    effect->AddComponent<Engine::ParticleSystem>();
    Engine::Resources::Register("FXs/" + *names->FXOnCast, effect);
    auto* fx = Engine::GameObject::Create("FX")->AddComponent<Game::FXManager>(
        std::vector<Game::FXResource>{{*names->FXOnCast, true, false}});
    auto* manager = Engine::GameObject::Create("AOE")->AddComponent<Game::AOEManager>();
    ViewsTesting::ViewedMatch match(5, 4, 0, false, db.get());

    Match::EventOnCastAOE cast;
    // The simulation's point is flat: its x becomes the world's x and its y the world's z, while
    // the height is the one unit added. So (3, -7) is shown at (3, 1, -7).
    cast._castParams.spawnPos = Lockstep::FPVector2(Lockstep::FP::FromInt(3), Lockstep::FP::FromInt(-7));
    cast._data = Match::AssetRefHitEffector::From(blast);
    // The event is static, so the manager hears it without being handed over; destroying the
    // manager is what must end that.
    Match::EventOnCastAOE::OnRaised.Invoke(cast);
    Engine::ParticleSystem* shown = fx->SharedSystem(*names->FXOnCast);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->playCount(), 1);
    EXPECT_EQ(shown->transform()->position(), Vector3(3, 1, -7));
    // The effect is turned so that its forward axis points straight up.
    EXPECT_NEAR(shown->transform()->forward().y, 1.0f, 1e-5);
    ASSERT_EQ(sounds->plays.size(), 1u);
    EXPECT_TRUE(sounds->plays[0].atPosition);
    EXPECT_EQ(sounds->plays[0].pos, Vector3(3, 1, -7));

    Match::EventOnCastAOE notAnArea;
    // An event without data names no area effect. Its silence is checked by the counts at the end,
    // together with that of the destroyed manager.
    notAnArea._data = {};
    Match::EventOnCastAOE::OnRaised.Invoke(notAnArea);
    Engine::Object::Destroy(manager->gameObject());
    Engine::Runtime::RunFrame();
    // The same cast that played before is raised again with the manager gone, so the counts
    // staying at 1 are due to its absence and not to the event.
    Match::EventOnCastAOE::OnRaised.Invoke(cast);
    EXPECT_EQ(shown->playCount(), 1);
    EXPECT_EQ(sounds->plays.size(), 1u);
    sounds->known.clear();
}
