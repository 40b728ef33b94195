// The actor's weapon slots: ammunition from a pick-up, which slot a weapon takes and whether it
// is taken in hand, replacing and dropping, the empty-weapon rule and the pickup test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/physics_world/AOE.h"
#include "game/physics_world/Weapon.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/ParticleSystem.h"
#include "tests/game/physics_world/ActorWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::AOE;
using Game::PhysicsWorld::WeaponData;

// The actor is an inmate under AI control, and each test starts it with nothing in its three
// slots. The tests read the slots by index: 0 takes the melee weapon, 1 and 2 take ranged ones.
class ActorSlotsTest : public ActorWorldTest {
protected:
    void SetUp() override {
        ActorWorldTest::SetUp();
        // Every gun of a test shares this one data asset, so all of them start with the same
        // ammunition, 150, and the names alone tell them apart.
        data = Engine::AssetObject::Create<WeaponData>();
        blade = Engine::AssetObject::Create<AOE>();
        actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
        actor->weaponContainer = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Weapons"));
        actor->weaponContainer.Get()->SetParent(actor->gameObject());
        // One case below replaces a held rifle and expects a RiflePickup object in the scene, so
        // that weapon name needs a template before any test runs.
        pickups->pickupTemplatesByWeaponName["Rifle"] = Template("RiflePickup");
    }
    // A weapon template of that name; melee when it strikes with an area effect.
    Weapon* Gun(const std::string& name, bool melee = false) {
        // The gun is a template and not the weapon the actor ends up with: AddWeapon puts a copy
        // in the slot. Tests that change ammunition or read the result must therefore go through
        // the inventory and not through this pointer.
        auto* w = Engine::GameObject::CreateTemplate(name)->AddComponent<Weapon>();
        w->data = data;
        w->currentAmmo = data->startAmmo;
        if (melee) w->damagingObjectContainer = Engine::Handle<Engine::Object>(blade);
        return w;
    }
    // Lists the names in slot order with "-" for an empty slot, so one comparison checks both
    // which weapons are held and where they sit.
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (const auto& slot : actor->inventory) names.push_back(slot.Get() != nullptr ? slot.Get()->weaponName() : "-");
        return names;
    }
    std::string InHand() const { return actor->weaponInHand.Get() != nullptr ? actor->weaponInHand.Get()->weaponName() : "-"; }

    WeaponData* data = nullptr;
    AOE* blade = nullptr;
    Actor* actor = nullptr;
};

