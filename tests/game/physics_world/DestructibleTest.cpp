// Breakable props: hits below and at zero HP, the main player's statistics, the break's
// order of effects, pushes, and an explosive prop's blast that never hits the prop itself.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/physics_world/AOE.h"
#include "game/physics_world/Destructible.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/physics_world/ActorWorldFixture.h"
#include "tests/game/physics_world/HitProbe.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::AOE;
using Game::PhysicsWorld::Destructible;
using Game::UserData;

class DestructibleTest : public ActorWorldTest {
protected:
    // Makes a one-unit cube centred on the point, so a height of 0.5 puts its underside at 0. The
    // prop has its collider before the Destructible is added, and the break test reads that
    // collider's enabled flag.
    static Destructible* Prop(const Engine::Vector3& at) {
        Engine::GameObject* o = Engine::GameObject::Create("crate");
        o->transform()->SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        return o->AddComponent<Destructible>();
    }
};

TEST_F(DestructibleTest, HitsFlashAboveZeroAndBreakAtZeroCountingOnlyForTheMainPlayer) {
    struct Case {
        const char* name;
        float hit;
        ActorController by;
        bool broken;
        float destruction;
        float weaponScore;
    };
    const Case cases[] = {
        {"a hit below the HP leaves it whole", 60, ActorController::MAIN_PLAYER, false, 0, 0},
        {"a hit of all its HP breaks it", 100, ActorController::MAIN_PLAYER, true, 10, 0.3f},
        {"a bot's break is not counted", 150, ActorController::AI, true, 0, 0},
    };
    // The statistics are static, so each round clears them first; otherwise the 10 points of the
    // second case would show up in the bot's case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::EOGinfo = {};
        Actor* shooter = MakeActor("shooter", ActorType::INMATE, c.by);
        Destructible* prop = Prop({0, 0.5f, 0});
        // The prop may be destroyed during the round. The handle then reads as null, where the raw
        // pointer would dangle.
        const Engine::Handle<Destructible> handle(prop);
        prop->GetHit(shooter, c.hit, "Pistol");
        // The hit is subtracted as it is: 150 on 100 HP leaves -50, not 0.
        EXPECT_FLOAT_EQ(prop->HP(), 100 - c.hit) << "unclamped";
        EXPECT_EQ(prop->alive(), !c.broken);
        EXPECT_EQ(prop->gameObject()->GetComponent<Engine::Collider>()->enabled(), !c.broken);
        EXPECT_FLOAT_EQ(UserData::EOGinfo.destruction, c.destruction);
        // A weapon without counted destruction reads as 0 here, which is what the unbroken prop
        // and the bot's break expect.
        EXPECT_FLOAT_EQ(UserData::EOGinfo.bestWeaponDestructDict["Pistol"], c.weaponScore);
        prop->GetHit(shooter, 30, "Pistol");
        // The whole prop goes from 40 to 10 and stays unbroken; the broken ones stay at 0 and -50.
        EXPECT_FLOAT_EQ(prop->HP(), c.broken ? 100 - c.hit : 100 - c.hit - 30) << "a broken prop ignores hits";
        // The two steps straddle the 0.1 s delay: at 0.05 s the broken prop still exists, at 0.11
        // s it is gone.
        Advance(0.05f);
        EXPECT_NE(handle.Get(), nullptr);
        Advance(0.06f);
        EXPECT_EQ(handle.Get() == nullptr, c.broken) << "gone 0.1 s after breaking";
        // Only the unbroken prop is left to remove. The handle is tested first because the raw
        // pointer is no longer valid after a break.
        if (handle.Get() != nullptr) Engine::Object::Destroy(prop->gameObject());
        Engine::Object::Destroy(shooter->gameObject());
        // A frame has to run for the destroyed shooter and prop to go before the next round puts a
        // crate at the same place.
        Advance(0.01f);
    }
}

