// The see-through mask on a level the tests build: obstacles that overlap the mask's trigger
// (through the engine's physics step) and the hiding spots around the local player's actor
// while it hides, the visual's size, and the hiding spots and obstacles the level places
// from the default map; then the mask of the game's own level in a match.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "framework/diagnostics/quality/GraphicsManager.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/views/ActorView.h"
#include "game/views/HideView.h"
#include "game/views/RoomSetup.h"
#include "game/views/RoomView.h"
#include "game/views/SeeThroughSetup.h"
#include "game/views/StencilMask.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/StaticBatchingUtility.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "tests/core/util/LogCapture.h"
#include "tests/game/views/GameLevelFixture.h"
#include "tests/sim/systems/BotMatch.h"

namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Renderer;
using Engine::Vector3;
using Framework::Diagnostics::GraphicsManager;
using Framework::Diagnostics::QualitySettingsManager;
using Game::RoomView;
using Game::StencilMask;

const Vector3 FarAway(100, 0, 100);

class StencilMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Framework::SystemUpdater::Initialize(nullptr);
        GraphicsManager::matTupleDic.clear();
        Engine::StaticBatchingUtility::Clear();
        GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
        GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
        stone = MakeMaterial("Stone");
        Material* seeThrough = MakeMaterial("StoneSeeThrough");
        GameObject::Create("Graphics")->AddComponent<GraphicsManager>(
            std::vector<GraphicsManager::MatStencilTuple>{{Engine::Handle<Material>(stone), Engine::Handle<Material>(seeThrough)}});
    }
    void TearDown() override {
        QualitySettingsManager::isInitialized = false;
        GraphicsManager::matTupleDic.clear();
        Engine::StaticBatchingUtility::Clear();
        Engine::Runtime::Reset();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
    }
    static Material* MakeMaterial(const std::string& name) {
        auto* material = Engine::AssetObject::Create<Material>(
            Engine::AssetObject::Create<Engine::Shader>("Room", std::vector<Engine::Shader::Pass>{}));
        material->SetName(name);
        return material;
    }
    static GameObject* Child(GameObject* parent, const std::string& name, const std::string& tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->SetParent(parent);
        object->SetTag(tag);
        return object;
    }
    Renderer* Mesh(GameObject* parent, const std::string& name) const {
        auto* renderer = Child(parent, name)->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(stone);
        return renderer;
    }
    // A room whose "Walls" child is given to fill before the view prepares the renderers.
    static GameObject* MakeRoom() {
        GameObject* room = GameObject::Create("Hall");
        Child(room, RoomView::StaticsName);
        Child(room, RoomView::WallsName);
        Child(room, RoomView::StaticDestructiblesName);
        return room;
    }
    static RoomView* AddView(GameObject* room) {
        RoomView::Content content;
        content.editorData.isExterior = true;
        return room->AddComponent<RoomView>(std::move(content));
    }
    static GameObject* Walls(GameObject* room) { return room->transform()->Find(RoomView::WallsName)->gameObject(); }
    static GameObject* Statics(GameObject* room) { return room->transform()->Find(RoomView::StaticsName)->gameObject(); }
    bool SeeThrough(const Renderer* renderer) const { return renderer->sharedMaterial()->name() == "StoneSeeThrough"; }

    // A mask whose collider is a trigger on a kinematic body, or (solid) a solid collider on
    // a dynamic body without gravity.
    StencilMask* MakeMask(const Vector3& graphScale = Vector3(2, 2, 2), bool solid = false) {
        GameObject* object = GameObject::Create("Mask");
        object->transform()->SetPosition(FarAway);
        auto* collider = object->AddComponent<Engine::SphereCollider>();
        collider->SetIsTrigger(!solid);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(!solid);
        body->SetUseGravity(false);
        GameObject* graph = Child(object, "Graph");
        graph->transform()->SetLocalScale(graphScale);
        return object->AddComponent<StencilMask>(StencilMask::Content{Engine::MakeHandle<Engine::Collider>(collider),
                                                                      Engine::MakeHandle(body), Engine::MakeHandle(graph),
                                                                      Vector3(1, 1, 1)});
    }
    // A bare actor view (no entity behind it) that the mask is told about.
    static Game::ActorView* MakeActor(StencilMask& mask, bool local, bool inBush) {
        auto* view = GameObject::Create("Actor")->AddComponent<Game::ActorView>();
        view->isLocal = local;
        view->isInABush = inBush;
        mask.OnActorViewSpawned(*view);
        return view;
    }
    // A hiding spot at x along the x axis, in the room's static geometry: a trigger box
    // tagged "Hide" with a mesh.
    Renderer* Spot(GameObject* room, const std::string& name, float x) const {
        GameObject* spot = Child(Statics(room), name, "Hide");
        spot->transform()->SetPosition(Vector3(x, 0, 0));
        spot->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        spot->AddComponent<Game::HideView>();
        return Mesh(spot, name + " mesh");
    }

    std::shared_ptr<Engine::ManualClock> clock;
    Material* stone = nullptr;
};

