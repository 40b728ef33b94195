// Pickups and loot boxes: the money split, a loot box's draw, landing, filling up by the
// fixed step, refusals, one picker at a time, and a placed box coming back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/physics_world/AOE.h"
#include "game/physics_world/LootBoxData.h"
#include "game/physics_world/Weapon.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::AOE;
using Game::PhysicsWorld::LootBoxData;
using Game::PhysicsWorld::MoneyTemplate;
using Game::PhysicsWorld::WeaponData;
using Game::UserData;
using Type = Pickup::PICKUP_TYPES;

// Adds weapons to the level world. WeaponUnder makes one with the shared data, and WeaponPickup
// puts one under a pickup and waits until that pickup has landed and opened its trigger.
class PickupTest : public LevelWorldTest {
protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        data = Engine::AssetObject::Create<WeaponData>();
        blade = Engine::AssetObject::Create<AOE>();
    }
    // A weapon object of that name under the parent (melee when it strikes with an area effect).
    Weapon* WeaponUnder(Engine::GameObject* parent, const std::string& name, bool melee) {
        // A null parent yields a template instead of an object in the scene.
        Engine::GameObject* o = parent != nullptr ? Engine::GameObject::Create(name) : Engine::GameObject::CreateTemplate(name);
        if (parent != nullptr) o->SetParent(parent);
        auto* w = o->AddComponent<Weapon>();
        w->data = data;
        // Weapons that skip this step play the ranged ones in the slot test.
        if (melee) w->damagingObjectContainer = Engine::Handle<Engine::Object>(blade);
        return w;
    }
    // A landed weapon pickup at the origin.
    Pickup* WeaponPickup(const std::string& name, bool melee) {
        Pickup* pickup = MakePickup(name + "Pickup", Type::WEAPON, {0, 1, 0});
        WeaponUnder(pickup->gameObject(), name, melee);
        // MakePickup has already enabled the pickup, before it had a weapon below it. Switching it
        // off and on runs the enabling again, now with the weapon in place.
        pickup->gameObject()->SetActive(false);
        pickup->gameObject()->SetActive(true);  // takes its weapon when enabled
        AdvanceBy(1, 0.02f);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(pickup->trigger.Get()->enabled()) << "landed";
        return pickup;
    }
    static std::size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    WeaponData* data = nullptr;
    AOE* blade = nullptr;
};

