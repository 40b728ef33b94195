// The actor view after all updates, on a headless match whose records the tests edit between
// frames: the locomotion blend and the model's facing from the movement and the aim, the
// shot's hold on the aim, the weapon's aim, a frame that took no time, the revenge and
// chopper arrows, and the escape move up to the helicopter camera.

#include <gtest/gtest.h>

#include <cmath>

#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/views/ExitInfo.h"
#include "platform/engine/Animation.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/WeaponData.h"
#include "game/views/ViewFrame.h"
#include "testing/CountingAllocator.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Engine::Vector3;
using Game::ActorView;

// One frame at 60 frames a second, so 20 frames are a third of a second.
constexpr double AnimTestTick = 1.0 / 60;

// A fixed-point number counts in steps of 1/65536, so 1.0 is 65536 raw. The product is rounded to
// the nearest step: 0.1 gives 6553.6, stored as 6554.
Lockstep::FP AnimTestFP(float value) { return Lockstep::FP::FromRaw(static_cast<int64_t>(std::lround(value * 65536.0f))); }

// The simulation's plane has two axes, so the world's z is passed here as y and the height is
// dropped.
Lockstep::FPVector2 AnimTestFP(float x, float y) { return {AnimTestFP(x), AnimTestFP(y)}; }

// Compares the end points of two directions. For unit vectors a distance of 0.02 is an angle of a
// little over one degree; vectors of other lengths would also be judged by their length.
void AnimTestExpectDirection(const Vector3& actual, const Vector3& expected, float tolerance = 0.02f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") for (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

class ActorViewAnimationTest : public ViewsTesting::ActorViewTest {
protected:
    // The level, its exit panel and the camera are in place before the match starts. The actor is
    // then made a player's inmate, which the locomotion and arrow tests rely on, and some tests
    // change this again for themselves.
    void SetUp() override {
        ActorViewTest::SetUp();
        // The level's escape panel with its helicopter camera (inactive until the switch).
        level = Engine::GameObject::Create("Level")->AddComponent<Game::LevelManagerLockstep>();
        panel = Engine::GameObject::Create("ExitInfo");
        Game::ExitInfo* exit = panel->AddComponent<Game::ExitInfo>();
        exit->defaultChopperCam = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("ChopperCam"));
        exit->defaultChopperCam->SetActive(false);
        level->exitInfo = Engine::Handle<Engine::GameObject>(panel);
        Start();
        timers = Game::TimersDataAsset::Instance();
        ASSERT_NE(timers, nullptr);
        // The chopper arrow comes on at 60 seconds or less, so 300 keeps it out of the tests that
        // do not ask for it.
        timers->currentGameTimer = 300;  // far from the last minute
        view = Local();
        ASSERT_NE(view, nullptr);
        me = view->Actor();
        me->Fields.actorType = Match::ACTOR_TYPE::INMATE;
        me->Fields.controllerType = Match::CONTROLLER_TYPE::PLAYER;
        me->Pushable.blockMovement = false;
        me->Fields.actorTarget = Match::EntityRefActor::None;  // a shot aims where the actor aims
        // The speed is taken from the actor's own data, so a full-speed move stays one when that
        // data is tuned.
        speed = Game::ViewFloat(me->Fields.actorData(Frame())->movementSpeed);
        ASSERT_GT(speed, 0);
    }
    void TearDown() override {
        // The options and the timers are shared instances that outlive the test, so a value left
        // in them would change the tests that follow.
        Game::Options::Instance()->simulationCheats.goldEscape = false;
        // The pointer is still null when the set-up stopped at an earlier assertion, and the
        // tear-down runs even then.
        if (timers != nullptr) timers->currentGameTimer = 0;
        ActorViewTest::TearDown();
    }

    // The actor aims along the rotation r (radians; 0 aims along +z) and moves by `move` (a
    // ground-plane direction, at its full speed) with the mover's correction.
    void Drive(float aim, Vector3 move, Vector3 correction = {}) {
        me->Transform2D.Rotation = AnimTestFP(aim);
        // The motion stays as set until the next call, so a test can drive once and run many
        // frames. A direction of length 1 gives full speed.
        me->KCC.finalMotion = AnimTestFP(move.x * speed, move.z * speed);
        me->KCC.correction = AnimTestFP(correction.x, correction.z);
    }
    float X() const { return view->animator->GetFloat("X"); }
    float Z() const { return view->animator->GetFloat("Z"); }
    Vector3 Facing() const { return view->characterContainer->transform()->forward(); }
    // The view at rest on the aim: no smoothed motion, the aim and facing already on `look`.
    void Settle(Vector3 look) {
        // Everything that carries over between frames is reset together: the smoothed motion, the
        // aim, the shot's hold and both facings. If one were left out, the result of an earlier
        // case would leak into the next.
        view->motion = {};
        view->lookDirection = look;
        view->rotationTimer = 0;
        view->characterContainer->transform()->SetForward(look);
        view->savedForward = look;
    }

    // These point into the scene and are not owned. They stay null when the set-up ends early.
    Game::LevelManagerLockstep* level = nullptr;
    Engine::GameObject* panel = nullptr;
    Game::TimersDataAsset* timers = nullptr;
    ActorView* view = nullptr;
    Match::Actor* me = nullptr;
    float speed = 0;
};

