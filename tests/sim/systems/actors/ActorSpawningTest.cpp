/*
 * Checks how actors enter a match and what state they start in: bots made by OnInit, humans
 * brought in through Join, and actors put back by ResetActor or destroyed. Tests start a match
 * through the fixture, act on its frame, then read actor fields, global counters, events and the
 * recorded weapon configurations. Random choices are predicted by copying the frame's generator
 * beforehand and repeating the same draws on the copy. That works only if the copy is taken before
 * the spawning call and the actors are visited in creation order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "sim/systems/bots/SimpleNicknameGenerator.h"
#include "tests/sim/systems/actors/ActorFixture.h"

namespace Match {
namespace {

using Testing::ActorFixture;

class ActorSpawning : public ActorFixture {
protected:
    // The iterator meets the newest actor first, so each one is inserted at the front. The
    // resulting creation order is what lets the generator replay match bots to draws.
    std::vector<Actor*> AllActors() {
        std::vector<Actor*> actors;
        ActorIterator it = frame->GetAllActors(true);
        while (it.Next()) {
            actors.insert(actors.begin(), it.Current);  // oldest first
        }
        return actors;
    }
    // Copies the whole fixed-size buffer, whatever follows the name included, so a comparison also
    // covers the unused tail. Tests that care only about the name take a substr.
    static std::u16string Nickname(const Actor* actor) {
        return std::u16string(actor->Fields.nickname, ActorFields::nicknameSize);
    }
};

TEST_F(ActorSpawning, BotsFillTheMatchWithCharactersAndNicknamesFromTheGenerator) {
    RuntimeConfig config;
    config.gameConfig.maxPlayers = 4;
    config.numberOfPlayers = 1;
    Start(config);
    // Copied by value before OnInit draws anything; from here on the copy advances only through
    // the test's own draws.
    Lockstep::RNGSession replay = *frame->RNG();
    Actors().OnInit(*frame);

    const std::vector<Actor*> bots = AllActors();
    // Four places less one expected human leaves three bots.
    ASSERT_EQ(bots.size(), 3u);
    EXPECT_EQ(frame->Global()->inmateNumber, 3);
    for (Actor* bot : bots) {
        const int32_t character = replay.Next(0, ActorSystem::BotCharacterCount);
        std::u16string expected(ActorFields::nicknameSize, u'\0');
        // The name comes from the session as it stands after the character draw, so these two
        // steps can't be swapped.
        const std::string name = SimpleNicknameGenerator::GenerateDeterministic(replay);
        // A name longer than 32 units would be cut; a shorter one leaves zeros behind it, which
        // the comparison checks as well.
        std::copy_n(name.begin(), std::min<size_t>(name.size(), 32), expected.begin());

        EXPECT_EQ(bot->Fields.characterIndex, character);
        EXPECT_EQ(Nickname(bot), expected);
        EXPECT_EQ(bot->Fields.actorType, ACTOR_TYPE::INMATE);
        EXPECT_EQ(bot->Fields.controllerType, CONTROLLER_TYPE::AI);
        EXPECT_EQ(bot->Fields.actorData(*frame), db.Find<ActorData>("inmateAIData"));
        // The spawn point is the entry of the bot's pool index.
        EXPECT_EQ(bot->Transform2D, *frame->Global()->randomizedInmateSpawnPoints(bot->EntityIndex()));
        EXPECT_TRUE(bot->Fields.alive);
        EXPECT_TRUE(bot->Fields.invincible);
        EXPECT_EQ(bot->Fields.invincibleTimer, 3_FP);
        EXPECT_EQ(bot->Stats.HP, 100_FP);
        EXPECT_EQ(bot->Fields.visibilityDistance, 10_FP);
        EXPECT_TRUE(bot->DynamicBody.IsKinematic());
        EXPECT_EQ(bot->DynamicBody.LayerName(frame->GetPhysicsLayers()), "Hitboxes");
        EXPECT_EQ(bot->KCC.data(*frame), db.Find<KCCData>("ActorKCC"));
        // The brain: the graph left its initial state on "StartGame", the board is filled.
        EXPECT_EQ(BotState(bot), "Idle");
        EXPECT_EQ(frame->Blackboards().GetFP(bot->EntityRef().ToEntityId(), "NavMeshTimeCounter"), 99_FP);
        EXPECT_EQ(bot->NavMeshAgent.Config._id, db.Find<Lockstep::NavMeshAgentConfig>("AINavMeshConfig")->Id());
    }
    EXPECT_EQ(*frame->RNG(), replay);  // one draw per bot, nicknames from copies
    EXPECT_EQ(recorder->Configured, (std::vector<std::string>{"Tonfa", "Tonfa", "Tonfa"}));
}

// One start configuration with its expected results. botsMade and inmatesAfterStart are kept apart
// because the counter can go below zero while the number of bots can't.
struct InmateCountCase {
    const char* name;
    int32_t maxPlayers;
    int32_t numberOfPlayers;
    bool bypassSpawnInmates;
    int32_t botsMade;
    int32_t inmatesAfterStart;
};

class ActorSpawningCounts : public ActorSpawning, public ::testing::WithParamInterface<InmateCountCase> {};

TEST_P(ActorSpawningCounts, TheInmateCountFollowsMaxPlayersAndEachHumanAddsOne) {
    const InmateCountCase c = GetParam();
    RuntimeConfig config;
    config.gameConfig.maxPlayers = static_cast<uint8_t>(c.maxPlayers);
    config.numberOfPlayers = c.numberOfPlayers;
    config.cheats.bypassSpawnInmates = c.bypassSpawnInmates;
    Start(config);
    Actors().OnInit(*frame);
    EXPECT_EQ(static_cast<int32_t>(AllActors().size()), c.botsMade);
    EXPECT_EQ(frame->Global()->inmateNumber, c.inmatesAfterStart);

    // At most four humans join, whatever the configuration says.
    const int32_t humans = std::min(c.numberOfPlayers, 4);
    for (int32_t p = 0; p < humans; ++p) {
        ASSERT_NE(Join(p), nullptr);
    }
    EXPECT_EQ(frame->Global()->inmateNumber, c.inmatesAfterStart + humans);
    EXPECT_EQ(frame->Global()->playerInmateNumber, humans);
    // No tick runs between the joins, so the list holds one event per human and the last one
    // carries the final count.
    const auto changed = EventsOf<EventOnInmateNumberChanged>();
    ASSERT_EQ(static_cast<int32_t>(changed.size()), humans);
    EXPECT_EQ(changed.back()->inmateNumber(), c.inmatesAfterStart + humans);
}

// The counter starts at maxPlayers less numberOfPlayers: 5 - 2 gives three bots and a count of 3,
// while 3 - 4 gives no bots and -1, which four joins bring to 3. With bots switched off it starts
// at 0, although 4 - 1 places would be free.
INSTANTIATE_TEST_SUITE_P(Cases, ActorSpawningCounts,
                         ::testing::Values(InmateCountCase{"NoBotHumansAddUp", 4, 4, false, 0, 0},
                                           InmateCountCase{"MorePlayersThanPlaces", 3, 4, false, 0, -1},
                                           InmateCountCase{"BotsSwitchedOff", 4, 1, true, 0, 0},
                                           InmateCountCase{"BotsFillUp", 5, 2, false, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorSpawning, AHumanJoinsOnlyOnAVerifiedFrameAndOnlyOnce) {
    Start();
    // A refused join returns null and must leave no actor behind.
    EXPECT_EQ(Join(0, "Predicted", 2, false), nullptr);
    EXPECT_TRUE(AllActors().empty());

    Actor* human = Join(0, "Verified", 7);
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->Fields.player, Lockstep::PlayerRef::FromPlayer(0));
    EXPECT_EQ(human->Fields.characterIndex, 7);
    EXPECT_EQ(human->Fields.actorType, ACTOR_TYPE::INMATE);
    EXPECT_EQ(human->Fields.controllerType, CONTROLLER_TYPE::PLAYER);
    EXPECT_EQ(human->Fields.actorData(*frame), db.Find<ActorData>("inmateData"));
    EXPECT_TRUE(human->Fields.HFSMAgent.IsEmpty());
    // The length 9 is passed explicitly so that the zero after the eight letters belongs to the
    // expected string instead of ending it.
    EXPECT_EQ(Nickname(human).substr(0, 9), std::u16string(u"Verified\0", 9));
    EXPECT_EQ(recorder->Configured, std::vector<std::string>{"Tonfa"});
    EXPECT_TRUE(errors.empty());

    // A second join for the same player adds no actor and leaves the counter at 1. The error text
    // shows the player number plus one, so player 0 appears as 1.
    Join(0, "Again");
    EXPECT_EQ(AllActors().size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Actor already exists for playerIndex: 1");
    EXPECT_EQ(frame->Global()->inmateNumber, 1);
}

TEST_F(ActorSpawning, ANicknameKeepsItsFirst32CodeUnitsAndTheRestOfTheBufferIsLeftAlone) {
    Start();
    Actor* human = Join(0, std::string(40, 'x'));
    EXPECT_EQ(Nickname(human), std::u16string(32, u'x'));

    // UTF-8 is read as text: "Zoé" is three code units, and the buffer behind them is kept.
    Actor* other = frame->CreateActor();
    // The filler makes untouched units visible: after a three-unit name the fourth must still be
    // '#', which also shows that SetNickname writes no terminating zero.
    std::fill(std::begin(other->Fields.nickname), std::end(other->Fields.nickname), u'#');
    ActorSystem::SetNickname(other, "Zo\xC3\xA9");
    EXPECT_EQ(Nickname(other).substr(0, 4), u"Zo\u00E9#");
}

TEST_F(ActorSpawning, AHumanWhoJoinsAfterCopsTookLowSlotsStaysInsideTheInmateTable) {
    Start();
    // These actors take indices 0 to 39, which pushes the human to index 40.
    for (int32_t i = 0; i < 40; ++i) {
        frame->CreateActor();  // cops of earlier waves
    }
    Actor* human = Join(0);
    ASSERT_NE(human, nullptr);
    ASSERT_EQ(human->EntityIndex(), 40);
    // Beyond the 32 entries the index wraps over the map's 3 inmate points.
    EXPECT_EQ(ActorSystem::InmateSpawnIndex(*frame, 40), 1);
    EXPECT_EQ(human->Transform2D, *frame->Global()->randomizedInmateSpawnPoints(1));
    // 31 is the last index used as it is. From 32 on the index is taken modulo the map's 3 points:
    // 32 gives 2 and 40 gives 1.
    EXPECT_EQ(ActorSystem::InmateSpawnIndex(*frame, 31), 31);
    EXPECT_EQ(ActorSystem::InmateSpawnIndex(*frame, 32), 2);
}

TEST_F(ActorSpawning, ResetActorRestoresLifeAndInvincibilityButKeepsTheShieldAndTheFirstWeapon) {
    Start();
    Actor* human = Join(0);
    // Slot 0 already holds the weapon given at the join, so these two fill the remaining slots
    // that the reset is expected to empty.
    Arm(human, "Revolver", 1);
    Arm(human, "SMG", 2);
    const EntityRefWeapon first = *human->Fields.weapons(0);
    // The values are moved away from their defaults first, so the checks below can tell a restored
    // field from one that was never touched. The shield gets an odd 7 to show that it survives.
    human->Stats.HP = 1_FP;
    human->Stats.Shield = 7_FP;
    human->Fields.alive = false;
    human->Fields.invincible = false;
    human->Fields.canRoll = false;
    *human->Fields.rooms(2) = EntityRef{3, 2, EntityTypes::Room};
    human->DynamicBody.Enabled = false;

    const Lockstep::Transform2D spawn{{5_FP, 6_FP}, 1_FP};
    ActorSystem::ResetActor(*frame, human, spawn);
    EXPECT_EQ(human->Transform2D, spawn);
    EXPECT_EQ(human->Stats.HP, 100_FP);
    EXPECT_EQ(human->Stats.Shield, 7_FP);
    EXPECT_TRUE(human->Fields.alive);
    EXPECT_TRUE(human->Fields.canRoll);
    EXPECT_TRUE(human->Fields.canUseAmeliorator);
    EXPECT_TRUE(human->Fields.invincible);
    EXPECT_EQ(human->Fields.invincibleTimer, 3_FP);
    EXPECT_TRUE(human->DynamicBody.Enabled);
    EXPECT_EQ(*human->Fields.rooms(2), EntityRef::None);
    EXPECT_EQ(*human->Fields.weapons(0), first);
    EXPECT_EQ(*human->Fields.weapons(1), EntityRefWeapon::None);
    EXPECT_EQ(*human->Fields.weapons(2), EntityRefWeapon::None);
}

TEST_F(ActorSpawning, ABotsBlackboardMemoryGoesWithItsEntityAndAHumanHasNone) {
    Start();
    Actor* bot = AddBot();
    Actor* human = Join(0);
    // The id is taken while the bot still exists, since the board is looked up after its
    // destruction.
    const Lockstep::EntityId id = bot->EntityRef().ToEntityId();
    ASSERT_TRUE(frame->Blackboards().Has(id));
    // Two actors but one board: the human was given none.
    EXPECT_EQ(frame->Blackboards().Count(), 1u);

    frame->DestroyActor(human);
    frame->DestroyActor(bot);
    // The boards are checked only after this cleanup, which follows both destroy calls.
    frame->PostSimulateCleanup();
    EXPECT_FALSE(frame->Blackboards().Has(id));
    EXPECT_EQ(frame->Blackboards().Count(), 0u);
}

}  // namespace
}  // namespace Match