TEST_F(PickupTest, MoneySplitsGreedilyInTemplateOrderAndDropsTheRest) {
    struct Case {
        const char* name;
        std::vector<int> values;
        int money;
        std::vector<std::size_t> thrown;  // per template, in order
    };
    // Each template takes as many whole units as fit and passes the rest on. 57 gives one 50 and
    // leaves 7, no 10, one 5 leaving 2, then two 1s. With just 50 and 10 the 7 is lost. A worth of
    // 0 cannot divide the amount, so it is passed over, and 12 gives two 5s with 2 lost.
    const Case cases[] = {
        {"every coin has a template", {50, 10, 5, 1}, 57, {1, 0, 1, 2}},
        {"the remainder no template fits is dropped", {50, 10}, 57, {1, 0}},
        {"a template worth 0 is skipped", {0, 5}, 12, {0, 2}},
        {"no money throws nothing", {5}, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The catalogue outlives a case, so templates of the previous case must go first.
        pickups->moneyTemplates.clear();
        for (int v : c.values) pickups->moneyTemplates.push_back({v, Template("Coin" + std::to_string(v))});
        // Read after the templates are made and before the throw, so the names below hold neither
        // templates nor coins thrown in earlier cases.
        const std::size_t before = Engine::Runtime::GameObjects().size();
        PickupsData::SpawnMoney({0, 1, 0}, c.money);
        const std::vector<std::string> names = NamesSince(before);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(Count(names, "Coin" + std::to_string(c.values[i])), c.thrown[i]) << c.values[i];
    }
}

TEST_F(PickupTest, ALootBoxDrawsEachCategoryFromItsPoolAndAtMostThePool) {
    const auto a = Template("A"), b = Template("B");
    struct Case {
        const char* name;
        Engine::Vector2 count;
        std::size_t drawn;
    };
    // The pool holds A twice and B once, three entries in all. A count drawn from 1.5 to 2 rounds
    // up to 2, and a count of 5 is cut to 3.
    const Case cases[] = {
        {"a count in (1, 2) rounds up to 2", {1.5f, 2}, 2},
        {"a count beyond the pool gives the whole pool", {5, 5}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LootBoxData box;
        box.possibleWeapons.push_back({"guns", c.count, {{a, {2, 2}}, {b, {1, 1}}}});
        const auto drawn = box.GetWeaponsToSpawn();
        ASSERT_EQ(drawn.size(), c.drawn);
        // Entries are drawn without being put back, so no template can turn up more often than the
        // pool holds it.
        EXPECT_LE(std::count(drawn.begin(), drawn.end(), b.Get()), 1);
        EXPECT_LE(std::count(drawn.begin(), drawn.end(), a.Get()), 2);
    }
}

TEST_F(PickupTest, OpeningALootBoxThrowsItsWeaponsAndMoneyAndCountsForTheMainPlayer) {
    MakeLevel();
    // One template worth 1, so the number of coins equals the money thrown.
    pickups->moneyTemplates = {{1, Template("Coin")}};
    LootBoxData entry;
    entry.caseTemplate = Template("Crate");
    entry.possibleWeapons.push_back({"guns", {1, 1}, {{Template("PistolPickup"), {1, 1}}}});
    // Whatever value is drawn from 3.5 to 4, rounding up makes it 4, so the expected count is
    // fixed although the draw is random.
    entry.moneyValue = {3.5f, 4};
    // The key must equal the name of the pickup object made below, since that is how the box finds
    // its entry.
    pickups->lootBoxesDataByTemplateName["Crate"] = entry;
    // He starts at x = 5, out of reach, so that the box can land and open its trigger before he
    // walks in.
    Actor* player = Walker("player", ActorType::INMATE, ActorController::MAIN_PLAYER, {5, 0.25f, 0});
    MakePickup("Crate", Type::LOOTBOX, {0, 1, 0});
    AdvanceBy(1, 0.02f);
    MoveTo(player, {0.9f, 0.25f, 0});
    AdvanceBy(1.6f, 0.02f);
    // Templates named Crate, PistolPickup and Coin exist as well. The counts below rely on the
    // list holding scene objects and leaving templates out.
    const std::vector<std::string> names = NamesSince(0);
    EXPECT_EQ(Count(names, "Crate"), 0u) << "opened and gone";
    EXPECT_EQ(Count(names, "PistolPickup"), 1u);
    EXPECT_EQ(Count(names, "Coin"), 4u) << "money rounded up";
    EXPECT_EQ(UserData::EOGinfo.lootBoxesOpened, 1);
}

TEST_F(PickupTest, FillUpTimeDependsOnTheSlotsAndTheSameMeleeWeaponIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> held;  // ranged weapons in slots 1 and 2, "Knife" in slot 0
        const char* picked;
        bool melee;
        float notYet;
        float taken;  // 0: never
    };
    // The fill must end between 0.1 and 0.3 s for a free slot or a ranged weapon already held, and
    // between 1.3 and 1.7 s when both ranged slots hold other weapons. The knife gets a wait of 3
    // s, well past the long time, to show that no fill is running.
    const Case cases[] = {
        {"a free slot fills at the short time", {}, "Pistol", false, 0.1f, 0.3f},
        {"the same ranged weapon fills at the short time", {"Pistol", "Rifle"}, "Pistol", false, 0.1f, 0.3f},
        {"full slots of other weapons take the long time", {"Rifle", "Shotgun"}, "Pistol", false, 1.3f, 1.7f},
        {"the same melee weapon is never filled", {"Knife"}, "Knife", true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = Walker("picker", ActorType::INMATE, ActorController::AI, {5, 0.25f, 0});
        // Slot 0 is for the melee weapon, so ranged weapons are counted from 1. Two of them fill
        // the ranged slots.
        int slot = 1;
        for (const std::string& name : c.held) {
            Weapon* w = WeaponUnder(actor->gameObject(), name, name == "Knife");
            actor->inventory[static_cast<std::size_t>(name == "Knife" ? 0 : slot++)] = Engine::Handle<Weapon>(w);
        }
        Pickup* pickup = WeaponPickup(c.picked, c.melee);
        // Collecting destroys the pickup, after which the plain pointer must not be used. The
        // handle then reads null and tells the test so.
        const Engine::Handle<Pickup> handle(pickup);
        MoveTo(actor, {0.9f, 0.25f, 0});
        AdvanceBy(c.notYet, 0.02f);
        ASSERT_NE(handle.Get(), nullptr) << "not collected yet";
        // A refused weapon does not even set a picker, so this check separates a refusal from a
        // fill that is merely slow.
        EXPECT_EQ(pickup->currentPicker.Get() != nullptr, c.taken > 0);
        if (c.taken > 0) {
            // Both times count from the entry, so just the rest is waited for: 0.3 - 0.1 = 0.2 s
            // in the first case.
            AdvanceBy(c.taken - c.notYet, 0.02f);
            EXPECT_EQ(handle.Get(), nullptr) << "collected and destroyed";
        }
        // Needed where the weapon was refused; a collected pickup has already destroyed itself.
        if (handle.Get() != nullptr) Engine::Object::Destroy(pickup->gameObject());
        Engine::Object::Destroy(actor->gameObject());
        // One step after the destruction, so that the next case starts with the origin cleared.
        Step();
    }
}

TEST_F(PickupTest, ASecondActorNeverTakesOverAFillAndMustComeBackAfterTheFirstLeaves) {
    Actor* first = Walker("first", ActorType::INMATE, ActorController::AI, {5, 0.25f, 0});
    Actor* second = Walker("second", ActorType::INMATE, ActorController::AI, {-5, 0.25f, 0});
    Pickup* pickup = MakePickup("Heal", Type::AMELIORATOR, {0, 1, 0});
    AdvanceBy(1, 0.02f);
    MoveTo(first, {0.9f, 0.25f, 0});
    // The second actor enters while the first is filling. His entry is ignored, not queued, which
    // the later checks depend on.
    MoveTo(second, {-0.9f, 0.25f, 0});
    EXPECT_EQ(pickup->currentPicker.Get(), first);
    MoveTo(first, {5, 0.25f, 0});
    EXPECT_EQ(pickup->currentPicker.Get(), nullptr) << "the fill stops when its picker leaves";
    EXPECT_FALSE(pickup->fillRoutine.IsRunning());
    AdvanceBy(0.5f, 0.02f);
    EXPECT_EQ(pickup->currentPicker.Get(), nullptr) << "the one still inside does not start";
    // A fill starts on entering the trigger and not on standing in it, so the second actor has to
    // go out and come in again.
    MoveTo(second, {-5, 0.25f, 0});
    MoveTo(second, {-0.9f, 0.25f, 0});
    EXPECT_EQ(pickup->currentPicker.Get(), second);
}

TEST_F(PickupTest, ASteepContactKeepsItClosedUntilItRestsOnALevelFloor) {
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    // The wall is 1 wide, so its near side stands at x = 1, in the way of a pickup that leaves the
    // origin at 5 units per second.
    wall->transform()->SetPosition({1.5f, 1, 0});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
    Pickup* pickup = MakePickup("Token", Type::TOKEN, {0, 1, 0});
    Engine::Rigidbody* body = pickup->rigidbody.Get();
    // Without gravity the pickup meets the wall before it can touch the floor, so the wall is the
    // one contact under test.
    body->SetUseGravity(false);
    body->SetVelocity({5, 0, 0});
    AdvanceBy(0.5f, 0.02f);
    EXPECT_FALSE(pickup->trigger.Get()->enabled()) << "met the wall's side";
    body->SetUseGravity(true);
    AdvanceBy(1, 0.02f);
    EXPECT_TRUE(pickup->trigger.Get()->enabled()) << "landed on the floor";
}

TEST_F(PickupTest, APlacedLootBoxComesBackClosedAfterItsRespawnTime) {
    MakeLevel();
    LootBoxData entry;
    // The entry gives no money and lists no weapons, so opening the box leaves nothing lying
    // about.
    entry.moneyValue = {0, 0};
    pickups->lootBoxesDataByTemplateName["Crate"] = entry;
    Actor* picker = Walker("picker", ActorType::INMATE, ActorController::AI, {5, 0.25f, 0});
    Pickup* box = MakePickup("Crate", Type::LOOTBOX, {0, 1, 0});
    // With this set, opening switches the box off instead of destroying it, which is why the plain
    // pointer can be used to the end of the test.
    box->respawn = true;
    AdvanceBy(1, 0.02f);
    MoveTo(picker, {0.9f, 0.25f, 0});
    AdvanceBy(1.6f, 0.02f);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "opened";
    // The picker leaves before the box is back, otherwise he would be standing in it when it
    // returns.
    MoveTo(picker, {5, 0.25f, 0});
    // Counted from the opening, this wait still falls short of the respawn time, and the further
    // second carries it past.
    AdvanceBy(19, 0.5f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    AdvanceBy(1, 0.5f);
    ASSERT_TRUE(box->gameObject()->activeSelf()) << "back after 20 s";
    // The flag must be cleared with the return, or the box would count as already taken.
    EXPECT_FALSE(box->pickedUp);
    EXPECT_EQ(box->transform()->position().x, 0) << "at the same place";
}

TEST_F(PickupTest, ALootBoxWithoutEntryGivesNothingAndARepeatedKeyKeepsTheFirst) {
    // Two different templates with one name, so both entries lead to the same key.
    const auto first = Template("Crate");
    const auto second = Template("Crate");
    LootBoxData one, two;
    one.name = "one";
    one.caseTemplate = first;
    two.name = "two";
    two.caseTemplate = second;
    // A catalogue of its own, so that Init builds the map from these two entries alone.
    auto* catalogue = Engine::AssetObject::Create<PickupsData>();
    catalogue->lootBoxesData = {one, two};
    catalogue->Init();
    ASSERT_EQ(catalogue->lootBoxesDataByTemplateName.size(), 1u);
    EXPECT_EQ(catalogue->lootBoxesDataByTemplateName.at("Crate").name, "one");

    // The main player is used on purpose: his opened boxes are the ones counted, so a count of 0
    // below means something.
    Actor* picker = Walker("picker", ActorType::INMATE, ActorController::MAIN_PLAYER, {5, 0.25f, 0});
    Pickup* box = MakePickup("Unknown", Type::LOOTBOX, {0, 1, 0});
    AdvanceBy(1, 0.02f);
    EXPECT_FALSE(box->lootBoxData.has_value());
    // Taken after the landing, with the box still there. One name fewer afterwards means the box
    // went and nothing was added.
    const std::size_t before = NamesSince(0).size();
    MoveTo(picker, {0.9f, 0.25f, 0});
    AdvanceBy(1.6f, 0.02f);
    EXPECT_EQ(NamesSince(0).size(), before - 1) << "the box went and nothing came out";
    EXPECT_EQ(UserData::EOGinfo.lootBoxesOpened, 0);
}

TEST_F(PickupTest, AThrownCopyUsesItsOwnPartsIsPushedUpwardsAndLandsUnderTheLevel) {
    MakeLevel();
    Engine::GameObject* t = Engine::GameObject::CreateTemplate("Coin");
    // The solid box is added before the trigger zone and both are BoxColliders. A copy that took
    // the first collider it found would get the wrong one.
    t->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = t->AddComponent<Engine::Rigidbody>();
    auto* zone = t->AddComponent<Engine::BoxCollider>();
    zone->SetSize({2, 2, 2});
    zone->SetIsTrigger(true);
    auto* model = t->AddComponent<Pickup>();
    model->type = Type::MONEY;
    // These handles point at the template's own parts. The copy must end up with handles to its
    // own, or landing would open the template's trigger.
    model->rigidbody = Engine::Handle<Engine::Rigidbody>(body);
    model->trigger = Engine::Handle<Engine::Collider>(zone);
    Engine::GameObject* copy = PickupsData::Spawn({0, 1, 0}, t);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), level->pickupsContainer.Get());
    const auto* pickup = copy->GetComponent<Pickup>();
    ASSERT_NE(pickup->trigger.Get(), nullptr);
    EXPECT_EQ(pickup->trigger.Get()->gameObject(), copy) << "its own trigger, not the template's";
    EXPECT_TRUE(pickup->trigger.Get()->isTrigger()) << "the trigger, not the solid box beside it";
    EXPECT_EQ(pickup->rigidbody.Get()->gameObject(), copy);
    EXPECT_FALSE(pickup->trigger.Get()->enabled()) << "closed until it lands";
    // The velocity is read after one step, while the upward push still outweighs gravity.
    Step();
    EXPECT_GT(pickup->rigidbody.Get()->velocity().y, 0) << "thrown upwards";
    AdvanceBy(3, 0.02f);
    EXPECT_TRUE(pickup->trigger.Get()->enabled());
    // Spawn closes the trigger of the copy, and this shows that it did not close the template's
    // one on the way.
    EXPECT_TRUE(zone->enabled()) << "the template is left alone";
}

}  // namespace