// ---- Locomotion and facing ----

TEST_F(ActorViewAnimationTest, FacingAndTheLocomotionBlendFollowTheMovementAimAndShotHold) {
    // With an aim of 0 the actor looks along +z. The blend is measured against the model's facing,
    // so the same run to the right is straight ahead (0, +1) when the model turns into it, and
    // sideways (+1, 0) when the model keeps to the aim.
    const Vector3 ahead{0, 0, 1}, right{1, 0, 0}, back{0, 0, -1};
    const struct {
        const char* name;
        Vector3 move, correction;
        bool shotHold;
        Vector3 facing;
        int signX, signZ;  // -1, 0 (about zero) or +1
    } cases[] = {
        {"running ahead faces the run", ahead, {}, false, ahead, 0, +1},
        {"running sideways freely faces the run", right, {}, false, right, 0, +1},
        {"strafing during a shot's hold faces the aim", right, {}, true, ahead, +1, 0},
        {"backing off during a shot's hold", back, {}, true, ahead, 0, -1},
        {"pushed out of an obstacle faces the aim", right, {0.1f, 0, 0}, false, ahead, +1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settle(ahead);
        Drive(0, c.move, c.correction);
        // The timer is set after Settle, which clears it.
        view->rotationTimer = c.shotHold ? view->delayToKeepShootRotationActive : 0;
        // A third of a second gives the smoothed turn and blend time to come close to their
        // targets.
        Frames(20, AnimTestTick);
        AnimTestExpectDirection(Facing(), c.facing);
        AnimTestExpectDirection(view->savedForward, c.facing);
        // The blend may not have reached its full size yet, so its direction is judged by dividing
        // by the length. The assertion keeps that division away from zero and demands a clear
        // movement.
        const float size = std::hypot(X(), Z());
        ASSERT_GT(size, 0.5f);
        // Both parameters go through the same test: one with sign 0 must be close to zero, and the
        // other must make up nearly the whole length on its expected side.
        for (const auto& [value, sign] : {std::pair{X(), c.signX}, std::pair{Z(), c.signZ}}) {
            if (sign == 0)
                EXPECT_NEAR(value / size, 0, 0.02f);
            else
                EXPECT_GT(value * sign / size, 0.98f);
        }
        EXPECT_EQ(view->animator->GetFloat("SpeedMultiplier"), 1);
    }
}

TEST_F(ActorViewAnimationTest, ABotsBlendComesFromItsNavigationVelocity) {
    me->Fields.controllerType = Match::CONTROLLER_TYPE::AI;
    Settle({0, 0, 1});
    // The mover's motion is set to zero, so a blend that still appears can come from nothing but
    // the navigation velocity below.
    Drive(0, {});
    me->NavMeshAgent.Velocity = AnimTestFP(-speed, 0);
    // A hold of one second outlasts the 20 frames and keeps the model on its aim. Without it the
    // bot would turn into its run, and the blend would point ahead instead of to the left.
    view->rotationTimer = 1;
    Frames(20, AnimTestTick);
    // Moving to the left of the aim: a negative sideways blend.
    EXPECT_LT(X(), 0);
    EXPECT_NEAR(Z() / X(), 0, 0.02f);
}

TEST_F(ActorViewAnimationTest, AnActorThatStopsKeepsItsLastFacingWhileTheBlendFallsToZero) {
    Settle({0, 0, 1});
    Drive(0, {1, 0, 0});
    Frames(20, AnimTestTick);
    // Copied by value, because the view may write to its own vector in the frames that follow.
    const Vector3 kept = view->savedForward;
    AnimTestExpectDirection(kept, {1, 0, 0});
    Drive(0, {});
    float previous = std::hypot(X(), Z());
    ASSERT_GT(previous, 0);
    // The starting size is kept to measure the fall against, as previous changes with every frame.
    const float moving = previous;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1, AnimTestTick);
        const float now = std::hypot(X(), Z());
        // The blend has to shrink in every single frame; a blend that dropped to zero at once
        // would fail at the second frame, where nothing is left to shrink.
        EXPECT_LT(now, previous) << "frame " << frame;
        previous = now;
        AnimTestExpectDirection(Facing(), kept, 1e-4f);
    }
    Frames(10, AnimTestTick);
    // After 15 frames without movement less than a thousandth is left.
    EXPECT_LT(std::hypot(X(), Z()), moving * 1e-3f);
    AnimTestExpectDirection(Facing(), kept, 1e-4f);
    // Compared exactly: standing still must leave the saved facing unwritten, not just close to
    // what it was.
    EXPECT_EQ(view->savedForward, kept);
}

