/*
 * Runs the bots' combat actions one at a time on a hand-built frame and checks what each leaves in
 * the bot's input, its fields and its blackboard. The fixture creates a bot and a target and links
 * them through the target key; a test then moves or alters the actors and calls the action
 * directly. No simulation step runs in between, so a result comes from the action alone. The last
 * test also drives the state machine, because there the action answers with an event that changes
 * the state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/systems/bots/CombatActions.h"
#include "tests/sim/systems/BotFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

class BotCombat : public Testing::BotFixture {
protected:
    // A bot at (10, 10) facing +Y with a loaded Revolver (aiAngle 8) and a target.
    void SetUp() override {
        // The base set-up has to come first, as it loads the data and creates the frame in which
        // the actors are made.
        BotFixture::SetUp();
        bot = AddActor({10_FP, 10_FP});
        GiveWeapon(bot, "Revolver", 1, 6);
        target = AddActor({10_FP, 15_FP});
        SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    }

    // The input is cleared before each run, so a shot or turn left by an earlier call cannot pass
    // for a new result.
    void Attack() {
        bot->InputComponent = InputComponent{};
        Run(attack, bot);
    }

    Actor* bot = nullptr;
    Actor* target = nullptr;
    AttackAction attack;
};

TEST_F(BotCombat, AttackTurnsTowardTheTargetAndFiresWhenLinedUp) {
    struct Case {
        const char* name;
        FPVector2 target;
        bool fire;
        // Raw values keep the comparison exact. With 16 fractional bits 1/60 is cut to 1092, and
        // 4.5 x 1092 = 4914, while 0.075 converted directly would give 4915.
        int64_t rotationRaw;
    };
    // 90 degrees: (90 / 20) x 1/60 = 0.075, raw 4914; to the right the turn is negative.
    const Case cases[] = {
        {"ahead", {10_FP, 15_FP}, true, 0},
        {"right, 90 degrees", {15_FP, 10_FP}, false, -4914},
        {"left, 90 degrees", {5_FP, 10_FP}, false, 4914},
        {"straight behind", {10_FP, 5_FP}, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        target->Transform2D.Position = test.target;
        Attack();
        EXPECT_EQ(bot->InputComponent.fire, test.fire);
        EXPECT_EQ(bot->InputComponent.rotation.RawValue, test.rotationRaw);
    }
}

TEST_F(BotCombat, AttackDoesNotTurnWithinOneDegreeAndFiresBelowTheWeaponsAngle) {
    // tan(1 degree) ~ 0.017455: at 100 ahead, 1.7 aside is just under a degree, 1.8 just over.
    bot->Transform2D.Position = {10_FP, 5_FP};
    target->Transform2D.Position = {11.7_FP, 105_FP};
    Attack();
    EXPECT_TRUE(bot->InputComponent.fire);
    EXPECT_EQ(bot->InputComponent.rotation, FP::Zero);
    target->Transform2D.Position = {11.8_FP, 105_FP};
    Attack();
    // The target is to the right, hence the negative sign; only the direction of this small turn
    // is checked.
    EXPECT_LT(bot->InputComponent.rotation, FP::Zero);
    // 8 degrees is the Revolver's aiAngle: tan 8 ~ 0.1405.
    target->Transform2D.Position = {10_FP + 14_FP, 105_FP};
    Attack();
    EXPECT_TRUE(bot->InputComponent.fire);
    target->Transform2D.Position = {10_FP + 14.2_FP, 105_FP};
    // 14 aside at 100 ahead is about 7.97 degrees and still fires, while 14.2 is about 8.08
    // degrees and does not.
    Attack();
    EXPECT_FALSE(bot->InputComponent.fire);
}

TEST_F(BotCombat, AttackTurnIsCappedAtOneOnALongTick) {
    frame->Global()->DeltaTime = 1_FP;
    // An offset of 0.1 gives the turn a side, since a target straight behind yields no rotation.
    // The angle is about 178.9 degrees, so the uncapped turn would be 178.9 / 20 x 1, nearly 9.
    target->Transform2D.Position = {9.9_FP, 5_FP};  // nearly behind, on the left
    Attack();
    EXPECT_EQ(bot->InputComponent.rotation, FP::One);
}

TEST_F(BotCombat, AttackWithoutATargetLeavesTheInputAlone) {
    // The key still names the target when the action starts; a dead target counts as none, and the
    // action also clears the key.
    target->Fields.alive = false;
    Attack();
    EXPECT_FALSE(bot->InputComponent.fire);
    EXPECT_EQ(bot->InputComponent.rotation, FP::Zero);
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
}

TEST_F(BotCombat, ResetAttackStopsFiring) {
    // Fire is set beforehand, because on a fresh input the check would pass without the action
    // doing anything.
    bot->InputComponent.fire = true;
    Run(ResetAttackAction{}, bot);
    EXPECT_FALSE(bot->InputComponent.fire);
}

TEST_F(BotCombat, SetTargetAimsAtTheNearestHumanDeadOrAlive) {
    SetTargetAction aim;
    // The other actor in the frame is controlled by AI, so it is no candidate even though it is
    // the blackboard target.
    Run(aim, bot);
    EXPECT_EQ(bot->Fields.actorTarget, EntityRefActor::None);  // no human: unchanged
    Actor* far = AddActor({20_FP, 10_FP}, CONTROLLER_TYPE::PLAYER);
    Actor* near = AddActor({13_FP, 10_FP}, CONTROLLER_TYPE::PLAYER);
    // The dead human is 3 units away and the living one 10, so distance decides and life does not.
    near->Fields.alive = false;
    Run(aim, bot);
    EXPECT_EQ(bot->Fields.actorTarget, EntityRefActor(near->EntityRef()));
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), target->EntityRef());  // the blackboard is not touched
    (void)far;
}

TEST_F(BotCombat, PacksAreAskedForWhileTheyCanBeUsed) {
    Run(UseHeal{}, bot);
    Run(UseShield{}, bot);
    EXPECT_TRUE(bot->InputComponent.heal);
    EXPECT_TRUE(bot->InputComponent.shield);
    // Both inputs are still true from the first runs, so the checks below show that the actions
    // also write false.
    bot->Fields.canUseAmeliorator = false;
    Run(UseHeal{}, bot);
    Run(UseShield{}, bot);
    EXPECT_FALSE(bot->InputComponent.heal);
    EXPECT_FALSE(bot->InputComponent.shield);
}

TEST_F(BotCombat, AGonePickupIsForgottenWithThePickupCollectedEvent) {
    // A bot looting: the graph leaves the loot state on "PickupCollected".
    bot->Fields.HFSMAgent.Data = {};
    // AddActor has already initialised this agent; clearing the data and initialising again puts
    // the graph back at its start before the event is sent.
    Lockstep::HFSMManager::Init(*frame, &bot->Fields.HFSMAgent.Data, bot->EntityRef().ToEntityId(),
                                *db.Find<Lockstep::HFSMRoot>("ZudiduAI"), context_);
    Lockstep::HFSMManager::TriggerEvent(*frame, &bot->Fields.HFSMAgent.Data, bot->EntityRef().ToEntityId(), "StartGame", context_);
    Pickup* pickup = AddPickup("HPPickup", {12_FP, 10_FP}, Testing::CellRoom);
    SetKey(bot, BotBehaviour::PickupTargetKey, pickup->EntityRef());
    PutInRoom(bot, Testing::CellRoom);
    ASSERT_EQ(StateOf(bot), "ZudiduAI/Explore");
    Lockstep::HFSMManager::Update(*frame, frame->DeltaTime(), &bot->Fields.HFSMAgent.Data, bot->EntityRef().ToEntityId(),
                                  context_);
    ASSERT_EQ(StateOf(bot), "ZudiduAI/Loot");

    CheckPickupValidityAction check;
    Run(check, bot);
    EXPECT_EQ(StateOf(bot), "ZudiduAI/Loot");  // still there
    EXPECT_EQ(Key(bot, BotBehaviour::PickupTargetKey), pickup->EntityRef());
    // The key now refers to a pickup that no longer exists, which is the case the action has to
    // detect.
    frame->DestroyPickup(pickup);
    Run(check, bot);
    EXPECT_EQ(Key(bot, BotBehaviour::PickupTargetKey), EntityRef::None);
    // No Update runs after the action, so the event must change the state at once.
    EXPECT_EQ(StateOf(bot), "ZudiduAI/Explore");
}

}  // namespace
}  // namespace Match
