/*
 * Checks the decisions by which a bot finds a target or judges the one it has. Each test places
 * actors, enters them in rooms where the decision searches by room, and calls Decide; the answer
 * is the returned bool together with ActorTargetKey, which several decisions write as a side
 * effect. The order in which actors are entered in a room matters, since it settles ties and, for
 * an escaping cop, the whole choice. Limits are tried at equality and one FP::Epsilon to the side,
 * because some include the limit and others do not.
 */
#include <gtest/gtest.h>

#include "sim/systems/bots/TargetDecisions.h"
#include "tests/sim/systems/BotFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

class BotTargetDecisions : public Testing::BotFixture {
protected:
    // A bot in the Cell and a candidate `distance` east of it, both listed in the Cell.
    Actor* BotWithCandidate(FP distance, Actor*& candidate, CONTROLLER_TYPE candidateController = CONTROLLER_TYPE::AI,
                            ACTOR_TYPE candidateType = ACTOR_TYPE::INMATE) {
        Actor* bot = AddActor({5_FP, 5_FP});
        candidate = AddActor({5_FP + distance, 5_FP}, candidateController, candidateType);
        // The scan goes by the rooms' lists, so both actors are entered by hand, the bot first.
        PutInRoom(bot, Testing::CellRoom);
        PutInRoom(candidate, Testing::CellRoom);
        return bot;
    }

    TargetAroundDecision around;
};

// The distances are 4 for far and 2 for both near ones. The far actor is entered before them, so
// taking the first candidate would fail, and only a strictly smaller distance may replace the best
// so far, or nearB would win the tie.
TEST_F(BotTargetDecisions, TargetAroundTakesTheNearestCandidateAndTheFirstOfATie) {
    Actor* bot = AddActor({5_FP, 5_FP});
    Actor* far = AddActor({9_FP, 5_FP});
    Actor* nearA = AddActor({7_FP, 5_FP});
    Actor* nearB = AddActor({5_FP, 7_FP});
    for (Actor* actor : {bot, far, nearA, nearB}) {
        PutInRoom(actor, Testing::CellRoom);
    }
    ASSERT_TRUE(Decide(around, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), nearA->EntityRef());  // listed before nearB
}

TEST_F(BotTargetDecisions, TargetAroundSkipsWhatItMayNotAttack) {
    struct Case {
        const char* name;
        // Spoils one condition for a candidate that is otherwise placed well, 3 away in the same
        // room. The lambdas capture nothing, which lets them convert to plain function pointers.
        void (*prepare)(Actor* bot, Actor* candidate);
        ACTOR_TYPE botType;
        ACTOR_TYPE candidateType;
        CONTROLLER_TYPE candidateController;
    };
    const Case cases[] = {
        {"dead", [](Actor*, Actor* c) { c->Fields.alive = false; }, ACTOR_TYPE::INMATE, ACTOR_TYPE::INMATE, CONTROLLER_TYPE::AI},
        {"cop by a cop", [](Actor*, Actor*) {}, ACTOR_TYPE::COP, ACTOR_TYPE::COP, CONTROLLER_TYPE::AI},
        {"in a bush", [](Actor*, Actor* c) { c->Fields.hideInBush = true; }, ACTOR_TYPE::INMATE, ACTOR_TYPE::INMATE,
         CONTROLLER_TYPE::AI},
        {"human without aiFocusPlayer", [](Actor*, Actor*) {}, ACTOR_TYPE::INMATE, ACTOR_TYPE::INMATE, CONTROLLER_TYPE::PLAYER},
        {"beyond its own view distance", [](Actor*, Actor* c) { c->Fields.visibilityDistance = 2_FP; }, ACTOR_TYPE::INMATE,
         ACTOR_TYPE::INMATE, CONTROLLER_TYPE::AI},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartMatch({});
        Actor* bot = AddActor({5_FP, 5_FP}, CONTROLLER_TYPE::AI, test.botType);
        Actor* candidate = AddActor({8_FP, 5_FP}, test.candidateController, test.candidateType);
        PutInRoom(bot, Testing::CellRoom);
        PutInRoom(candidate, Testing::CellRoom);
        // Done after the rooms are filled, so the candidate is still listed and the decision
        // itself has to reject it.
        test.prepare(bot, candidate);
        EXPECT_FALSE(Decide(around, bot));
        EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
    }
}

TEST_F(BotTargetDecisions, TargetAroundSeesFromABushIntoABushAndHumansWithAiFocusPlayer) {
    Actor* candidate = nullptr;
    Actor* bot = BotWithCandidate(3_FP, candidate);
    candidate->Fields.hideInBush = true;
    bot->Fields.hideInBush = true;
    // A bush hides its occupant only from bots outside one; with both flags set the candidate
    // counts again.
    EXPECT_TRUE(Decide(around, bot));

    RuntimeConfig focus;
    focus.gameConfig.aiFocusPlayer = true;
    StartMatch(focus);
    Actor* human = nullptr;
    // Both pointers are taken anew, since StartMatch has begun another match with its own actors.
    bot = BotWithCandidate(3_FP, human, CONTROLLER_TYPE::PLAYER);
    EXPECT_TRUE(Decide(around, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), human->EntityRef());
}