TEST_F(ActorViewAnimationTest, AShotHoldsTheFacingOnTheAimForItsTimer) {
    // The aim straight ahead, the run to the right.
    Settle({0, 0, 1});
    Drive(0, {1, 0, 0});
    Game::WeaponView* weapon = view->weaponView();
    ASSERT_NE(weapon, nullptr);
    // A copy, so that changing the weapon type does not alter the weapon's own data. The copy
    // lives on this stack frame, which is why the weapon gets its own data back before the test
    // ends.
    Match::WeaponData gun = *weapon->GetWeaponData();
    gun.weaponType = Match::WEAPON_TYPE::ONE_HANDED;
    const Match::WeaponData* own = weapon->GetWeaponData();
    weapon->Init(view, &gun);
    Match::EventOnWeaponFired shot;
    shot._actor = me->EntityRef();
    // The shot is raised as an event and not by calling the view, so this also covers that the
    // view listens and recognises its actor.
    Match::EventOnWeaponFired::OnRaised.Invoke(shot);
    // The timer is full before any frame has run, so the hold begins with the shot itself.
    ASSERT_EQ(view->rotationTimer, view->delayToKeepShootRotationActive);
    // Every frame that starts inside the hold keeps the aim.
    int held = 0;
    // The facing is checked after each frame, including the one in which the timer runs out, since
    // that frame began inside the hold. The limit of 100 ends the loop if the timer should stop
    // counting.
    do {
        Frames(1, 0.1);
        ++held;
        AnimTestExpectDirection(Facing(), {0, 0, 1});
    } while (view->rotationTimer > 0 && held < 100);
    // Time passes in steps of 0.1 s, so the hold can be off by up to one frame; 0.11 leaves a
    // little more for rounding.
    EXPECT_NEAR(held * 0.1, view->delayToKeepShootRotationActive, 0.11);
    Frames(1, 0.1);
    // One frame after the hold is enough for the model to face the run.
    AnimTestExpectDirection(Facing(), {1, 0, 0});
    weapon->Init(view, own);
}

TEST_F(ActorViewAnimationTest, AFrameThatTookNoTimeLeavesTheMotionAsItWas) {
    for (const bool warm : {false, true}) {
        SCOPED_TRACE(warm ? "while moving" : "from rest");
        Settle({0, 0, 1});
        Drive(0, warm ? Vector3{1, 0, 0} : Vector3{});
        // Five frames from rest are few enough that the motion is still growing in the moving
        // case, which the last check of the loop needs.
        Frames(5, AnimTestTick);
        Drive(0, {1, 0, 0});
        const Vector3 before = view->motion;
        const float x = X(), z = Z();
        // A frame of zero length is where a speed taken as distance over time would divide by
        // zero. One infinite or undefined value would stay in the smoothed motion and spoil the
        // frames after it.
        Frames(1, 0);
        EXPECT_EQ(view->motion, before);
        EXPECT_TRUE(std::isfinite(X()) && std::isfinite(Z()));
        // The parameters must be exactly the old ones, although the actor is now driven to the
        // right and a real frame would move them.
        EXPECT_EQ(X(), x);
        EXPECT_EQ(Z(), z);
        Frames(1, AnimTestTick);  // the next real frame goes on as usual
        EXPECT_GT(view->motion.x, before.x);
    }
}

