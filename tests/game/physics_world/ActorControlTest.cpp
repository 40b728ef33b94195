// The actor's control: the sticks in the camera's frame with the remap and the run button,
// aiming in both camera modes, the roll, the animator's parameters, pushes with drag and
// bounces, and a bot's pushes taking over from its agent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/physics_world/AOE.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/physics_world/ActorWorldFixture.h"
#include "tests/game/physics_world/ControlRig.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::WeaponData;

// Sets up actors, weapons and input, then either advances the world by whole frames or calls one
// handler directly, and checks position, velocity, facing or animator values. Player tests go
// through a control rig that feeds sticks, buttons and the camera; bot tests write velocity and
// contact flags themselves and need no rig. Where a loop reuses one rig or actor, each case has to
// undo or overwrite what the last one left behind.
class ActorControlTest : public ActorWorldTest {
protected:
    // The main player on a character controller (the camera rig made with the first one).
    Actor* MakePlayer(bool thirdPerson = true) {
        // The rig is made once per test, so thirdPerson counts only on the first call; later calls
        // keep the camera mode already chosen.
        if (controls == nullptr) controls = std::make_unique<ControlRig>(thirdPerson);
        Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
        Controlled(*player);
        // Unarmed and armed speeds are both 4, so the expected distances change only when the
        // weapon fires and the speed drops to 2.
        player->noWeaponSpeed = 4;
        player->baseSpeed = 4;
        player->shootingSpeed = 2;
        return player;
    }
    static void Controlled(Actor& actor) {
        auto* cc = actor.gameObject()->AddComponent<Engine::CharacterController>();
        actor.characterController = Engine::Handle<Engine::CharacterController>(cc);
    }
    // A weapon in hand: melee strikes with an area effect; a ranged one has plenty of rounds.
    Weapon* InHand(Actor& actor, bool melee) {
        Weapon* w = Arm(actor, melee ? 0 : 1, melee ? "Knife" : "Pistol");
        w->data = Engine::AssetObject::Create<WeaponData>();
        w->currentAmmo = 1000;
        // This container sets the melee weapon apart: with an area effect in it the actor keeps
        // its unarmed speed and stops at 1.7 instead of 15.
        if (melee) w->damagingObjectContainer = Engine::Handle<Engine::Object>(Engine::AssetObject::Create<Game::PhysicsWorld::AOE>());
        actor.weaponInHand = Engine::Handle<Weapon>(w);
        return w;
    }
    // How far one frame of that length moves the actor.
    Engine::Vector3 Moved(Actor& actor, float seconds) {
        const Engine::Vector3 before = actor.transform()->position();
        Advance(seconds);
        return actor.transform()->position() - before;
    }
    // Copies the parameters the animator has at this moment, so call it after the last
    // AddParameter; one added later would have no entry in paramsHashes.
    static void MapParameters(Actor& actor, Engine::Animator& animator) {
        actor.animator = Engine::Handle<Engine::Animator>(&animator);
        for (const Engine::AnimatorControllerParameter& p : animator.parameters()) actor.paramsHashes[p.name] = p.nameHash;
    }

    // Stays null until the first MakePlayer, so tests that use only bots must not touch it.
    std::unique_ptr<ControlRig> controls;
};

