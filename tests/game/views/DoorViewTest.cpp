// The door views over a viewed match on the default data: the level's doors as its
// presentation makes them, the simulation's door events raised by hand with references read
// from the match's frame, the swings run by pumping the engine's fixed steps on the manual
// clock.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/views/DoorView.h"
#include "game/views/LevelPresentation.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/sim_engine/MapData.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Game::DoorView;

// The step is fixed because the knock's blend factors depend on it; another value would change the
// expected 0.4, 0.8 and 1.
constexpr float DoorTestStep = 0.02f;

// Fixture that builds the level's doors in a running match and gathers three active actors. A test
// places an actor, raises an enter, exit or hit event for a door, then pumps fixed steps and reads
// the leaf's rotation and whether it is kinematic, meaning driven by the view and not by the
// physics. Place the actor before raising the event, because the side is worked out from its
// position in the frame.
class DoorViewTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        Engine::Time::SetFixedDeltaTime(DoorTestStep);
        map = db->Find<Match::ZudiduMapData>("Map");
        Engine::GameObject* level = Engine::GameObject::Create("Level");
        // The level carries the id of its map before the presentation is built from it, and the
        // views are collected only after Start().
        level->AddComponent<Lockstep::MapData>()->mapAssetId = map->Id();
        Game::LevelPresentation::Build(*level);
        Start();
        views = Engine::FindObjectsOfType<DoorView>();
        // Takes the first three active actors; the loop ends as soon as it has them, and the
        // assertion below stops a match with fewer.
        for (int32_t i = 0; i < Match::KindTraits<Match::Actor>::Capacity && actors.size() < 3; ++i)
            if (Match::Actor* actor = Frame().Entities()->Actor(i); actor->_entity.Has(Match::EntityFlags::Active))
                actors.push_back(actor->EntityRef());
        ASSERT_EQ(actors.size(), 3u);
        ASSERT_GE(views.size(), 2u);
    }

    Match::EntityRef DoorRef(int32_t index) { return Frame().Entities()->Door(index)->EntityRef(); }
    // Puts the actor at the door's place moved by `across` along its forward axis and `along`
    // along its right axis.
    void PlaceActor(const Match::EntityRef& actor, const DoorView& door, float across, float along) {
        // The offset is applied along the door's own axes, so the tests hold for a door turned any
        // way. The result is rounded to raw fixed-point units, for example 2.0 to 131072, and the
        // world's z becomes the simulation's Y.
        const Engine::Transform* t = door.transform();
        const Engine::Vector3 p = t->position() + t->forward() * across + t->right() * along;
        Frame().GetActor(Match::EntityRefActor(actor))->Transform2D.Position = {Lockstep::FP::FromRaw(std::lround(p.x * 65536)),
                                                                                Lockstep::FP::FromRaw(std::lround(p.z * 65536))};
    }
    static void Enter(const Match::EntityRef& door, const Match::EntityRef& actor) {
        Match::EventOnDoorTriggerEnter e;
        e._door = door;
        e._actor = actor;
        Match::EventOnDoorTriggerEnter::OnRaised.Invoke(e);
    }
    static void Leave(const Match::EntityRef& door, const Match::EntityRef& actor) {
        Match::EventOnDoorTriggerExit e;
        e._door = door;
        e._actor = actor;
        Match::EventOnDoorTriggerExit::OnRaised.Invoke(e);
    }
    static void Hit(const Match::EntityRef& door, const Match::EntityRef& shooter) {
        Match::EventOnDoorDamaged e;
        e._dmg.target = door;
        e._dmg.shooter = shooter;
        Match::EventOnDoorDamaged::OnRaised.Invoke(e);
    }
    // One engine frame per fixed physics step.
    void FixedSteps(int count) { Frames(count, Engine::Time::fixedDeltaTime()); }

    static Engine::Transform* Leaf(const DoorView& door) { return door.joints.at(0).Get()->transform(); }
    static bool Kinematic(const DoorView& door) { return door.joints.at(0).Get()->isKinematic(); }
    // The side 1 or -1 stands for fully open at 90 degrees either way about the vertical axis, and
    // 0 for closed.
    static float AngleTo(const DoorView& door, float side) {
        return Engine::Quaternion::Angle(Leaf(door)->localRotation(), Engine::Quaternion::AngleAxis(side * 90, {0, 1, 0}));
    }

    const Match::ZudiduMapData* map = nullptr;
    std::vector<DoorView*> views;
    std::vector<Match::EntityRef> actors;
};