// ---- Weapon ----

TEST_F(ActorViewAnimationTest, EveryWeaponButAMeleeOneIsAimedAtTheLookAtPoint) {
    Game::WeaponView* weapon = view->weaponView();
    ASSERT_NE(weapon, nullptr);
    const Match::WeaponData* own = weapon->GetWeaponData();
    Match::WeaponData data = *own;
    // The point lies straight along +x from the weapon, so a weapon aimed at it has the forward
    // direction (1, 0, 0).
    view->weaponLookAt->transform()->SetPosition(weapon->transform()->position() + Vector3{4, 0, 0});
    const struct {
        Match::WEAPON_TYPE type;
        bool aimed, melee, oneHanded, twoHanded;
    } cases[] = {
        {Match::WEAPON_TYPE::MELEE, false, true, false, false},
        {Match::WEAPON_TYPE::ONE_HANDED, true, false, true, false},
        {Match::WEAPON_TYPE::TWO_HANDED, true, false, false, true},
        {Match::WEAPON_TYPE::FIREARM, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        data.weaponType = c.type;
        weapon->Init(view, &data);
        // The rotation goes back to +z in every case. A melee weapon has to stay there, while the
        // others have to turn within the single frame; without the reset a weapon could still be
        // aimed from the case before.
        weapon->transform()->SetRotation(Engine::Quaternion::identity());
        Frames(1, AnimTestTick);
        AnimTestExpectDirection(weapon->transform()->forward(), c.aimed ? Vector3{1, 0, 0} : Vector3{0, 0, 1}, 1e-4f);
        // At most one of the three flags is set. FIREARM sets none of them and is aimed all the
        // same, so aiming must not be tied to the gun flags.
        EXPECT_EQ(view->animator->GetBool("OneHandedMelee"), c.melee);
        EXPECT_EQ(view->animator->GetBool("OneHandedGun"), c.oneHanded);
        EXPECT_EQ(view->animator->GetBool("TwoHandedGun"), c.twoHanded);
    }
    // The data used in the loop ends with this function, so the weapon must not keep pointing to
    // it.
    weapon->Init(view, own);
}

// ---- Arrows ----

TEST_F(ActorViewAnimationTest, TheRevengeArrowGoesOffWhenTheKillerDiesOrDisappears) {
    ActorView* other = Remote();
    ASSERT_NE(other, nullptr);
    Match::Actor* killer = other->Actor();
    const struct {
        const char* name;
        bool alive, gone, arrowStays;
    } cases[] = {
        {"killer alive", true, false, true},
        {"killer dead", false, false, false},
        {"killer gone", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The third case leaves the killer alive and takes away the reference to him, so the
        // missing actor alone has to switch the arrow off.
        killer->Fields.alive = c.alive;
        me->Fields.killer = c.gone ? Match::EntityRefActor::None : Match::EntityRefActor(killer->EntityRef());
        view->arrowRevengeContainer->SetActive(true);
        Frames(1, AnimTestTick);
        EXPECT_EQ(view->arrowRevengeContainer->activeSelf(), c.arrowStays);
        // The killer is alive again for one more frame. The arrow is hidden by the view's update
        // and not shown again by it, so a killer's return does not bring it back.
        killer->Fields.alive = true;
        Frames(1, AnimTestTick);
        EXPECT_EQ(view->arrowRevengeContainer->activeSelf(), c.arrowStays) << "an arrow once off stays off";
    }
}

TEST_F(ActorViewAnimationTest, TheChopperArrowComesOnInTheLastMinuteForTheLocalInmateStillInTheMatch) {
    const struct {
        const char* name;
        float secondsLeft;
        bool local, escaped, goldEscape, arrow;
    } cases[] = {
        {"60 s left", 60, true, false, false, true},
        {"61 s left", 61, true, false, false, false},
        {"escaped", 60, true, true, false, false},
        {"gold escape switch", 30, true, false, true, false},
        {"a remote inmate", 60, false, false, false, false},
    };
    // The limit belongs to the last minute: 60 seconds bring the arrow and 61 do not. An escaped
    // inmate, the gold escape switch and a remote inmate each keep it off within that minute.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActorView* subject = c.local ? view : Remote();
        ASSERT_NE(subject, nullptr);
        Match::Actor* actor = subject->Actor();
        actor->Fields.isEscaped = c.escaped;
        // An arrow stays on once it is shown, so both it and its target are cleared, or the first
        // case would decide the later ones.
        subject->arrowChopper->SetActive(false);
        subject->FTUEArrowTarget = {};
        Game::Options::Instance()->simulationCheats.goldEscape = c.goldEscape;
        timers->currentGameTimer = c.secondsLeft;
        Frames(1, AnimTestTick);
        EXPECT_EQ(subject->arrowChopper->activeSelf(), c.arrow);
        if (c.arrow) {
            EXPECT_EQ(subject->FTUEArrowTarget.Get(), panel);
        }
        // The actor is shared by several cases, so it is put back into the match before the next
        // one.
        actor->Fields.isEscaped = false;
    }
    // Once on, the arrow stays on whatever the clock says.
    timers->currentGameTimer = 60;
    Frames(1, AnimTestTick);
    ASSERT_TRUE(view->arrowChopper->activeSelf());
    timers->currentGameTimer = 300;
    Frames(1, AnimTestTick);
    EXPECT_TRUE(view->arrowChopper->activeSelf());
}

TEST_F(ActorViewAnimationTest, ArrowsDropOutOfSightWithinTwoUnitsOfTheirTargetAndTurnAlongTheGap) {
    ActorView* other = Remote();
    ASSERT_NE(other, nullptr);
    Match::Actor* killer = other->Actor();
    // Without a living killer the revenge arrow would be switched off and there would be nothing
    // to measure.
    killer->Fields.alive = true;
    me->Fields.killer = Match::EntityRefActor(killer->EntityRef());
    const Vector3 at{10, 0, 10};
    // The view stands where its actor does.
    me->Transform2D.Position = AnimTestFP(at.x, at.z);
    view->arrowRevengeContainer->SetActive(true);
    view->arrowChopper->SetActive(true);
    view->FTUEArrowTarget = Engine::Handle<Engine::GameObject>(panel);
    // An arrow that is too close is moved 100 units down instead of being switched off, so it can
    // return to its place when the gap grows.
    const Vector3 hidden{0, -100, 0};
    const struct {
        float gap;
        bool hide;
    } cases[] = {{1.9f, true}, {2.1f, false}, {6, false}, {0.5f, true}};
    // The cases lie on both sides of the limit of 2 and end with a near one after two far ones, so
    // the arrows have to go both out of sight and back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        killer->Transform2D.Position = AnimTestFP(at.x + c.gap, at.z);
        // The killer stands along +x and the panel along -z, so the arrows have to end in
        // different directions. With the panel's height of 7 counted in, a gap of 1.9 would be
        // more than 7 and the arrow would wrongly stay visible.
        panel->transform()->SetPosition({at.x, 7, at.z - c.gap});  // its height does not count
        Frames(1, AnimTestTick);
        EXPECT_EQ(view->arrowRevengeContainer->transform()->localPosition(), c.hide ? hidden : Vector3::zero());
        EXPECT_EQ(view->arrowChopper->transform()->localPosition(), c.hide ? hidden : Vector3::zero());
    }
    // Each arrow turns, at its rate, to look along the gap from its target to the view.
    Frames(60, AnimTestTick);
    AnimTestExpectDirection(view->arrowRevengeContainer->transform()->forward(), {-1, 0, 0});
    AnimTestExpectDirection(view->arrowChopper->transform()->forward(), {0, 0, 1});
}