TEST_F(ActorControlTest, SticksAreRemappedClampedAndTurnedIntoTheCamerasFrame) {
    struct Case {
        const char* name;
        float h, v;
        bool run, shooting, turnedCamera;
        Engine::Vector3 moved;  // in one frame of 0.1 s at speed 4 (2 while shooting)
    };
    // The stick is doubled and then limited to length 1: 0.25 becomes 0.5, and 0.5 * 4 * 0.1 s =
    // 0.2. The diagonal (1, 1) shrinks to 0.7071 on each axis, which gives 0.2828. Running
    // multiplies whichever speed applies by 3, so it is 3 * 4 * 0.1 = 1.2 normally and 3 * 2 * 0.1
    // = 0.6 while shooting.
    const Case cases[] = {
        {"a quarter deflection is half speed", 0.25f, 0, false, false, false, {0.2f, 0, 0}},
        {"a half deflection is already full speed", 0.5f, 0, false, false, false, {0.4f, 0, 0}},
        {"a full deflection is full speed", -1, 0, false, false, false, {-0.4f, 0, 0}},
        {"a diagonal is not faster", 1, 1, false, false, false, {0.2828427f, 0, 0.2828427f}},
        {"running triples the speed", 0, 1, true, false, false, {0, 0, 1.2f}},
        {"running triples the speed while shooting", 0, 1, true, true, false, {0, 0, 0.6f}},
        {"forward is the camera's", 0, 1, false, false, true, {0.4f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* player = MakePlayer();
        if (c.shooting) InHand(*player, false);
        if (c.turnedCamera) controls->preset->transform()->SetForward({1, 0, 0});
        controls->Sticks(c.h, c.v);
        ControlRig::Button("Run", c.run);
        ControlRig::Button("Fire", c.shooting);
        Advance(0.1f);  // the weapon fires from this frame on
        // The distance is taken over the second frame, when the weapon is already firing and the
        // lower shooting speed applies.
        const Engine::Vector3 moved = Moved(*player, 0.1f);
        EXPECT_NEAR(moved.x, c.moved.x, 1e-4f);
        EXPECT_EQ(moved.y, 0);
        EXPECT_NEAR(moved.z, c.moved.z, 1e-4f);
        EXPECT_EQ(player->transform()->position().y, 0) << "kept on the ground plane";
        // The rig and its buttons carry over to the next case, so they are released and the camera
        // is turned back to +z, which the cases without turnedCamera rely on.
        ControlRig::Button("Run", false);
        ControlRig::Button("Fire", false);
        controls->preset->transform()->SetForward({0, 0, 1});
        Engine::Object::Destroy(player->gameObject());
    }
}

TEST_F(ActorControlTest, TheDistanceWalkedCountsTheMoveAlongTheGround) {
    struct Case {
        float h;
        float walked;  // in one frame of 0.1 s at speed 4
    };
    MakePlayer();
    for (const Case& c : {Case{0, 0}, Case{1, 0.4f}}) {
        controls->Sticks(c.h, 0);
        Advance(0.1f);
        // The counter is static and has already taken in the first frame. Clearing it here leaves
        // exactly one frame to measure, 1 * 4 * 0.1 = 0.4 for a full stick.
        Game::UserData::EOGinfo.distanceWalked = 0;
        Advance(0.1f);
        EXPECT_NEAR(Game::UserData::EOGinfo.distanceWalked, c.walked, 1e-4f) << "stick " << c.h;
    }
}

TEST_F(ActorControlTest, SpeedAndStoppingDistanceFollowTheWeaponInHand) {
    struct Case {
        const char* name;
        int weapon;  // 0 none, 1 melee, 2 ranged
        bool shooting;
        float speed, stopping;
    };
    // The three speeds 5, 4 and 2 all differ, so each result shows which field was chosen. A melee
    // weapon counts as no weapon for speed, but is the only one to shorten the stopping distance.
    const Case cases[] = {
        {"no weapon", 0, false, 5, 15},
        {"a melee weapon", 1, false, 5, 1.7f},
        {"a ranged weapon", 2, false, 4, 15},
        {"a ranged weapon firing", 2, true, 2, 15},
    };
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    actor->noWeaponSpeed = 5;
    actor->baseSpeed = 4;
    actor->shootingSpeed = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the previous weapon matters for the unarmed case, where nothing else would
        // replace the handle.
        actor->weaponInHand = {};
        if (c.weapon > 0) InHand(*actor, c.weapon == 1)->Shoot(c.shooting);
        EXPECT_FLOAT_EQ(actor->MoveSpeed(), c.speed);
        EXPECT_FLOAT_EQ(actor->StoppingDistance(), c.stopping);
    }
}

TEST_F(ActorControlTest, AimingTurnsTheActorAndDecidesTheFire) {
    struct Case {
        const char* name;
        bool topDown;
        float aimX, aimY;  // the aim stick, top-down
        bool fireButton;   // shoulder camera
        bool melee;
        bool fire;
        Engine::Vector3 look;  // {} unchanged
    };
    // The camera's forward, (0, -1, 1) normalised, is (0, -0.7071, 0.7071). Levelling it only
    // clears y and does not stretch it back to length 1, so the expected look is 0.7071 along z.
    const float half = 0.70710678f;
    const Case cases[] = {
        {"a short aim turns without firing", true, 0.5f, 0, false, false, false, {0.5f, 0, 0}},
        {"an aim past the threshold fires", true, 0.8f, 0, false, false, true, {0.8f, 0, 0}},
        {"a diagonal aim is at most length 1", true, 1, 1, false, false, true, {half, 0, half}},
        {"no aim leaves the facing", true, 0, 0, false, false, false, {}},
        {"the fire button turns along the level camera", false, 0, 0, true, false, true, {0, 0, half}},
        {"a melee weapon fires without turning", false, 0, 0, true, true, true, {}},
        {"no fire button", false, 0, 0, false, false, false, {}},
    };
    Actor* player = MakePlayer();
    // The camera looks down at 45 degrees.
    controls->preset->transform()->SetForward({0, -1, 1});
    const Engine::Vector3 right = controls->preset->transform()->right();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Facing and timer start from zero in each case, so a value left from the case before
        // cannot pass for a fresh turn, and an empty expected look really means that nothing was
        // written.
        player->lookDirection = {};
        player->rotationTimer = 0;
        player->weaponInHand = {};
        InHand(*player, c.melee);
        controls->Sticks(0, 0, c.aimX, c.aimY);
        ControlRig::Button("Fire", c.fireButton);
        // The top-down case reads the aim stick in the camera's frame: here the right axis
        // and the forward axis, which looks down; the expected looks are along those.
        Engine::Vector3 look = c.look;
        // For the diagonal, right plus forward is (1, -0.7071, 0.7071) with length 1.414, clamped
        // to (0.7071, -0.5, 0.5). Unlike the shoulder camera's look, this one keeps its downward
        // part.
        if (c.topDown) look = Engine::Vector3::ClampMagnitude(right * c.aimX + controls->preset->transform()->forward() * c.aimY, 1);
        // The handlers are called without advancing a frame, so the return value and the fields
        // read below come from this one call.
        const bool fire = c.topDown ? player->HandleAimTopDown() : player->HandleAimThirdPerson();
        EXPECT_EQ(fire, c.fire);
        EXPECT_NEAR(player->lookDirection.x, look.x, 1e-5f);
        EXPECT_NEAR(player->lookDirection.y, look.y, 1e-5f);
        EXPECT_NEAR(player->lookDirection.z, look.z, 1e-5f);
        // The timer is loaded only when the aim turned the actor. The melee case fires and still
        // leaves it at 0.
        EXPECT_FLOAT_EQ(player->rotationTimer, look == Engine::Vector3() ? 0 : player->delayToKeepShootRotationActive);
    }
}