TEST_F(DoorViewTest, TheLevelPlacesOneDoorViewPerDoorOfTheMap) {
    ASSERT_EQ(views.size(), map->doorMapDatas.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        const DoorView& view = *views[i];
        EXPECT_EQ(view.index, static_cast<int32_t>(i));
        // Doors are addressed by index in the events, so a view whose index differed from its
        // entity's would move for another door. The other tests rely on this when they pair
        // views[0] with DoorRef(0).
        EXPECT_EQ(DoorRef(view.index).Index(), view.index) << "the map's door order is the entity order";
        EXPECT_EQ(view.transform()->position(), Game::ViewGround(map->doorMapDatas[i].transform.Position));
        EXPECT_EQ(view.Subscriptions(), 3);
        EXPECT_EQ(view.nbOfPlayersIn, 0);
        ASSERT_EQ(view.joints.size(), 1u);
        EXPECT_FALSE(Kinematic(view)) << "closed: the leaf is left to its hinge";
        const auto* hinge = view.joints[0].Get()->gameObject()->GetComponent<Engine::HingeJoint>();
        ASSERT_NE(hinge, nullptr);
        EXPECT_TRUE(hinge->useSpring());
        EXPECT_EQ(hinge->spring().targetPosition, 0) << "the released leaf is brought back closed";
    }
}

TEST_F(DoorViewTest, TwoActorsOpenTheDoorOnceAndItIsReleasedOnlyWhenBothHaveLeft) {
    DoorView& door = *views[0];
    PlaceActor(actors[0], door, 2, 0);
    PlaceActor(actors[1], door, -2, 0);
    Enter(DoorRef(0), actors[0]);
    EXPECT_EQ(door.nbOfPlayersIn, 1);
    EXPECT_TRUE(Kinematic(door));
    ASSERT_TRUE(door.openDoorRoutine.has_value());
    // 60 steps of 0.02 s are 1.2 s, longer than the opening takes.
    FixedSteps(60);
    EXPECT_FALSE(door.openDoorRoutine.has_value()) << "the opening has ended";
    EXPECT_LT(AngleTo(door, 1), 0.1f) << "open away from the first actor";
    EXPECT_TRUE(Kinematic(door)) << "an opened door stays open";

    // The door opens when the count goes from 0 to 1. This entry takes it from 1 to 2, so no new
    // routine may start, even though the actor stands on the other side.
    Enter(DoorRef(0), actors[1]);
    EXPECT_EQ(door.nbOfPlayersIn, 2);
    EXPECT_FALSE(door.openDoorRoutine.has_value()) << "the second actor does not open it again";
    Leave(DoorRef(0), actors[0]);
    FixedSteps(5);
    EXPECT_EQ(door.nbOfPlayersIn, 1);
    EXPECT_TRUE(Kinematic(door));
    EXPECT_LT(AngleTo(door, 1), 0.1f);
    Leave(DoorRef(0), actors[1]);
    EXPECT_EQ(door.nbOfPlayersIn, 0);
    EXPECT_FALSE(Kinematic(door)) << "the last one out releases the leaf to the physics";
    EXPECT_FALSE(door.openDoorRoutine.has_value());
    // After the release the leaf swings under the physics, so it gets 3 s and a tolerance of 5
    // degrees, against 0.1 for the rotations the view sets itself.
    FixedSteps(150);
    EXPECT_LT(AngleTo(door, 0), 5.0f) << "the hinge's spring takes the leaf back";
}

TEST_F(DoorViewTest, AHitKnocksTheOpenDoorAndReleasesItAlthoughActorsAreInside) {
    DoorView& door = *views[0];
    PlaceActor(actors[0], door, 2, 0);
    PlaceActor(actors[1], door, -2, 0);
    Enter(DoorRef(0), actors[0]);
    FixedSteps(60);
    ASSERT_LT(AngleTo(door, 1), 0.1f);

    // The knock from the other side: on 0.02 s steps it blends at 0.4, 0.8 and 1.
    const Engine::Quaternion open = Leaf(door)->localRotation();
    const Engine::Quaternion target = Engine::Quaternion::AngleAxis(-90, {0, 1, 0});
    Hit(DoorRef(0), actors[1]);
    EXPECT_TRUE(Kinematic(door));
    // The first blend is already applied when the event returns, before any step is pumped.
    Engine::Quaternion expected = Engine::Quaternion::Lerp(open, target, 0.4f);
    EXPECT_LT(Engine::Quaternion::Angle(Leaf(door)->localRotation(), expected), 0.1f);
    FixedSteps(1);
    // Each blend starts from the rotation the previous one reached, not from the open position, so
    // the expected value is carried on from step to step.
    expected = Engine::Quaternion::Lerp(expected, target, 0.8f);
    EXPECT_LT(Engine::Quaternion::Angle(Leaf(door)->localRotation(), expected), 0.1f);
    FixedSteps(1);
    EXPECT_LT(AngleTo(door, -1), 0.1f) << "the knock reaches its target on its last step";
    EXPECT_TRUE(Kinematic(door));
    // The target is reached after two steps, but the leaf is released one step later, when the
    // routine ends.
    FixedSteps(1);
    EXPECT_FALSE(door.openDoorRoutine.has_value());
    EXPECT_FALSE(Kinematic(door)) << "released although an actor is inside";
    EXPECT_EQ(door.nbOfPlayersIn, 1) << "a hit does not change the count";

    Enter(DoorRef(0), actors[2]);
    EXPECT_EQ(door.nbOfPlayersIn, 2);
    EXPECT_FALSE(Kinematic(door)) << "not opened again until the count has gone back to zero";
    EXPECT_FALSE(door.openDoorRoutine.has_value());
}