// ---- Escape move ----

TEST_F(ActorViewAnimationTest, TheEscapeMoveGlidesThenJumpsThenSwitchesToTheHelicopterCamera) {
    Engine::GameObject* shoulder = camera->defaultShoulderCam.Get();
    ASSERT_NE(shoulder, nullptr);
    // The shoulder camera is on from the beginning, so that its going off at the end can be put
    // down to the switch.
    shoulder->SetActive(true);
    Engine::GameObject* chopperCam = panel->GetComponent<Game::ExitInfo>()->defaultChopperCam.Get();
    Engine::GameObject* ladder = Engine::GameObject::Create("Ladder");
    constexpr float ClipLength = 0.5f;
    // The clip's length sets how long the camera has to wait, so the test gives the ladder a short
    // one of its own.
    ladder->AddComponent<Engine::Animation>()->AddClip("Climb", ClipLength);
    Drive(0, {});
    view->transform()->SetPosition({0, 0, 0});
    view->_escapeTarget = Engine::Handle<Engine::GameObject>(ladder);
    view->_escapeTargetPos = {6, 0, 0};
    // The win starts the move, so the ladder and its position are set before it.
    view->win = true;
    Game::Options::Instance()->simulationCheats.goldEscape = true;

    const auto position = [&] { return view->transform()->position(); };
    const auto jumps = [&] { return view->animator->TriggerCount("Jump"); };
    // The trigger count is compared with this value, since the set-up may have triggered jumps of
    // its own.
    const int jumpsBefore = jumps();
    // Glide: along the ground toward the ladder, the weapons put away.
    Frames(10, AnimTestTick);
    EXPECT_GT(position().x, 0.5f);
    EXPECT_EQ(position().y, 0);
    EXPECT_EQ(jumps(), jumpsBefore);
    EXPECT_FALSE(view->weaponContainer->activeSelf());
    EXPECT_FALSE(view->animator->GetBool("HasWeapon"));
    // The model turns toward the ladder.
    EXPECT_GT(view->characterGO->transform()->forward().x, 0.1f);

    // Jump: once within reach of the ladder the view leaves the ground.
    int frames = 0;
    while (position().y == 0 && frames++ < 600) Frames(1, AnimTestTick);
    // The loop above also ends after 600 frames, ten seconds, so leaving it does not prove that
    // the jump came.
    ASSERT_GT(position().y, 0);
    // The distance is taken on the ground, without the height gained in the jump. The jump may not
    // begin further out than distToJumpToLadder, with 0.01 for rounding.
    EXPECT_LE(Vector3::Distance({position().x, 0, position().z}, view->_escapeTargetPos), view->distToJumpToLadder + 0.01f);
    EXPECT_GT(jumps(), jumpsBefore);
    // The counter starts again, or the climb would have only what the glide left of its 600
    // frames.
    frames = 0;
    while (position().y < 2 && frames++ < 600) Frames(1, AnimTestTick);
    ASSERT_GE(position().y, 2);
    // The climb ends at a height of 2, and the last frame may overshoot it by less than 0.1.
    EXPECT_LT(position().y, 2.1f);
    EXPECT_TRUE(shoulder->activeSelf()) << "the camera waits for the ladder's animation";
    EXPECT_FALSE(chopperCam->activeSelf());

    // The helicopter camera once the ladder's clip has played.
    const Vector3 top = position();
    // Half a second is 30 frames. The cast cuts off a fraction if the division falls just short,
    // and the two extra frames cover that and the frame in which the switch is made.
    Frames(static_cast<int>(ClipLength / AnimTestTick) + 2, AnimTestTick);
    EXPECT_TRUE(chopperCam->activeSelf());
    EXPECT_FALSE(shoulder->activeSelf());
    EXPECT_EQ(position(), top) << "at the top the view stays put";
}

