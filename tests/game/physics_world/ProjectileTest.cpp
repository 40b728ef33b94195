// Projectiles and hit models: the distance mapping, the fan of a shot, where impacts land and
// what they reach, the shooter's own controller, a shooter gone, and misses that expire.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/common/HitEffectModel.h"
#include "game/physics_world/Projectile.h"
#include "game/physics_world/Weapon.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/physics_world/ActorWorldFixture.h"
#include "tests/game/physics_world/HitProbe.h"

namespace {

using namespace WorldTests;
using Game::HitEffectModel;
using Game::PhysicsWorld::DamagingObjectFireParams;
using Game::PhysicsWorld::Projectile;
using Game::PhysicsWorld::WeaponData;
using Engine::Vector3;

// An area effect that records what sets it off.
class BlastProbe final : public Game::PhysicsWorld::IDamaging {
public:
    float Range() const override { return 3; }
    HitEffectModel& hitEffectModel() override { return model; }
    void Fire(DamagingObjectFireParams params) override {
        fired.push_back(params);
        // The params carry just a pointer to the list, so the colliders are copied here to be read
        // after the call. A null pointer gives an empty list. Each call replaces the previous
        // list, while fired keeps them all.
        bypassed = params.collidersToBypass != nullptr ? *params.collidersToBypass : std::vector<Engine::Collider*>{};
    }
    HitEffectModel model;
    std::vector<DamagingObjectFireParams> fired;
    std::vector<Engine::Collider*> bypassed;
};

// Power runs from power.x at distance range.x to power.y at range.y. With {0, 10} and {100, 0} a
// hit at distance 4 does 60.
HitEffectModel::DamageEffect Damage(Engine::Vector2 range, Engine::Vector2 power) {
    HitEffectModel::DamageEffect effect;
    effect.rangeInterval = range;
    effect.powerInterval = power;
    return effect;
}

// The bullet is a template that is not in flight itself: Fire is called on it and puts a copy
// under the pool. Shoot then hands that copy to the test, so a test sets up the template first and
// shoots afterwards.
class ProjectileTest : public ActorWorldTest {
protected:
    void SetUp() override {
        ActorWorldTest::SetUp();
        pool = Engine::GameObject::Create("Pool");
        // The pool must be known to the game before the first shot, because Shoot looks for the
        // copy among its children.
        game->projectilePool = Engine::Handle<Engine::GameObject>(pool);
        data = Engine::AssetObject::Create<WeaponData>();
        Engine::GameObject* bullet = Engine::GameObject::CreateTemplate("Bullet");
        bullet->AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
        // Without gravity the flight stays level, so impacts can be checked at the height of the
        // shot.
        bullet->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
        bulletTemplate = bullet->AddComponent<Projectile>();
        // At 20 units per second the one second given to each flight is ample to reach targets 6
        // units away.
        bulletTemplate->speed = 20;
        shooter = MakeActor("shooter", ActorType::INMATE, ActorController::AI);
        shooter->LOSDistance = 10;
        Engine::GameObject* gun = Engine::GameObject::Create("Pistol");
        gun->SetParent(shooter->gameObject());
        weapon = gun->AddComponent<Weapon>();
        weapon->data = data;
        weapon->weaponID = "Pistol";
    }
    // The projectile of that index of a shot; the copy it made.
    Projectile* Shoot(int burstIndex = 0) {
        DamagingObjectFireParams params;
        params.shooter = shooter;
        params.weapon = weapon;
        params.burstIndex = burstIndex;
        bulletTemplate->Fire(params);
        const Engine::Transform* t = pool->transform();
        // The newest copy is the last child. This needs a shot that has just made one, as an empty
        // pool would give index -1.
        return t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<Projectile>();
    }
    // A box 1 deep across the flight line at that distance, recording what reaches it.
    static HitProbe* Wall(float z) {
        Engine::GameObject* o = Engine::GameObject::Create("wall");
        // Centred on the flight height of 1. Being 1 deep, the box has its near face half a unit
        // before z.
        o->transform()->SetPosition({0, 1, z});
        o->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 1});
        return o->AddComponent<HitProbe>();
    }

    Engine::GameObject* pool = nullptr;
    WeaponData* data = nullptr;
    Projectile* bulletTemplate = nullptr;
    Actor* shooter = nullptr;
    Weapon* weapon = nullptr;
};