TEST_F(ActorSlotsTest, WeaponsTakeTheirSlotAndTheHandAsTheRulesSay) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // added in order, "Knife" is melee
        int removeSlot;                   // slot emptied before the pick-up, -1 none
        int switchTo;                     // slot taken in hand before the pick-up, -1 none
        std::string picked;
        std::vector<std::string> slots;
        std::string inHand;
        std::vector<std::string> dropped;
    };
    // In the second case Rifle takes slot 1 and Pistol slot 2, then slot 1 is emptied. The picked
    // Pistol goes to the free slot 1 although slot 2 already holds a Pistol, which shows that the
    // search stops at the first slot that fits.
    const Case cases[] = {
        {"a first ranged weapon is taken in hand", {}, -1, -1, "Pistol", {"-", "Pistol", "-"}, "Pistol", {}},
        {"slot 1 is examined before slot 2", {"Rifle", "Pistol"}, 1, -1, "Pistol", {"-", "Pistol", "Pistol"}, "Pistol", {}},
        {"a free slot keeps a ranged pick-up out of hand", {"Pistol"}, -1, -1, "Rifle", {"-", "Pistol", "Rifle"}, "Pistol", {}},
        {"full ranged slots with melee in hand replace slot 1", {"Pistol", "Rifle", "Knife"}, -1, 0, "Shotgun",
         {"Knife", "Shotgun", "Rifle"}, "Shotgun", {"PistolPickup"}},
        {"full ranged slots replace the weapon in hand", {"Pistol", "Rifle"}, -1, 2, "Shotgun", {"-", "Pistol", "Shotgun"},
         "Shotgun", {"RiflePickup"}},
        {"a melee pick-up stays out of a ranged hand", {"Pistol"}, -1, -1, "Knife", {"Knife", "Pistol", "-"}, "Pistol", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One actor serves all the cases, so its slots have to be emptied before each.
        actor->Reset();
        for (const std::string& name : c.before) actor->AddWeapon(Gun(name, name == "Knife"));
        if (c.removeSlot >= 0) actor->RemoveWeapon(c.removeSlot);
        if (c.switchTo >= 0) actor->SwitchWeapon(c.switchTo);
        // Counted after the slots are prepared, so that only objects created by the pick-up under
        // test are searched for drops.
        const std::size_t before = Engine::Runtime::GameObjects().size();
        actor->AddWeapon(Gun(c.picked, c.picked == "Knife"));
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(InHand(), c.inHand);
        // Keeps each name up to the end of "Pickup", six letters long, so whatever a spawned copy
        // has after it does not matter. For "PistolPickup" the word is found at 6 and 12 letters
        // are kept. The weapon copy made by the same call has no such word in its name and is
        // passed over.
        std::vector<std::string> dropped;
        for (const std::string& name : NamesSince(before))
            if (const std::size_t at = name.find("Pickup"); at != std::string::npos) dropped.push_back(name.substr(0, at + 6));
        EXPECT_EQ(dropped, c.dropped);
        for (const auto& slot : actor->inventory)
            if (const Weapon* w = slot.Get()) {
                // Of the weapons in the slots, the one in hand is the only one whose object is
                // active; the others are carried switched off.
                EXPECT_EQ(w->gameObject()->activeSelf(), w == actor->weaponInHand.Get());
            }
    }
}

TEST_F(ActorSlotsTest, PickingUpTheSameWeaponAddsAmmunitionUpToTwiceTheStart) {
    // A pick-up brings 150, and the sum stops at 300: 150 becomes 300, 280 would be 430 and is cut
    // to 300, 10 becomes 160.
    for (const auto& [held, expected] : {std::pair{150, 300}, std::pair{280, 300}, std::pair{10, 160}}) {
        actor->Reset();
        Weapon* pistol = Gun("Pistol");
        // The source is lowered to 10 to show that the copy takes its ammunition from the weapon
        // data and not from the source.
        pistol->currentAmmo = 10;
        actor->AddWeapon(pistol);
        EXPECT_EQ(actor->inventory[1].Get()->currentAmmo, 150) << "a copy starts full whatever its source holds";
        // Set on the copy in the slot, which is the weapon the second pick-up tops up.
        actor->inventory[1].Get()->currentAmmo = held;
        actor->AddWeapon(Gun("Pistol"));
        EXPECT_EQ(actor->inventory[1].Get()->currentAmmo, expected) << held;
        // The second pistol must not take the free slot 2 as well.
        EXPECT_EQ(actor->inventory[2].Get(), nullptr);
    }
}

TEST_F(ActorSlotsTest, AnEmptyWeaponIsDroppedForTheHighestSlotLeft) {
    actor->AddWeapon(Gun("Knife", true));
    actor->AddWeapon(Gun("Pistol"));
    // The rest of the test empties slot 1 and watches the hand change, which means nothing unless
    // the pistol is held here.
    ASSERT_EQ(InHand(), "Pistol") << "a ranged weapon takes over from melee";
    EXPECT_FALSE(actor->SwitchWeapon(1)) << "already in hand";
    EXPECT_FALSE(actor->SwitchWeapon(2)) << "empty";
    // Only the count changes here. The drop is looked for after the next step, when slot 1 is
    // empty and slot 0 is the highest one still filled.
    actor->inventory[1].Get()->currentAmmo = 0;
    Advance(0.02f);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Knife", "-", "-"}));
    EXPECT_EQ(InHand(), "Knife");
    EXPECT_TRUE(actor->weaponInHand.Get()->gameObject()->activeSelf());
}

