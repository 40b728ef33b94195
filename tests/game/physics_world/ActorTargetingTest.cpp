// The actor's line of sight, its aim cone and auto-aim target, hiding out of the main player's
// rooms, and teleporting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Options.h"
#include "game/physics_world/AOE.h"
#include "platform/engine/BoxCollider.h"
#include "tests/game/physics_world/ActorWorldFixture.h"
#include "tests/game/physics_world/ControlRig.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::Room;

// These are bit positions, shifted into the masks below. The third one is in neither mask, so a
// ray that respects the mask passes through it.
constexpr int WallLayer = 8;
constexpr int HitBoxLayer = 9;
constexpr int OtherLayer = 10;

// Every test gets a game whose masks separate walls from hit boxes; the tests then place actors by
// hand and call the aiming methods directly or let a short step run them.
class ActorTargetingTest : public ActorWorldTest {
protected:
    void SetUp() override {
        ActorWorldTest::SetUp();
        // The ray tests walls and hit boxes alike; the second mask is what tells a hit box from a
        // wall once something is struck.
        game->hitTestMask.value = (1 << WallLayer) | (1 << HitBoxLayer);
        game->hitboxesMask.value = 1 << HitBoxLayer;
    }
    // Faces the world's forward axis from there.
    static void Place(Actor& actor, const Engine::Vector3& at) {
        // Both calls are needed: the line of sight and the cone start at the position and run
        // along the forward axis, so an old facing would shift every expected distance.
        actor.transform()->SetPosition(at);
        actor.transform()->SetForward({0, 0, 1});
    }
    static Room* MakeRoom(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Room>(); }
};

TEST_F(ActorTargetingTest, TheLineOfSightStopsBeforeAWallAndReachesIntoAHitBox) {
    struct Case {
        const char* name;
        int layer;  // of a box whose near face is 4 ahead; -1 no box
        float los;
    };
    // The near face is at 4. A wall ends the sight 0.01 before it, at 3.99, while a hit box lets
    // it run 0.75 inside, to 4.75. With nothing struck the sight keeps its full length of 10.
    const Case cases[] = {
        {"a wall", WallLayer, 3.99f},
        {"a character's hit box", HitBoxLayer, 4.75f},
        {"a layer the ray does not test", OtherLayer, 10},
        {"nothing", -1, 10},
    };
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* box = nullptr;
        if (c.layer >= 0) {
            box = Engine::GameObject::Create("box");
            box->SetLayer(c.layer);
            // With its centre at height 1 and depth 4.5 the box spans 0 to 2 in height and 4 to 5
            // in depth, across the path of a ray from an actor standing at the origin.
            box->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 1});
            box->transform()->SetPosition({0, 1, 4.5f});
        }
        Place(*actor, {});
        actor->HandleLOS();
        // The tolerance is far smaller than the 0.01 gap kept before a wall, so a sight that ended
        // on the face itself would fail.
        EXPECT_NEAR(actor->LOSDistance, c.los, 1e-4f);
        // Removed so that the next case meets no box but its own.
        if (box != nullptr) Engine::Object::Destroy(box);
    }
}

TEST_F(ActorTargetingTest, TheAimConeWidensFromNearToFarAlongTheView) {
    struct Case {
        Engine::Vector3 at;
        bool inside;
        float distance;
    };
    // The radius grows in a straight line from 0.66 at the actor to 1.5 at the end of a view 10
    // long. At 5 it is 0.66 + 0.84 / 2 = 1.08, so 1.07 is inside. Distances are taken to the
    // nearest point of the view, hence 2 for a probe at 12, and 0.5 for one just behind the actor,
    // which still lies within the near radius.
    const Case cases[] = {
        {{0.65f, 0, 0}, true, 0.65f},    // near radius 0.66
        {{0.7f, 0, 0}, false, 0.7f},
        {{1.07f, 0, 5}, true, 1.07f},    // halfway: 1.08
        {{1.49f, 0, 10}, true, 1.49f},   // far radius 1.5
        {{0, 0, 12}, false, 2},          // beyond the view: measured from its end
        {{0, 0, -0.5f}, true, 0.5f},     // behind: measured from the actor
    };
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    Place(*actor, {});
    Engine::GameObject* probe = Engine::GameObject::Create("probe");
    for (const Case& c : cases) {
        probe->transform()->SetPosition(c.at);
        // No real distance is negative, so a call that leaves the output unwritten is caught, also
        // in the cases where the answer is false.
        float d = -1;
        EXPECT_EQ(actor->InsideLOSCone(*probe->transform(), d), c.inside) << c.at.x << " " << c.at.z;
        EXPECT_NEAR(d, c.distance, 1e-5f) << c.at.x << " " << c.at.z;
    }
}

