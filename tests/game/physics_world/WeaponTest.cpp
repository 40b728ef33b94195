// The weapon's fire cycle on the manual clock: rates, catch-up, bursts, projectiles per shot,
// ammunition, the delayed fire, the variable rate, binding to the hands and the spread.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/physics_world/Weapon.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ConstraintSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "tests/game/physics_world/ActorWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::DamagingObjectFireParams;
using Game::PhysicsWorld::WeaponData;

// A damaging object that records what it is asked to fire.
class RecordingDamage final : public Engine::Behaviour, public Game::PhysicsWorld::IDamaging {
public:
    float Range() const override { return 10; }
    Game::HitEffectModel& hitEffectModel() override { return model; }
    // Keeps a copy of the parameters for each call, in call order, so a test can check both the
    // number of projectiles and what each one carried.
    void Fire(DamagingObjectFireParams params) override { fired.push_back(params); }
    // The clone starts with an empty list. Shots fired by a cloned component would not show up in
    // the original's list, and the original is the one the tests read through damage.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RecordingDamage>(); }

    Game::HitEffectModel model;
    std::vector<DamagingObjectFireParams> fired;
};

// Builds a weapon template and one holder for each test. A test changes data or the template first
// and then calls Held(), which makes the weapon that is really fired.
class WeaponTest : public ActorWorldTest {
protected:
    void SetUp() override {
        ActorWorldTest::SetUp();
        data = Engine::AssetObject::Create<WeaponData>();
        Engine::GameObject* container = Engine::GameObject::CreateTemplate("Bullet");
        damage = container->AddComponent<RecordingDamage>();
        weaponTemplate = Engine::GameObject::CreateTemplate("Pistol");
        auto* w = weaponTemplate->AddComponent<Weapon>();
        w->data = data;
        // The container is wired to the component behind damage, so what the held copy fires is
        // recorded there, whichever weapon instance fired it.
        w->damagingObjectContainer = Engine::Handle<Engine::Object>(container);
        Engine::GameObject* cases = Engine::GameObject::CreateTemplate("Cases");
        casesEmitter = cases->AddComponent<Engine::ParticleSystem>();
        w->caseEmitter = Engine::Handle<Engine::ParticleSystem>(casesEmitter);
        holder = MakeActor("holder", ActorType::INMATE, ActorController::AI);
    }
    // A fresh copy of the template held by the holder (made after the data is set up).
    Weapon* Held() {
        Engine::GameObject* o = Engine::Object::Instantiate(weaponTemplate, holder->transform());
        auto* w = o->GetComponent<Weapon>();
        // Init ties the copy to its holder and has to come before Shoot. The hand binding test
        // also finds the constraints filled in once Held() returns.
        w->Init(holder);
        // The counter belongs to the fixture, not to the weapon, so it adds up the shots of all
        // weapons made in one test. A test that makes several has to reset it.
        w->onShoot.Add([this] { ++shots; });
        return w;
    }

    WeaponData* data = nullptr;
    RecordingDamage* damage = nullptr;
    Engine::GameObject* weaponTemplate = nullptr;
    Engine::ParticleSystem* casesEmitter = nullptr;
    Actor* holder = nullptr;
    int shots = 0;
};