TEST_F(ActorControlTest, ARollWithoutMotionGoesForwardOncePerActor) {
    Actor* player = MakePlayer();
    auto* animator = player->gameObject()->AddComponent<Engine::Animator>();
    animator->AddParameter("Roll", Engine::AnimatorControllerParameterType::Trigger);
    MapParameters(*player, *animator);
    player->rollSpeed = 5;
    player->rollDuration = 0.3f;
    // A flat curve keeps the roll at full speed throughout, so the distance of one frame can be
    // worked out: 5 * 4 * 0.1 = 2.
    player->rollSpeedCurve = Engine::AnimationCurve({{0, 1}, {1, 1}});
    player->transform()->SetForward({1, 0, 0});
    player->lookDirection = {1, 0, 0};
    ControlRig::Button("Roll", true);
    Advance(0.1f);  // the roll starts after this frame's move
    EXPECT_TRUE(player->isRolling);
    EXPECT_EQ(animator->TriggerCount("Roll"), 1);
    const Engine::Vector3 moved = Moved(*player, 0.1f);
    EXPECT_NEAR(moved.x, 5 * 4 * 0.1f, 1e-4f) << "roll speed times move speed";
    EXPECT_NEAR(moved.z, 0, 1e-4f);
    // Together with the frame just measured this makes 0.4 s, past the duration of 0.3 s. The
    // button is still down, so a second roll would show in the counts below.
    AdvanceBy(0.3f, 0.1f);
    EXPECT_FALSE(player->isRolling);
    EXPECT_FALSE(player->canRoll);
    EXPECT_EQ(Game::UserData::EOGinfo.rolls, 1) << "held down: no second roll";
    EXPECT_EQ(animator->TriggerCount("Roll"), 1);
}

