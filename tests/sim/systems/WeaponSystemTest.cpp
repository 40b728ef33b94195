/*
 * Arms actors through the ConfigureWeapon signal, sets their trigger, steps a simulated clock and
 * checks the casts, drops, events and fields that result. The recorder is registered ahead of the
 * weapon system in the same frame; its casts and drops pile up, as the frame's events do, until
 * the frame is replaced, so tests that loop over cases note a count first. Timings are exact: FP
 * keeps 16 fractional bits and a tick is 1092 raw units (1/60 s rounded down), so schedules follow
 * from integer sums. Some tests call Fire, EndReloading or SwitchWeapon directly to bypass the
 * trigger and the clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/Errors.h"
#include "platform/sim/FPMath.h"
#include "sim/systems/WeaponExtentions.h"
#include "sim/systems/WeaponSystem.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/WeaponData.h"
#include "tests/sim/systems/CombatRecorder.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// Weapons of every kind the rules tell apart. Smg is the default tuning (650 a minute) with
// a magazine that does not run dry in a test; the stocks they reload from are set per test.
constexpr const char* WeaponTestData = R"([
  { "$class": "TimersData", "$path": "Timers", "timeVisibleAfterShotInHide": 1.5 },
  { "$class": "ActorData", "$path": "inmateData" },
  { "$class": "ActorData", "$path": "slowData", "IACoeffFireRate": 2 },
  { "$class": "ProjectileData", "$path": "Bullet", "speed": 40, "range": 20 },
  { "$class": "AOEData", "$path": "Swing", "range": 1 },
  { "$class": "WeaponData", "$path": "Pistol", "weaponType": 1, "damagingData": "Bullet" },
  { "$class": "WeaponData", "$path": "Smg", "weaponType": 1, "magazineSize": 100, "damagingData": "Bullet" },
  { "$class": "WeaponData", "$path": "Rifle", "weaponType": 2, "ammunitionType": 1, "fireRate": 100,
    "shotsPerBurst": 3, "burstFireRate": 720, "damagingData": "Bullet" },
  { "$class": "WeaponData", "$path": "Shotgun", "weaponType": 2, "ammunitionType": 2, "projectilesPerShot": 5,
    "damagingData": "Bullet" },
  { "$class": "WeaponData", "$path": "Knife", "noAmmoBurn": true, "weaponType": 0, "ammunitionType": 4,
    "magazineSize": 0, "damagingData": "Swing" },
  { "$class": "WeaponData", "$path": "Jammed", "weaponType": 1, "fireRate": 0, "damagingData": "Bullet" },
  { "$class": "WeaponData", "$path": "Stuck", "weaponType": 1, "shotsPerBurst": 2, "damagingData": "Bullet" },
  { "$class": "PickupDataWeapon", "$path": "PistolPickup", "weapon": "Pistol" },
  { "$class": "PickupDataWeapon", "$path": "SmgPickup", "weapon": "Smg" },
  { "$class": "PickupDataWeapon", "$path": "RiflePickup", "weapon": "Rifle" }
])";

// SetUp gives each test a default configuration. A test that needs another one calls Restart
// before it adds actors, because actors and weapons belong to the frame that created them.
class Weapons : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        Load(WeaponTestData);
        Restart({});
    }

    // A new frame with that configuration, the recorder first, then the weapon system.
    void Restart(RuntimeConfig config) {
        // Both systems are created anew along with the frame, so casts, drops and log entries
        // recorded earlier do not carry over into counts taken after a restart.
        recorder = std::make_shared<Testing::CombatRecorder>();
        weapons = std::make_shared<WeaponSystem>();
        Start(config, {recorder, weapons});
    }

    // The position is off the origin and the rotation is not zero, so checks on a cast's spawn
    // point or on a drop's position and direction cannot pass on default values. The actor has no
    // weapon until Give is called.
    Actor* AddActor(const char* data = "inmateData") {
        Actor* actor = frame->CreateActor();
        actor->Fields.alive = true;
        actor->Fields.actorData(db.Find<ActorData>(data));
        actor->Transform2D.Position = {3_FP, -2_FP};
        actor->Transform2D.Rotation = Lockstep::FP::PiOver2;  // faces -X
        return actor;
    }
    // A new weapon with that magazine, configured for the actor through the signal.
    Weapon* Give(Actor* actor, const std::string& name, int32_t magazine = 0) {
        // The rounds go in before the signal, and configuring leaves them as they are: the
        // schedules below rely on a weapon given 10 or 100 rounds still having them on its first
        // tick. The signal also picks the slot, may take the weapon in hand and may drop the one
        // it replaces.
        Weapon* weapon = frame->CreateWeapon();
        weapon->Fields.ammoInMagazine = magazine;
        frame->Signals().ConfigureWeapon(actor, weapon, db.Find<Match::WeaponData>(name));
        return weapon;
    }
    Weapon* InSlot(const Actor* actor, int32_t slot) { return WeaponSystem::WeaponInSlot(*frame, *actor, slot); }

    // One tick as the match runs it: the clock first, then the weapons.
    void Tick() {
        // Advancing the clock first means that the first tick after a start already sees one tick
        // of elapsed time, not 0. Only the weapon system is updated here; nothing else in the
        // frame runs.
        frame->Global()->elapsedTime += frame->DeltaTime();
        weapons->Update(*frame);
    }
    // The ticks (from 0) of `count` on which the actor's weapon cast, the trigger held on the
    // ticks for which `held` is true.
    std::vector<int> CastTicks(Actor* actor, int count, const std::function<bool(int)>& held) {
        // A tick counts when the recorder's total grew during it, so five pellets cast on one tick
        // still give one entry. The total covers every shooter in the frame, so no other actor may
        // be firing meanwhile. Tick numbers restart at 0 on each call while the clock runs on, and
        // the trigger keeps its last value afterwards.
        std::vector<int> ticks;
        for (int t = 0; t < count; ++t) {
            actor->InputComponent.fire = held(t);
            const size_t before = recorder->Casts.size();
            Tick();
            if (recorder->Casts.size() > before) {
                ticks.push_back(t);
            }
        }
        return ticks;
    }
    // The upper bound is excluded: Every(6, 0, 13) gives 0, 6 and 12.
    static std::vector<int> Every(int step, int from, int below) {
        std::vector<int> ticks;
        for (int t = from; t < below; t += step) {
            ticks.push_back(t);
        }
        return ticks;
    }

    std::shared_ptr<Testing::CombatRecorder> recorder;
    std::shared_ptr<WeaponSystem> weapons;
};

// --- Intervals and timing: exact tick schedules ---

class DeterminismWeaponTiming : public Weapons {};

// Expected values are raw FP, the seconds times 65536 with the fraction cut off: 60 / 650 gives
// 6049.48, so 6049, and 60 / 720 gives 5461.33, so 5461. The coefficient 2 of slowData lengthens
// the interval, so a higher value means slower fire.
TEST_F(DeterminismWeaponTiming, IntervalsAreSixtyOverTheRateTimesTheActorCoefficient) {
    struct Case {
        const char* weapon;
        const char* actor;
        bool burst;
        int64_t raw;
    };
    const Case cases[] = {
        {"Smg", "inmateData", false, 6049},     // 60 / 650
        {"Smg", "slowData", false, 12098},      // x 2
        {"Rifle", "inmateData", false, 39321},  // 60 / 100
        {"Rifle", "inmateData", true, 5461},    // 60 / 720
    };
    for (const Case& c : cases) {
        Actor* actor = AddActor(c.actor);
        Weapon* weapon = Give(actor, c.weapon);
        const FP interval = c.burst ? WeaponSystem::BurstFireRateInSeconds(*frame, weapon, actor)
                                    : WeaponSystem::FireRateInSeconds(*frame, weapon, actor);
        EXPECT_EQ(interval.RawValue, c.raw) << c.weapon << " for " << c.actor;
    }
}

// Five ticks are 5460 raw, short of the interval of 6049, and six are 6552, so each shot waits
// six. The surplus of 503 is not saved up for the next shot; if it were, some gaps would shrink to
// five ticks.
TEST_F(DeterminismWeaponTiming, AHeldTriggerFiresOnThePressTickThenEverySixthTick) {
    Actor* actor = AddActor();
    Give(actor, "Smg", 100);
    EXPECT_EQ(CastTicks(actor, 61, [](int) { return true; }), Every(6, 0, 61));
}

// Time spent at rest must not be banked as shots owed. The magazine is full (100 of 100), so the
// pause gives the automatic refill nothing to do either.
TEST_F(DeterminismWeaponTiming, APressAfterALongPauseFiresExactlyOneShot) {
    Actor* actor = AddActor();
    Give(actor, "Smg", 100);
    CastTicks(actor, 600, [](int) { return false; });  // ten seconds at rest
    // Comparing casts as well as ticks catches two shots fired on the same tick, which the tick
    // list alone would show as one entry.
    const size_t before = recorder->Casts.size();
    EXPECT_EQ(CastTicks(actor, 13, [](int) { return true; }), Every(6, 0, 13));
    EXPECT_EQ(recorder->Casts.size() - before, 3u);  // one cast per shot, the first one included
}

TEST_F(DeterminismWeaponTiming, ABurstRunsToItsEndAfterTheTriggerIsReleased) {
    Actor* actor = AddActor();
    Weapon* rifle = Give(actor, "Rifle", 10);
    // The burst interval (raw 5461) is five ticks and one raw unit: the second shot waits six
    // ticks and restarts the interval one unit short of its tick, so the third waits five.
    EXPECT_EQ(CastTicks(actor, 60, [](int t) { return t == 0; }), (std::vector<int>{0, 6, 11}));
    // The index rests at the burst's length once the burst is over instead of going back to 0.
    // Three single-projectile shots took three of the ten rounds.
    EXPECT_EQ(rifle->Fields.currentBurstIndex, 3);
    EXPECT_EQ(rifle->Fields.ammoInMagazine, 7);
}

// After the last shot of a burst the longer interval applies: 36 ticks make 39312 raw, short of
// 39321, so the next burst starts 37 ticks later, at 11 + 37 = 48. Ten rounds cover the six shots,
// so no reload disturbs the schedule.
TEST_F(DeterminismWeaponTiming, AHeldBurstTriggerWaitsTheFireIntervalBetweenBursts) {
    Actor* actor = AddActor();
    Give(actor, "Rifle", 10);
    // Shots of a burst at the burst interval; 37 ticks (0.6 s, raw 39321) from the last shot
    // of one burst to the first of the next.
    EXPECT_EQ(CastTicks(actor, 62, [](int) { return true; }), (std::vector<int>{0, 6, 11, 48, 53, 59}));
}

// The two rates are checked at different moments. A fire rate of 0 fails while the weapon is being
// configured, whereas a missing burst rate passes configuration and fails only when a burst needs
// it. The Smg leaves its burst rate out as well and fires without trouble, one shot at a time.
TEST_F(Weapons, ZeroRatesAreAssertionsThatNameTheAsset) {
    Actor* actor = AddActor();
    try {
        Give(actor, "Jammed");
        FAIL() << "a fire rate of 0 was accepted";
    } catch (const Lockstep::AssertionFailed& e) {
        EXPECT_NE(std::string(e.what()).find("\"Jammed\": fireRate is 0"), std::string::npos) << e.what();
    }
    // A burst of two without a burst rate fails at its first shot.
    Give(actor, "Stuck", 5);
    actor->InputComponent.fire = true;
    try {
        Tick();
        FAIL() << "a burst fire rate of 0 was accepted";
    } catch (const Lockstep::AssertionFailed& e) {
        EXPECT_NE(std::string(e.what()).find("\"Stuck\": burstFireRate is 0"), std::string::npos) << e.what();
    }
}

// --- Shots ---

TEST_F(Weapons, OneUnitFiresEveryPelletAndAShotWithoutAmmunitionIsSkipped) {
    // Fire is called directly with two shots to make and one unit in the magazine. The first shot
    // spends the unit and casts five pellets; the second finds nothing left and adds no cast, no
    // event and no negative count.
    Actor* actor = AddActor();
    Weapon* shotgun = Give(actor, "Shotgun", 1);
    // A clock other than 0 makes the later check of lastShotTime tell a stored time from a
    // default.
    frame->Global()->elapsedTime = 7_FP;
    WeaponSystem::Fire(*frame, shotgun, actor, 2);
    ASSERT_EQ(recorder->Casts.size(), 5u);
    // For these pellets burstIndex is the number of the pellet within the shot, 0 to 4, and every
    // pellet starts from the same point. The size was asserted first because the loop indexes the
    // list.
    for (int32_t j = 0; j < 5; ++j) {
        const CastParams& cast = recorder->Casts[static_cast<size_t>(j)].params;
        EXPECT_EQ(cast.burstIndex, j);
        EXPECT_EQ(cast.shooter, actor->EntityRef());
        EXPECT_EQ(cast.attachedActor, actor->EntityRef());
        EXPECT_EQ(cast.spawnPos, actor->Transform2D.Position);
        EXPECT_EQ(cast.target, EntityRef::None);
        EXPECT_EQ(cast.ignoredActor, EntityRef::None);
        EXPECT_EQ(recorder->Casts[static_cast<size_t>(j)].effector, db.Find<HitEffector>("Bullet"));
    }
    EXPECT_EQ(shotgun->Fields.ammoInMagazine, 0);
    // Pellets and shots are counted differently: shotsFired rises by one for each pellet, while
    // the fired event is posted once for the whole shot.
    EXPECT_EQ(actor->Properties.shotsFired, 5);
    EXPECT_EQ(EventsOf<EventOnWeaponFired>().size(), 1u);
    EXPECT_EQ(shotgun->Fields.lastShotTime, 7_FP);
}

TEST_F(Weapons, AHiddenShooterIsUnhiddenBeforeTheShotAndABushShowsHim) {
    Actor* actor = AddActor();
    Give(actor, "Smg", 100);
    // No such prop exists in the frame; a reference other than None is enough for the actor to
    // count as hidden. The log then fixes the order, leaving the hiding place before the
    // projectile is cast, and the bush timer still holds its full 1.5 s at the end of the tick.
    actor->Fields.hiddingPlace = EntityRef{5, 2, EntityTypes::DynamicDestructible};
    actor->Fields.hideInBush = true;
    actor->InputComponent.fire = true;
    Tick();
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"unhidden", "projectile"}));
    EXPECT_EQ(recorder->Unhidden, (std::vector<EntityRef>{actor->EntityRef()}));
    EXPECT_EQ(actor->Fields.visibleInBush, 1.5_FP);
}

// The Knife has a magazine of 0 and burns no ammunition, so an empty magazine must lead neither to
// a reload nor to an empty report. It fires once in three ticks because the default rate makes the
// next swing wait six.
TEST_F(Weapons, AMeleeWeaponFiresWithoutAmmunition) {
    Actor* actor = AddActor();
    Weapon* knife = Give(actor, "Knife");
    EXPECT_EQ(CastTicks(actor, 3, [](int) { return true; }), (std::vector<int>{0}));
    EXPECT_EQ(recorder->Casts[0].effector, db.Find<HitEffector>("Swing"));
    EXPECT_EQ(knife->Fields.ammoInMagazine, 0);
    EXPECT_FALSE(WeaponExtentions::IsReloading(knife));
    EXPECT_TRUE(EventsOf<EventOnAmmunitionEmpty>().empty());
}

// Each actor is armed and loaded first and only then made unfit to fire, so its state is what
// stops the shot and not a lack of rounds. The third keeps a reference in slot 1 to a weapon that
// is gone, and the update has to pass over it without failing.
TEST_F(Weapons, DeadEscapedAndUnarmedActorsDoNotFire) {
    Actor* dead = AddActor();
    Give(dead, "Smg", 100);
    dead->Fields.alive = false;
    Actor* escaped = AddActor();
    Give(escaped, "Smg", 100);
    escaped->Fields.isEscaped = true;
    Actor* unarmed = AddActor();
    Give(unarmed, "Smg", 100);
    frame->DestroyWeapon(InSlot(unarmed, 1));  // its slot no longer resolves
    for (Actor* actor : {dead, escaped, unarmed}) {
        actor->InputComponent.fire = true;
    }
    Tick();
    EXPECT_TRUE(recorder->Casts.empty());
}

// --- Reloads ---

TEST_F(Weapons, AnEmptyOrOverspentMagazineReloadsOnTheTrigger) {
    struct Case {
        int32_t magazine;
        int32_t refilled;
    };
    // What the magazine lacks, at most a magazine (10), from a stock of 20.
    for (const Case& c : {Case{0, 10}, Case{-1, 9}}) {
        Actor* actor = AddActor();
        actor->Ammunition.light = 20;
        Weapon* pistol = Give(actor, "Pistol", c.magazine);
        actor->InputComponent.fire = true;
        // The recorder is shared by both cases, so the shots are compared with the count at the
        // start of the case. For the same reason the reload event is taken from the back of the
        // list.
        const size_t casts = recorder->Casts.size();
        Tick();
        EXPECT_EQ(pistol->Fields.reloadTimeInSeconds, 1_FP) << c.magazine;
        EXPECT_TRUE(WeaponExtentions::IsReloading(pistol));
        const auto starts = EventsOf<EventOnWeaponStartReload>();
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.back()->reloadTime(), 1_FP);
        EXPECT_EQ(starts.back()->weapon(), pistol->EntityRef());
        // The trigger held through the reload: no shot until the magazine is refilled.
        for (int t = 0; t < 100 && WeaponExtentions::IsReloading(pistol); ++t) {
            // The loop stops on the very tick that refills the magazine, before the held trigger
            // can fire from it, so the cast count must not have moved. The 100 ticks are a limit
            // against an endless wait; one second needs 61.
            Tick();
        }
        EXPECT_EQ(recorder->Casts.size(), casts) << c.magazine;
        EXPECT_EQ(pistol->Fields.ammoInMagazine, c.refilled) << c.magazine;
        EXPECT_EQ(actor->Ammunition.light, 10) << c.magazine;
        EXPECT_FALSE(WeaponExtentions::IsReloading(pistol));
        // This actor still holds its trigger with a filled magazine, and its shots would count as
        // casts in the next case.
        actor->Fields.alive = false;  // out of the next case
    }
}

// The empty report is not spaced by the fire interval: five ticks with the trigger held give five
// events, although the interval at the default rate is six ticks. With no stock, no reload starts.
TEST_F(Weapons, AnEmptyWeaponWithoutStockReportsEmptyOnEveryTickHeld) {
    Actor* actor = AddActor();
    Weapon* pistol = Give(actor, "Pistol", 0);
    EXPECT_TRUE(CastTicks(actor, 5, [](int) { return true; }).empty());
    const auto empties = EventsOf<EventOnAmmunitionEmpty>();
    ASSERT_EQ(empties.size(), 5u);
    EXPECT_EQ(empties[0]->actor(), actor->EntityRef());
    EXPECT_EQ(empties[0]->ammunitionType(), static_cast<int32_t>(AMMUNITION_TYPES::LIGHT));
    EXPECT_FALSE(WeaponExtentions::IsReloading(pistol));
}

TEST_F(Weapons, APartlyEmptyMagazineRefillsByItselfAfterThePause) {
    Actor* actor = AddActor();
    actor->Ammunition.light = 3;
    Weapon* pistol = Give(actor, "Pistol", 4);  // taken in hand at time 0
    int started = -1;
    int reloaded = -1;
    // Ticks count from 1 so that the number equals the ticks on the clock. In raw units 210 ticks
    // make 229320, below the 229376 of 3.5 s, so the reload starts on tick 211. Half a second is
    // 32768 raw and takes 31 ticks of countdown, which ends on tick 242.
    for (int tick = 1; tick <= 300 && reloaded < 0; ++tick) {
        Tick();
        if (started < 0 && WeaponExtentions::IsReloading(pistol)) {
            started = tick;
        }
        if (pistol->Fields.ammoInMagazine != 4) {
            reloaded = tick;
        }
    }
    // The first tick more than 3.5 s after the switch (211 x 1/60 s), then 0.5 s of reload
    // counted down from the next tick.
    EXPECT_EQ(started, 211);
    EXPECT_EQ(reloaded, 242);
    // The magazine lacks 6 but the stock holds only 3, so it goes from 4 to 7. That leaves the
    // stock at 0, which posts the low event. A reload from a partly filled magazine takes 0.5 s,
    // against 1 s from an empty one.
    EXPECT_EQ(pistol->Fields.ammoInMagazine, 7);
    EXPECT_EQ(actor->Ammunition.light, 0);
    ASSERT_EQ(EventsOf<EventOnWeaponStartReload>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnWeaponStartReload>()[0]->reloadTime(), 0.5_FP);
    const auto low = EventsOf<EventOnAmmunitionLow>();
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0]->actor(), actor->EntityRef());
    EXPECT_EQ(low[0]->ammunitionType(), static_cast<int32_t>(AMMUNITION_TYPES::LIGHT));
    EXPECT_EQ(EventsOf<EventOnWeaponReloaded>().size(), 1u);
}

TEST_F(Weapons, TheNoReloadCheatRefillsWithoutSpendingTheStock) {
    RuntimeConfig config;
    config.cheats.noReload = true;
    Restart(config);
    Actor* actor = AddActor();
    actor->Ammunition.light = 6;
    Weapon* pistol = Give(actor, "Pistol", 0);
    // EndReloading is called without a reload having been started, which tests the transfer alone.
    // The stock still limits the refill under the cheat: the magazine gets 6, not 10, and the 6
    // stay in stock.
    WeaponSystem::EndReloading(*frame, pistol, actor);
    EXPECT_EQ(pistol->Fields.ammoInMagazine, 6);
    EXPECT_EQ(actor->Ammunition.light, 6);
    EXPECT_TRUE(EventsOf<EventOnAmmunitionLow>().empty());
    // A stock of 0 still reports itself low.
    actor->Ammunition.light = 0;
    WeaponSystem::EndReloading(*frame, pistol, actor);
    EXPECT_EQ(pistol->Fields.ammoInMagazine, 6);
    EXPECT_EQ(EventsOf<EventOnAmmunitionLow>().size(), 1u);
}

// --- Inventory ---

TEST_F(Weapons, FirstWeaponsFillTheirSlotsAndRangedOnesAreTakenInHand) {
    Actor* actor = AddActor();
    Weapon* knife = Give(actor, "Knife");
    EXPECT_EQ(InSlot(actor, 0), knife);
    EXPECT_EQ(actor->Fields.currentWeaponIndex, 0);
    Weapon* pistol = Give(actor, "Pistol");
    Weapon* rifle = Give(actor, "Rifle");
    EXPECT_EQ(InSlot(actor, 1), pistol);
    EXPECT_EQ(InSlot(actor, 2), rifle);
    EXPECT_EQ(actor->Fields.currentWeaponIndex, 2);
    EXPECT_TRUE(recorder->Drops.empty());
    const auto modified = EventsOf<EventOnWeaponInventoryModified>();
    ASSERT_EQ(modified.size(), 3u);
    for (const auto* e : modified) {
        EXPECT_EQ(e->weapon(), EntityRef::None);
    }
}

// Slots 1 and 2 are not tied to a weapon type: the Smg has the Pistol's type, yet it takes the
// Rifle's slot when the Rifle is in hand. With the Knife in hand the Pistol in slot 1 goes, and
// the hand moves from 0 to 1.
TEST_F(Weapons, AThirdRangedWeaponReplacesTheOneInHandAndDropsItBehindTheActor) {
    struct Case {
        int32_t inHand;
        int32_t replaced;
    };
    // The melee weapon in hand: slot 1 is replaced.
    for (const Case& c : {Case{2, 2}, Case{0, 1}}) {
        Actor* actor = AddActor();
        Give(actor, "Knife");
        Give(actor, "Pistol");
        Give(actor, "Rifle");
        if (c.inHand != actor->Fields.currentWeaponIndex) {
            ASSERT_TRUE(WeaponSystem::SwitchWeapon(*frame, *actor, c.inHand));
        }
        Weapon* old = InSlot(actor, c.replaced);
        const size_t drops = recorder->Drops.size();
        // This copy of the generator, taken just before the weapon is given, replays the drop's
        // draw. The rotation must be the first number drawn while giving it; any draw added ahead
        // of it breaks the comparison.
        Lockstep::RNGSession draws = *frame->RNG();
        Weapon* smg = Give(actor, "Smg");

        EXPECT_EQ(InSlot(actor, c.replaced), smg) << c.inHand;
        EXPECT_EQ(actor->Fields.currentWeaponIndex, c.replaced);
        ASSERT_EQ(recorder->Drops.size(), drops + 1);
        const Testing::CombatRecorder::Drop& drop = recorder->Drops.back();
        // The pickup is found by name, the weapon's path plus \"Pickup\", so the Rifle leaves a
        // RiflePickup. A weapon that should leave a pickup needs an asset with that name.
        EXPECT_EQ(drop.data, db.Find<PickupData>(old->Fields.weaponData(*frame)->Path() + "Pickup"));
        EXPECT_EQ(drop.position, actor->Transform2D.Position);
        EXPECT_EQ(drop.rotation, FP::FromInt(draws.Next(-180, 180)));
        // Facing -X (rotation pi/2): thrown towards +X.
        EXPECT_EQ(drop.direction.X, Lockstep::FPMath::Sin(Lockstep::FP::PiOver2));
        EXPECT_EQ(drop.direction.Y, -Lockstep::FPMath::Cos(Lockstep::FP::PiOver2));
        EXPECT_EQ(drop.force, 4_FP);
        EXPECT_EQ(drop.persistentEntity, old->EntityRef());
        EXPECT_NE(frame->GetWeapon(EntityRefWeapon(old->EntityRef())), nullptr);  // kept for the pickup
        EXPECT_EQ(EventsOf<EventOnWeaponInventoryModified>().back()->weapon(), EntityRef::None);
        // A replacement posts one event that names the removed weapon, and the last event carries
        // None. Events of both cases are in the list, so the search also matches the actor.
        bool removedReported = false;
        for (const auto* e : EventsOf<EventOnWeaponInventoryModified>()) {
            removedReported |= e->actor() == actor->EntityRef() && e->weapon() == old->EntityRef();
        }
        EXPECT_TRUE(removedReported);
    }
}

// The new knife replaces the one in slot 0, but the hand does not follow it there and does not
// stay on slot 2 either: it ends on slot 1.
TEST_F(Weapons, AMeleeWeaponGivenWhileHoldingSlotTwoEndsOnSlotOne) {
    Actor* actor = AddActor();
    Give(actor, "Knife");
    Give(actor, "Pistol");
    Give(actor, "Rifle");
    ASSERT_EQ(actor->Fields.currentWeaponIndex, 2);
    Weapon* knife = Give(actor, "Knife");
    EXPECT_EQ(InSlot(actor, 0), knife);
    EXPECT_EQ(actor->Fields.currentWeaponIndex, 1);
    EXPECT_EQ(recorder->Drops.size(), 1u);  // the first knife
}

TEST_F(Weapons, SwitchingAwayCancelsAReloadAndSwitchingBackDoesNotResumeIt) {
    Actor* actor = AddActor();
    actor->Ammunition.light = 20;
    Weapon* pistol = Give(actor, "Pistol", 0);
    Give(actor, "Rifle", 10);
    ASSERT_TRUE(WeaponSystem::SwitchWeapon(*frame, *actor, 1));
    actor->InputComponent.fire = true;
    Tick();
    ASSERT_TRUE(WeaponExtentions::IsReloading(pistol));
    EXPECT_TRUE(WeaponSystem::SwitchWeapon(*frame, *actor, 2));
    EXPECT_FALSE(WeaponExtentions::IsReloading(pistol));
    EXPECT_TRUE(WeaponSystem::SwitchWeapon(*frame, *actor, 1));
    // 90 ticks are 1.5 s: longer than the 1 s reload, so a resumed one would have finished, and
    // shorter than the 3.5 s pause before an automatic refill. The trigger held before the switch
    // must also be cleared, or it would start a new reload.
    for (int t = 0; t < 90; ++t) {
        Tick();
    }
    EXPECT_EQ(pistol->Fields.ammoInMagazine, 0);
    EXPECT_EQ(actor->Ammunition.light, 20);
}

TEST_F(Weapons, SwitchWeaponRefusesEmptyStaleAndCurrentSlots) {
    Actor* actor = AddActor();
    Give(actor, "Pistol");
    Weapon* rifle = Give(actor, "Rifle");
    EXPECT_FALSE(WeaponSystem::SwitchWeapon(*frame, *actor, 0));  // empty
    EXPECT_FALSE(WeaponSystem::SwitchWeapon(*frame, *actor, 2));  // already in hand
    EXPECT_FALSE(WeaponSystem::SwitchWeapon(*frame, *actor, 3));  // not a slot
    // Switching stamps the clock into the new weapon's lastShotTime, so a nonzero time is needed
    // to see it.
    frame->Global()->elapsedTime = 12_FP;
    actor->InputComponent.fire = true;
    // Giving weapons can post switch events of its own, so the test counts from here and expects
    // exactly one more.
    const size_t switched = EventsOf<EventOnWeaponSwitched>().size();
    frame->Signals().SwitchWeapon(actor, 1);
    EXPECT_EQ(actor->Fields.currentWeaponIndex, 1);
    EXPECT_FALSE(actor->InputComponent.fire);  // a held trigger does not carry over
    EXPECT_EQ(InSlot(actor, 1)->Fields.lastShotTime, 12_FP);
    EXPECT_EQ(EventsOf<EventOnWeaponSwitched>().size(), switched + 1);
    // Slot 2 keeps its reference after the weapon is destroyed. The switch has to resolve it, not
    // just compare it with None, to refuse it.
    frame->DestroyWeapon(rifle);
    EXPECT_FALSE(WeaponSystem::SwitchWeapon(*frame, *actor, 2));  // stale
}

}  // namespace
}  // namespace Match
