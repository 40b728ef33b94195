// Weapon views on a headless match: the hand bones, a remote shot's flash, case and sound
// without the local kick and display, a local shot's sound priority, rapid fire keeping the
// flash on, a hidden weapon starting no flash, and noAmmoAnymore (never for melee).

#include "game/views/WeaponView.h"

#include <gtest/gtest.h>

#include "framework/app/PlayingSoundClipList.h"
#include "platform/engine/ConstraintSource.h"
#include "sim/systems/data/WeaponData.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/game/views/ActorViewFixture.h"

using Game::ActorView;
using Game::WeaponView;

namespace {

class WeaponViewTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        Start();
        local = Local();
        remote = Remote();
        ASSERT_NE(local, nullptr);
        ASSERT_NE(remote, nullptr);
        for (ActorView* view : {local, remote}) {
            sounds->known.insert(view->weaponView()->SoundFXOnShoot);
            sounds->clipListIds.insert(view->weaponView()->SoundFXOnShoot);
        }
    }
    void TearDown() override {
        sounds->known.clear();
        ActorViewTest::TearDown();
    }
    static Match::EventOnWeaponFired ShotOf(ActorView* view) {
        Match::EventOnWeaponFired shot;
        shot._actor = view->Actor()->EntityRef();
        shot._weapon = *view->Actor()->Fields.weapons(view->Actor()->Fields.currentWeaponIndex);
        return shot;
    }
    static bool FlashOn(const WeaponView* weapon) { return weapon->muzzle->GetChild(0)->activeSelf(); }
    void Fire(ActorView* view) {
        auto shot = ShotOf(view);
        Match::EventOnWeaponFired::OnRaised.Invoke(shot);
    }

    std::shared_ptr<SoundTesting::RecordingSoundEngine> sounds = SoundTesting::RecordingSoundEngine::Register({});
    ActorView* local = nullptr;
    ActorView* remote = nullptr;
};

// The priority of the newest clip-list sound's source.
int NewestPriority() {
    int priority = -1;
    for (Engine::Component* c : Engine::Runtime::Components())
        if (auto* source = dynamic_cast<Engine::AudioSource*>(c)) priority = source->priority();
    return priority;
}

}  // namespace

TEST_F(WeaponViewTest, AWeaponHangsOnTheCharactersHandBones) {
    const WeaponView* weapon = local->weaponView();
    const auto* grip = weapon->gameObject()->GetComponentInChildren<Engine::ParentConstraint>(true);
    const auto* aim = weapon->gameObject()->GetComponentInChildren<Engine::LookAtConstraint>(true);
    ASSERT_EQ(grip->sourceCount(), 1);
    EXPECT_EQ(grip->sources()[0].sourceTransform()->name(), "B_prop_R");
    EXPECT_EQ(grip->sources()[0].weight, 1.0f);
    ASSERT_EQ(aim->sourceCount(), 1);
    EXPECT_EQ(aim->sources()[0].sourceTransform()->name(), "B_prop_L");
    EXPECT_EQ(weapon->actorView(), local);
}

TEST_F(WeaponViewTest, ARemoteShotPlaysFlashCaseAndSoundButNoKickOrDisplayAndALocalOneIsLouder) {
    WeaponView* theirs = remote->weaponView();
    Game::GameplayUI& display = Game::HUDManager::Instance()->gameplay;
    Engine::UI::Text* magazine = display.ammoText.Get();
    magazine->SetText("-");
    display.unlimitedAmmoGO.Get()->SetActive(false);
    // The display shows the magazine, or the unlimited sign.
    const auto ammoShown = [&] { return magazine->text() != "-" || display.unlimitedAmmoGO.Get()->activeSelf(); };
    Fire(remote);
    EXPECT_EQ(theirs->caseEmitter->emittedCount(), 1);
    ASSERT_EQ(sounds->plays.size(), 1u);
    EXPECT_EQ(sounds->plays[0].emitter, theirs->transform());
    const int remotePriority = NewestPriority();
    Engine::Camera* shoulder = camera->camera();
    ASSERT_NE(shoulder, nullptr);
    const float restingFov = shoulder->fieldOfView();
    EXPECT_FALSE(ammoShown()) << "a remote shot leaves the display alone";
    Frames(1, 0.02);
    EXPECT_TRUE(FlashOn(theirs));
    EXPECT_TRUE(theirs->continuousShootingEnabled);
    Frames(2, 0.02);
    EXPECT_FALSE(FlashOn(theirs));
    EXPECT_FALSE(theirs->continuousShootingEnabled);
    EXPECT_EQ(shoulder->fieldOfView(), restingFov);  // no kick for their shot

    Fire(local);
    EXPECT_GT(shoulder->fieldOfView(), restingFov);  // the kick of the local shot has begun
    EXPECT_TRUE(ammoShown()) << "a local shot shows the magazine";
    EXPECT_EQ(NewestPriority(), remotePriority - WeaponView::LocalShotPriorityBoost);
    // Only a shot of a weapon other than melee holds the shooting orientation.
    const bool melee = local->weaponView()->GetWeaponData()->weaponType == Match::WEAPON_TYPE::MELEE;
    EXPECT_EQ(local->rotationTimer, melee ? 0.0f : local->delayToKeepShootRotationActive);
    // The kick lasts the weapon view's fovDuration and lands on the resting field of view.
    Frames(static_cast<int>(local->weaponView()->fovDuration / 0.02f) + 2, 0.02);
    EXPECT_EQ(shoulder->fieldOfView(), restingFov);
}

TEST_F(WeaponViewTest, RapidFireKeepsTheFlashOnUntilTheLastShotsDurationHasPassed) {
    WeaponView* theirs = remote->weaponView();
    Fire(remote);
    Frames(1, 0.02);  // on
    Fire(remote);
    Frames(1, 0.02);  // the new routine switches it on again
    Frames(1, 0.02);  // the first shot's flash would have ended here
    EXPECT_TRUE(FlashOn(theirs));
    Frames(1, 0.02);
    EXPECT_FALSE(FlashOn(theirs));
}

TEST_F(WeaponViewTest, AHiddenWeaponViewStartsNoFlash) {
    WeaponView* theirs = remote->weaponView();
    Fire(remote);
    theirs->gameObject()->SetActive(false);
    Fire(remote);
    EXPECT_TRUE(theirs->muzzleRoutine.IsNone());
    EXPECT_EQ(theirs->caseEmitter->emittedCount(), 1);
    EXPECT_EQ(sounds->plays.size(), 1u);
}

TEST_F(WeaponViewTest, NoAmmoAnymoreOnceMagazineAndReserveAreEmptyButNeverForMelee) {
    Match::Actor* them = remote->Actor();
    Match::Weapon* weapon = Frame().GetWeapon(*them->Fields.weapons(them->Fields.currentWeaponIndex));
    ASSERT_NE(weapon, nullptr);
    Fire(remote);
    EXPECT_FALSE(remote->weaponView()->noAmmoAnymore);
    weapon->Fields.ammoInMagazine = 0;
    them->Ammunition = {};
    Fire(remote);
    const bool melee = weapon->Fields.weaponData(Frame())->weaponType == Match::WEAPON_TYPE::MELEE;
    EXPECT_EQ(remote->weaponView()->noAmmoAnymore, !melee);
    EXPECT_EQ(remote->CanActorShoot(), melee);
}
