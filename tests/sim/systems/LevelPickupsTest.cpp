/*
 * Checks how money is split into coins, how pickups are thrown out for other rules, and what
 * collecting each kind does. The split is tested as a plain function; the other tests run on a
 * started level and call LevelSystem or PickupCollection directly, without ticks. Where chance is
 * involved, a test copies the frame's generator before the call and repeats the draws in the same
 * order, so a draw added, dropped or moved in the level's code makes it fail. Effects are read
 * from the actor, the global state, the events and the recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sim/Errors.h"
#include "platform/sim/PhysicsLayers.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/PickupCollection.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MoneyData.h"
#include "tests/sim/systems/LevelRulesFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// --- Splitting money into coins ---

std::vector<int32_t> Amounts(const std::vector<CoinToSpawn>& coins, const char* prefab) {
    std::vector<int32_t> amounts;
    for (const CoinToSpawn& coin : coins) {
        if (coin.prefab == prefab) {
            amounts.push_back(coin.amount);
        }
    }
    return amounts;
}

// An entry first gives as many whole coins as fit, then one coin worth the whole rest if its
// threshold is below that rest. 27 gives two coins of 10 and leaves 7: a threshold of 8 passes the
// 7 on to the small coins, while 6 makes one more big coin worth 7. At 20 the rest is 0, and no
// threshold is below it.
TEST(CoinSplit, EachEntryTakesWholeCoinsAndOneMoreWhenItsThresholdIsBelowTheRest) {
    struct Case {
        FP amount;
        FP bigThreshold;
        std::vector<int32_t> big;
        std::vector<int32_t> small;
    };
    const Case cases[] = {
        {27_FP, 8_FP, {10, 10}, {1, 1, 1, 1, 1, 1, 1}},
        {27_FP, 6_FP, {10, 10, 7}, {}},
        {0.5_FP, 8_FP, {}, {0}},  // the small coin's threshold 0 is below the rest 0.5
        {0_FP, 8_FP, {}, {}},
        {20_FP, 8_FP, {10, 10}, {}},
    };
    for (const Case& c : cases) {
        MoneyData money;
        // Each pair is the threshold followed by the coin's worth. The larger coin has to come
        // first, since each entry works on what the one before it left.
        money.moneyPrefabs = {{{c.bigThreshold, 10_FP}, "Big"}, {{0_FP, 1_FP}, "Small"}};
        const std::vector<CoinToSpawn> coins = LevelSystem::SplitMoney(money, c.amount);
        EXPECT_EQ(Amounts(coins, "Big"), c.big) << c.amount.ToString() << " with threshold " << c.bigThreshold.ToString();
        EXPECT_EQ(Amounts(coins, "Small"), c.small) << c.amount.ToString() << " with threshold " << c.bigThreshold.ToString();
        // The total catches coins of a prefab that neither of the two filters would show.
        EXPECT_EQ(coins.size(), c.big.size() + c.small.size());
    }
}

TEST(CoinSplit, ACoinWorthLessThanOneIsADataFault) {
    MoneyData money;
    money.moneyPrefabs = {{{0_FP, 0.5_FP}, "Crumb"}};
    EXPECT_THROW(LevelSystem::SplitMoney(money, 3_FP), Lockstep::AssertionFailed);
}

// --- Pickups made for other rules ---

class LevelPickups : public Testing::LevelRulesFixture {
protected:
    // The pickups made since `before` pickups existed, oldest first.
    std::vector<Pickup*> MadeSince(size_t before) {
        // This relies on pickups being listed in order of creation. The older ones must all still
        // exist, because each removal shifts the list and would hide a new pickup; a count larger
        // than the list gives an invalid range.
        std::vector<Pickup*> pickups = All(frame->GetAllPickups(true));
        return {pickups.begin() + static_cast<std::ptrdiff_t>(before), pickups.end()};
    }
    const PickupData* Data(const char* path) { return db.Find<PickupData>(path); }
};

TEST_F(LevelPickups, MoneyIsShuffledIntoCoinsFannedOutFromADrawnAngle) {
    Frame& f = StartLevel();
    Lockstep::RNGSession rng = *f.RNG();
    level->SpawnMoney(f, {2_FP, 3_FP}, 27_FP);

    // The replica's draws: one per coin to shuffle, the base angle, one rotation per coin.
    std::vector<int32_t> amounts = {10, 10, 1, 1, 1, 1, 1, 1, 1};
    std::vector<int32_t> shuffled;
    // Each coin is taken from a random place among those left, so the bounds run from 9 down to 1.
    // The last coin costs a draw as well, although it has no alternative.
    while (!amounts.empty()) {
        const auto i = static_cast<size_t>(rng.Next(0, static_cast<int32_t>(amounts.size())));
        shuffled.push_back(amounts[i]);
        amounts.erase(amounts.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const int32_t base = rng.Next(-180, 180);

    const std::vector<Pickup*> coins = MadeSince(0);
    ASSERT_EQ(coins.size(), 9u);
    for (size_t i = 0; i < coins.size(); ++i) {
        const Pickup& coin = *coins[i];
        EXPECT_EQ(coin.Fields.value, FP::FromInt(shuffled[i])) << i;
        EXPECT_EQ(coin.Fields.pickupData(f), Data(shuffled[i] == 10 ? "CoinBig" : "CoinSmall")) << i;
        EXPECT_EQ(coin.Transform2D.Position, FPVector2(2_FP, 3_FP));
        // Thrown with force 3 at base + i x 360 / 9 degrees.
        EXPECT_EQ(coin.DynamicBody.Velocity, LevelSystem::DirectionOfAngle(base + static_cast<int32_t>(i) * 40) * 3_FP) << i;
        EXPECT_EQ(coin.DynamicBody.Layer, *f.GetPhysicsLayers().NameToLayer("PickupNoPhysics"));
        // The rotation is drawn coin by coin after the base angle, so this draw must stay inside
        // the loop and in the order of creation.
        EXPECT_EQ(coin.Transform2D.Rotation, FP::FromInt(rng.Next(-180, 180)) * Utils::Deg2Rad()) << i;
    }
    EXPECT_EQ(*f.RNG(), rng);
}

TEST_F(LevelPickups, NoMoneyMakesNoCoinButStillDrawsTheBaseAngle) {
    Frame& f = StartLevel();
    Lockstep::RNGSession rng = *f.RNG();
    level->SpawnMoney(f, {2_FP, 3_FP}, 0_FP);
    // The base angle is drawn before it matters whether there is a coin, so an empty purse still
    // moves the generator on by one. Skipping that draw would change every later random result of
    // the match.
    rng.Next(-180, 180);
    EXPECT_TRUE(MadeSince(0).empty());
    EXPECT_EQ(*f.RNG(), rng);
}

TEST_F(LevelPickups, ALootBoxOfThreeItemsFansThemOutAndTheWeaponsAmmunitionLandsAtTheBaseAngle) {
    Frame& f = StartLevel();
    Lockstep::RNGSession rng = *f.RNG();
    level->CreateMultiplePickups(f, {1_FP, 1_FP}, AssetRefChestLootableData::From(db.Find<ChestLootableData>("BoxContent")));
    // The base angle is the first draw of the call, before the loot itself is chosen, so the later
    // draws need no replica here. The step is 360 / 4 = 90 degrees, and k counts down from 3,
    // which puts the launcher at base + 270 and the last pack at base + 90.
    const int32_t base = rng.Next(-180, 180);

    // Launcher (k = 3), its special ammunition, then the two packs (k = 2, 1); n = 4.
    const std::vector<Pickup*> items = MadeSince(0);
    ASSERT_EQ(items.size(), 4u);
    struct Expected {
        const char* pickup;
        int32_t angle;
    };
    const Expected expected[] = {{"LauncherPickup", base + 270}, {"AmmoSpecialPickup", base + 360}, {"HPPickup", base + 180},
                                 {"HPPickup", base + 90}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->Fields.pickupData(f), Data(expected[i].pickup)) << i;
        EXPECT_EQ(items[i]->DynamicBody.Velocity, LevelSystem::DirectionOfAngle(expected[i].angle) * 4_FP) << i;
        // Value 0 and no linked entity mark fresh items: such ammunition grants the number in its
        // asset, and such a weapon is made new when collected.
        EXPECT_EQ(items[i]->Fields.value, 0_FP) << i;
        EXPECT_EQ(items[i]->Fields.persistentEntity, EntityRef::None) << i;
    }
}

TEST_F(LevelPickups, AWeaponTypedPickupThatIsNoWeaponPickupStopsTheLootBox) {
    Frame& f = StartLevel();
    // PlainPickup is a bare PickupData whose type still says weapon. The loot box trusts the type
    // and casts, so the mismatch surfaces as an exception and not as a missing item.
    EXPECT_THROW(level->CreateMultiplePickups(f, {1_FP, 1_FP},
                                              AssetRefChestLootableData::From(db.Find<ChestLootableData>("BrokenContent"))),
                 Lockstep::InvalidCast);
}

TEST_F(LevelPickups, DroppedAmmunitionCarriesTheDroppersStockAndGrantsItCapped) {
    Frame& f = StartLevel();
    struct Case {
        const char* pickup;
        int32_t droppersStock;
        int32_t collectorsStock;
        int32_t expected;
    };
    const Case cases[] = {
        {"AmmoLightPickup", 30, 0, 30},    // its value, not the asset's 24
        {"AmmoLightPickup", 0, 990, 999},  // value 0: the asset's 24, capped at 999
        {"AmmoSpecialPickup", 5, 10, 12},  // special stocks stop at 12
    };
    for (const Case& c : cases) {
        Actor* dropper = MakeActor({0_FP, 0_FP});
        Actor* collector = MakeActor({0_FP, 0_FP});
        const bool special = std::string(c.pickup) == "AmmoSpecialPickup";
        (special ? dropper->Ammunition.special : dropper->Ammunition.light) = c.droppersStock;
        (special ? collector->Ammunition.special : collector->Ammunition.light) = c.collectorsStock;
        // Counted right before the creation, so that index 0 of MadeSince is this case's pickup.
        const size_t before = All(f.GetAllPickups(true)).size();
        level->CreatePickup(f, Data(c.pickup), {1_FP, 1_FP}, 0_FP, FPVector2::Right, 4_FP, dropper->EntityRef());
        Pickup* pickup = MadeSince(before).at(0);
        EXPECT_EQ(pickup->Fields.persistentEntity, dropper->EntityRef());
        // The stock is copied into the pickup when it is created, in the unit the pickup's kind
        // uses: light for the first two cases, special for the third, where 10 + 5 is then cut to
        // 12.
        EXPECT_EQ(pickup->Fields.value, FP::FromInt(c.droppersStock)) << c.pickup;
        PickupCollection::OnCollect(f, *Data(c.pickup), pickup, collector);
        EXPECT_EQ(special ? collector->Ammunition.special : collector->Ammunition.light, c.expected) << c.pickup;
    }
}

// --- What collecting does ---

TEST_F(LevelPickups, CollectingGivesTheKindsEffectAndRemovesThePickup) {
    Frame& f = StartLevel();
    f.Global()->tokenRemaining = 3;
    Actor* actor = MakeActor({0_FP, 0_FP});
    for (const char* kind : {"HPPickup", "ShieldPickup", "TokenPickup", "CoinBig"}) {
        Pickup* pickup = Lay(kind, {1_FP, 1_FP});
        // The same value is given to all four kinds, but it counts for money alone: the packs and
        // the token still add 1, and the coin adds 10.
        pickup->Fields.value = 10_FP;
        // Switched on first, so that finding it off afterwards is the work of OnCollect.
        pickup->DynamicBody.Enabled = true;
        PickupCollection::OnCollect(f, *Data(kind), pickup, actor);
        EXPECT_FALSE(pickup->DynamicBody.Enabled) << kind;
        EXPECT_FALSE(f.PickupExists(EntityRefPickup(pickup->EntityRef()))) << kind;
    }
    EXPECT_EQ(actor->Fields.lifePackNumber, 1);
    EXPECT_EQ(actor->Fields.shieldPackNumber, 1);
    EXPECT_EQ(actor->Properties.tokensCollected, 1);
    EXPECT_EQ(f.Global()->tokenRemaining, 2);
    ASSERT_EQ(EventsOf<EventOnTokenCollected>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnTokenCollected>()[0]->tokenRemaining(), 2);
    EXPECT_EQ(actor->Properties.moneyCollected, 10_FP);
    ASSERT_EQ(EventsOf<EventOnActorMoneyChanged>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnActorMoneyChanged>()[0]->addedOrRemoved(), 10_FP);
    // The timed mode never opens an exit by money.
    EXPECT_EQ(std::count(recorder->Log.begin(), recorder->Log.end(), "CreateExitPoint"), 0);
}

TEST_F(LevelPickups, InTheMoneyModeMoneyOpensAnExitOnlyForAnInmateWhoCarriesThePrice) {
    Frame& f = StartLevel(MoneyMode());
    Actor* actor = MakeActor({0_FP, 0_FP});
    Pickup* coin = Lay("CoinBig", {1_FP, 1_FP});
    coin->Fields.value = 50_FP;
    PickupCollection::OnCollect(f, *Data("CoinBig"), coin, actor);
    // Short of the price of 60: no exit, but the emergency has begun.
    EXPECT_EQ(f.Global()->exitActive, EntityRefExit::None);
    EXPECT_TRUE(f.Global()->emergencyMode);

    coin = Lay("CoinBig", {1_FP, 1_FP});
    coin->Fields.value = 10_FP;
    PickupCollection::OnCollect(f, *Data("CoinBig"), coin, actor);
    ASSERT_NE(f.Global()->exitActive, EntityRefExit::None);
    EXPECT_TRUE(f.GetExit(f.Global()->exitActive)->Fields.chopperIsComing);

    // Once an exit is active, money no longer draws one.
    coin = Lay("CoinBig", {1_FP, 1_FP});
    coin->Fields.value = 10_FP;
    PickupCollection::OnCollect(f, *Data("CoinBig"), coin, actor);
    // The first coin raised the signal too, and the level refused it because 50 is short of 60.
    // The second reached the price and opened the exit, and the third raised nothing, which makes
    // two signals for three coins.
    EXPECT_EQ(std::count(recorder->Log.begin(), recorder->Log.end(), "CreateExitPoint"), 2);
    EXPECT_EQ(actor->Properties.moneyCollected, 70_FP);
}

TEST_F(LevelPickups, AFreshWeaponComesFullAndADroppedOneKeepsItsMagazine) {
    Frame& f = StartLevel();
    Actor* actor = MakeActor({0_FP, 0_FP});
    actor->Ammunition.light = 970;

    PickupCollection::OnCollect(f, *Data("GunPickup"), Lay("GunPickup", {1_FP, 1_FP}), actor);
    ASSERT_EQ(recorder->Weapons.size(), 1u);
    EXPECT_EQ(recorder->Weapons[0].actor, actor);
    EXPECT_EQ(recorder->Weapons[0].data, db.Find<WeaponData>("Gun"));
    // A pickup without a linked weapon creates one and fills its magazine to the 12 of the asset.
    EXPECT_EQ(recorder->Weapons[0].weapon->Fields.ammoInMagazine, 12);
    EXPECT_EQ(actor->Ammunition.light, 999);  // 970 + the start ammunition 40, capped

    Weapon* dropped = frame->CreateWeapon();
    dropped->Fields.ammoInMagazine = 3;
    Pickup* pickup = Lay("GunPickup", {1_FP, 1_FP});
    // The link makes the pickup hand over this very weapon instead of a new one, so its 3 rounds
    // are not refilled.
    pickup->Fields.persistentEntity = dropped->EntityRef();
    PickupCollection::OnCollect(f, *Data("GunPickup"), pickup, actor);
    ASSERT_EQ(recorder->Weapons.size(), 2u);
    EXPECT_EQ(recorder->Weapons[1].weapon, dropped);
    EXPECT_EQ(dropped->Fields.ammoInMagazine, 3);
}

TEST_F(LevelPickups, AnOpenedLootBoxThrowsOutItsContentAndCoinsWorthTheDrawnAmount) {
    Frame& f = StartLevel();
    Actor* actor = MakeActor({0_FP, 0_FP});
    Pickup* box = Lay("LootBoxPickup", {1_FP, 1_FP});
    PickupCollection::OnCollect(f, *Data("LootBoxPickup"), box, actor);
    int32_t items = 0;
    int32_t money = 0;
    for (const Pickup* pickup : MadeSince(0)) {  // the box itself is gone
        const PickupData* data = pickup->Fields.pickupData(f);
        if (data->type == PICKUP_TYPES::MONEY) {
            // Coins hold whole amounts, so truncating loses nothing and the sum gives back the
            // amount drawn. A draw of 9, for instance, becomes one big coin worth 9, because the
            // threshold of 8 is below it.
            money += pickup->Fields.value.TruncateToInt();
        } else {
            ++items;
        }
        EXPECT_EQ(pickup->Transform2D.Position, FPVector2(1_FP, 1_FP));
    }
    EXPECT_EQ(items, 4);  // three items and the launcher's ammunition
    // The box's range of 5 to 15 includes the lower end and excludes the upper one.
    EXPECT_GE(money, 5);
    EXPECT_LT(money, 15);
    EXPECT_FALSE(f.PickupExists(EntityRefPickup(box->EntityRef())));
}

}  // namespace
}  // namespace Match