// The limit belongs to the candidate, not to the bot that looks, and it is inclusive: 4 away with
// a visibilityDistance of 4 is seen, while 3 away with 2 is not, as the table above has it.
TEST_F(BotTargetDecisions, TargetAroundCandidateAtItsViewDistanceIsSeen) {
    Actor* candidate = nullptr;
    Actor* bot = BotWithCandidate(4_FP, candidate);
    candidate->Fields.visibilityDistance = 4_FP;
    EXPECT_TRUE(Decide(around, bot));
}

TEST_F(BotTargetDecisions, TargetAroundScansExteriorRoomsOnlyFromTheExterior) {
    Actor* bot = AddActor({19_FP, 5_FP});
    Actor* outside = AddActor({21_FP, 5_FP});
    PutInRoom(bot, Testing::CellRoom);
    // The bot is in both rooms at once, while the other actor is only in the Yard. Being listed
    // there is not enough: the Yard's list is skipped until isInExterior is set, although the two
    // stand just 2 apart.
    PutInRoom(bot, Testing::YardRoom);
    PutInRoom(outside, Testing::YardRoom);
    EXPECT_FALSE(Decide(around, bot));
    bot->Fields.isInExterior = true;
    EXPECT_TRUE(Decide(around, bot));
}

TEST_F(BotTargetDecisions, AnEscapingCopTakesTheFirstCandidateThatPasses) {
    Actor* cop = AddActor({5_FP, 5_FP}, CONTROLLER_TYPE::AI, ACTOR_TYPE::COP);
    Actor* far = AddActor({15_FP, 5_FP});
    Actor* near = AddActor({6_FP, 5_FP});
    for (Actor* actor : {cop, far, near}) {
        PutInRoom(actor, Testing::CellRoom);
    }
    cop->Fields.isEscaping = true;
    ASSERT_TRUE(Decide(around, cop));
    // The far actor is 10 away and the near one 1 away, yet the far one wins because it is entered
    // first: distance is not compared for an escaping cop.
    EXPECT_EQ(Key(cop, BotBehaviour::ActorTargetKey), far->EntityRef());
}

TEST_F(BotTargetDecisions, InTheEmergencyAnInmateBotLeavesAHumanInmateForTheNextCandidate) {
    RuntimeConfig focus;
    focus.gameConfig.aiFocusPlayer = true;
    StartMatch(focus);
    // Set after StartMatch, because the flag belongs to the frame of the new match.
    frame->Global()->emergencyMode = true;
    Actor* bot = AddActor({5_FP, 5_FP});
    Actor* human = AddActor({6_FP, 5_FP}, CONTROLLER_TYPE::PLAYER);
    Actor* farBot = AddActor({14_FP, 5_FP});
    Actor* nearerThanFar = AddActor({13_FP, 5_FP});
    for (Actor* actor : {bot, human, farBot, nearerThanFar}) {
        PutInRoom(actor, Testing::CellRoom);
    }
    // The human is the best at first; the far bot takes its place whatever its distance,
    // and the distance to beat stays the human's, which the nearer bot does not beat.
    ASSERT_TRUE(Decide(around, bot));
    // The human is 1 away, farBot 9 and the last bot 8. After the swap the distance to beat is
    // still 1, and 8 is not below it.
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), farBot->EntityRef());
}

