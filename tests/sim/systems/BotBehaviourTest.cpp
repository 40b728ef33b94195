// The bots' graph on the default data and the way the actor system drives it: the graph
// and its board as the nodes expect them, the start on "StartGame", the hit transition,
// only living bots stepped, and the blackboard carried by frame copies and snapshots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/HFSMManager.h"
#include "platform/sim/HFSMRoot.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/HitEffector.h"
#include "tests/sim/systems/BotMatch.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// A bot is recognised by its filled HFSMAgent, not by its controller type. The pointers lead into
// the frame itself, so what a later Step changes shows through them.
std::vector<Actor*> Bots(Frame& f) {
    std::vector<Actor*> bots;
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        if (!actors.Current->Fields.HFSMAgent.IsEmpty()) {
            bots.push_back(actors.Current);
        }
    }
    return bots;
}

// A bot without a current state gives an empty string, so a failed comparison prints a readable
// value instead of dereferencing null.
std::string StateOf(const Frame& f, const Actor& bot) {
    const Lockstep::HFSMState* state = Lockstep::HFSMManager::CurrentState(f, bot.Fields.HFSMAgent.Data);
    return state == nullptr ? std::string() : state->Path();
}

TEST(BotGraph, TheDefaultDataHoldsAValidGraphAndTheFiveKeyBoard) {
    const Lockstep::AssetDatabase& db = Testing::BotMatch::DefaultData();
    const auto* root = db.Find<Lockstep::HFSMRoot>(ActorSystem::BotRootPath);
    ASSERT_NE(root, nullptr);
    // The check for an empty list is needed because the message is built from the first error, and
    // front() on an empty vector is undefined.
    EXPECT_TRUE(root->IsValid()) << (root->Errors().empty() ? "" : root->Errors().front());
    for (std::string_view event : {BotBehaviour::StartGameEvent, BotBehaviour::IsHitEvent, BotBehaviour::AmelioratorUsedEvent,
                                   BotBehaviour::PickupCollectedEvent}) {
        EXPECT_TRUE(root->IsEventRegistered(event)) << event;
    }
    // The initial state has no enter action: it runs before the blackboard exists.
    ASSERT_NE(root->ResolvedInitialState(), nullptr);
    EXPECT_TRUE(root->ResolvedInitialState()->EnterActions().empty());

    const auto* board = db.Find<Lockstep::AIBlackboard>(ActorSystem::BotBlackboardPath);
    ASSERT_NE(board, nullptr);
    using Type = Lockstep::AIBlackboardValueType;
    const std::vector<std::pair<std::string_view, Type>> keys = {
        {BotBehaviour::ActorTargetKey, Type::EntityRef}, {BotBehaviour::PickupTargetKey, Type::EntityRef},
        {BotBehaviour::RoomTargetKey, Type::EntityRef},  {BotBehaviour::WanderPositionKey, Type::FPVector2},
        {BotBehaviour::NavMeshTimeCounterKey, Type::FP}};
    // The lookups below would not notice an additional slot, so the count is compared first.
    ASSERT_EQ(board->Slots().size(), keys.size());
    for (const auto& [key, type] : keys) {
        const Lockstep::AIBlackboard::Slot* slot = board->FindSlot(key);
        ASSERT_NE(slot, nullptr) << key;
        EXPECT_EQ(slot->Type, type) << key;
    }
}

// A bot's five keys.
struct Values {
    EntityRef actor, pickup, room;
    FPVector2 wander;
    FP counter;
    // The defaulted comparison goes through all five members, so one EXPECT_EQ covers a bot's
    // whole board.
    friend bool operator==(const Values&, const Values&) = default;
};

class BotDrive : public ::testing::Test {
protected:
    // Each test gets its own match, with seed 3 and six players. The reference to the frame is
    // initialised from the match and so has to be declared after it.
    Testing::BotMatch match{3, 6};
    Frame& f = match.MatchFrame();
};

TEST_F(BotDrive, StartGameTakesEveryBotOutOfItsInitialState) {
    // No Step comes before this: the bots have already received the event while the constructor of
    // BotMatch started the driver.
    const std::vector<Actor*> bots = Bots(f);
    ASSERT_EQ(bots.size(), 6u);
    for (const Actor* bot : bots) {
        EXPECT_EQ(StateOf(f, *bot), "ZudiduAI/Explore");
        // The bots start in the cells, away from the exit: they know the exit's room.
        const EntityRef room = BotBehaviour::GetEntityRef(f, *bot, BotBehaviour::RoomTargetKey);
        // This assertion ends the test before a reference of another type is wrapped as a room and
        // the looked-up room is dereferenced.
        ASSERT_EQ(room.Type(), EntityTypes::Room);
        EXPECT_EQ(f.GetRoom(EntityRefRoom(room))->Fields.roomDataIndex,
                  f.GetExit(f.Global()->exitActive)->Fields.exitData(f)->roomId);
    }
}