TEST_F(ActorTargetingTest, AutoAimPicksTheActorNearestTheLineOfSight) {
    struct Other {
        std::string name;
        ActorType type;
        Engine::Vector3 at;
    };
    struct Case {
        const char* name;
        ActorType shooter;
        const char* weapon;  // "Pistol", "Knife" (melee) or none
        std::vector<Other> others;
        std::string target;  // "-" none
    };
    // What counts is the distance from the axis and not from the shooter: with offsets of 0.5, 0.1
    // and 0.3 the actor "b" wins although it stands furthest away, at 6. At a depth of 1 the
    // cone's radius is about 0.74, so an offset of 1 is outside. In the tie both offsets are 0.2
    // and the actor made last is chosen.
    const Case cases[] = {
        {"an inmate aims at an inmate", ActorType::INMATE, "Pistol", {{"a", ActorType::INMATE, {0, 0, 5}}}, "a"},
        {"an inmate aims at a cop", ActorType::INMATE, "Pistol", {{"a", ActorType::COP, {0, 0, 5}}}, "a"},
        {"a cop aims at an inmate", ActorType::COP, "Pistol", {{"a", ActorType::INMATE, {0, 0, 5}}}, "a"},
        {"a cop never aims at a cop", ActorType::COP, "Pistol", {{"a", ActorType::COP, {0, 0, 5}}}, "-"},
        {"no target with a melee weapon", ActorType::INMATE, "Knife", {{"a", ActorType::INMATE, {0, 0, 5}}}, "-"},
        {"no target without a weapon", ActorType::INMATE, nullptr, {{"a", ActorType::INMATE, {0, 0, 5}}}, "-"},
        {"beyond the line of sight", ActorType::INMATE, "Pistol", {{"a", ActorType::INMATE, {0, 0, 10.5f}}}, "-"},
        {"outside the cone", ActorType::INMATE, "Pistol", {{"a", ActorType::INMATE, {1, 0, 1}}}, "-"},
        {"the nearest to the axis wins", ActorType::INMATE, "Pistol",
         {{"a", ActorType::INMATE, {0.5f, 0, 3}}, {"b", ActorType::INMATE, {0.1f, 0, 6}}, {"c", ActorType::COP, {-0.3f, 0, 4}}},
         "b"},
        {"a tie goes to the later actor", ActorType::INMATE, "Pistol",
         {{"a", ActorType::INMATE, {0.2f, 0, 3}}, {"b", ActorType::INMATE, {-0.2f, 0, 3}}}, "b"},
    };
    auto* blade = Engine::AssetObject::Create<Game::PhysicsWorld::AOE>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Engine::GameObject*> made;
        // The shooter is made first and takes entry 0 of the list, so the other actor i is found
        // at entry i + 1 below.
        Actor* shooter = MakeActor("shooter", c.shooter, ActorController::MAIN_PLAYER);
        made.push_back(shooter->gameObject());
        for (const Other& o : c.others) made.push_back(MakeActor(o.name, o.type, ActorController::AI)->gameObject());
        for (std::size_t i = 0; i < c.others.size(); ++i) Place(*made[i + 1]->GetComponent<Actor>(), c.others[i].at);
        if (c.weapon != nullptr) {
            Weapon* w = Arm(*shooter, 1, c.weapon);
            w->currentAmmo = 5;
            // The name is turned into a string because comparing two character pointers would
            // compare addresses and not text.
            if (std::string(c.weapon) == "Knife") w->damagingObjectContainer = Engine::Handle<Engine::Object>(blade);
            // The hand is set directly, so the rules of AddWeapon about slots and hands play no
            // part in these cases.
            shooter->weaponInHand = Engine::Handle<Weapon>(w);
        }
        Place(*shooter, {});
        // Set by hand in place of a ray test, so the length of the cone is 10 whatever stands in
        // the scene.
        shooter->LOSDistance = 10;
        shooter->FindTarget();
        const Engine::GameObject* target = shooter->Target();
        EXPECT_EQ(target != nullptr ? target->name() : "-", c.target);
        for (Engine::GameObject* o : made) Engine::Object::Destroy(o);
        // Lets the destroyed actors go before the next case looks for targets, since a leftover
        // actor could be picked.
        Advance(0.01f);
    }
}

TEST_F(ActorTargetingTest, ATargetIsNeverTheActorItself) {
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    Engine::GameObject* other = Engine::GameObject::Create("other");
    actor->Target(other);
    // Aiming at oneself is ignored and does not clear the target: the earlier one stays.
    actor->Target(actor->gameObject());
    EXPECT_EQ(actor->Target(), other);
}