TEST(HitEffectModelTest, PowerFollowsTheDistanceInsideTheIntervalAndIsFlatOutside) {
    struct Case {
        Engine::Vector2 range, power;
        float distance, expected;
    };
    // Halfway through {0, 5} the power is halfway from 30 to 10, which is 20. Below and above the
    // interval the nearer end counts, so -1 gives 30 and 10 gives 10. An interval of no width, {3,
    // 3}, has nothing to divide by and gives the first power, 30.
    const Case cases[] = {
        {{0, 5}, {30, 10}, 0, 30}, {{0, 5}, {30, 10}, 2.5f, 20}, {{0, 5}, {30, 10}, 10, 10},
        {{0, 5}, {30, 10}, -1, 30}, {{3, 3}, {30, 10}, 7, 30},   {{0, 5}, {8, 8}, 2, 8},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Damage(c.range, c.power).CalculateEffect(c.distance), c.expected) << c.distance;
}

TEST_F(ProjectileTest, AShotFansItsProjectilesEvenlyAndASingleOneFliesStraight) {
    struct Case {
        int perShot;
        int index;
        float degrees;
    };
    // Five projectiles have four gaps, so a spread of 10 degrees puts them 10 / 4 = 2.5 apart,
    // starting at -5: index 3 flies at -5 + 3 x 2.5 = 2.5. A single projectile has no gap to
    // divide by and flies at 0.
    const Case cases[] = {{5, 0, -5}, {5, 1, -2.5f}, {5, 2, 0}, {5, 3, 2.5f}, {5, 4, 5}, {1, 0, 0}};
    data->spread = 10;
    for (const Case& c : cases) {
        data->projectilesPerShot = c.perShot;
        const Projectile* p = Shoot(c.index);
        const Vector3 f = p->transform()->forward();
        // The angle is measured from +z, the straight line of the shot, and grows towards +x, the
        // right.
        EXPECT_NEAR(std::atan2(f.x, f.z) * 180 / 3.14159265f, c.degrees, 1e-3f) << c.index;
        EXPECT_NEAR(p->transform()->position().y, 1, 1e-4f) << "at the shooter's aiming height";
        EXPECT_EQ(p->weaponID, "Pistol");
    }
}

TEST_F(ProjectileTest, ShotsLeaveAtMostALittleToTheRightAndNeverTouchTheShooter) {
    auto* controller = shooter->gameObject()->AddComponent<Engine::CharacterController>();
    shooter->characterController = Engine::Handle<Engine::CharacterController>(controller);
    // The weapon hangs a full unit to the right, yet the shot below starts at 0.2: the sideways
    // offset is capped there.
    weapon->transform()->SetLocalPosition({1, 0, 0});
    const Projectile* p = Shoot();
    EXPECT_NEAR(p->transform()->position().x, 0.2f, 1e-4f);
    // The pair to be ignored is the copy's collider and the controller, so it has to be set anew
    // for each copy and cannot be set once on the template.
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(p->gameObject()->GetComponent<Engine::Collider>(), controller));
}