TEST_F(DestructibleTest, AnExplosivePropBlastsAroundItButNeverItself) {
    Actor* shooter = MakeActor("shooter", ActorType::INMATE, ActorController::AI);
    auto* blast = Engine::AssetObject::Create<AOE>();
    // With no delay the blast happens within GetHit, so the HP can be checked below without moving
    // time.
    blast->delay = 0;
    blast->blastEffectModel.damages = true;
    // The damage effect has to be given a value before its power can be set through the arrow.
    blast->blastEffectModel.damageEffect = Game::HitEffectModel::DamageEffect{};
    // Equal ends of the interval pin the damage to exactly 40.
    blast->blastEffectModel.damageEffect->powerInterval = {40, 40};
    Destructible* barrel = Prop({0, 0.5f, 0});
    barrel->aoe = blast;
    // The two boxes span -0.5 to 0.5 and 1 to 2 along x, so they stand half a unit apart without
    // touching.
    Destructible* neighbour = Prop({1.5f, 0.5f, 0});
    barrel->GetHit(shooter, 100, "");
    // The shot alone takes the barrel from 100 to 0. A blast that reached the barrel as well would
    // leave it at -40, while the neighbour goes from 100 to 60.
    EXPECT_FLOAT_EQ(barrel->HP(), 0);
    EXPECT_FLOAT_EQ(neighbour->HP(), 60);
}

TEST_F(DestructibleTest, APushReachesItsBody) {
    Destructible* prop = Prop({0, 0.5f, 0});
    auto* body = prop->gameObject()->AddComponent<Engine::Rigidbody>();
    // Without gravity the push is the only thing that sets the body moving.
    body->SetUseGravity(false);
    // The body was added after the prop, so the prop's handle to it is filled in by hand.
    prop->rigidbody = Engine::Handle<Engine::Rigidbody>(body);
    prop->AddForce({0, 0, 3}, prop->transform()->position());
    Advance(0.02f);
    EXPECT_GT(body->velocity().z, 0);
}

TEST_F(DestructibleTest, ARarePropSparklesOverItsBoxUntilItBreaks) {
    Engine::GameObject* sparkle = Engine::GameObject::CreateTemplate("Shinny");
    sparkle->AddComponent<Engine::ParticleSystem>();
    // The resource and the template share the name that Sparkle asks for, and the template is
    // handed over as a loaded asset before any prop sparkles.
    auto* fx = Engine::GameObject::Create("FX")->AddComponent<Game::FXManager>(
        std::vector<Game::FXResource>{{"Shinny", true, false}});
    fx->OnAssetIsLoaded(sparkle);
    struct Case {
        const char* name;
        bool box;
        Engine::Vector3 shapePosition, shapeScale;
    };
    const Case cases[] = {
        {"a prop without a box keeps the effect's shape", false, {}, {1, 1, 1}},
        {"the sparkles cover the box", true, {0, 0.5f, 0.25f}, {2, 1, 3}},
    };
    Actor* shooter = MakeActor("shooter", ActorType::INMATE, ActorController::AI);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* o = Engine::GameObject::Create("crate");
        if (c.box) {
            auto* box = o->AddComponent<Engine::BoxCollider>();
            box->SetSize({2, 1, 3});
            box->SetCenter({0, 0.5f, 0.25f});
        }
        auto* prop = o->AddComponent<Destructible>();
        prop->Sparkle("Shinny");
        EXPECT_TRUE(prop->rare);
        // INT_MIN marks a prop that holds no effect; any other value is the ID of the one it has
        // borrowed.
        EXPECT_NE(prop->FXRecyclingID, INT_MIN);
        const auto* particles = o->GetComponentInChildren<Engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr) << "the effect is the prop's child";
        // The box's centre becomes the shape's position and its size the shape's scale. Without a
        // box the shape keeps position zero and scale one.
        EXPECT_EQ(particles->shape().position, c.shapePosition);
        EXPECT_EQ(particles->shape().scale, c.shapeScale);
        // Two hits of 50 split the break in two: the first leaves 50 HP and the effect in place,
        // the second reaches 0.
        prop->GetHit(shooter, 50, "");
        EXPECT_NE(o->GetComponentInChildren<Engine::ParticleSystem>(), nullptr) << "kept while whole";
        prop->GetHit(shooter, 50, "");
        EXPECT_EQ(prop->FXRecyclingID, INT_MIN);
        // No frame has run since the hit, so the effect leaves the prop at the break itself and
        // not with the prop's later removal.
        EXPECT_EQ(o->GetComponentInChildren<Engine::ParticleSystem>(), nullptr) << "handed back on breaking";
        // Longer than the 0.1 s a broken prop lingers, so the crate is gone before the next case.
        Advance(0.2f);
    }
}

}  // namespace