TEST_F(ActorTargetingTest, ABotOutsideTheMainPlayersRoomsIsHidden) {
    struct Case {
        const char* name;
        bool sameRoom;
        bool useVisibility;
        bool visible;
    };
    // The player is in the cell only and the bot in the yard. In the second case the bot is in
    // both, and one shared room is enough to show it. The last case differs from the first in the
    // option alone.
    const Case cases[] = {
        {"in another room", false, true, false},
        {"in a shared room", true, true, true},
        {"the switch off leaves it as it is", false, false, true},
    };
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Room* cell = MakeRoom("cell");
    Room* yard = MakeRoom("yard");
    player->roomsField = {Engine::Handle<Room>(cell)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The options are one shared instance, so the value set here outlives the case and is put
        // back at the end of the test.
        Game::Options::Instance()->useVisibility = c.useVisibility;
        // A new bot for each case starts out visible; the case that leaves visibility as it is
        // relies on that.
        Actor* bot = MakeActor("bot", ActorType::COP, ActorController::AI);
        Engine::GameObject* body = Engine::GameObject::Create("body");
        body->SetParent(bot->gameObject());
        bot->toHide = {Engine::Handle<Engine::GameObject>(body)};
        bot->roomsField = {Engine::Handle<Room>(yard)};
        if (c.sameRoom) bot->roomsField.push_back(Engine::Handle<Room>(cell));
        // The test never switches visibility itself: the actors' own step compares the rooms and
        // hides the bot.
        Advance(0.01f);
        EXPECT_EQ(bot->visible, c.visible);
        EXPECT_EQ(body->activeSelf(), c.visible);
        Engine::Object::Destroy(bot->gameObject());
        Advance(0.01f);
    }
    Game::Options::Instance()->useVisibility = true;
}

TEST_F(ActorTargetingTest, SwitchingVisibilityShowsOrHidesTheActorsAndItsWeaponsObjects) {
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    Engine::GameObject* body = Engine::GameObject::Create("body");
    // The second entry is an empty handle, which the switch has to pass over. The body is not a
    // child of the actor, so it can only be reached through this list.
    actor->toHide = {Engine::Handle<Engine::GameObject>(body), {}};
    Weapon* w = Arm(*actor, 1, "Pistol");
    Engine::GameObject* gun = Engine::GameObject::Create("gun");
    w->toHide = {Engine::Handle<Engine::GameObject>(gun)};
    actor->weaponInHand = Engine::Handle<Weapon>(w);

    actor->SwitchVisibility(false);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(gun->activeSelf());
    // Switched on behind the actor's back as a probe: if the repeated call did its work again, the
    // body would go off. The call stops early because the actor already counts as hidden.
    body->SetActive(true);
    actor->SwitchVisibility(false);
    EXPECT_TRUE(body->activeSelf()) << "already hidden: nothing is switched";
    actor->SwitchVisibility(true);
    EXPECT_TRUE(gun->activeSelf());
    EXPECT_TRUE(actor->visible);
}

TEST_F(ActorTargetingTest, RoomsIntersectWhenOneIsShared) {
    Room* cell = MakeRoom("cell");
    Room* yard = MakeRoom("yard");
    Room* gone = MakeRoom("gone");
    // The handles are taken while all three rooms exist. After the step the one to "gone" reads as
    // null, but it is still an entry in the lists.
    const Engine::Handle<Room> c(cell), y(yard), g(gone);
    Engine::Object::Destroy(gone->gameObject());
    Advance(0.01f);
    struct Case {
        std::vector<Engine::Handle<Room>> mine, others;
        bool intersect;
    };
    // In the fourth case the match is the second entry of the first list, so the search cannot
    // stop at the first. In the last, both lists hold the same destroyed room, and two absent
    // rooms do not count as shared.
    const Case cases[] = {
        {{}, {c}, false}, {{c}, {}, false}, {{c}, {y}, false}, {{y, c}, {c}, true}, {{g}, {g}, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Actor::RoomIntersect(k.mine, k.others), k.intersect) << k.mine.size() << " " << k.others.size();
}

TEST_F(ActorTargetingTest, TeleportPlacesTheActorAndTheCameraAtOnce) {
    ControlRig controls(true);
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::AI);
    // A quarter turn about the vertical axis takes the forward axis (0, 0, 1) to (1, 0, 0), the
    // look direction checked below. That result is computed through sines and cosines, so it gets
    // a tolerance, while the position is compared exactly.
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0, 90, 0);
    actor->Teleport({3, 0, -2}, turned);
    EXPECT_EQ(actor->transform()->position(), Engine::Vector3(3, 0, -2));
    EXPECT_NEAR(actor->lookDirection.x, 1, 1e-5f);
    EXPECT_NEAR(actor->lookDirection.z, 0, 1e-5f);
    // The value stays empty until the camera is told to teleport, so it must be checked before it
    // is read.
    ASSERT_TRUE(controls.preset->teleported.has_value());
    EXPECT_EQ(*controls.preset->teleported, Engine::Vector3(3, 0, -2));
}

}  // namespace