struct ObstacleCase {
    const char* name;
    const char* parentTag;
    bool parentSwitched;
};

class StencilMaskObstacleTest : public StencilMaskTest, public ::testing::WithParamInterface<ObstacleCase> {};

}  // namespace

TEST_P(StencilMaskObstacleTest, ATaggedParentSwitchesWithItsTaggedChildAnUntaggedOneDoesNot) {
    GameObject* room = MakeRoom();
    GameObject* block = Child(Walls(room), "Block", GetParam().parentTag);
    block->transform()->SetPosition(Vector3(0, 0, 0));
    Renderer* blockMesh = Mesh(block, "Block mesh");
    GameObject* part = Child(block, "Part", StencilMask::toMaskTag);
    part->AddComponent<Engine::BoxCollider>();
    Renderer* partMesh = Mesh(part, "Part mesh");
    Renderer* hidden = Mesh(part, "Hidden mesh");
    hidden->gameObject()->SetActive(false);
    AddView(room);
    StencilMask* mask = MakeMask();
    Frames(2);

    mask->transform()->SetPosition(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(mask->numberOfCollidersActive, 0) << "an overlap of the trigger is no solid contact";
    EXPECT_TRUE(SeeThrough(partMesh));
    EXPECT_FALSE(SeeThrough(hidden));  // inactive descendants are left alone
    EXPECT_EQ(SeeThrough(blockMesh), GetParam().parentSwitched);

    mask->transform()->SetPosition(FarAway);
    Frames(1);
    EXPECT_FALSE(SeeThrough(partMesh));
    EXPECT_FALSE(SeeThrough(blockMesh));
}

INSTANTIATE_TEST_SUITE_P(Parents, StencilMaskObstacleTest,
                         ::testing::Values(ObstacleCase{"TaggedParent", "Obstacle", true},
                                           ObstacleCase{"UntaggedParent", "Untagged", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StencilMaskTest, AnObstacleOutsideEveryRoomIsIgnored) {
    GameObject* yard = GameObject::Create("Yard");
    GameObject* wall = Child(yard, "Wall", StencilMask::toMaskTag);
    wall->AddComponent<Engine::BoxCollider>();
    Renderer* mesh = Mesh(wall, "Wall mesh");
    StencilMask* mask = MakeMask();
    Frames(1);

    UtilTest::LogCapture log;
    mask->transform()->SetPosition(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(mesh->sharedMaterial(), stone);
    EXPECT_TRUE(log.lines.empty());
}

// The count follows the solid contacts of the mask's body (collision enter and exit) with
// obstacles, inside a room or not; other solids are not counted, and switching the mask off
// ends its contacts, so the count goes back to zero.
TEST_F(StencilMaskTest, SolidContactsWithObstaclesCountFromTheirBeginToTheirEnd) {
    const auto block = [this](const std::string& name, const std::string& tag, float x) {
        GameObject* object = Child(GameObject::Create("Yard"), name, tag);
        object->transform()->SetPosition(Vector3(x, 0, 0));
        object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1, 4, 1));
        return object;
    };
    block("Wall", StencilMask::toMaskTag, 0);
    block("Crate", "Untagged", 5);
    Engine::Runtime::SetFixedStepsPerFrame(1);
    StencilMask* mask = MakeMask(Vector3(2, 2, 2), true);
    Frames(1);
    EXPECT_EQ(mask->numberOfCollidersActive, 0);

    // Each move puts the mask into a block; the physics pushes it out to the side again.
    const struct {
        const char* name;
        Vector3 at;
        int count;
    } moves[] = {{"into the wall", Vector3(0.2f, 1, 0), 1}, {"away", FarAway, 0}, {"into the crate", Vector3(5.2f, 1, 0), 0},
                 {"into the wall again", Vector3(0.2f, 1, 0), 1}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        mask->transform()->SetPosition(move.at);
        Frames(1);
        EXPECT_EQ(mask->numberOfCollidersActive, move.count);
    }
    Game::GameManager::SetGameState(Game::GAMESTATES::END_OF_GAME, Game::GAMESTATES_INFO::NONE);
    Frames(1);
    EXPECT_EQ(mask->numberOfCollidersActive, 0);
}

TEST_F(StencilMaskTest, OutsideTheDrawnStatesTheMaskIsOffAndTouchesNothing) {
    GameObject* room = MakeRoom();
    GameObject* wall = Child(Walls(room), "Wall", StencilMask::toMaskTag);
    wall->AddComponent<Engine::BoxCollider>();
    Renderer* mesh = Mesh(wall, "Wall mesh");
    AddView(room);
    StencilMask* mask = MakeMask();
    Game::GameManager::SetGameState(Game::GAMESTATES::END_OF_GAME, Game::GAMESTATES_INFO::NONE);
    EXPECT_FALSE(mask->col->enabled());
    mask->transform()->SetPosition(Vector3(0, 0, 0));
    Frames(2);
    EXPECT_FALSE(SeeThrough(mesh));

    Game::GameManager::SetGameState(Game::GAMESTATES::GAME_OVER, Game::GAMESTATES_INFO::NONE);
    EXPECT_TRUE(mask->col->enabled());
    EXPECT_TRUE(mask->rb->IsSleeping());
    mask->transform()->SetPosition(Vector3(0.1f, 0, 0));
    Frames(1);
    EXPECT_TRUE(SeeThrough(mesh));
}

TEST_F(StencilMaskTest, SpotsNearTheHidingActorGoSeeThroughAndAllComeBackInTheFrameItLeavesLastFirst) {
    GameObject* room = MakeRoom();
    Renderer* a = Spot(room, "A", 1);
    Renderer* b = Spot(room, "B", 2);
    Renderer* c = Spot(room, "C", 3);
    Renderer* far = Spot(room, "Far", 9);
    AddView(room);
    StencilMask* mask = MakeMask();
    Game::ActorView* actor = MakeActor(*mask, true, true);
    Frames(1);  // the hiding spots find their room
    Frames(1);
    EXPECT_EQ(mask->target.Get(), actor);
    ASSERT_EQ(mask->activeColliders.Count(), 3);
    EXPECT_EQ(mask->activeColliders[0]->gameObject()->name(), "A");
    EXPECT_EQ(mask->activeColliders[2]->gameObject()->name(), "C");
    EXPECT_TRUE(SeeThrough(a) && SeeThrough(b) && SeeThrough(c));
    EXPECT_FALSE(SeeThrough(far));

    // A spot leaving the sphere goes back; the others stay.
    actor->transform()->SetPosition(Vector3(-2.5f, 0, 0));
    Frames(1);
    EXPECT_EQ(mask->activeColliders.Count(), 2);
    EXPECT_FALSE(SeeThrough(c));
    EXPECT_TRUE(SeeThrough(a) && SeeThrough(b));

    actor->transform()->SetPosition(Vector3(0, 0, 0));
    Frames(1);
    ASSERT_EQ(mask->activeColliders.Count(), 3);
    actor->isInABush = false;
    Frames(1);
    EXPECT_EQ(mask->activeColliders.Count(), 0);
    EXPECT_FALSE(SeeThrough(a) || SeeThrough(b) || SeeThrough(c));

    // The order of the restores: each spot's mesh is put on a material the room does not
    // know, so each restore names its mesh in the log.
    actor->isInABush = true;
    Frames(1);
    for (Renderer* spot : {a, b, c}) spot->SetSharedMaterial(stone);
    UtilTest::LogCapture log;
    actor->isInABush = false;
    Frames(1);
    std::vector<std::string> order;
    for (const auto& line : log.lines)
        if (line.text.find("Error in swap mat with : ") != std::string::npos) order.push_back(line.text);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_NE(order[0].find("C meshFalse"), std::string::npos);
    EXPECT_NE(order[1].find("B meshFalse"), std::string::npos);
    EXPECT_NE(order[2].find("A meshFalse"), std::string::npos);
}

TEST_F(StencilMaskTest, WithoutALocalActorViewNoSpotIsEverSwitched) {
    GameObject* room = MakeRoom();
    Renderer* spot = Spot(room, "A", 1);
    AddView(room);
    StencilMask* mask = MakeMask();
    MakeActor(*mask, false, true);  // a remote player's view in a bush
    Frames(3);
    EXPECT_FALSE(mask->target.IsAlive());
    EXPECT_EQ(mask->activeColliders.Count(), 0);
    EXPECT_FALSE(SeeThrough(spot));

    // The local view is only learnt from its announcement.
    auto* local = GameObject::Create("Local")->AddComponent<Game::ActorView>();
    local->isLocal = true;
    local->isInABush = true;
    Frames(3);
    EXPECT_FALSE(mask->target.IsAlive());
    EXPECT_FALSE(SeeThrough(spot));
}

TEST_F(StencilMaskTest, TheVisualShrinksTowardZeroByTenTimesTheFrameTimeOfTheRemainingSize) {
    struct Case {
        double frame;
        float afterOne;
        float afterTwo;
    };
    for (const Case& row : {Case{0.02, 1.6f, 1.28f}, Case{0.05, 1.0f, 0.5f}, Case{0.1, 0, 0}, Case{0.25, 0, 0}}) {
        SCOPED_TRACE(row.frame);
        StencilMask* mask = MakeMask(Vector3(2, 2, 2));
        Frames(1, 0);
        const Engine::Transform* graph = mask->graph->transform();
        EXPECT_FLOAT_EQ(mask->originalScale.x, 2);
        EXPECT_FLOAT_EQ(graph->localScale().x, 2);
        Frames(1, row.frame);
        EXPECT_NEAR(graph->localScale().x, row.afterOne, 1e-4f);
        EXPECT_NEAR(graph->localScale().z, row.afterOne, 1e-4f);
        Frames(1, row.frame);
        EXPECT_NEAR(graph->localScale().y, row.afterTwo, 1e-4f);
    }
}

TEST_F(StencilMaskTest, TheLevelPlacesTheTaggedHidingSpotsAndObstaclesUnderTheirRooms) {
    const Lockstep::AssetDatabase& db = Match::Testing::BotMatch::DefaultData();
    const auto* map = db.Find<Match::ZudiduMapData>("Map");
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->hideMapDatas.empty());
    GameObject* level = GameObject::Create("Level");
    std::vector<Game::HideView*> spots;
    std::vector<GameObject*> obstacles;
    // The spots and obstacles are placed before the room views exist; here they draw with a
    // material the scene pairs with a see-through one, as the level's content would.
    const std::vector<RoomView*> rooms = Game::RoomSetup::Build(*level, *map, {}, [&](const std::vector<GameObject*>& roomObjects) {
        spots = Game::SeeThroughSetup::PlaceHidingSpots(*level, roomObjects, *map, db);
        obstacles = Game::SeeThroughSetup::PlaceObstacles(*level, roomObjects, *map);
        for (Game::HideView* spot : spots) spot->gameObject()->GetComponentInChildren<Renderer>()->SetSharedMaterial(stone);
        for (GameObject* obstacle : obstacles) obstacle->GetComponentInChildren<Renderer>()->SetSharedMaterial(stone);
    });
    // Each room prepared itself (the quality is set) with its spots' and obstacles' renderers,
    // so the mask's swaps find their see-through copies.
    const auto swapsWithinItsRoom = [&](GameObject* object, const char* child) {
        const Engine::Transform* parent = object->transform()->parent();
        if (parent == nullptr || parent->gameObject()->name() != child) return;
        RoomView* room = parent->parent()->gameObject()->GetComponent<RoomView>();
        ASSERT_NE(room, nullptr);
        Renderer* renderer = object->GetComponentInChildren<Renderer>();
        Material* roomCopy = renderer->sharedMaterial();
        EXPECT_NE(roomCopy, stone);
        UtilTest::LogCapture log;
        room->SwapMat(*renderer, true);
        EXPECT_EQ(renderer->sharedMaterial(), room->originalAndStencilMats.Forward()[roomCopy]);
        room->SwapMat(*renderer, false);
        EXPECT_EQ(renderer->sharedMaterial(), roomCopy);
        for (const auto& line : log.lines) EXPECT_EQ(line.text.find("Error in swap mat"), std::string::npos) << line.text;
    };
    for (Game::HideView* spot : spots) swapsWithinItsRoom(spot->gameObject(), RoomView::StaticsName);
    for (GameObject* obstacle : obstacles) swapsWithinItsRoom(obstacle, RoomView::WallsName);

    ASSERT_EQ(spots.size(), map->hideMapDatas.size());
    int inRooms = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject* spot = spots[i]->gameObject();
        EXPECT_EQ(spot->tag(), "Hide");
        const auto* collider = spot->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        EXPECT_GT(collider->size().x, 0);
        EXPECT_NE(spot->GetComponentInChildren<Renderer>(), nullptr);
        const int room = Game::SeeThroughSetup::RoomAt(*map, map->hideMapDatas[i].transform.Position);
        EXPECT_EQ(spot->parent(), room >= 0 ? Statics(rooms[room]->gameObject()) : level);
        inRooms += room >= 0 ? 1 : 0;
    }
    EXPECT_GT(inRooms, 0);

    std::size_t walls = 0;
    for (const Lockstep::StaticCollider2D& collider : map->staticColliders)
        walls += !collider.IsTrigger && collider.Layer == Game::SeeThroughSetup::ObstacleLayer ? 1 : 0;
    ASSERT_GT(walls, 0u);
    ASSERT_EQ(obstacles.size(), walls);
    for (GameObject* obstacle : obstacles) {
        SCOPED_TRACE(obstacle->name());
        EXPECT_EQ(obstacle->tag(), "Obstacle");
        const auto* collider = obstacle->GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_NE(obstacle->GetComponentInChildren<Renderer>(), nullptr);
        // Every wall stands between rooms: it goes to the nearest.
        EXPECT_EQ(obstacle->parent()->name(), RoomView::WallsName);
    }
}