TEST_F(ProjectileTest, ImpactsLandBackAlongTheFlightAndReadTheDistanceFromTheSpawn) {
    struct Case {
        const char* name;
        bool damages;
        bool push;
        bool shooterGone;
    };
    const Case cases[] = {
        {"damage and push", true, true, false},
        {"push without damage", false, true, false},
        {"a shooter gone reaches nothing but still blasts", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HitProbe* wall = Wall(6);
        // The template keeps a plain pointer to this local probe, so each case points it at its
        // own probe before shooting.
        BlastProbe blast;
        HitEffectModel& model = bulletTemplate->directHitEffectModel;
        model.damages = c.damages;
        // Damage falls by 10 per unit of distance, from 100 to 0, so the damage recorded by the
        // wall reveals which distance was used.
        model.damageEffect = Damage({0, 10}, {100, 0});
        model.push = c.push;
        // The push effect is optional and has to be given a value before its fields are set. Its
        // power is 5 at both ends, so distance does not change the force.
        model.pushEffect = HitEffectModel::PushEffect{};
        model.pushEffect->rangeInterval = {0, 10};
        model.pushEffect->powerInterval = {5, 5};
        bulletTemplate->aoe = &blast;
        Projectile* p = Shoot();
        const Engine::Handle<Projectile> flying(p);
        // Copied now, because the projectile is gone by the time the distance is checked.
        const Vector3 spawn = p->spawnPosition;
        // Destroyed after the shot left, so the projectile is in flight when its shooter
        // disappears.
        if (c.shooterGone) Engine::Object::Destroy(shooter->gameObject());
        AdvanceBy(1, 0.02f);
        EXPECT_EQ(flying.Get(), nullptr) << "destroyed on impact";
        ASSERT_EQ(blast.fired.size(), 1u);
        const Vector3 impact = blast.fired[0].startPosition;
        // The wall at 6 is 1 deep, so its face is at 5.5. The tolerance accepts an impact from 5.4
        // up to the face itself.
        EXPECT_NEAR(impact.z, 5.5f - 0.05f, 0.05f) << "a little back from the wall's face";
        EXPECT_NEAR(impact.x, 0, 1e-3f);
        // The collider that took the direct hit is passed to the blast as one to leave out, so
        // that one projectile does not strike it twice.
        EXPECT_EQ(blast.bypassed, std::vector<Engine::Collider*>{wall->gameObject()->GetComponent<Engine::Collider>()});
        EXPECT_FLOAT_EQ(blast.fired[0].damageMultiplier, 0);
        // The shot carried a weapon, but the blast it sets off is given none.
        EXPECT_EQ(blast.fired[0].weapon, nullptr);
        const bool reaches = !c.shooterGone;
        ASSERT_EQ(wall->damages.size(), reaches && c.damages ? 1u : 0u);
        if (!wall->damages.empty()) {
            // The distance runs from the spawn to the impact point, not to the shooter or the
            // wall's centre. A distance of 5 would leave 100 - 50 = 50.
            EXPECT_NEAR(wall->damages[0], 100 - 10 * Vector3::Distance(spawn, impact), 1e-3f);
        }
        ASSERT_EQ(wall->forces.size(), reaches ? 1u : 0u);
        if (reaches) {
            EXPECT_NEAR(wall->forces[0].z, 5, 1e-3f) << "along the flight";
            EXPECT_EQ(wall->points[0], impact);
        }
        Engine::Object::Destroy(wall->gameObject());
        // Shoot needs the shooter, so the case that destroys him has to stay the last one.
        if (c.shooterGone) break;
    }
}

TEST_F(ProjectileTest, AnActorHitTakesTheHitAtItsAimingPoint) {
    Actor* victim = MakeActor("victim", ActorType::INMATE, ActorController::AI);
    victim->transform()->SetPosition({0, 0, 6});
    // The box reaches from z = 5.5 to 6.5 and from y = -2 to 2. An impact on its surface would be
    // near 5.5, so the 5.95 expected below can come from the aiming point alone.
    victim->gameObject()->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 1});
    bulletTemplate->directHitEffectModel.damages = true;
    // The interval has no width and both powers are 30, so the damage is 30 at whatever distance.
    bulletTemplate->directHitEffectModel.damageEffect = Damage({0, 0}, {30, 30});
    BlastProbe blast;
    bulletTemplate->aoe = &blast;
    const float before = victim->HP();
    Shoot();
    AdvanceBy(1, 0.02f);
    ASSERT_EQ(blast.fired.size(), 1u);
    const Vector3 impact = blast.fired[0].startPosition;
    EXPECT_NEAR(impact.z, 6 - 0.05f, 1e-3f);
    EXPECT_NEAR(impact.y, 1, 1e-3f);
    EXPECT_FLOAT_EQ(victim->HP(), before - 30);
}

TEST_F(ProjectileTest, AMissIsDestroyedAfterItsLifetime) {
    // Nothing stands in the way, so time alone can end this projectile. The handle turns null when
    // it does.
    const Engine::Handle<Projectile> miss(Shoot());
    // Together the two waits place the end of the lifetime between 9.5 and 10.5 s.
    AdvanceBy(9.5f, 0.5f);
    ASSERT_NE(miss.Get(), nullptr);
    EXPECT_TRUE(miss.Get()->alive);
    AdvanceBy(1, 0.5f);
    EXPECT_EQ(miss.Get(), nullptr);
}

}  // namespace
