// Rooms: entries and exits per collider with the static events, visibility off, the drop to
// the dimmed saturation and the fades, rare props and money, and a room without renderers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/common/Options.h"
#include "game/physics_world/Destructible.h"
#include "game/physics_world/Room.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::PhysicsWorld::Destructible;
using Game::PhysicsWorld::Room;

// Listens to the static room events and notes each as "in" or "out" with the actor's name, so a
// test can compare the whole sequence. MakeRoom gives a room the renderer it needs for a material
// instance, and Sat reads the fade from that instance.
class RoomTest : public LevelWorldTest {
protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        Game::Options::Instance()->useVisibility = true;
        // The event is static and outlives the test while the handler captures this, so the
        // returned handlers are kept for TearDown to remove.
        entered = Room::onPlayerEnteredRoom().Add([this](Room*, Actor* a) { events.push_back("in " + a->gameObject()->name()); });
        exited = Room::onPlayerExitedRoom().Add([this](Room*, Actor* a) { events.push_back("out " + a->gameObject()->name()); });
    }
    void TearDown() override {
        Room::onPlayerEnteredRoom().Remove(entered);
        Room::onPlayerExitedRoom().Remove(exited);
        // The options are shared by all tests and one case switches visibility off, so it is put
        // back here.
        Game::Options::Instance()->useVisibility = true;
        LevelWorldTest::TearDown();
    }
    // A room of 4 x 4 around x, with one renderer sharing a material.
    static Room* MakeRoom(const char* name, float x) {
        Room* room = Volume<Room>(name, {x, 1, 0}, {4, 2, 4});
        // A shader without passes will do, since nothing is drawn and the material just has to
        // hold the saturation.
        auto* shader = Engine::AssetObject::Create<Engine::Shader>("Room", std::vector<Engine::Shader::Pass>{});
        auto* renderer = room->gameObject()->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(Engine::AssetObject::Create<Engine::Material>(shader));
        room->renderers.emplace_back(renderer);
        return room;
    }
    // Needs a room with a material instance; one without renderers has none.
    static float Sat(const Room* room) { return room->matInstance.Get()->GetVector(Room::SaturationProperty).x; }

    std::vector<std::string> events;
    Room::OnPlayerRoomStatusHandler entered, exited;
};

TEST_F(RoomTest, EachColliderAddsAnEntryAndOnlyTheLastExitRaisesTheEvent) {
    Room* room = MakeRoom("cell", 0);
    Actor* actor = Walker("bot", ActorType::INMATE, ActorController::AI, {10, 0.25f, 0});
    // The walker already has one collider, so this second one makes the room list him twice.
    auto* second = actor->gameObject()->AddComponent<Engine::BoxCollider>();
    second->SetSize({0.5f, 0.5f, 0.5f});
    MoveTo(actor, {0, 0.25f, 0});
    EXPECT_EQ(actor->roomsField.size(), 2u) << "listed once per collider";
    EXPECT_EQ(events, (std::vector<std::string>{"in bot"}));
    // A collider switched off inside the room counts as having left it, once a step has run.
    second->SetEnabled(false);
    Step();
    EXPECT_EQ(actor->roomsField.size(), 1u);
    EXPECT_EQ(events.size(), 1u) << "still inside with one collider";
    MoveTo(actor, {10, 0.25f, 0});
    EXPECT_TRUE(actor->roomsField.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"in bot", "out bot"}));
    (void)room;
}