TEST_F(ActorControlTest, TheAnimatorReadsTheMotionSeenFromTheFacing) {
    struct Case {
        const char* name;
        Engine::Vector3 look, motion;
        int weapon;  // 0 none, 1 melee, 2 ranged
        float baseSpeed;
        float x, z, speedMultiplier;
        bool hasWeapon;
    };
    // X and Z are the motion's parts along the right and the forward of the facing: facing +x and
    // moving along -x gives Z = -1 and X = 0. The multiplier is the move speed over the base
    // speed, 2 / 4 = 0.5 with a melee weapon, and a base speed of 0 gives 0 instead of a division
    // by zero. HasWeapon is true only for the ranged weapon.
    const Case cases[] = {
        {"moving ahead", {0, 0, 1}, {0, 0, 0.5f}, 2, 4, 0, 0.5f, 1, true},
        {"moving to the right of the facing", {0, 0, 1}, {1, 0, 0}, 2, 4, 1, 0, 1, true},
        {"moving backwards while facing right", {1, 0, 0}, {-1, 0, 0}, 1, 4, 0, -1, 0.5f, false},
        {"no base speed gives no speed ratio", {0, 0, 1}, {0, 0, 1}, 0, 0, 0, 1, 0, false},
    };
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    auto* animator = actor->gameObject()->AddComponent<Engine::Animator>();
    for (const char* name : {"X", "Z", "SpeedMultiplier"})
        animator->AddParameter(name, Engine::AnimatorControllerParameterType::Float);
    animator->AddParameter("HasWeapon", Engine::AnimatorControllerParameterType::Bool);
    MapParameters(*actor, *animator);
    actor->noWeaponSpeed = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actor->baseSpeed = c.baseSpeed;
        actor->weaponInHand = {};
        if (c.weapon > 0) InHand(*actor, c.weapon == 1);
        actor->lookDirection = c.look;
        // Motion and facing are written by hand and HandleAnimations is called directly, so no
        // frame runs in between that could replace them.
        actor->motionField = c.motion;
        actor->rotationTimer = 1;  // the facing holds
        actor->HandleAnimations();
        EXPECT_NEAR(animator->GetFloat("X"), c.x, 1e-5f);
        EXPECT_NEAR(animator->GetFloat("Z"), c.z, 1e-5f);
        EXPECT_FLOAT_EQ(animator->GetFloat("SpeedMultiplier"), c.speedMultiplier);
        EXPECT_EQ(animator->GetBool("HasWeapon"), c.hasWeapon);
    }
}

TEST_F(ActorControlTest, MovingTurnsAnUnarmedPlayerAtOnceUnderTheTopDownCamera) {
    Actor* player = MakePlayer(false);
    // The timer would outlast the 0.1 s frame, so the turn has to come in spite of it.
    player->rotationTimer = 1;
    controls->Sticks(1, 0);
    Advance(0.1f);
    EXPECT_NEAR(player->transform()->forward().x, 1, 1e-5f);
    EXPECT_NEAR(player->lookDirection.x, 1, 1e-5f);
}

TEST_F(ActorControlTest, APushIsDividedByMassAndDampedEveryFixedStep) {
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    // The mass must be set before the push, since AddForce divides at once: 10 / 2 = 5.
    actor->mass = 2;
    actor->AddForce({10, 0, 0}, {3, 3, 3});
    EXPECT_EQ(actor->velocity, Engine::Vector3(5, 0, 0));
    const float step = Engine::Time::fixedDeltaTime();
    // One and a half steps make sure that one fixed step falls in this time, with half a step to
    // spare before the second. With a step of 0.02 s, for example, 5 becomes 5 * (1 - 0.004) =
    // 4.98.
    Advance(step * 1.5f);  // one fixed step
    EXPECT_FLOAT_EQ(actor->velocity.x, 5 * (1 - 0.2f * step));
}

