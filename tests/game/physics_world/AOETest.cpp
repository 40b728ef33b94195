// Blasts: what lies within range takes the blast model, loose bodies within the scan are
// pushed, bypassed colliders are skipped, a zero start blasts at the shooter, a blast handles
// at most 32 colliders, and a delayed blast whose shooter is gone never happens.

#include <gtest/gtest.h>

#include <vector>

#include "game/physics_world/AOE.h"
#include "game/physics_world/LevelManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/physics_world/ActorWorldFixture.h"
#include "tests/game/physics_world/HitProbe.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::AOE;
using Game::PhysicsWorld::DamagingObjectFireParams;
using Engine::Vector3;

// Fires one blast asset into a scene of unit crates and reads what their probes recorded. SetUp
// runs the base fixture first, because the asset, the actor and the crates are made in the world
// it prepares. The shooter stands at (50, 0, 50), far from the crates around the origin, so a hit
// there comes from the given centre and not from the shooter's position. With a zero delay the
// damage is read straight after Fire, while the delayed case needs a routine host and advancing
// time.
class AOETest : public ActorWorldTest {
protected:
    void SetUp() override {
        ActorWorldTest::SetUp();
        blast = Engine::AssetObject::Create<AOE>();
        blast->delay = 0;
        blast->blastEffectModel.damages = true;
        blast->blastEffectModel.damageEffect = Game::HitEffectModel::DamageEffect{};
        // The effect has to be assigned before it is dereferenced here. Equal ends of the interval
        // leave no spread, so a hit can be compared with exactly 40.
        blast->blastEffectModel.damageEffect->powerInterval = {40, 40};
        shooter = MakeActor("shooter", ActorType::INMATE, ActorController::AI);
        shooter->transform()->SetPosition({50, 0, 50});
    }
    // A unit box there that records what reaches it.
    static HitProbe* Crate(const Vector3& at) {
        Engine::GameObject* o = Engine::GameObject::Create("crate");
        o->transform()->SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        return o->AddComponent<HitProbe>();
    }
    // Even with a multiplier of 0 the full 40 arrives, as the first test checks.
    DamagingObjectFireParams At(const Vector3& centre) const {
        DamagingObjectFireParams params;
        params.shooter = shooter;
        params.startPosition = centre;
        params.damageMultiplier = 0;
        return params;
    }

    AOE* blast = nullptr;
    Actor* shooter = nullptr;
};

TEST_F(AOETest, WithinRangeTakesTheBlastAndLooseBodiesWithinTheScanArePushed) {
    HitProbe* near = Crate({1.5f, 1, 0});
    HitProbe* far = Crate({5, 1, 0});
    auto* loose = far->gameObject()->AddComponent<Engine::Rigidbody>();
    loose->SetUseGravity(false);
    HitProbe* bypassed = Crate({-1.5f, 1, 0});
    // The parameters hold only a pointer to this list, so it must outlive the call to Fire.
    const std::vector<Engine::Collider*> skip{bypassed->gameObject()->GetComponent<Engine::Collider>()};
    DamagingObjectFireParams params = At({0, 1, 0});
    params.collidersToBypass = &skip;
    blast->Fire(params);
    EXPECT_EQ(near->damages, std::vector<float>{40});
    EXPECT_TRUE(far->damages.empty()) << "beyond range";
    EXPECT_TRUE(bypassed->damages.empty());
    Advance(0.02f);
    EXPECT_GT(loose->velocity().x, 0) << "pushed away from the centre";
}

TEST_F(AOETest, AZeroStartBlastsAtTheShooter) {
    HitProbe* byShooter = Crate({51.5f, 0.5f, 50});
    HitProbe* atOrigin = Crate({1, 0.5f, 0});
    // If the zero were taken literally, the crate at x = 1 would be hit. The other one spans x
    // from 51 to 52, one unit from the shooter.
    blast->Fire(At({0, 0, 0}));
    EXPECT_EQ(byShooter->damages.size(), 1u);
    EXPECT_TRUE(atOrigin->damages.empty());
}

TEST_F(AOETest, ABlastHandlesAtMost32Colliders) {
    std::vector<HitProbe*> crates;
    // The heights run from 0.5 to 0.89, so each crate's near face contains the point (0, 0.5,
    // 0.5). All 40 are therefore equally far from the centre, and the cap decides the count, not
    // the range.
    for (int i = 0; i < 40; ++i) crates.push_back(Crate({0, 0.5f + 0.01f * static_cast<float>(i), 1}));
    blast->Fire(At({0, 0.5f, 0}));
    int hit = 0;
    for (const HitProbe* c : crates) hit += static_cast<int>(c->damages.size());
    EXPECT_EQ(hit, 32);
}

TEST_F(AOETest, ADelayedBlastNeedsItsShooterWhenItFalls) {
    auto* host = Engine::GameObject::Create("Level")->AddComponent<Game::PhysicsWorld::LevelManager>();
    blast->delay = 0.2f;
    // The round with the shooter present comes first, since the second destroys it for good. The
    // host sits on its own object and so outlives the shooter.
    for (const bool shooterGone : {false, true}) {
        SCOPED_TRACE(shooterGone ? "shooter gone" : "shooter there");
        HitProbe* crate = Crate({1, 0.5f, 0});
        DamagingObjectFireParams params = At({0, 0.5f, 0});
        params.routineHost = host;
        blast->Fire(params);
        EXPECT_TRUE(crate->damages.empty()) << "not yet";
        if (shooterGone) Engine::Object::Destroy(shooter->gameObject());
        AdvanceBy(0.3f, 0.05f);
        EXPECT_EQ(crate->damages.size(), shooterGone ? 0u : 1u);
        Engine::Object::Destroy(crate->gameObject());
    }
}

}  // namespace