TEST_F(BotTargetDecisions, CloseEnoughAndPlayersAroundIncludeTheirDistanceLimit) {
    Actor* shooter = nullptr;
    Actor* bot = BotWithCandidate(6_FP, shooter, CONTROLLER_TYPE::PLAYER);
    TargetIsCloseEnough close;
    close.targetDistanceMax = 6_FP;
    PlayersAroundDecision players;
    players.targetDistanceMax = 6_FP;

    EXPECT_FALSE(Decide(close, bot));  // nobody has shot the bot
    // The shooter field is this decision's only source: it copies the shooter to ActorTargetKey if
    // he is within the limit.
    bot->Fields.shooter = EntityRefActor(shooter->EntityRef());
    EXPECT_TRUE(Decide(close, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), shooter->EntityRef());
    EXPECT_TRUE(Decide(players, bot));

    shooter->Transform2D.Position.X += FP::Epsilon;
    // The success above wrote the key, so it is cleared to show that the failed decision writes
    // nothing.
    SetKey(bot, BotBehaviour::ActorTargetKey, EntityRef::None);
    EXPECT_FALSE(Decide(close, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
    EXPECT_FALSE(Decide(players, bot));
    // Only the target is refused; the bot still remembers who shot it, so the shooter can become
    // the target once he is close again.
    EXPECT_EQ(bot->Fields.shooter, EntityRefActor(shooter->EntityRef()));  // kept
}

// The bot 1 away must not count, while the human 2 away counts even as a cop. Once the human is
// dead only the bot is left, and the answer turns false.
TEST_F(BotTargetDecisions, PlayersAroundCountsOnlyAliveHumans) {
    Actor* bot = AddActor({5_FP, 5_FP});
    AddActor({6_FP, 5_FP});  // another bot
    Actor* human = AddActor({7_FP, 5_FP}, CONTROLLER_TYPE::PLAYER, ACTOR_TYPE::COP);
    PlayersAroundDecision players;
    players.targetDistanceMax = 3_FP;
    EXPECT_TRUE(Decide(players, bot));
    human->Fields.alive = false;
    EXPECT_FALSE(Decide(players, bot));
}

// Asking for the target also repairs the key: a reference that no longer leads to a usable actor
// is reset to None. A decision that merely asks whether there is a target can therefore change the
// bot's state.
TEST_F(BotTargetDecisions, TheTargetLookupDropsTargetsThatAreGoneDeadOrEscaped) {
    struct Case {
        const char* name;
        void (*spoil)(Frame& f, Actor* target);
    };
    const Case cases[] = {
        {"dead", [](Frame&, Actor* t) { t->Fields.alive = false; }},
        {"escaped", [](Frame&, Actor* t) { t->Fields.isEscaped = true; }},
        {"destroyed", [](Frame& f, Actor* t) { f.DestroyActor(t); }},
    };
    TargetIsNullDecision isNull;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartMatch({});
        Actor* bot = AddActor({5_FP, 5_FP});
        EXPECT_TRUE(Decide(isNull, bot));
        Actor* target = AddActor({7_FP, 5_FP});
        SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
        EXPECT_FALSE(Decide(isNull, bot));
        // A good target has to survive the question, otherwise the None below would prove nothing.
        EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), target->EntityRef());
        test.spoil(*frame, target);
        EXPECT_TRUE(Decide(isNull, bot));
        EXPECT_EQ(Key(bot, BotBehaviour::ActorTargetKey), EntityRef::None);
    }
}

// Range is exclusive, unlike the distance limits above: at 8 the test 8 < 8 fails, and one Epsilon
// closer it holds. A missing target or weapon gives false, not an error.
TEST_F(BotTargetDecisions, IsRangedIsStrictlyInsideTheWeaponsRange) {
    Actor* target = nullptr;
    Actor* bot = BotWithCandidate(8_FP, target);
    IsRangedDecision ranged;
    EXPECT_FALSE(Decide(ranged, bot));  // no target
    SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    EXPECT_FALSE(Decide(ranged, bot));  // no weapon
    GiveWeapon(bot, "Revolver", 1, 6);
    EXPECT_FALSE(Decide(ranged, bot));  // exactly at aiRange 8
    target->Transform2D.Position.X -= FP::Epsilon;
    EXPECT_TRUE(Decide(ranged, bot));
}

class BotVisibility : public Testing::BotFixture {
protected:
    TargetIsVisibleDecision visible;
};

// Also shows that neither the bot nor its target blocks the view, which the test with an actor in
// between relies on.
TEST_F(BotVisibility, AClearCorridorToTheTargetIsVisible) {
    Actor* bot = AddActor({5_FP, 10_FP});
    Actor* target = AddActor({15_FP, 10_FP});
    EXPECT_FALSE(Decide(visible, bot));  // no target
    SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    EXPECT_TRUE(Decide(visible, bot));
}

TEST_F(BotVisibility, AWallAcrossOneOfTheTwoLinesHidesTheTarget) {
    // The wall covers y 13.95..15.05 at x 10: the line at y 14.25 crosses it, the one at
    // y 13.75 does not.
    Actor* bot = AddActor({5_FP, 14_FP});
    Actor* target = AddActor({15_FP, 14_FP});
    SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    EXPECT_FALSE(Decide(visible, bot));
    // At y 12 the two lines run at 11.75 and 12.25, both below the wall's lower edge of 13.95.
    target->Transform2D.Position = {15_FP, 12_FP};
    bot->Transform2D.Position = {5_FP, 12_FP};
    EXPECT_TRUE(Decide(visible, bot));
}

TEST_F(BotVisibility, AnActorInBetweenHidesTheTarget) {
    Actor* bot = AddActor({5_FP, 10_FP});
    Actor* target = AddActor({15_FP, 10_FP});
    // Stands at the midpoint of the line; being an actor is enough to block it, whatever its side.
    AddActor({10_FP, 10_FP});
    SetKey(bot, BotBehaviour::ActorTargetKey, target->EntityRef());
    EXPECT_FALSE(Decide(visible, bot));
}

}  // namespace
}  // namespace Match
