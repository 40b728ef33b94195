// The per-step work of the world allocates nothing once warm: every actor's line of sight and
// auto-aim, and a blast's bounded overlap.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/physics_world/AOE.h"
#include "platform/engine/BoxCollider.h"
#include "testing/CountingAllocator.h"
#include "tests/game/physics_world/ActorWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::AOE;

// Sets up a crowded scene, runs one round of sight, aim and blast to warm it, then counts
// allocations over further rounds.
class HotPathAllocationTest : public ActorWorldTest {};

TEST_F(HotPathAllocationTest, LinesOfSightAutoAimAndBlastsAllocateNothingOnceWarm) {
    game->hitTestMask.value = 1;
    std::vector<Actor*> actors;
    for (int i = 0; i < 6; ++i) {
        // Even indices are inmates and odd ones cops, three of each, so both sides are present.
        Actor* a = MakeActor("actor", i % 2 == 0 ? ActorType::INMATE : ActorType::COP, ActorController::AI);
        a->transform()->SetPosition({static_cast<float>(i) * 0.3f, 0, static_cast<float>(i)});
        Weapon* w = Arm(*a, 1, "Pistol");
        w->currentAmmo = 5;
        a->weaponInHand = Engine::Handle<Weapon>(w);
        actors.push_back(a);
    }
    for (int i = 0; i < 40; ++i) {
        Engine::GameObject* crate = Engine::GameObject::Create("crate");
        crate->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        // The crates form 8 columns from x = -4 to 3 and 5 rows from z = 8 to 12; crate 13 stands
        // at x = 1, z = 9.
        crate->transform()->SetPosition({static_cast<float>(i % 8) - 4, 0.5f, 8 + static_cast<float>(i / 8)});
    }
    auto* blast = Engine::AssetObject::Create<AOE>();
    blast->delay = 0;
    // A range of 20 from z = 8 reaches all the crates and actors.
    blast->explosionScanRange = 20;
    Game::PhysicsWorld::DamagingObjectFireParams params;
    params.shooter = actors.front();
    params.startPosition = {0, 0.5f, 8};
    const auto step = [&] {
        for (Actor* a : actors) {
            a->HandleLOS();
            a->FindTarget();
        }
        blast->Check(params);
    };
    step();  // buffers warm
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    // The lambda is called directly, without a std::function wrapper, so the counter sees only the
    // work inside it.
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
}

}  // namespace
