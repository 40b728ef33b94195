// Wall baking on room views: chains of touching aligned walls become one long wall, a lone
// wall keeps its place, and the bake can be undone.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/views/RoomView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"
#include "tools/level/BakeWalls.h"

namespace LevelTools {
namespace {

using Engine::Vector3;
using Lockstep::StaticBoxCollider2D;

class BakeWallsTest : public ::testing::Test {
protected:
    // The runtime's object list is global, and both the bake and Merged work on whatever it holds.
    // Rooms left by another test would change the results, so it is cleared before and after.
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }

    // The bake finds walls through the room's container handle, so the container must exist before
    // the component is added with it.
    Game::RoomView* Room() {
        Engine::GameObject* room = Engine::GameObject::Create("Room");
        Engine::GameObject* walls = Engine::GameObject::Create("Walls");
        walls->SetParent(room);
        Game::RoomView::Content content;
        content.wallContainer = Engine::Handle<Engine::GameObject>(walls);
        return room->AddComponent<Game::RoomView>(content);
    }
    // Yaw is in degrees about the vertical axis. The scale is the wall's size, so a wall of scale
    // 1 at x = 2 covers 1.5 to 2.5.
    StaticBoxCollider2D* Wall(Game::RoomView* room, Vector3 position, Vector3 scale, float yaw = 0) {
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        wall->transform()->SetPosition(position);
        wall->transform()->SetEulerAngles({0, yaw, 0});
        wall->transform()->SetLocalScale(scale);
        wall->SetParent(room->wallContainer.Get());
        return wall->AddComponent<StaticBoxCollider2D>();
    }
    // The merged walls of the first live container.
    std::vector<Engine::Transform*> Merged() {
        std::vector<Engine::Transform*> merged;
        // An object scheduled for destruction can still be listed here, so it has to be skipped by
        // its flag. The search stops at the first match, and a second bake's container is not
        // mixed in.
        for (Engine::GameObject* o : Engine::Runtime::GameObjects())
            if (o->name() == BakeWalls::ContainerName && !o->IsDestroyScheduled()) {
                for (Engine::GameObject* child : o->children()) merged.push_back(child->transform());
                break;
            }
        return merged;
    }
    // The order matters: the first call fills each room's wallsCombinaison, and the second builds
    // merged walls from those chains.
    static void Bake() {
        BakeWalls::BakeAllCombinaisons();
        BakeWalls::BakeAllWalls();
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(BakeWallsTest, ARowOfTouchingWallsBecomesOneWallSpanningThem) {
    Game::RoomView* room = Room();
    // The walls are created out of order, so the chain must be sorted by position to come out as
    // 0, 1, 2.
    for (float x : {2.0f, 0.0f, 1.0f}) Wall(room, {x, 0, 3}, {1, 1, 0.5f});
    Bake();
    ASSERT_EQ(room->wallsCombinaison.size(), 1u);
    const Game::WallCombinaison& chain = room->wallsCombinaison[0];
    // A chain running along x is marked VERTICALE, and one running along z HORIZONTALE.
    EXPECT_EQ(chain.orientation, Game::WALL_ORIENTATION::VERTICALE);
    ASSERT_EQ(chain.combinaison.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chain.combinaison[i]->transform()->position().x, static_cast<float>(i));
        // The source walls are switched off and kept, which is what lets ReactiveAllWalls bring
        // them back.
        EXPECT_FALSE(chain.combinaison[i]->gameObject()->activeSelf());
    }
    const std::vector<Engine::Transform*> merged = Merged();
    ASSERT_EQ(merged.size(), 1u);
    // The row runs from -0.5 to 2.5, giving length 3 and centre 1. The depth is kept, while the
    // height becomes 10 whatever the sources had.
    ExpectNear(merged[0]->lossyScale(), {3, 10, 0.5f});
    ExpectNear(merged[0]->position(), {1, 0, 3});
    EXPECT_NE(merged[0]->gameObject()->GetComponent<StaticBoxCollider2D>(), nullptr);
}

TEST_F(BakeWallsTest, WallsALittleApartJoinAndWallsFartherApartDoNot) {
    struct Case {
        float gap;
        bool alongZ;
        std::size_t chains;
    };
    for (const Case c : {Case{0.1f, false, 1}, Case{0.3f, false, 2}, Case{0.1f, true, 1}, Case{0.3f, true, 2}}) {
        // Walls of the previous case would otherwise still be in the runtime and add to the next
        // one.
        Engine::Runtime::Reset();
        Game::RoomView* room = Room();
        // Both walls are 2 long, so this centre leaves exactly the gap between their faces: with
        // 0.1 the first ends at 1 and the second starts at 1.1.
        const float second = 2 + c.gap;
        if (c.alongZ) {
            Wall(room, {4, 0, 0}, {0.5f, 1, 2});
            Wall(room, {4, 0, second}, {0.5f, 1, 2});
        } else {
            Wall(room, {0, 0, 4}, {2, 1, 0.5f});
            Wall(room, {second, 0, 4}, {2, 1, 0.5f});
        }
        BakeWalls::BakeAllCombinaisons();
        EXPECT_EQ(room->wallsCombinaison.size(), c.chains) << c.gap << " " << c.alongZ;
        if (c.chains == 1) {
            EXPECT_EQ(room->wallsCombinaison[0].orientation,
                      c.alongZ ? Game::WALL_ORIENTATION::HORIZONTALE : Game::WALL_ORIENTATION::VERTICALE);
        }
    }
}

TEST_F(BakeWallsTest, AQuarterTurnAboutTheVerticalSwapsTheExtents) {
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0.25f, 0, 1.01f});
    wall->transform()->SetEulerAngles({0, 90.4f, 0});
    wall->transform()->SetLocalScale({2, 1, 0.5f});
    Engine::GameObject* probe = Engine::GameObject::Create("Probe");
    // The source is only read; the probe receives an unrotated box. A yaw of 90.4 passes for a
    // quarter turn, so x and z extents swap, and the position is rounded up to a tenth: 1.01
    // becomes 1.1.
    BakeWalls::ApplyRotation(*wall->transform(), *probe->transform());
    ExpectNear(probe->transform()->localScale(), {0.5f, 1, 2});
    ExpectNear(probe->transform()->position(), {0.3f, 0, 1.1f});
    EXPECT_EQ(probe->transform()->rotation(), Engine::Quaternion::identity());