TEST_F(ActorControlTest, ControllerContactsBounceThePushUnlessItOnlyRubsTheFloor) {
    struct Case {
        const char* name;
        Engine::CollisionFlags before;
        bool bounced;
    };
    // The flags stand for the contacts before this move. Only Below on its own counts as rubbing
    // and leaves the fall alone; no contact, or Below combined with Sides, turns the fall of -2
    // into a rise.
    const Case cases[] = {
        {"rubbing along the floor", Engine::CollisionFlags::Below, false},
        {"coming down from the air", Engine::CollisionFlags::None, true},
        {"after a wall contact", Engine::CollisionFlags::Sides | Engine::CollisionFlags::Below, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* bot = MakeActor("bot", ActorType::INMATE, ActorController::AI);
        Controlled(*bot);
        bot->velocity = {5, -2, 0};
        bot->collisionFlags = c.before;
        Advance(0.05f);
        EXPECT_EQ(bot->velocity.y > 0, c.bounced) << bot->velocity.y;
        EXPECT_GT(bot->velocity.x, 0);
        Engine::Object::Destroy(bot->gameObject());
        // A short frame after Destroy lets the old bot leave the world before the next case puts
        // another in its place.
        Advance(0.01f);
    }
}

// The bot bounces back from the crate in both cases; only the crate's answer differs, as a
// kinematic body takes no velocity from the contact.
TEST_F(ActorControlTest, ALooseBodyRunIntoTakesPartOfThePush) {
    struct Case {
        bool kinematic;
        bool pushed;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.kinematic ? "kinematic" : "loose");
        Actor* bot = MakeActor("bot", ActorType::INMATE, ActorController::AI);
        Controlled(*bot);
        bot->bounce = 0.5f;
        bot->collisionFlags = Engine::CollisionFlags::Sides | Engine::CollisionFlags::Below;  // already in contact
        Engine::GameObject* crate = Engine::GameObject::Create("crate");
        crate->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        auto* body = crate->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(c.kinematic);
        // Without gravity the body has no other source of motion, so its velocity along x comes
        // from the contact.
        body->SetUseGravity(false);
        crate->transform()->SetPosition({1.5f, 0.5f, 0});
        // At 20 units per second the push covers up to 1 unit in 0.05 s. The crate's near face is
        // at x = 1, so the front of the controller reaches it within this advance.
        bot->velocity = {20, 0, 0};
        Advance(0.05f);
        EXPECT_LT(bot->velocity.x, 0) << "bounced back";
        EXPECT_EQ(body->velocity().x > 0, c.pushed) << body->velocity().x;
        Engine::Object::Destroy(bot->gameObject());
        Engine::Object::Destroy(crate);
        Advance(0.01f);
    }
}

TEST_F(ActorControlTest, ABotsPushTakesOverFromItsAgentAndHandsBack) {
    Actor* bot = MakeActor("bot", ActorType::COP, ActorController::AI);
    Controlled(*bot);
    auto* agent = bot->gameObject()->AddComponent<Engine::AI::NavMeshAgent>();
    bot->agent = Engine::Handle<Engine::AI::NavMeshAgent>(agent);
    bot->collisionFlags = Engine::CollisionFlags::Below;
    // The push alone would carry the bot 10 * 0.05 = 0.5, and the check for more than 0.4 leaves
    // room for drag. Meanwhile the agent must not write the position, or the two would pull the
    // bot apart.
    bot->velocity = {10, 0, 0};
    Advance(0.05f);
    EXPECT_FALSE(agent->updatePosition);
    EXPECT_GT(bot->transform()->position().x, 0.4f);
    // With the push gone the agent moves the bot again. Its next position has to match where the
    // push left the bot, otherwise the bot would jump back to the agent's old place.
    bot->velocity = {};
    agent->SetVelocity({1, 0, 0});
    Advance(0.05f);
    EXPECT_TRUE(agent->updatePosition);
    EXPECT_EQ(agent->nextPosition().x, bot->transform()->position().x);
    EXPECT_EQ(bot->motion(), agent->velocity());
}

// Selected in the level editor, an actor joins its agent's path corners with lines: red for a
// bot, cyan for the main player; an agent without a path draws nothing.
TEST_F(ActorControlTest, ASelectedActorDrawsItsAgentsPathRedForABotCyanOtherwise) {
    // Three corners make two segments, hence the two new lines expected for each actor.
    const std::vector<Engine::Vector3> corners{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    struct Case {
        ActorController controller;
        Engine::Color colour;
    } cases[] = {{ActorController::AI, Engine::Color::red()}, {ActorController::MAIN_PLAYER, Engine::Color::cyan()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.controller));
        Actor* actor = MakeActor("walker", ActorType::INMATE, c.controller);
        auto* agent = actor->gameObject()->AddComponent<Engine::AI::NavMeshAgent>();
        actor->agent = Engine::Handle<Engine::AI::NavMeshAgent>(agent);
        // The list of drawn lines keeps growing across draws and cases, so the checks count from
        // this size and index from it.
        const std::size_t before = Engine::Gizmos::LineDraws().size();
        Engine::Gizmos::DrawSelected(*actor->gameObject());
        EXPECT_EQ(Engine::Gizmos::LineDraws().size(), before) << "no path yet";
        agent->SetPath({corners});
        Engine::Gizmos::DrawSelected(*actor->gameObject());
        const auto& lines = Engine::Gizmos::LineDraws();
        ASSERT_EQ(lines.size(), before + 2);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(lines[before + i].from, corners[i]);
            EXPECT_EQ(lines[before + i].to, corners[i + 1]);
            EXPECT_EQ(lines[before + i].color, c.colour);
        }
    }
}

}  // namespace