TEST_F(DoorViewTest, TheDoorOpensAwayFromTheSideOfTheActorAndToThePositiveSideWhenLevelWithIt) {
    struct Case {
        float across;
        float along;
        float side;
    };
    // Only the sign of the distance across the door matters: the rows at 0.5 and -0.5 have a
    // sideways offset that must not change the result. At exactly 0 the positive side is chosen,
    // with or without such an offset.
    const Case cases[] = {{2, 0, 1}, {-2, 0, -1}, {0.5f, -1, 1}, {-0.5f, 1, -1}, {0, 1, 1}, {0, 0, 1}};
    DoorView& door = *views[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << ", " << c.along);
        PlaceActor(actors[0], door, c.across, c.along);
        EXPECT_EQ(door.SideOf(actors[0]), c.side);
        Enter(DoorRef(0), actors[0]);
        FixedSteps(60);
        EXPECT_LT(AngleTo(door, c.side), 0.1f);
        // Leaving brings the count back to 0, without which the next entry would not open the
        // door. No steps follow, so the next opening starts from wherever the leaf is and must
        // still reach its side.
        Leave(DoorRef(0), actors[0]);
        EXPECT_EQ(door.nbOfPlayersIn, 0);
    }
}

TEST_F(DoorViewTest, AShooterThatIsNoActorKnocksTheDoorToThePositiveSide) {
    DoorView& door = *views[0];
    // One reference is empty and the other is a valid entity of another kind, so the side must
    // depend on the shooter being an actor, not merely on the reference being set.
    for (const Match::EntityRef& shooter : {Match::EntityRef::None, DoorRef(1)}) {
        SCOPED_TRACE(static_cast<int>(shooter.Type()));
        EXPECT_EQ(door.SideOf(shooter), 1);
        Hit(DoorRef(0), shooter);
        // The hit itself applies the first blend and two steps apply the rest; the third step
        // releases the leaf.
        FixedSteps(2);
        EXPECT_LT(AngleTo(door, 1), 0.1f);
        FixedSteps(1);
        EXPECT_FALSE(Kinematic(door));
    }
}

TEST_F(DoorViewTest, EventsOfOtherDoorsAreIgnoredAndTheVersionIsNotCompared) {
    DoorView& first = *views[0];
    DoorView& second = *views[1];
    Enter(DoorRef(1), actors[0]);
    Hit(DoorRef(1), actors[1]);
    EXPECT_EQ(first.nbOfPlayersIn, 0);
    EXPECT_FALSE(first.openDoorRoutine.has_value());
    EXPECT_FALSE(Kinematic(first));
    EXPECT_EQ(second.nbOfPlayersIn, 1);
    EXPECT_TRUE(Kinematic(second));
    Leave(DoorRef(1), actors[0]);
    EXPECT_EQ(first.nbOfPlayersIn, 0);
    EXPECT_EQ(second.nbOfPlayersIn, 0);

    Match::EntityRef older = DoorRef(0);
    // Only the index is compared, so a reference with a changed version still reaches the door.
    older._version += 5;
    Enter(older, actors[0]);
    EXPECT_EQ(first.nbOfPlayersIn, 1) << "the same slot under another version is this door";
    EXPECT_TRUE(Kinematic(first));
}

TEST_F(DoorViewTest, AnExitWithNobodyInsideOnlyLowersTheCount) {
    DoorView& door = *views[0];
    Leave(DoorRef(0), actors[0]);
    // The count is not held at zero. The entry that follows raises it from -1 to 0, and since the
    // door opens only when the count was 0 beforehand, it stays closed.
    EXPECT_EQ(door.nbOfPlayersIn, -1);
    EXPECT_FALSE(Kinematic(door));
    Enter(DoorRef(0), actors[0]);
    EXPECT_EQ(door.nbOfPlayersIn, 0);
    EXPECT_FALSE(Kinematic(door)) << "the count was not zero: the door is not opened";
    EXPECT_FALSE(door.openDoorRoutine.has_value());
}

TEST_F(DoorViewTest, ADestroyedViewHearsNoMoreEvents) {
    DoorView& door = *views[0];
    // The index is copied first, because the view must not be read once it has been destroyed.
    const int32_t index = door.index;
    Engine::Object::Destroy(door.gameObject());
    FixedSteps(1);
    EXPECT_TRUE(Engine::FindObjectsOfType<DoorView>().size() == views.size() - 1);
    Enter(DoorRef(index), actors[0]);
    Hit(DoorRef(index), actors[1]);
    // The pointers in views now include one to the destroyed door, so the remaining views are
    // searched for anew.
    for (DoorView* other : Engine::FindObjectsOfType<DoorView>()) EXPECT_EQ(other->nbOfPlayersIn, 0);
}

}  // namespace