TEST_F(WeaponTest, TheFireCycleFollowsRatesBurstsAndAmmunition) {
    // One row holds the settings, the frames to run and the totals expected. In these rows
    // projectiles equals shots times projectilesPerShot, and ammoLeft equals startAmmo less shots
    // times ammoBurnPerShot, as in 10 - 1 * 2 = 8.
    struct Case {
        const char* name;
        float fireRate;
        float holderBonus;
        int shotsPerBurst;
        float burstFireRate;
        int projectilesPerShot;
        int ammoBurnPerShot;
        int startAmmo;
        float frame;
        int framesHeld;
        int framesReleased;
        int projectiles;
        int shots;
        int ammoLeft;
    };
    // The first frame fires one shot and later frames catch up, so row one gives 1 + 2 = 3. In the
    // burst row the burst delay is 60 / 480 = 0.125 s, so each 0.13 s frame fires one shot. The
    // six frames last 0.78 s, less than the 1 s between bursts at 60 per minute, so no second
    // burst could start.
    const Case cases[] = {
        // 60 / 650 = 0.0923 s: a frame of 0.25 s catches up on 2 shots.
        {"650 per minute catches up in long frames", 650, 0, 1, 0, 1, 1, 150, 0.25f, 2, 0, 3, 3, 147},
        // 750 per minute: 0.08 s, so 0.25 / 0.08 = 3 shots in the second frame.
        {"the holder's bonus adds to the rate", 650, 100, 1, 0, 1, 1, 150, 0.25f, 2, 0, 4, 4, 146},
        {"a burst finishes after release", 60, 0, 3, 480, 1, 1, 150, 0.13f, 1, 5, 3, 3, 147},
        {"several projectiles spend ammunition once", 60, 0, 1, 0, 5, 2, 10, 0.13f, 1, 0, 5, 1, 8},
        {"ammunition can fall below zero, then nothing fires", 650, 0, 1, 0, 1, 2, 1, 0.25f, 3, 0, 1, 1, -1},
        // No delay inside a burst: each fire step is one shot, never a division by zero.
        {"a burst without a burst rate fires one shot per step", 60, 0, 3, 0, 1, 1, 150, 0.13f, 1, 5, 3, 3, 147},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->fireRate = c.fireRate;
        data->shotsPerBurst = c.shotsPerBurst;
        data->burstFireRate = c.burstFireRate;
        data->projectilesPerShot = c.projectilesPerShot;
        data->ammoBurnPerShot = c.ammoBurnPerShot;
        data->startAmmo = c.startAmmo;
        holder->stats.fireRate = c.holderBonus;
        // The recorder and the counter outlive the weapon of a row, so both are emptied here.
        // Otherwise the totals of the previous row would be added to this one.
        damage->fired.clear();
        shots = 0;
        // Made after the settings above are written, so that the weapon starts with this row's
        // startAmmo.
        Weapon* w = Held();
        w->Shoot(true);
        for (int i = 0; i < c.framesHeld; ++i) Advance(c.frame);
        // Releasing stops new bursts but does not cut a running one: the burst rows get their
        // second and third shots in the released frames.
        w->Shoot(false);
        for (int i = 0; i < c.framesReleased; ++i) Advance(c.frame);
        EXPECT_EQ(static_cast<int>(damage->fired.size()), c.projectiles);
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(w->currentAmmo, c.ammoLeft);
        for (std::size_t i = 0; i < damage->fired.size(); ++i) {
            // burstIndex numbers the projectiles within one shot, not the shots within a burst.
            // Five projectiles in a shot get 0 to 4, while a burst of three single shots gets 0
            // each time.
            EXPECT_EQ(damage->fired[i].burstIndex, static_cast<int>(i) % c.projectilesPerShot);
            EXPECT_EQ(damage->fired[i].shooter, holder);
            EXPECT_EQ(damage->fired[i].weapon, w);
            EXPECT_EQ(damage->fired[i].routineHost, holder);
        }
        // The weapon goes before the next row makes its own under the same holder, and the short
        // frame lets the engine run a step in between. w must not be used after this.
        Engine::Object::Destroy(w->gameObject());
        Advance(0.01f);
    }
}

TEST_F(WeaponTest, ADelayedFireWhoseAmmunitionRanOutShowsTheShotButFiresNothing) {
    data->fireDelay = 0.1f;
    data->startAmmo = 1;
    Weapon* w = Held();
    w->Shoot(true);
    // 0.02 s is less than the delay of 0.1 s, so the shot has been started but is still waiting
    // when the trigger is released.
    Advance(0.02f);
    w->Shoot(false);
    EXPECT_TRUE(damage->fired.empty());
    // Takes the last round away while the delayed shot is pending, so the check made when the
    // delay ends finds nothing to fire.
    w->currentAmmo = 0;
    // Brings the time since the press to 0.15 s, past the delay. The short frame after it leaves
    // room for anything that would follow a step later.
    Advance(0.13f);
    Advance(0.02f);
    EXPECT_TRUE(damage->fired.empty());
    EXPECT_EQ(shots, 0);
    // The case effect still plays once, although no projectile leaves and onShoot is not raised.
    // Listeners of onShoot therefore can't be used to count these effects.
    EXPECT_EQ(casesEmitter->emitCalls(), 1);
    EXPECT_TRUE(w->continuousShootingEnabled);
    // The pending routine has to be cleared and shooting enabled again on this path too, or the
    // weapon would stay stuck after an empty delayed shot.
    EXPECT_TRUE(w->fireDelayedRoutine.IsNone());
}