namespace {

class StencilMaskLevelTest : public ViewsTesting::GameLevelTest {
protected:
    static bool SeeThroughWall(const GameObject* obstacle) {
        const Renderer* mesh = obstacle->GetComponentInChildren<Renderer>();
        return mesh != nullptr && mesh->sharedMaterial() != nullptr &&
               mesh->sharedMaterial()->name() == std::string(Game::SeeThroughSetup::WallMaterial) + "SeeThrough";
    }
    static bool InARoom(const GameObject* object) {
        for (const GameObject* o = object; o != nullptr; o = o->parent())
            if (o->GetComponent<RoomView>() != nullptr) return true;
        return false;
    }
    static std::vector<GameObject*> Obstacles() {
        std::vector<GameObject*> found;
        for (Engine::Collider* collider : Engine::FindObjectsOfType<Engine::Collider>())
            if (collider->CompareTag(StencilMask::toMaskTag)) found.push_back(collider->gameObject());
        return found;
    }
};

}  // namespace

// The level's mask follows the local player's actor through a match; the walls of the rooms
// it overlaps draw with their room's see-through copy of the wall material, every other wall
// with the room's own copy, and a wall the mask has left goes back.
TEST_F(StencilMaskLevelTest, InAMatchTheWallsTheLocalPlayersMaskOverlapsAndOnlyThoseAreSeeThrough) {
    StencilMask* mask = Engine::FindObjectOfType<StencilMask>();
    ASSERT_NE(mask, nullptr);
    const std::vector<GameObject*> walls = Obstacles();
    ASSERT_FALSE(walls.empty());
    for (GameObject* wall : walls) ASSERT_FALSE(SeeThroughWall(wall)) << wall->name();
    StartMatch();
    std::vector<const GameObject*> seen;
    bool leftOne = false;
    const auto compare = [&] {
        // The physics sees the mask where it is now: the match holds still for a fixed step.
        Frames(1, Engine::Time::fixedDeltaTime());
        std::vector<const GameObject*> overlapped;
        for (Engine::Collider* c : Engine::Physics::OverlapSphere(mask->transform()->position(), Game::SeeThroughSetup::MaskRadius))
            if (c->CompareTag(StencilMask::toMaskTag)) overlapped.push_back(c->gameObject());
        for (const GameObject* wall : walls) {
            // A wall outside every room has no see-through copy to take.
            const bool touched = std::find(overlapped.begin(), overlapped.end(), wall) != overlapped.end() && InARoom(wall);
            EXPECT_EQ(SeeThroughWall(wall), touched) << wall->name();
            const bool known = std::find(seen.begin(), seen.end(), wall) != seen.end();
            if (touched && !known) seen.push_back(wall);
            if (!touched && known) leftOne = true;
        }
    };
    int checks = 0;
    Play(3600, [&] {
        Game::ActorView* local = Local();
        if (local == nullptr || match->Runner().VerifiedTick() % 30 != 0) return false;
        EXPECT_EQ(mask->target.Get(), local);
        compare();
        ++checks;
        return leftOne || HasFailure();
    });
    EXPECT_GT(checks, 0);
    EXPECT_FALSE(seen.empty()) << "the local player never came near a wall";
    EXPECT_TRUE(leftOne) << "the local player never left a wall";
}