TEST_F(RoomTest, RoomsWithoutTheMainPlayerDimInGameplayAndFadeAsHeMoves) {
    struct Case {
        const char* name;
        bool visibility;
        std::vector<std::string> events;
        float cellAfterEntry, yardAfterExit;
    };
    // With visibility on he is first noted in the yard, then leaves it and enters the cell. The
    // cell comes back to 1 and the yard sinks to 0.2. With it off, both stay at 1 and no event is
    // raised.
    const Case cases[] = {
        {"visibility on", true, {"in player", "out player", "in player"}, 1, 0.2f},
        {"visibility off: no events, no fades", false, {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Options::Instance()->useVisibility = c.visibility;
        events.clear();
        // Back to the intro, so that the second case too goes through the change to gameplay,
        // which is what dims the rooms.
        Game::GameManager::SetGameState(Game::GAMESTATES::INTRO, Game::GAMESTATES_INFO::NONE);
        // The rooms span x = -2 to 2 and 8 to 12, so the player is never in both.
        Room* yard = MakeRoom("yard", 0);
        Room* cell = MakeRoom("cell", 10);
        Actor* player = Walker("player", ActorType::INMATE, ActorController::MAIN_PLAYER, {0, 0.25f, 0});
        Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
        EXPECT_FLOAT_EQ(Sat(yard), 1) << "his own room keeps its colours";
        // Read with no time passed since the change of state: the first drop happens at once, and
        // just the later changes fade.
        EXPECT_FLOAT_EQ(Sat(cell), c.visibility ? 0.2f : 1);
        MoveTo(player, {10, 0.25f, 0});
        // Long enough for both fades to reach their end values.
        AdvanceBy(1.2f, 0.05f);
        EXPECT_FLOAT_EQ(Sat(cell), c.cellAfterEntry);
        EXPECT_FLOAT_EQ(Sat(yard), c.yardAfterExit);
        EXPECT_EQ(events, c.events);
        Engine::Object::Destroy(yard->gameObject());
        Engine::Object::Destroy(cell->gameObject());
        Engine::Object::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(RoomTest, AShareOfThePropsBecomesRareAndTheOthersGetTheBaseMoney) {
    struct Case {
        const char* name;
        int props;
        Engine::Vector2 ratio;
        std::size_t rareMin, rareMax;
    };
    // A ratio of 0.1 to 0.2 of 10 props makes 1 or 2 rare. The ratios 1 and 0 leave nothing to
    // chance.
    const Case cases[] = {
        {"a tenth to a fifth of 10", 10, {0.1f, 0.2f}, 1, 2},
        {"all of them", 3, {1, 1}, 3, 3},
        {"none of them", 4, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager* level = LevelManager::Instance() ? LevelManager::Instance() : MakeLevel();
        // The level is kept from case to case and so is its list. It must be emptied for its size
        // to match this room's rare props at the end.
        level->rareDestructibles.clear();
        Room* room = MakeRoom("hall", 0);
        // The ratio and the props must be in place before the step below, in which the room shares
        // out rarity and money.
        room->rareObjectsRatio = c.ratio;
        for (int i = 0; i < c.props; ++i)
            room->destructibles.emplace_back(Engine::GameObject::Create("crate")->AddComponent<Destructible>());
        Step();
        std::size_t rare = 0;
        for (const auto& d : room->destructibles) {
            const Destructible* prop = d.Get();
            if (prop->rare) ++rare;
            // Each prop is checked against the range of its own kind, so a rare prop with base
            // money would fail.
            const Engine::Vector2 range = prop->rare ? level->rareObjectMoney : level->baseObjectMoney;
            EXPECT_GE(prop->moneyValue, range.x);
            EXPECT_LE(prop->moneyValue, range.y);
        }
        EXPECT_GE(rare, c.rareMin);
        EXPECT_LE(rare, c.rareMax);
        EXPECT_EQ(level->rareDestructibles.size(), rare);
    }
}

TEST_F(RoomTest, ARoomWithoutRenderersStillTracksActorsAndPropsAndTheReadOutSumsTheMoney) {
    MakeLevel();
    // Made without MakeRoom, so the renderer list stays empty.
    Room* bare = Volume<Room>("bare", {0, 1, 0}, {4, 2, 4});
    for (int i = 0; i < 10; ++i) bare->destructibles.emplace_back(Engine::GameObject::Create("crate")->AddComponent<Destructible>());
    Actor* actor = Walker("bot", ActorType::INMATE, ActorController::AI, {0, 0.25f, 0});
    EXPECT_EQ(bare->matInstance.Get(), nullptr);
    EXPECT_EQ(actor->roomsField.size(), 1u);
    // 10 props, 1 to 2 rare: 5 x 9 + 25 x 1 = 70 to 8 x 8 + 33 x 2 = 130.
    EXPECT_EQ(bare->EditorReadout(), "70.0 \u00b1 130.0\n1 \u00b1 2\n10");
}

}  // namespace