    // Two such walls end to end along z make one chain along z.
    Game::RoomView* room = Room();
    // Turns of 90 and -90 count alike. Each wall is then 2 long on z, covering -1 to 1 and 1 to 3,
    // which merge to length 4 around z = 1.
    Wall(room, {5, 0, 0}, {2, 1, 0.5f}, 90);
    Wall(room, {5, 0, 2}, {2, 1, 0.5f}, -90);
    Bake();
    ASSERT_EQ(room->wallsCombinaison.size(), 1u);
    EXPECT_EQ(room->wallsCombinaison[0].orientation, Game::WALL_ORIENTATION::HORIZONTALE);
    ASSERT_EQ(Merged().size(), 1u);
    ExpectNear(Merged()[0]->lossyScale(), {0.5f, 10, 4});
    ExpectNear(Merged()[0]->position(), {5, 0, 1});
}

TEST_F(BakeWallsTest, ALoneWallKeepsItsPlaceAndRotationAndWallsOffBothAxesNeverJoin) {
    Game::RoomView* room = Room();
    // A rotation of 30 degrees is no quarter turn, and 3.33 would show any rounding to tenths. A
    // chain of one wall copies both unchanged and replaces only the height.
    StaticBoxCollider2D* lone = Wall(room, {3.33f, 0, 4}, {1, 2, 0.5f}, 30);
    // Overlapping boxes, but neither x nor z in common.
    Wall(room, {10, 0, 10}, {1, 1, 1});
    Wall(room, {10.5f, 0, 10.2f}, {1, 1, 1});
    Bake();
    EXPECT_EQ(room->wallsCombinaison.size(), 3u);
    const std::vector<Engine::Transform*> merged = Merged();
    ASSERT_EQ(merged.size(), 3u);
    ExpectNear(merged[0]->position(), lone->transform()->position());
    EXPECT_LT(Engine::Quaternion::Angle(merged[0]->rotation(), lone->transform()->rotation()), 0.1f);
    ExpectNear(merged[0]->lossyScale(), {1, 10, 0.5f});
}

TEST_F(BakeWallsTest, AChainWithAGapSpansFromTheNearestToTheFarthestExtent) {
    Game::RoomView* room = Room();
    Wall(room, {0, 0, 0}, {1.2f, 1, 0.5f});
    // The real faces are at 0.6 and 0.65, a gap of 0.05 that is small enough to join.
    Wall(room, {1.25f, 0, 0}, {1.2f, 1, 0.5f});
    Bake();
    ASSERT_EQ(room->wallsCombinaison.size(), 1u);
    const std::vector<Engine::Transform*> merged = Merged();
    ASSERT_EQ(merged.size(), 1u);
    // The parts' probes stand at x 0 and 1.3 (rounded up to a tenth): from -0.6 to 1.9,
    // where the summed lengths back from the far end would stop at -0.5.
    ExpectNear(merged[0]->lossyScale(), {2.5f, 10, 0.5f});
    ExpectNear(merged[0]->position(), {0.65f, 0, 0});
}

TEST_F(BakeWallsTest, ReactiveAllWallsBringsTheWallsBackAndRemovesOneContainerPerCall) {
    Game::RoomView* room = Room();
    Game::RoomView* empty = Room();
    const std::vector<StaticBoxCollider2D*> walls{Wall(room, {0, 0, 0}, {1, 1, 0.5f}),
                                                  Wall(room, {1, 0, 0}, {1, 1, 0.5f})};
    // A wall that is already inactive must still be collected, or a room could not be baked again
    // after its walls were switched off.
    walls[1]->gameObject()->SetActive(false);
    BakeWalls::BakeAllCombinaisons();
    EXPECT_EQ(room->wallsCombinaison.size(), 1u) << "inactive walls are baked too";
    EXPECT_TRUE(empty->wallsCombinaison.empty());
    BakeWalls::BakeAllWalls();
    // Baking again neither clears the chains nor replaces the earlier result, so a second
    // container is added.
    BakeWalls::BakeAllWalls();
    const auto containers = [] {
        int count = 0;
        for (Engine::GameObject* o : Engine::Runtime::GameObjects())
            count += o->name() == BakeWalls::ContainerName && !o->IsDestroyScheduled();
        return count;
    };
    EXPECT_EQ(containers(), 2);
    EXPECT_EQ(Merged().size(), 1u) << "a room without chains adds nothing";
    // One call switches the walls back on and removes a single container, so the other bake's
    // merged walls are still live beside them.
    BakeWalls::ReactiveAllWalls();
    for (StaticBoxCollider2D* wall : walls) EXPECT_TRUE(wall->gameObject()->activeSelf());
    EXPECT_EQ(containers(), 1);
    // The chains outlive the undo, so the walls could be merged again without collecting them
    // anew.
    EXPECT_EQ(room->wallsCombinaison.size(), 1u);
    BakeWalls::ReactiveAllWalls();
    EXPECT_EQ(containers(), 0);
}

}  // namespace
}  // namespace LevelTools
