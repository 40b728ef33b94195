/*
 * Feeds hits, deaths and match results into the actor system and checks the damage, drops, credit,
 * counters and revival that follow. A hit passes through OnHit, where shield and life take the
 * damage; a deadly one goes on to the drops, the killer's credit and the inmate count, and a dead
 * human inmate later returns as a cop. Random draws come from the frame's shared generator, so
 * tests seed it or replay a copy, and the order of draws is part of what they check. Effects on
 * other systems are read from a recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/Errors.h"
#include "sim/systems/Utils.h"
#include "tests/sim/systems/actors/ActorFixture.h"

namespace Match {
namespace {

using Testing::ActorFixture;
using Testing::PickupDrop;

// A human inmate (player 0) and a bot inmate, neither invincible any more; three inmates
// are counted in the match.
class ActorDamage : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Begin({});
    }
    // Starts a new frame and joins both actors again, so pointers from before are replaced.
    // Invincibility is lifted because hits on an invincible actor are ignored. The counts are set
    // by hand: with three inmates a single death leaves two and does not end the match.
    void Begin(RuntimeConfig config) {
        Start(config);
        human = Join(0);
        bot = AddBot({10_FP, 10_FP});
        for (Actor* actor : {human, bot}) {
            actor->Fields.invincible = false;
        }
        frame->Global()->inmateNumber = 3;
        frame->Global()->playerInmateNumber = 1;
    }
    void Apply(const HitEffectParams& hit) { Actors().OnHit(*frame, hit); }
    // A seed whose generator's first draw in [0, 100) is the value.
    static int32_t SeedDrawing(int32_t value) {
        // Searches seeds upwards from 1 until one fits. The value must lie in 0 to 99; for any
        // other the loop would not end.
        for (int32_t seed = 1;; ++seed) {
            Lockstep::RNGSession rng(seed);
            if (rng.Next(0, 100) == value) {
                return seed;
            }
        }
    }

    Actor* human = nullptr;
    Actor* bot = nullptr;
};

struct ShieldCase {
    const char* name;
    FP shield;
    FP shieldAfter;
    FP hpAfter;
    bool onShield;
    bool onLife;
};

class ActorDamageShield : public ActorDamage, public ::testing::WithParamInterface<ShieldCase> {};

// The event reports the whole 25 of the hit, not the parts taken by shield and life; its two flags
// tell which of them took some.
TEST_P(ActorDamageShield, TheShieldTakesTheDamageFirstAndTheExcessGoesToLife) {
    const ShieldCase c = GetParam();
    human->Stats.Shield = c.shield;
    Apply(Hit("Bullet", human, bot));
    EXPECT_EQ(human->Stats.Shield, c.shieldAfter);
    EXPECT_EQ(human->Stats.HP, c.hpAfter);
    const auto damaged = EventsOf<EventOnActorDamaged>();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0]->value(), 25_FP);
    EXPECT_EQ(damaged[0]->onShield(), c.onShield);
    EXPECT_EQ(damaged[0]->onLife(), c.onLife);
    EXPECT_FALSE(damaged[0]->isCrit());
    EXPECT_EQ(bot->Properties.hits, 1);
    EXPECT_EQ(EntityRef(human->Fields.shooter), bot->EntityRef());
}

// With a shield of 10 the hit of 25 uses it up and the other 15 come off 100 life, leaving 85.
// With 30 the shield keeps 5 and life is untouched.
INSTANTIATE_TEST_SUITE_P(Cases, ActorDamageShield,
                         ::testing::Values(ShieldCase{"ShieldThenLife", 10_FP, FP::Zero, 85_FP, true, true},
                                           ShieldCase{"NoShield", FP::Zero, FP::Zero, 75_FP, false, true},
                                           ShieldCase{"ShieldAlone", 30_FP, 5_FP, 100_FP, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CritCase {
    const char* name;
    const char* weapon;
    int32_t draw;
    bool critical;
};

class ActorDamageCrit : public ActorDamage, public ::testing::WithParamInterface<CritCase> {};

// The comparison includes the rate itself, so a rate of 5 is critical on draws 0 to 5, and a rate
// of 0 still is on a draw of 0. These bats double the damage: 50 instead of 25 off 100.
TEST_P(ActorDamageCrit, DrawsUpToTheCritRateAreCriticalAndMultiplyTheDamage) {
    const CritCase c = GetParam();
    Arm(bot, c.weapon);
    // The generator is seeded after arming and right before the hit, so the critical check gets
    // the chosen number. A draw made in between would shift it.
    frame->Global()->RngSession = Lockstep::RNGSession(SeedDrawing(c.draw));
    Apply(Hit("Bullet", human, bot));
    const auto damaged = EventsOf<EventOnActorDamaged>();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0]->isCrit(), c.critical);
    EXPECT_EQ(human->Stats.HP, c.critical ? 50_FP : 75_FP);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActorDamageCrit,
                         ::testing::Values(CritCase{"RateFiveDrawZero", "Bat5", 0, true},
                                           CritCase{"RateFiveDrawFive", "Bat5", 5, true},
                                           CritCase{"RateFiveDrawSix", "Bat5", 6, false},
                                           CritCase{"RateZeroDrawZero", "Bat0", 0, true},
                                           CritCase{"RateZeroDrawOne", "Bat0", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorDamage, GodModStillDrawsTheCriticalAndCountsTheHitButHurtsNobody) {
    RuntimeConfig config;
    config.cheats.godMod = true;
    Begin(config);
    // The copy makes one draw of its own and must then equal the frame's generator. This proves
    // that the hit under the cheat used exactly one number, as a check that ends the hit too early
    // would use none.
    Lockstep::RNGSession replay = *frame->RNG();
    replay.Next(0, 100);
    human->Stats.Shield = 10_FP;
    Apply(Hit("Lethal", human, bot));
    EXPECT_EQ(*frame->RNG(), replay);
    EXPECT_EQ(bot->Properties.hits, 1);
    EXPECT_EQ(human->Stats.HP, 100_FP);
    EXPECT_EQ(human->Stats.Shield, 10_FP);
    EXPECT_TRUE(human->Fields.alive);
    EXPECT_TRUE(EventsOf<EventOnActorDamaged>().empty());
}

TEST_F(ActorDamage, CopsPushCopsButHurtThemOnlyWithTheirOwnBlast) {
    Actor* cop = AddBot({}, "copAIData", ACTOR_TYPE::COP);
    Actor* other = AddBot({}, "copAIData", ACTOR_TYPE::COP);
    cop->Fields.invincible = false;
    // Between cops the push goes through, but there is no damage, no hit for the shooter and no
    // shooter noted on the target.
    Apply(Hit("PushingBullet", cop, other));
    EXPECT_EQ(cop->Pushable.velocity, (FPVector2{FP::One, FP::Zero}));  // 6 / mass 6
    EXPECT_EQ(cop->Stats.HP, 80_FP);
    EXPECT_EQ(other->Properties.hits, 0);
    EXPECT_EQ(cop->Fields.shooter, EntityRefActor::None);

    Apply(Hit("Blast", cop, other));
    EXPECT_EQ(cop->Stats.HP, 80_FP);
    // Target, shooter and effect are the same as in the hit before; damageShooter alone makes the
    // difference. With it the blast takes 25 of the cop's 80 and counts as a hit.
    HitEffectParams ownBlast = Hit("Blast", cop, other);
    ownBlast.damageShooter = true;
    Apply(ownBlast);
    EXPECT_EQ(cop->Stats.HP, 55_FP);
    EXPECT_EQ(other->Properties.hits, 1);
}

TEST_F(ActorDamage, AHiddenActorIsPushedAndHisHidingObjectTakesTheDamage) {
    // The damage of 25 is passed to the object he hides in, with the bot as its source, while his
    // own life stays at 100. The shooter gets no hit for it.
    DynamicDestructible* crate = frame->CreateDynamicDestructible();
    crate->Fields.index = 0;
    human->Fields.hiddingPlace = crate->EntityRef();
    Apply(Hit("PushingBullet", human, bot));
    EXPECT_EQ(human->Pushable.velocity, (FPVector2{3_FP, FP::Zero}));  // 6 / mass 2
    EXPECT_TRUE(human->Pushable.initialVelocity == human->Pushable.velocity);
    EXPECT_EQ(human->Stats.HP, 100_FP);
    ASSERT_EQ(recorder->Damage.size(), 1u);
    EXPECT_EQ(recorder->Damage[0].index, 0);
    EXPECT_EQ(recorder->Damage[0].destructible, crate->EntityRef());
    EXPECT_EQ(recorder->Damage[0].damage, 25_FP);
    EXPECT_EQ(recorder->Damage[0].actor, bot->EntityRef());
    EXPECT_TRUE(recorder->Damage[0].dynamic);
    EXPECT_EQ(bot->Properties.hits, 0);
}

// In these states even the push is dropped, though hidden actors and fellow cops still take it.
// Checking velocity as well as life tells a hit that is ignored from one that is merely harmless.
TEST_F(ActorDamage, RollingInvincibleDeadAndEscapedActorsIgnoreHits) {
    const std::vector<void (*)(Actor*)> states = {
        [](Actor* a) { a->Fields.isRolling = true; }, [](Actor* a) { a->Fields.invincible = true; },
        [](Actor* a) { a->Fields.alive = false; }, [](Actor* a) { a->Fields.isEscaped = true; }};
    for (auto state : states) {
        Actor* target = AddBot();
        state(target);
        const FP hp = target->Stats.HP;
        Apply(Hit("PushingBullet", target, human));
        EXPECT_EQ(target->Stats.HP, hp);
        EXPECT_EQ(target->Pushable.velocity, FPVector2::Zero);
    }
    EXPECT_EQ(human->Properties.hits, 0);
}

TEST_F(ActorDamage, ADeathDropsMoneyWeaponsTokensAmmunitionAndPacksInDrawOrder) {
    const Weapon* melee = frame->GetWeapon(*bot->Fields.weapons(0));
    const Weapon* revolver = Arm(bot, "Revolver", 1);
    bot->Properties.tokensCollected = 2;
    bot->Properties.moneyCollected = 7_FP;
    bot->Ammunition.light = 30;
    bot->Ammunition.heavy = 5;
    bot->Fields.lifePackNumber = 1;
    bot->Fields.shieldPackNumber = 1;
    const FPVector2 at = bot->Transform2D.Position;
    Lockstep::RNGSession rng = *frame->RNG();
    // OnDied is called directly, not through a hit, so no critical check takes a number ahead of
    // the drops and the copied generator starts in step.
    Actors().OnDied(*frame, Hit("Lethal", bot, human));

    const auto rotation = [&] { return FP::FromInt(rng.Next(-180, 180)); };
    const auto scatter = [&](const char* pickup, EntityRef persistent) {
        // The direction is drawn before the rotation, and it has its own statement to fix that
        // order. The braces below evaluate from left to right, so rotation() takes the next
        // number. Swapping the two would change every later expected value.
        const FPVector2 direction = Utils::Rotate(FPVector2::Right, FP::FromInt(rng.Next(0, 360)));
        return PickupDrop{pickup, at, rotation(), direction, 4_FP, persistent};
    };
    // The list is built in the order of the drops because each entry draws as it is added. Weapons
    // and tokens draw a rotation only; ammunition and packs draw a direction and a rotation, which
    // makes 4 + 5 x 2 = 14 draws. Moving an entry therefore changes the numbers of those after it.
    std::vector<PickupDrop> expected;
    expected.push_back({"TonfaPickup", at, rotation(), {FP::One, -FP::One}, 4_FP, melee->EntityRef()});
    expected.push_back({"RevolverPickup", at, rotation(), {-FP::One, FP::One}, 4_FP, revolver->EntityRef()});
    expected.push_back({"Token_BigPickup", at, rotation(), FPVector2::Zero, 4_FP, EntityRef::None});
    expected.push_back({"Token_BigPickup", at, rotation(), FPVector2::Zero, 4_FP, EntityRef::None});
    expected.push_back(scatter("AmmoLightPickup", bot->EntityRef()));
    expected.push_back(scatter("AmmoHeavyPickup", bot->EntityRef()));
    expected.push_back(scatter("HPPickup", EntityRef::None));  // every inmate's
    expected.push_back(scatter("HPPickup", EntityRef::None));  // the carried one
    expected.push_back(scatter("ShieldPickup", EntityRef::None));

    ASSERT_EQ(recorder->Drops.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder->Drops[i].pickup, expected[i].pickup);
        EXPECT_EQ(recorder->Drops[i].position, expected[i].position);
        EXPECT_EQ(recorder->Drops[i].rotation, expected[i].rotation);
        EXPECT_EQ(recorder->Drops[i].direction, expected[i].direction);
        EXPECT_EQ(recorder->Drops[i].force, expected[i].force);
        EXPECT_EQ(recorder->Drops[i].persistent, expected[i].persistent);
    }
    // Equal generators at the end show that the death made no draws beyond those of the listed
    // drops.
    EXPECT_EQ(*frame->RNG(), rng);
    // A bot drops what it carried plus its kind's money at this point of the match.
    EXPECT_EQ(recorder->Money, std::vector<FP>{12_FP});

    EXPECT_FALSE(bot->Fields.alive);
    EXPECT_EQ(bot->Stats.HP, FP::Zero);
    EXPECT_FALSE(bot->DynamicBody.Enabled);
    // The slots are emptied and the hand goes back to 0, so the dead actor no longer refers to the
    // weapons that now lie on the ground.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(*bot->Fields.weapons(i), EntityRefWeapon::None);
    }
    EXPECT_EQ(bot->Fields.currentWeaponIndex, 0);
    EXPECT_EQ(bot->Properties.moneyCollected, FP::Zero);
    EXPECT_EQ(bot->Properties.tokensCollected, 0);
    EXPECT_EQ(frame->Global()->tokenRemaining, 2);
    EXPECT_EQ(bot->Ammunition, Ammunition{});
    EXPECT_EQ(bot->Fields.lifePackNumber, 1);  // the packs are not counted off
    EXPECT_EQ(bot->Fields.respawnTimer, 5_FP);
    EXPECT_EQ(EntityRef(bot->Fields.killer), human->EntityRef());

    ASSERT_EQ(EventsOf<EventOnTokenReleased>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnTokenReleased>()[0]->tokenNumber(), 2);
    ASSERT_EQ(EventsOf<EventOnActorMoneyChanged>().size(), 1u);
    // The money is set to 0 and the change is announced once, but the event gives an amount of 0,
    // not the 7 that were lost.
    EXPECT_EQ(EventsOf<EventOnActorMoneyChanged>()[0]->addedOrRemoved(), FP::Zero);
    EXPECT_EQ(EventsOf<EventOnActorDied>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnActorFragged>().size(), 1u);
    // Two of three inmates are left, so only the victim's own game over is signalled, as a loss,
    // and not the end of the match.
    EXPECT_EQ(frame->Global()->inmateNumber, 2);
    EXPECT_EQ(recorder->GameOvers, (std::vector<std::pair<EntityRef, bool>>{{bot->EntityRef(), false}}));
    EXPECT_TRUE(recorder->GlobalGameOvers.empty());
    EXPECT_EQ(human->Properties.killNumber, 1);
}

TEST_F(ActorDamage, ABotThatKillsForgetsItsTarget) {
    const Lockstep::EntityId id = bot->EntityRef().ToEntityId();
    // The entry is set first so that finding an empty id afterwards shows that the kill cleared
    // it.
    frame->Blackboards().Set(id, "ActorTarget", human->EntityRef().ToEntityId());
    Apply(Hit("Lethal", human, bot));
    EXPECT_FALSE(human->Fields.alive);
    EXPECT_EQ(frame->Blackboards().GetEntityRef(id, "ActorTarget"), Lockstep::EntityId{});
    EXPECT_EQ(bot->Properties.killNumber, 0);  // bots are never credited
    EXPECT_EQ(frame->Global()->playerInmateNumber, 0);
}

// The flag killedByVictim makes the victim the killer's own earlier killer, which is what turns a
// kill into revenge.
struct CreditCase {
    const char* name;
    bool humanKiller;
    bool cop;
    bool killedByVictim;
    int32_t copPoints;
    bool revenge;
};

class ActorDamageCredit : public ActorDamage, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(ActorDamageCredit, HumansEarnAKillAndACopFivePointsForHisRevenge) {
    const CreditCase c = GetParam();
    // A bot killer is created anew, so its counters start without kills. Making a killer a cop
    // changes his type alone; whether a human controls him decides if anything is credited.
    Actor* killer = c.humanKiller ? human : AddBot();
    if (c.cop) {
        killer->Fields.actorType = ACTOR_TYPE::COP;
    }
    if (c.killedByVictim) {
        killer->Fields.killer = EntityRefActor(bot->EntityRef());
    }
    Apply(Hit("Lethal", bot, killer));
    ASSERT_FALSE(bot->Fields.alive);
    EXPECT_EQ(killer->Properties.killNumber, c.humanKiller ? 1 : 0);
    EXPECT_EQ(killer->Properties.copKillNumber, c.copPoints);
    EXPECT_EQ(EventsOf<EventOnCopRevenge>().size(), c.revenge ? 1u : 0u);
    const auto points = EventsOf<EventOnCopKillNumberChanged>();
    // Only a human cop gets a points event, and it carries what this kill earned: 1 for a plain
    // kill and 5 for revenge, which replaces the 1 and is not added to it.
    if (c.cop && c.humanKiller) {
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0]->valueEarned(), c.copPoints);
    } else {
        EXPECT_TRUE(points.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ActorDamageCredit,
                         ::testing::Values(CreditCase{"ABot", false, false, false, 0, false},
                                           CreditCase{"AWaveCopsRevenge", false, true, true, 0, false},
                                           CreditCase{"AHumanInmate", true, false, false, 0, false},
                                           CreditCase{"AHumanCop", true, true, false, 1, false},
                                           CreditCase{"AHumanCopsRevenge", true, true, true, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same revenge, reached through the real steps: the bot kills the human, he is revived as a
// cop, then he kills the bot. ResetAsCop is called directly, so the respawn timer plays no part.
TEST_F(ActorDamage, AHumanCopWhoKillsHisOwnKillerEarnsFivePoints) {
    Apply(Hit("Lethal", human, bot));
    ASSERT_FALSE(human->Fields.alive);
    ActorSystem::ResetAsCop(*frame, human);
    // The revival must keep the reference to his killer. If it were cleared, the kill below would
    // be a plain one worth 1 point.
    ASSERT_EQ(EntityRef(human->Fields.killer), bot->EntityRef());

    Apply(Hit("Lethal", bot, human));
    EXPECT_FALSE(bot->Fields.alive);
    EXPECT_EQ(human->Properties.killNumber, 1);
    EXPECT_EQ(human->Properties.copKillNumber, 5);
    ASSERT_EQ(EventsOf<EventOnCopRevenge>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnCopRevenge>()[0]->actor(), human->EntityRef());
}

TEST_F(ActorDamage, TheLastInmatesDeathEndsTheMatch) {
    // With one inmate left the death brings the count to 0. The match then ends as a whole with
    // false, and no separate game over is sent for the victim.
    frame->Global()->inmateNumber = 1;
    Apply(Hit("Lethal", bot, human));
    EXPECT_EQ(frame->Global()->inmateNumber, 0);
    EXPECT_EQ(recorder->GlobalGameOvers, std::vector<bool>{false});
    EXPECT_TRUE(recorder->GameOvers.empty());
}

// GameOver changes the count only for an inmate who wins. Two wins take it from 2 to 1 and then to
// 0, and the second ends the match; the human's win also takes him off the count of player
// inmates.
TEST_F(ActorDamage, AnEscapeTakesTheInmateOffTheCountAndTheLastOneEndsTheMatch) {
    frame->Global()->inmateNumber = 2;
    Actor* cop = AddBot({}, "copAIData", ACTOR_TYPE::COP);
    Actors().GameOver(*frame, cop->EntityRef(), true);   // a cop's win counts nothing here
    Actors().GameOver(*frame, bot->EntityRef(), false);  // nor does a loss
    EXPECT_EQ(frame->Global()->inmateNumber, 2);
    Actors().GameOver(*frame, bot->EntityRef(), true);
    EXPECT_EQ(frame->Global()->inmateNumber, 1);
    EXPECT_TRUE(recorder->GlobalGameOvers.empty());
    Actors().GameOver(*frame, human->EntityRef(), true);
    EXPECT_EQ(frame->Global()->inmateNumber, 0);
    EXPECT_EQ(frame->Global()->playerInmateNumber, 0);
    EXPECT_EQ(recorder->GlobalGameOvers, std::vector<bool>{false});
}

TEST_F(ActorDamage, ADeadHumanInmateComesBackAsACopWhenHisTimerRunsOut) {
    human->Stats.Shield = 7_FP;
    human->Fields.lifePackNumber = 2;
    // Three cops so far select point 3 (3 modulo 10), and the revival then raises the count to 4.
    // The number has to be read before it is raised.
    frame->Global()->copNumber = 3;
    Apply(Hit("Lethal", human, bot));
    // Joining configured weapons too, so the list is cleared to hold only those given at the
    // revival.
    recorder->Configured.clear();
    // 5 s at raw 1092 a tick: 301 ticks bring the timer to 0 or below, the next revives.
    Ticks(301);
    EXPECT_FALSE(human->Fields.alive);
    EXPECT_LE(human->Fields.respawnTimer, FP::Zero);
    // 301 ticks take 328692 raw off the 327680 of 5 s, which leaves the timer just below 0 with
    // him still dead. The revival needs one more tick because it happens on a tick that finds the
    // timer already run out.
    Tick();
    ASSERT_TRUE(human->Fields.alive);
    EXPECT_EQ(human->Fields.actorType, ACTOR_TYPE::COP);
    EXPECT_EQ(human->Fields.controllerType, CONTROLLER_TYPE::PLAYER);
    EXPECT_EQ(human->Fields.actorData(*frame), db.Find<ActorData>("copData"));
    EXPECT_EQ(human->Stats.HP, 80_FP);
    EXPECT_TRUE(human->Fields.invincible);
    // Cop point 3 of the 10 (copNumber before the revival, modulo the map's points).
    EXPECT_EQ(human->Transform2D, *frame->Global()->randomizedCopSpawnPoints(3));
    // He returns with the cop's own equipment: the packs he carried as an inmate are gone, and
    // weapons and ammunition are those of the cop.
    EXPECT_EQ(recorder->Configured, (std::vector<std::string>{"Tonfa", "Revolver"}));
    EXPECT_EQ(human->Fields.lifePackNumber, 0);
    EXPECT_EQ(human->Ammunition.light, 60);
    EXPECT_EQ(frame->Global()->copNumber, 4);
    EXPECT_EQ(frame->Global()->playerCopNumber, 1);
    // The killer is still known after the revival, which later allows revenge on him.
    EXPECT_EQ(EntityRef(human->Fields.killer), bot->EntityRef());
    ASSERT_EQ(EventsOf<EventOnCopNumberChanged>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnCopNumberChanged>()[0]->copNumber(), 4);
}

TEST_F(ActorDamage, TheRevivalWaitsWhileNoInmateIsLeftOrTheClockIsTooShort) {
    Apply(Hit("Lethal", human, bot));
    const FP timer = human->Fields.respawnTimer;
    // A clock exactly at the limit already counts as too short. The timer is frozen, not reset:
    // 400 ticks, more than the 301 a revival needs, leave it unchanged.
    frame->Global()->timerLeft = 5_FP;  // at reviveCopPanelTimer
    Ticks(400);
    EXPECT_EQ(human->Fields.respawnTimer, timer);
    // Each condition is tested with the other one met: first enough inmates but a short clock,
    // then a long clock but no inmates. Even if the ticks run the clock down, 400 of them take
    // under 7 s of the 100.
    frame->Global()->timerLeft = 100_FP;
    frame->Global()->inmateNumber = 0;
    Ticks(400);
    EXPECT_EQ(human->Fields.respawnTimer, timer);
    EXPECT_FALSE(human->Fields.alive);
    frame->Global()->inmateNumber = 1;
    Tick();
    // Once both conditions hold, the countdown goes on from where it stopped and loses exactly one
    // tick.
    EXPECT_EQ(human->Fields.respawnTimer, timer - frame->DeltaTime());
}

TEST_F(ActorDamage, AMapWithoutCopPointsStopsTheRevivalWithAClearAssertion) {
    Apply(Hit("Lethal", human, bot));
    // The map is exchanged after the death, so only the revival meets the one without points. The
    // spawn point is picked by a modulo over the number of points, which has no result for 0, so
    // the assertion has to come before it.
    frame->Global()->Map = AssetRefMap::From(db.Find<ZudiduMapData>("MapWithoutCops"));
    try {
        ActorSystem::ResetAsCop(*frame, human);
        FAIL() << "no assertion";
    } catch (const Lockstep::AssertionFailed& failure) {
        EXPECT_NE(std::string(failure.what()).find("the map has no cop spawn positions"), std::string::npos) << failure.what();
    }
}

}  // namespace
}  // namespace Match