TEST_F(ActorSlotsTest, ThePickupTestAnswersForAFreeSlotOrTheSameWeapon) {
    // Starts as true so that the first call has to write false; a call that left it untouched
    // would fail the check.
    bool sameMelee = true;
    EXPECT_TRUE(actor->HasSameWeaponOrEmptySlot(Gun("Knife", true), sameMelee));
    EXPECT_FALSE(sameMelee);
    actor->AddWeapon(Gun("Knife", true));
    actor->AddWeapon(Gun("Pistol"));
    actor->AddWeapon(Gun("Rifle"));
    // All three slots are full now. The same melee weapon is refused and the flag reports it,
    // while the same ranged weapon is accepted, and a new ranged weapon is refused with the flag
    // false.
    EXPECT_FALSE(actor->HasSameWeaponOrEmptySlot(Gun("Knife", true), sameMelee));
    EXPECT_TRUE(sameMelee);
    EXPECT_TRUE(actor->HasSameWeaponOrEmptySlot(Gun("Rifle"), sameMelee));
    EXPECT_FALSE(sameMelee);
    EXPECT_FALSE(actor->HasSameWeaponOrEmptySlot(Gun("Shotgun"), sameMelee));
}

// A copied weapon has to refer to its own parts. If its handles still named the source's objects,
// firing or hiding the copy would act on the template.
TEST_F(ActorSlotsTest, ASlotCopyNamesItsOwnMuzzleEmittersAndHiddenParts) {
    Weapon* gun = Gun("Rifle");
    Engine::GameObject* source = gun->gameObject();
    // Makes a template object under the given parent, or directly under the gun when the parent is
    // null.
    const auto part = [source](const char* name, Engine::GameObject* under) {
        Engine::GameObject* o = Engine::GameObject::CreateTemplate(name);
        o->SetParent(under != nullptr ? under : source);
        return o;
    };
    Engine::GameObject* muzzle = part("Muzzle", nullptr);
    // The flash sits two levels down, under the muzzle, so the match between source and copy has
    // to reach beyond the gun's direct children.
    auto* flash = part("Flash", muzzle)->AddComponent<Engine::ParticleSystem>();
    auto* cases = part("Case", nullptr)->AddComponent<Engine::ParticleSystem>();
    Engine::GameObject* body = part("Body", nullptr);
    // Has no parent in the gun, so the copy has no counterpart for it and must keep the handle as
    // it is.
    Engine::GameObject* elsewhere = Engine::GameObject::Create("Elsewhere");
    gun->muzzle = Engine::Handle<Engine::GameObject>(muzzle);
    gun->muzzleEmitter = Engine::Handle<Engine::ParticleSystem>(flash);
    gun->caseEmitter = Engine::Handle<Engine::ParticleSystem>(cases);
    gun->toHide = {Engine::Handle<Engine::GameObject>(body), Engine::Handle<Engine::GameObject>(elsewhere)};

    actor->AddWeapon(gun);
    const Weapon* copy = actor->inventory[1].Get();
    ASSERT_NE(copy, nullptr);
    const Engine::Transform* root = copy->gameObject()->transform();
    // The name alone would also match the source's part. Being below the copy's root is what
    // proves that the handle was moved to the copy.
    const auto within = [root](const Engine::GameObject* o, const char* name) {
        return o != nullptr && o->name() == name && o->transform()->IsChildOf(root);
    };
    EXPECT_TRUE(within(copy->muzzle.Get(), "Muzzle"));
    // A null emitter is passed on as a null object, so a lost handle fails the check instead of
    // being dereferenced.
    EXPECT_TRUE(within(copy->muzzleEmitter.Get() != nullptr ? copy->muzzleEmitter.Get()->gameObject() : nullptr, "Flash"));
    EXPECT_TRUE(within(copy->caseEmitter.Get() != nullptr ? copy->caseEmitter.Get()->gameObject() : nullptr, "Case"));
    ASSERT_EQ(copy->toHide.size(), 2u);
    EXPECT_TRUE(within(copy->toHide[0].Get(), "Body"));
    EXPECT_EQ(copy->toHide[1].Get(), elsewhere) << "an object outside the weapon stays";
}

}  // namespace