TEST_F(BotDrive, AHitTurnsTheBotOnItsShooter) {
    const std::vector<Actor*> bots = Bots(f);
    Actor* bot = bots[0];
    Actor* shooter = bots[1];
    shooter->Transform2D.Position = bot->Transform2D.Position + FPVector2{1_FP, 0_FP};
    // Invincibility is switched off because the test expects this hit to cost HP.
    bot->Fields.invincible = false;
    ASSERT_EQ(StateOf(f, *bot), "ZudiduAI/Explore");
    HitEffectParams hit;
    hit.target = bot->EntityRef();
    hit.shooter = shooter->EntityRef();
    hit.hitEffect(f.Assets().Find<HitEffector>("TonfaHit"));
    // No Step follows the signal, so the damage, the change to Chase and the new target must all
    // come about inside this call.
    f.Signals().OnHit(hit);
    EXPECT_LT(bot->Stats.HP, 100_FP);
    EXPECT_EQ(StateOf(f, *bot), "ZudiduAI/Chase");
    EXPECT_EQ(BotBehaviour::GetEntityRef(f, *bot, BotBehaviour::ActorTargetKey), shooter->EntityRef());
}

TEST_F(BotDrive, DeadAndEscapedBotsAreNotStepped) {
    match.Step();
    const std::vector<Actor*> bots = Bots(f);
    Actor* dead = bots[0];
    Actor* escaped = bots[1];
    Actor* living = bots[2];
    // The two flags are written directly, without a real death or escape, so they alone must keep
    // the actors from being stepped.
    dead->Fields.alive = false;
    escaped->Fields.isEscaped = true;
    for (Actor* bot : {dead, escaped, living}) {
        // Fire serves as a marker: stepping a bot resets its input, so a value that is still true
        // afterwards shows that the actor was passed over.
        bot->InputComponent.fire = true;
    }
    const Lockstep::HFSMData deadBefore = dead->Fields.HFSMAgent.Data;
    const Lockstep::HFSMData escapedBefore = escaped->Fields.HFSMAgent.Data;
    // The living bot is the control. Without its time advancing by exactly one DeltaTime, the
    // unchanged data of the other two would also be found if no bot were stepped at all.
    const FP livingTime = living->Fields.HFSMAgent.Data.Times[0];
    match.Step();
    EXPECT_EQ(dead->Fields.HFSMAgent.Data, deadBefore);
    EXPECT_EQ(escaped->Fields.HFSMAgent.Data, escapedBefore);
    EXPECT_TRUE(dead->InputComponent.fire);  // not reset either
    EXPECT_TRUE(escaped->InputComponent.fire);
    EXPECT_EQ(living->Fields.HFSMAgent.Data.Times[0], livingTime + f.DeltaTime());
}

TEST_F(BotDrive, BlackboardValuesSurviveCopyFromAndASnapshot) {
    // At 60 ticks per second this is two seconds of play, which gives the bots time to write to
    // their blackboards.
    for (int32_t tick = 0; tick < 120; ++tick) {
        match.Step();
    }
    // The actor passed in comes from f even when the frame is the copy or the restored one, so the
    // read relies on its blackboard handle being valid in all three.
    auto read = [](const Frame& frame, const Actor& bot) {
        return Values{BotBehaviour::GetEntityRef(frame, bot, BotBehaviour::ActorTargetKey),
                      BotBehaviour::GetEntityRef(frame, bot, BotBehaviour::PickupTargetKey),
                      BotBehaviour::GetEntityRef(frame, bot, BotBehaviour::RoomTargetKey),
                      BotBehaviour::GetFPVector2(frame, bot, BotBehaviour::WanderPositionKey),
                      BotBehaviour::GetFP(frame, bot, BotBehaviour::NavMeshTimeCounterKey)};
    };
    const std::vector<Actor*> bots = Bots(f);
    ASSERT_FALSE(bots.empty());
    // At least one bot must have a wander position other than zero, otherwise the comparisons
    // below could pass on boards that were never filled.
    bool wandering = false;
    for (const Actor* bot : bots) {
        wandering = wandering || read(f, *bot).wander != FPVector2::Zero;
    }
    EXPECT_TRUE(wandering);

    Frame copy;
    copy.CopyFrom(f);
    // The restored frame shares the context, and with it the assets, but starts without systems
    // and with default configurations. The bots' values can therefore reach it only through the
    // serialized data.
    Frame restored(f.ContextPointer(), {}, Lockstep::SessionConfig{}, std::make_shared<const RuntimeConfig>(), nullptr,
                   f.DeltaTime(), f.SimulationRate());
    ASSERT_TRUE(restored.Deserialize(f.Serialize()));
    for (const Actor* bot : bots) {
        EXPECT_EQ(read(copy, *bot), read(f, *bot));
        EXPECT_EQ(read(restored, *bot), read(f, *bot));
    }
    // The checksum extends the comparison beyond the five keys read above.
    EXPECT_EQ(restored.CalculateChecksum(), f.CalculateChecksum());
}

}  // namespace
}  // namespace Match
