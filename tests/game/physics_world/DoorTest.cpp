// Doors: the first actor's side sets the swing, the door stays open while anyone is inside
// and its leaves go back under physics when the last one leaves.

#include <gtest/gtest.h>

#include <cmath>

#include "game/physics_world/Door.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::Door;

class DoorTest : public LevelWorldTest {
protected:
    Door* MakeDoor() {
        // The volume reaches one unit from the middle along z, so 0.8 is inside and the walkers'
        // starting distance of 4 is outside.
        Door* door = Volume<Door>("door", {0, 1, 0}, {2, 2, 2});
        for (float x : {-0.5f, 0.5f}) {
            Engine::GameObject* leaf = Engine::GameObject::Create("leaf");
            leaf->SetParent(door->gameObject());
            leaf->transform()->SetLocalPosition({x, 0, 0});
            door->joints.emplace_back(leaf->AddComponent<Engine::Rigidbody>());
        }
        return door;
    }
    // Euler angles are read here as 0 to 360, so a swing to -90 comes back as 270; taking 360 off
    // restores the sign.
    static float LeafYaw(const Door* door) {
        float yaw = door->joints.front().Get()->transform()->localEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

TEST_F(DoorTest, TheFirstActorsSideSetsTheSwingAndTheLastOneOutClosesIt) {
    struct Case {
        const char* name;
        float firstZ;
        float yaw;
    };
    const Case cases[] = {{"from the front", 0.8f, 90}, {"from behind", -0.8f, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Door* door = MakeDoor();
        Actor* first = Walker("first", ActorType::INMATE, ActorController::AI, {0, 0.25f, 5 * c.firstZ});
        Actor* second = Walker("second", ActorType::INMATE, ActorController::AI, {0, 0.25f, -5 * c.firstZ});
        // The order matters: the second actor enters from the opposite side, and would turn the
        // leaves the other way if it set the swing.
        MoveTo(first, {0, 0.25f, c.firstZ});
        MoveTo(second, {0, 0.25f, -c.firstZ});
        EXPECT_EQ(door->nbOfPlayersIn, 2);
        // Sixty frames of 0.02 s give the opening time to finish before the angle is measured.
        AdvanceBy(1.2f, 0.02f);
        EXPECT_NEAR(LeafYaw(door), c.yaw, 1) << "eased to a quarter turn";
        EXPECT_TRUE(door->joints.front().Get()->isKinematic());
        // Only the first actor leaves, so the count must fall to one without closing the door,
        // even though the actor that chose the swing is gone.
        MoveTo(first, {0, 0.25f, 5 * c.firstZ});
        EXPECT_TRUE(door->joints.back().Get()->isKinematic()) << "held open while one is inside";
        MoveTo(second, {0, 0.25f, -5 * c.firstZ});
        EXPECT_EQ(door->nbOfPlayersIn, 0);
        EXPECT_FALSE(door->joints.front().Get()->isKinematic()) << "back under the hinges";
        // The opening routine must have ended too, or it could go on turning leaves that physics
        // now moves.
        EXPECT_FALSE(door->openDoorRoutine.IsRunning());
        // Each case builds its door at the same place, so this one and its actors are removed
        // before the next round.
        Engine::Object::Destroy(door->gameObject());
        Engine::Object::Destroy(first->gameObject());
        Engine::Object::Destroy(second->gameObject());
        Step();
    }
}

}  // namespace