TEST_F(WeaponTest, ANewPressFiresAtOnceAndRestartsTheVariableRate) {
    data->useVariableFireRate = true;
    data->fireRateInterval = {60, 600};
    // Each shot moves the rate half way along the interval: 60 + 0.5 * 540 = 330 after the first,
    // and the full 600 after the second.
    data->variableFireRateIncrementPerShot = 0.5f;
    holder->stats.fireRate = 100;  // ignored by a variable rate
    Weapon* w = Held();
    w->Shoot(true);
    Advance(0.02f);
    EXPECT_NEAR(w->lastFireDelay, 60.0f / 330, 1e-4f);
    // 0.2 s is longer than the first delay of 60 / 330 = 0.182 s, so the second shot falls in this
    // frame and shortens the delay to 0.1 s.
    Advance(0.2f);
    EXPECT_NEAR(w->lastFireDelay, 60.0f / 600, 1e-4f);
    w->Shoot(false);
    // Three times the last delay passes with the trigger released, and the count has to stay at 2.
    Advance(0.3f);
    EXPECT_EQ(shots, 2);
    w->Shoot(true);
    Advance(0.02f);
    EXPECT_EQ(shots, 3);
    // The delay is back to that of a first shot. Had the rate carried on from the earlier press,
    // it would still be 0.1 s.
    EXPECT_NEAR(w->lastFireDelay, 60.0f / 330, 1e-4f);
}

TEST_F(WeaponTest, BindsToTheHoldersHandsAndComparesByName) {
    auto* animator = holder->gameObject()->AddComponent<Engine::Animator>();
    holder->animator = Engine::Handle<Engine::Animator>(animator);
    for (auto [bone, name] : {std::pair{Engine::HumanBodyBones::RightHand, "R"}, std::pair{Engine::HumanBodyBones::LeftHand, "L"}}) {
        // The hands are child objects whose names match the animator's bone names. They have to
        // exist before Held(), because the constraints are bound while the weapon is being
        // initialised.
        Engine::GameObject::Create(name)->SetParent(holder->gameObject());
        animator->SetBoneName(bone, name);
    }
    // Added to the template rather than to a weapon, so the copy made by Held() already carries
    // both constraints when Init runs.
    weaponTemplate->AddComponent<Engine::ParentConstraint>();
    weaponTemplate->AddComponent<Engine::LookAtConstraint>();
    Weapon* w = Held();
    auto* follow = w->gameObject()->GetComponent<Engine::ParentConstraint>();
    auto* look = w->gameObject()->GetComponent<Engine::LookAtConstraint>();
    // These stop the test when a source is missing, since the lines below read element 0 of each
    // list.
    ASSERT_EQ(follow->sourceCount(), 1);
    ASSERT_EQ(look->sourceCount(), 1);
    EXPECT_EQ(follow->sources()[0].sourceTransform()->gameObject()->name(), "R");
    EXPECT_EQ(look->sources()[0].sourceTransform()->gameObject()->name(), "L");
    EXPECT_FLOAT_EQ(follow->sources()[0].weight, 1);
    const Weapon* pistol = Engine::GameObject::Create("Pistol")->AddComponent<Weapon>();
    const Weapon* knife = Engine::GameObject::Create("Knife")->AddComponent<Weapon>();
    // Two different objects that share the name "Pistol" compare as equal, so Compare says nothing
    // about being the same instance.
    EXPECT_TRUE(Weapon::Compare(pistol, weaponTemplate->GetComponent<Weapon>()));
    EXPECT_FALSE(Weapon::Compare(pistol, knife));
}

TEST_F(WeaponTest, SpreadTurnsAHorizontalForwardAboutTheVertical) {
    // The second angle, 90 degrees, turns +z into +x. The input has length 2 and the result length
    // 1, so the direction comes back normalised.
    const Engine::Vector3 turned = Weapon::Spreadize({0, 90}, {0, 0, 2});
    EXPECT_NEAR(turned.x, 1, 1e-4f);
    EXPECT_NEAR(turned.y, 0, 1e-4f);
    EXPECT_NEAR(turned.z, 0, 1e-4f);
}

}  // namespace