// ---- Cost ----

TEST_F(ActorViewAnimationTest, TheAnimationAndArrowWorkAllocatesNothingOnceWarm) {
    ActorView* other = Remote();
    ASSERT_NE(other, nullptr);
    me->Fields.killer = Match::EntityRefActor(other->Actor()->EntityRef());
    other->Actor()->Fields.alive = true;
    view->arrowRevengeContainer->SetActive(true);
    view->arrowChopper->SetActive(true);
    // Aim and movement point in different directions, so the measured calls have both a turn and a
    // blend to work out.
    Drive(0.5f, {1, 0, 0});
    // The first frames may allocate for things that are kept afterwards, and those are not what is
    // measured.
    Frames(3, AnimTestTick);
    // The list of views is built before the count is taken, since a container of its own may
    // allocate.
    const auto views = Views();
    const uint64_t before = Testing::CountingAllocator::Allocations();
    for (int frame = 0; frame < 10; ++frame)
        for (ActorView* each : views) {
            // The two methods are called directly and not through whole frames, so allocations
            // elsewhere in a frame do not count against them.
            each->HandleAnimations();
            each->MoveArrow(each->arrowRevengeContainer.Get(), {3, 0, 4});
        }
    // Ten rounds over all views have to leave the counter unchanged, so a single allocation in
    // either method fails the test.
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
}

}  // namespace
