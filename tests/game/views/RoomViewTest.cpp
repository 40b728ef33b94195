// The room views on a level the tests build: each room's own material copies and the
// see-through copies of the scene's material pairs, the batching root, the saturation fade,
// preparation across quality changes, and the level's rooms as its presentation places them.
// Then, on a headless match whose frame the tests edit, the rows of the room-enter and
// room-exit rules for the local player, and the developer switch and game states that stop
// or reset them. Last, the two-way dictionary.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/diagnostics/quality/GraphicsManager.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/common/Options.h"
#include "game/views/BiDictionnary.h"
#include "game/views/RoomSetup.h"
#include "game/views/RoomView.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Shader.h"
#include "platform/engine/StaticBatchingUtility.h"
#include "sim/systems/ZudiduUtils.h"
#include "tests/core/util/LogCapture.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Renderer;
using Framework::Diagnostics::GraphicsManager;
using Framework::Diagnostics::QualitySettingsManager;
using Game::RoomView;

// A room object as the level holds it, with its named children.
struct RoomUnderTest {
    // The children are the places a RoomView works on: statics, walls and props carry the names it
    // defines, while `exterior` reaches it through its content.
    GameObject* object = nullptr;
    GameObject* statics = nullptr;
    GameObject* walls = nullptr;
    GameObject* props = nullptr;
    GameObject* exterior = nullptr;
    // Null until RoomTestLevel::AddView has run.
    RoomView* view = nullptr;
};

// Materials, renderers and rooms of a level built by the test.
class RoomTestLevel {
public:
    // The shader has no passes, as the tests never draw. The name matters: copies keep it, and
    // that is how the tests tell which original a copy came from.
    static Material* MakeMaterial(const std::string& name) {
        auto* material = Engine::AssetObject::Create<Material>(
            Engine::AssetObject::Create<Engine::Shader>("Room", std::vector<Engine::Shader::Pass>{}));
        material->SetName(name);
        return material;
    }
    // The material is set as the shared one, so two meshes given the same pointer really share it
    // before the room is prepared. The object's name "Mesh" turns up in the error texts checked
    // further down.
    static Renderer* Mesh(GameObject* parent, Material* material) {
        GameObject* object = GameObject::Create("Mesh");
        object->SetParent(parent);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(parent);
        return object;
    }
    // Builds the tree without a view. Meshes have to be hung in it before AddView, because that
    // call may prepare the room at once and collects what it finds then.
    static RoomUnderTest MakeRoom(const std::string& name) {
        RoomUnderTest room;
        room.object = GameObject::Create(name);
        room.statics = Child(room.object, RoomView::StaticsName);
        room.walls = Child(room.object, RoomView::WallsName);
        room.props = Child(room.object, RoomView::StaticDestructiblesName);
        room.exterior = Child(room.object, "Outside");
        return room;
    }
    // Adds the view with its content already filled in, as the component can prepare itself while
    // it is being added. With an initialised quality manager the room's materials are replaced
    // when this returns; without one they wait for a quality change.
    static RoomView* AddView(RoomUnderTest& room, int32_t index, bool exterior) {
        RoomView::Content content;
        content.roomDataIndex = index;
        content.editorData.isExterior = exterior;
        content.wallContainer = Engine::Handle<GameObject>(room.walls);
        content.exteriorContainer = Engine::Handle<GameObject>(room.exterior);
        room.view = room.object->AddComponent<RoomView>(std::move(content));
        return room.view;
    }
    // Reads the material, not the renderer, so the value holds for all renderers that share that
    // material.
    static float Sat(const Renderer* renderer) { return renderer->sharedMaterial()->GetFloat(RoomView::SaturationProperty); }
};

// Rooms without a match: the test builds the objects, moves the clock by hand and runs engine
// frames itself.
class RoomViewTest : public ::testing::Test, protected RoomTestLevel {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        // The material pairs and the batches are static and would otherwise reach the next test,
        // so they are cleared here and again in TearDown.
        GraphicsManager::matTupleDic.clear();
        Engine::StaticBatchingUtility::Clear();
        // The options are a singleton, and tests on the match fixture switch this one off.
        Game::Options::Instance()->useVisibility = true;
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
        // Adding the manager marks it as initialised, so rooms added after this are prepared right
        // away.
        quality = GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
    }
    void TearDown() override {
        // A static flag that outlives the component; left true, it would tell the next test's
        // rooms that a manager is ready.
        QualitySettingsManager::isInitialized = false;
        GraphicsManager::matTupleDic.clear();
        Engine::StaticBatchingUtility::Clear();
        Engine::Runtime::Reset();
    }
    // Time moves on before the frame runs, so the frame sees the step. At the default 0.1 s a
    // half-second fade takes five frames.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
    }
    // Has to be called before AddView for a room that needs the pair, since see-through copies are
    // made during preparation.
    static void Pair(Material* original, Material* seeThrough) {
        GameObject::Create("Graphics")->AddComponent<GraphicsManager>(
            std::vector<GraphicsManager::MatStencilTuple>{{Engine::Handle<Material>(original), Engine::Handle<Material>(seeThrough)}});
    }

    std::shared_ptr<Engine::ManualClock> clock;
    QualitySettingsManager* quality = nullptr;
};

}  // namespace

// A room makes one copy for each distinct material among its renderers, so dimming can write to
// the copies without touching the originals or another room.
TEST_F(RoomViewTest, RenderersSharingAMaterialShareOneCopyOfTheirRoomAndDimmingOneRoomLeavesTheOthers) {
    Material* stone = MakeMaterial("Stone");
    Material* metal = MakeMaterial("Metal");
    RoomUnderTest hall = MakeRoom("Hall");
    Renderer* floor = Mesh(hall.statics, stone);
    Renderer* wall = Mesh(hall.walls, stone);
    Renderer* bars = Mesh(hall.props, metal);
    // Hung on the room object itself, so the room neither collects it nor replaces its material.
    Renderer* outside = Mesh(hall.object, stone);  // under none of the three children
    RoomUnderTest cell = MakeRoom("Cell");
    Renderer* cellFloor = Mesh(cell.statics, stone);
    AddView(hall, 0, false);
    AddView(cell, 1, false);

    EXPECT_EQ(floor->sharedMaterial(), wall->sharedMaterial());
    EXPECT_NE(floor->sharedMaterial(), stone);
    EXPECT_EQ(floor->sharedMaterial()->name(), "Stone");
    EXPECT_NE(bars->sharedMaterial(), metal);
    EXPECT_EQ(outside->sharedMaterial(), stone);
    EXPECT_NE(cellFloor->sharedMaterial(), stone);
    EXPECT_NE(cellFloor->sharedMaterial(), floor->sharedMaterial());
    // Three renderers but two materials: floor and wall share the stone copy. The copies stand in
    // the order in which their materials were first met, stone before metal.
    EXPECT_EQ(hall.view->renderers.size(), 3u);
    ASSERT_EQ(hall.view->saturatedMats.size(), 2u);
    EXPECT_EQ(hall.view->saturatedMats[0].Get(), floor->sharedMaterial());
    EXPECT_EQ(hall.view->saturatedMats[1].Get(), bars->sharedMaterial());
    EXPECT_EQ(cell.view->saturatedMats.size(), 1u);

    Frames(1);  // the views start at full saturation
    // Writes to the two copies of this room; the other room's copy of the same stone stays at 1.
    hall.view->SetSat(RoomView::disabledSat);
    EXPECT_FLOAT_EQ(Sat(floor), RoomView::disabledSat);
    EXPECT_FLOAT_EQ(Sat(bars), RoomView::disabledSat);
    EXPECT_FLOAT_EQ(Sat(cellFloor), 1);
    // The originals do not even have the property, which shows that no value was written to them
    // at any time.
    EXPECT_FALSE(stone->HasProperty(RoomView::SaturationProperty));
    EXPECT_FALSE(metal->HasProperty(RoomView::SaturationProperty));
}

// Objects flagged in the content are moved below a new root, and that root is what gets batched.
TEST_F(RoomViewTest, TheRoomsStaticGeometryIsBatchedUnderItsOwnFirstChildRoot) {
    Material* stone = MakeMaterial("Stone");
    RoomUnderTest hall = MakeRoom("Hall");
    Renderer* floor = Mesh(hall.statics, stone);
    GameObject* crate = Child(hall.object, "Crate");
    Renderer* crateMesh = Mesh(crate, stone);
    // The content is filled in here because AddView does not set the flagged objects.
    RoomView::Content content;
    content.flaggedForStaticBatching.emplace_back(crate);
    auto* view = hall.object->AddComponent<RoomView>(std::move(content));

    GameObject* root = view->staticBatchingRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "_staticBatchingRootHall");
    // The root is placed before the children that were there already, so index 0 always finds it.
    EXPECT_EQ(hall.object->GetChild(0), root);
    EXPECT_EQ(crate->parent(), root);
    ASSERT_EQ(Engine::StaticBatchingUtility::Batches().size(), 1u);
    const auto& batch = Engine::StaticBatchingUtility::Batches()[0];
    EXPECT_EQ(batch.root.Get(), root);
    // The floor lies under the statics child but was not flagged, so the batch holds the crate's
    // mesh alone.
    ASSERT_EQ(batch.renderers.size(), 1u);
    EXPECT_EQ(batch.renderers[0].Get(), crateMesh);
    EXPECT_FALSE(Engine::StaticBatchingUtility::IsPartOfStaticBatch(floor));
}

// A paired material leads to two copies per room, the room copy and the see-through copy, and
// SwapMat switches a renderer between them.
TEST_F(RoomViewTest, SeeThroughCopiesComeFromTheMaterialPairsAndSwapMatMovesARendererBetweenThem) {
    Material* stone = MakeMaterial("Stone");
    Material* stoneSeeThrough = MakeMaterial("StoneSeeThrough");
    Material* metal = MakeMaterial("Metal");  // no pair
    Pair(stone, stoneSeeThrough);
    RoomUnderTest hall = MakeRoom("Hall");
    Renderer* floor = Mesh(hall.statics, stone);
    Renderer* bars = Mesh(hall.statics, metal);
    Renderer* roof = Mesh(hall.exterior, stone);
    AddView(hall, 0, false);
    // Taken after AddView, so this is already the room's copy and not the original stone.
    Material* roomCopy = floor->sharedMaterial();

    // The outside look draws with the scene's see-through material itself.
    EXPECT_EQ(roof->sharedMaterial(), stoneSeeThrough);
    // Room copies come first, see-through copies after them; that is why index 2 is the
    // see-through one.
    ASSERT_EQ(hall.view->saturatedMats.size(), 3u);  // two room copies, one see-through copy
    Material* seeThroughCopy = hall.view->saturatedMats[2].Get();
    EXPECT_EQ(seeThroughCopy->name(), "StoneSeeThrough");
    EXPECT_NE(seeThroughCopy, stoneSeeThrough);
    // The two-way map links copy to copy, not original to original. Metal has no pair and so no
    // entry, which leaves a count of 1.
    EXPECT_EQ(hall.view->originalAndStencilMats.Forward()[roomCopy], seeThroughCopy);
    EXPECT_EQ(hall.view->originalAndStencilMats.Reverse()[seeThroughCopy], roomCopy);
    EXPECT_EQ(hall.view->originalAndStencilMats.Count(), 1);

    hall.view->SwapMat(*floor, true);
    EXPECT_EQ(floor->sharedMaterial(), seeThroughCopy);
    // Dimming has to reach the see-through copy as well, or a renderer would jump back to full
    // colour when it is swapped.
    hall.view->SetSat(0.5f);
    EXPECT_FLOAT_EQ(Sat(floor), 0.5f);  // the see-through copy is dimmed with the room
    hall.view->SwapMat(*floor, false);
    EXPECT_EQ(floor->sharedMaterial(), roomCopy);

    UtilTest::LogCapture log;
    // Both calls ask for a swap with no target in the map. The renderer keeps its material and one
    // error is logged for each.
    hall.view->SwapMat(*floor, false);  // already on its room copy
    hall.view->SwapMat(*bars, true);    // no see-through counterpart
    EXPECT_EQ(floor->sharedMaterial(), roomCopy);
    EXPECT_EQ(bars->sharedMaterial()->name(), "Metal");
    std::vector<std::string> errors;
    for (const auto& line : log.lines)
        if (line.text.find("Error in swap mat with : ") != std::string::npos) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 2u);
    // The text is built from the object's name and the requested direction: "Mesh" plus "False"
    // here, "Mesh" plus "True" for the bars.
    EXPECT_NE(errors[0].find("Error in swap mat with : MeshFalse"), std::string::npos);
    EXPECT_NE(errors[1].find("Error in swap mat with : MeshTrue"), std::string::npos);
}

// A fade lasts half a second whatever the distance, and starts from the saturation the view has at
// that moment.
TEST_F(RoomViewTest, TheFadeReachesItsEndInHalfASecondAndANewFadeReplacesARunningOne) {
    RoomUnderTest hall = MakeRoom("Hall");
    Renderer* floor = Mesh(hall.statics, MakeMaterial("Stone"));
    RoomView* view = AddView(hall, 0, false);
    Frames(1);
    ASSERT_FLOAT_EQ(Sat(floor), 1);

    view->Interp(RoomView::disabledSat);
    EXPECT_FLOAT_EQ(Sat(floor), 1);  // nothing before the fade's first frame
    Frames(2);
    // Two frames are 0.2 s, or 0.4 of the fade. The way from 1 down to the dimmed value is 0.8
    // long, so the view stands at 1 - 0.32 = 0.68.
    EXPECT_NEAR(view->renderersSat, 1 - 0.8f * 0.4f, 1e-4);
    EXPECT_NEAR(Sat(floor), view->renderersSat, 1e-6);

    const float reached = view->renderersSat;
    view->Interp(1);  // from what the first fade reached, another half second
    // After 0.4 s of the new fade the value is about 0.68 + 0.32 * 0.8 = 0.936, still short of 1.
    // The fifth frame completes it.
    Frames(4);
    EXPECT_LT(view->renderersSat, 1 - 1e-3);
    EXPECT_GT(view->renderersSat, reached);
    Frames(1);
    EXPECT_NEAR(view->renderersSat, 1, 1e-4);
    // A full second more: had the first fade survived, it would pull the value down again.
    Frames(10);
    EXPECT_FLOAT_EQ(view->renderersSat, 1);
    EXPECT_FLOAT_EQ(Sat(floor), 1);
    // The handle is cleared when the fade ends, so it tells whether one is running.
    EXPECT_TRUE(view->matInterpCoroutine.IsNone());
}

// Preparation runs once. Repeating it on a quality change would make copies of copies and batch
// the room again.
TEST_F(RoomViewTest, QualityChangesLeaveTheRoomsMaterialsAsTheFirstPreparationMadeThem) {
    Material* stone = MakeMaterial("Stone");
    Material* stoneSeeThrough = MakeMaterial("StoneSeeThrough");
    Pair(stone, stoneSeeThrough);
    RoomUnderTest hall = MakeRoom("Hall");
    Renderer* floor = Mesh(hall.statics, stone);
    Renderer* wall = Mesh(hall.walls, stone);
    AddView(hall, 0, false);
    // A copy of the list, taken to compare against after the changes.
    const std::vector<Engine::Handle<Material>> made = hall.view->saturatedMats;
    Material* roomCopy = floor->sharedMaterial();
    int changes = 0;
    const Framework::Handler<const std::string&> count = [&changes](const std::string&) { ++changes; };
    // Kept in a variable so that Remove gets the same handler as Add. It must be removed before
    // the test ends, as it writes to a local counter and the event is static.
    QualitySettingsManager::onQualityChanged.Add(count);

    for (int32_t level : {0, 2, 1, 0}) quality->ApplyQuality(level);
    QualitySettingsManager::onQualityChanged.Remove(count);

    // The first 0 may already be the level in force and change nothing; 0 to 2, 2 to 1 and 1 to 0
    // are certain, hence at least three.
    ASSERT_GE(changes, 3);
    EXPECT_EQ(hall.view->renderers.size(), 2u);
    EXPECT_EQ(hall.view->saturatedMats, made);
    EXPECT_EQ(floor->sharedMaterial(), roomCopy);
    EXPECT_EQ(wall->sharedMaterial(), roomCopy);
    EXPECT_EQ(Engine::StaticBatchingUtility::Batches().size(), 1u);
    // The pairing of the two copies still works after the changes.
    hall.view->SwapMat(*floor, true);
    EXPECT_EQ(floor->sharedMaterial()->name(), "StoneSeeThrough");
}

// The other way into preparation: a view added too early leaves its renderers alone and waits for
// the quality event.
TEST_F(RoomViewTest, WithoutAnInitialisedQualityManagerTheFirstQualityChangePreparesTheRoom) {
    // Cleared before the view is added, since the view looks at the flag at that time.
    QualitySettingsManager::isInitialized = false;
    RoomUnderTest hall = MakeRoom("Hall");
    Material* stone = MakeMaterial("Stone");
    Renderer* floor = Mesh(hall.statics, stone);
    AddView(hall, 0, false);
    EXPECT_FALSE(hall.view->IsPrepared());
    EXPECT_EQ(floor->sharedMaterial(), stone);

    // Picks a level other than the current one so that the change is real: from 0 it goes to 1,
    // from any other level to 0.
    quality->ApplyQuality(quality->currentQualityIndex == 0 ? 1 : 0);
    EXPECT_TRUE(hall.view->IsPrepared());
    EXPECT_NE(floor->sharedMaterial(), stone);
    EXPECT_EQ(hall.view->saturatedMats.size(), 1u);
}

// The outside look is the inverse of the items: hiding the items switches the exterior object on.
TEST_F(RoomViewTest, ShowItemsShowsTheOutsideLookExactlyWhileTheItemsAreHidden) {
    RoomUnderTest hall = MakeRoom("Hall");
    AddView(hall, 0, false);
    hall.view->ShowItems(false);
    EXPECT_TRUE(hall.exterior->activeSelf());
    hall.view->ShowItems(true);
    EXPECT_FALSE(hall.exterior->activeSelf());
}

// Uses the map of the default data, so the number of rooms and props comes from the data and not
// from the test.
TEST_F(RoomViewTest, TheLevelGetsOneRoomViewPerRoomOfTheMapWithItsChildrenAndProps) {
    const auto* map = Match::Testing::BotMatch::DefaultData().Find<Match::ZudiduMapData>("Map");
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->roomsData.empty());
    GameObject* level = GameObject::Create("Level");
    std::vector<std::pair<GameObject*, int32_t>> placed;
    // Build hands each prop to this callback together with its container. The test records the
    // pairs and creates nothing, which is enough to check order and parent.
    const std::vector<RoomView*> views =
        Game::RoomSetup::Build(*level, *map, [&placed](GameObject& container, const Match::DestructibleData& prop) {
            placed.emplace_back(&container, prop.index);
        });

    ASSERT_EQ(views.size(), map->roomsData.size());
    // Runs on across all rooms, because `placed` is one flat list: the props of room 0 in data
    // order, then those of room 1, and so on.
    std::size_t props = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        const Match::RoomData& data = map->roomsData[i];
        RoomView* view = views[i];
        GameObject* room = view->gameObject();
        EXPECT_EQ(room->parent(), level);
        // The index in the map's list is what ties a view to its room data, so it must equal the
        // position in the result.
        EXPECT_EQ(view->roomDataIndex, static_cast<int32_t>(i));
        EXPECT_EQ(view->editorData.isExterior, data.editorData.isExterior);
        EXPECT_EQ(room->GetChild(0), view->staticBatchingRoot.Get());
        EXPECT_EQ(room->GetChild(0)->name(), "_staticBatchingRoot" + room->name());
        const Engine::Transform* propsChild = room->transform()->Find(RoomView::StaticDestructiblesName);
        ASSERT_NE(propsChild, nullptr);
        EXPECT_NE(room->transform()->Find(RoomView::StaticsName), nullptr);
        EXPECT_EQ(view->wallContainer.Get(), room->transform()->Find(RoomView::WallsName)->gameObject());
        // A room that is itself outdoors gets no container for an outside look.
        EXPECT_EQ(view->exteriorContainer.IsAlive(), !data.editorData.isExterior);
        for (const Match::DestructibleData& prop : data.staticDestructibles) {
            // Checked before the two lookups below, so a prop that was never placed ends the test
            // instead of reading past the list.
            ASSERT_LT(props, placed.size());
            EXPECT_EQ(placed[props].first, propsChild->gameObject());
            EXPECT_EQ(placed[props].second, prop.index);
            ++props;
        }
    }
    // Catches the opposite case, props placed that no room lists.
    EXPECT_EQ(props, placed.size());
}

// ---- The local player's room moves, on a match ----

namespace {

// Where a view ends up after an event: its saturation (disabledSat, 1, or Kept: the 0.5 the
// test wrote before) and its items.
enum class RoomItems { Shown, Hidden, Kept };
// Lies between the dimmed value and 1, so a view that an event left alone cannot be mistaken for
// one that faded either way.
constexpr float RoomKeptSat = 0.5f;

struct RoomViewRow {
    float sat;
    RoomItems items;
};

// Puts four hand-built room views on a running match. They are tied to real rooms of the frame by
// the room data index, so events about those rooms reach them.
class RoomViewMatchTest : public ViewsTesting::ActorViewTest, protected RoomTestLevel {
protected:
    // The order counts: indoor rooms come before Y and outdoor ones from Y on, which SetUp tests
    // with `which >= Y`. ViewCount sizes the arrays.
    enum Which { A, B, Y, Y2, ViewCount };
    // The local player entering or leaving a room, inside the rooms given (outdoors or not),
    // and every view's row after it: views A, B (indoor), Y, Y2 (outdoor).
    struct Move {
        const char* name;
        Which room;
        // An initializer_list does not own its elements. They live as long as the local table they
        // were written in, so a Move must not be copied out of its test.
        std::initializer_list<Which> in;
        bool outdoors;
        RoomViewRow expected[ViewCount];
    };

    void SetUp() override {
        ActorViewTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the code below would go on with a match that is not there.
        if (HasFatalFailure()) return;
        Start();
        local = Local();
        ASSERT_NE(local, nullptr);
        // Any other actor will do; with several, the last one found is kept.
        for (Game::ActorView* view : Views())
            if (!view->isLocal) remote = view;
        ASSERT_NE(remote, nullptr);
        const Match::ZudiduMapData* map = Match::ZudiduUtils::GetMap(Frame());
        ASSERT_NE(map, nullptr);
        std::vector<Match::Room*> indoor;
        std::vector<Match::Room*> outdoor;
        for (int32_t i = 0; i < Match::KindTraits<Match::Room>::Capacity; ++i) {
            Match::Room* room = Frame().Entities()->Room(i);
            if (!room->_entity.Has(Match::EntityFlags::Active)) continue;
            // Whether a room is outdoors is not read from its record but from the map data, by way
            // of the room's data index.
            const bool exterior = map->roomsData[static_cast<std::size_t>(room->Fields.roomDataIndex)].editorData.isExterior;
            (exterior ? outdoor : indoor).push_back(room);
        }
        // The rules treat the room in question and the others of its kind differently, so two of
        // each kind are needed.
        ASSERT_GE(indoor.size(), 2u);
        ASSERT_GE(outdoor.size(), 2u);
        rooms[A] = indoor[0];
        rooms[B] = indoor[1];
        rooms[Y] = outdoor[0];
        rooms[Y2] = outdoor[1];
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
        // Created before the views, so that AddView prepares the rooms immediately.
        GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
        for (int which = 0; which < ViewCount; ++which) {
            level[which] = MakeRoom("Room " + std::to_string(which));
            // A material of its own for each room, hung before AddView so that the view collects
            // it.
            floors[which] = Mesh(level[which].statics, MakeMaterial("Floor"));
            // Outdoor rooms get an exterior object here too, so all four views can be checked the
            // same way.
            AddView(level[which], rooms[which]->Fields.roomDataIndex, which >= Y);
        }
        // Lets the views start now. Their start sets full saturation and would otherwise overwrite
        // the value a test presets.
        Frames(1, 0.1);
    }
    void TearDown() override {
        QualitySettingsManager::isInitialized = false;
        ActorViewTest::TearDown();
    }

    // The local player's actor inside exactly these rooms, outdoors or not.
    void Place(std::initializer_list<Which> in, bool outdoors) {
        Match::Actor& actor = *local->Actor();
        // All slots are emptied first, then filled from slot 0 in the order given. The list must
        // not be longer than the slots, as nothing checks it.
        for (int32_t slot = 0; slot < Match::ActorFields::roomsSize; ++slot) *actor.Fields.rooms(slot) = Match::EntityRef::None;
        int32_t next = 0;
        for (Which which : in) *actor.Fields.rooms(next++) = rooms[which]->EntityRef();
        actor.Fields.isInExterior = outdoors;
    }
    // Every view at the kept saturation, its outside look shown or not.
    void Preset(bool outsideLook) {
        for (RoomUnderTest& room : level) {
            // Sets the view's running value as well as its materials, so a later fade starts at
            // 0.5 and an untouched view shows 0.5 in both.
            room.view->renderersSat = RoomKeptSat;
            room.view->SetSat(RoomKeptSat);
            room.exterior->SetActive(outsideLook);
        }
    }
    // Raises the event without moving anyone. Where the actor stands is set by Place, and a test
    // has to keep the two consistent.
    static void RaiseEnter(Game::ActorView* who, Match::Room* room) {
        Match::EventOnRoomEnter e;
        e._actor = who->Actor()->EntityRef();
        e._room = room->EntityRef();
        Match::EventOnRoomEnter::OnRaised.Invoke(e);
    }
    static void RaiseExit(Game::ActorView* who, Match::Room* room) {
        Match::EventOnRoomExit e;
        e._actor = who->Actor()->EntityRef();
        e._room = room->EntityRef();
        Match::EventOnRoomExit::OnRaised.Invoke(e);
    }
    // For both presets of the outside looks: the event, a fade's time, then every view's row.
    template <class Raise>
    void Check(Raise raise, const RoomViewRow (&expected)[ViewCount]) {
        // Both presets are needed to tell Kept from the other two: a view that always hides its
        // outside look would pass a Kept row if the look had been hidden before.
        for (bool outsideLook : {false, true}) {
            SCOPED_TRACE(outsideLook ? "outside looks shown before" : "outside looks hidden before");
            Preset(outsideLook);
            raise();
            // 0.7 s, longer than the half-second fade, so the values are final.
            Frames(7, 0.1);
            for (int which = 0; which < ViewCount; ++which) {
                SCOPED_TRACE("view " + std::to_string(which));
                EXPECT_NEAR(Sat(floors[which]), expected[which].sat, 1e-4);
                EXPECT_NEAR(level[which].view->renderersSat, expected[which].sat, 1e-4);
                // Kept repeats the preset, Hidden expects the outside look on, Shown expects it
                // off.
                const bool look = expected[which].items == RoomItems::Kept ? outsideLook
                                                                            : expected[which].items == RoomItems::Hidden;
                EXPECT_EQ(level[which].exterior->activeSelf(), look);
            }
        }
    }

    Game::ActorView* local = nullptr;
    Game::ActorView* remote = nullptr;
    Match::Room* rooms[ViewCount] = {};
    RoomUnderTest level[ViewCount];
    Renderer* floors[ViewCount] = {};
};

// Short names that keep the tables below readable.
constexpr float RoomDim = RoomView::disabledSat;
constexpr RoomItems ItemsShown = RoomItems::Shown;
constexpr RoomItems ItemsHidden = RoomItems::Hidden;
constexpr RoomItems ItemsKept = RoomItems::Kept;

}  // namespace

// Each view applies the rule by itself, from its own kind, the room entered and the rooms the
// actor is in.
TEST_F(RoomViewMatchTest, EachRowOfTheRoomEnterRule) {
    // Columns are A, B, Y, Y2. Going indoors lights the room entered, dims the other indoor room
    // and hides the items outdoors. Going outdoors brings all rooms to 1 and shows the items of
    // both outdoor rooms. In the last row the actor is in A and B at once, so B shows its items
    // and keeps its 0.5 instead of dimming.
    const Move cases[] = {
        {"into an indoor room", A, {A}, false, {{1, ItemsShown}, {RoomDim, ItemsHidden}, {RoomKeptSat, ItemsHidden}, {RoomKeptSat, ItemsHidden}}},
        {"into an outdoor room", Y, {Y}, true, {{1, ItemsHidden}, {1, ItemsHidden}, {1, ItemsShown}, {1, ItemsShown}}},
        {"into a room while still in another", A, {A, B}, false,
         {{1, ItemsShown}, {RoomKeptSat, ItemsShown}, {RoomKeptSat, ItemsHidden}, {RoomKeptSat, ItemsHidden}}},
    };
    for (const Move& c : cases) {
        SCOPED_TRACE(c.name);
        // The actor is placed before the event, as the handlers look at where it stands after the
        // move.
        Place(c.in, c.outdoors);
        Check([&] { RaiseEnter(local, rooms[c.room]); }, c.expected);
    }
}

// An exit is judged by where the actor is now, so the same room left behind gives different
// results indoors and outdoors.
TEST_F(RoomViewMatchTest, EachRowOfTheRoomExitRule) {
    // From A to B, A dims and hides while B is left alone. From A into the open, A hides but keeps
    // its 0.5, and B rises to 1. Between outdoor rooms, the indoor ones rise to 1 and the outdoor
    // ones show their items. From outdoors into A, B dims and the outdoor items are hidden, while
    // A, where the actor now stands, is not touched.
    const Move cases[] = {
        {"out of an indoor room into another", A, {B}, false,
         {{RoomDim, ItemsHidden}, {RoomKeptSat, ItemsKept}, {RoomKeptSat, ItemsKept}, {RoomKeptSat, ItemsKept}}},
        {"out of an indoor room into the open", A, {Y}, true, {{RoomKeptSat, ItemsHidden}, {1, ItemsKept}, {RoomKeptSat, ItemsKept}, {RoomKeptSat, ItemsKept}}},
        {"out of an outdoor room into another", Y, {Y2}, true, {{1, ItemsKept}, {1, ItemsKept}, {RoomKeptSat, ItemsShown}, {RoomKeptSat, ItemsShown}}},
        {"out of an outdoor room indoors", Y, {A}, false,
         {{RoomKeptSat, ItemsKept}, {RoomDim, ItemsKept}, {RoomKeptSat, ItemsHidden}, {RoomKeptSat, ItemsHidden}}},
    };
    for (const Move& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.in, c.outdoors);
        Check([&] { RaiseExit(local, rooms[c.room]); }, c.expected);
    }
}

TEST_F(RoomViewMatchTest, RoomEventsOfAnotherPlayerOrWithUseVisibilityOffChangeNothing) {
    const RoomViewRow unchanged[ViewCount] = {{RoomKeptSat, ItemsKept}, {RoomKeptSat, ItemsKept}, {RoomKeptSat, ItemsKept}, {RoomKeptSat, ItemsKept}};
    Place({A}, false);
    // The local player stands in A the whole time, so a view that looked at that position without
    // checking whose event it is would react here.
    Check([&] { RaiseEnter(remote, rooms[A]); }, unchanged);
    Check([&] { RaiseExit(remote, rooms[B]); }, unchanged);
    // Switched off after the views were made, and it still takes effect: the views do not settle
    // this when they are created.
    Game::Options::Instance()->useVisibility = false;
    Check([&] { RaiseEnter(local, rooms[A]); }, unchanged);
    Check([&] { RaiseExit(local, rooms[A]); }, unchanged);
}

// The reset to matchmaking is immediate, ends a running fade and concerns indoor rooms alone.
TEST_F(RoomViewMatchTest, MatchmakingBringsIndoorRoomsBackAtOnceUnlessUseVisibilityIsOff) {
    for (bool useVisibility : {true, false}) {
        SCOPED_TRACE(useVisibility ? "useVisibility on" : "useVisibility off");
        Game::Options::Instance()->useVisibility = useVisibility;
        // Written to the field directly, so the call below is a change of state in the second
        // round too.
        manager->gameState = Game::GAMESTATES::GAMEPLAY;
        Preset(false);
        level[A].view->Interp(RoomDim);
        Frames(1, 0.1);  // a fade under way
        // One frame of a fade from 0.5 to 0.2 gives about 0.5 - 0.3 * 0.2 = 0.44, a value that
        // neither the preset nor a reset would produce.
        const float fading = level[A].view->renderersSat;
        Game::GameManager::SetGameState(Game::GAMESTATES::MATCHMAKING, Game::GAMESTATES_INFO::NONE);
        if (useVisibility) {
            // Checked without running a frame, which is what makes the return immediate and not a
            // new fade.
            for (Which which : {A, B}) {
                EXPECT_FLOAT_EQ(Sat(floors[which]), 1);
                EXPECT_TRUE(level[which].exterior->activeSelf());
            }
            EXPECT_TRUE(level[A].view->matInterpCoroutine.IsNone());
            // Long enough for a fade that was not stopped to reach its dimmed end.
            Frames(7, 0.1);
            EXPECT_FLOAT_EQ(Sat(floors[A]), 1);  // the fade was stopped
        } else {
            EXPECT_FLOAT_EQ(level[A].view->renderersSat, fading);
            EXPECT_FALSE(level[A].exterior->activeSelf());
        }
        // Outdoor rooms keep their preset in both rounds, whatever the option says.
        for (Which which : {Y, Y2}) {
            EXPECT_FLOAT_EQ(Sat(floors[which]), RoomKeptSat);
            EXPECT_FALSE(level[which].exterior->activeSelf());
        }
    }
}

// Asks the views directly, without events or fades.
TEST_F(RoomViewMatchTest, ActorIsInsideLooksAtEveryRoomSlotOfTheActor) {
    Place({}, false);
    EXPECT_FALSE(level[B].view->ActorIsInside(*local->Actor()));
    // B sits in the third slot, so a search that stopped at the first or at the second slot would
    // miss it.
    Place({A, Y, B}, false);
    EXPECT_TRUE(level[B].view->ActorIsInside(*local->Actor()));
    EXPECT_TRUE(level[Y].view->ActorIsInside(*local->Actor()));
    EXPECT_FALSE(level[Y2].view->ActorIsInside(*local->Actor()));
}

// ---- The two-way dictionary ----

TEST(BiDictionnaryTest, AddAndBothRemovesKeepTheTwoDirectionsInStep) {
    Game::BiDictionnary<int, std::string> pairs;
    pairs.Add(1, "one");
    pairs.Add(2, "two");
    pairs.Add(3, "three");
    EXPECT_EQ(pairs.Forward()[2], "two");
    EXPECT_EQ(pairs.Reverse()["two"], 2);

    // The argument's type selects the direction: an int removes by key, a string removes by value.
    // Either way the partner entry has to go as well.
    pairs.Remove(1);
    EXPECT_FALSE(pairs.Forward().Contains(1));
    EXPECT_FALSE(pairs.Reverse().Contains("one"));
    pairs.Remove(std::string("three"));
    EXPECT_FALSE(pairs.Forward().Contains(3));
    EXPECT_FALSE(pairs.Reverse().Contains("three"));

    // What is left after removing 1 and "three" from the three pairs.
    const std::map<int, std::string> forward{{2, "two"}};
    const std::map<std::string, int> reverse{{"two", 2}};
    EXPECT_EQ(pairs.GetEnumerator(), forward);
    EXPECT_EQ(pairs.GetValueEnumerator(), reverse);
    // Iterating over the dictionary itself follows the forward direction.
    std::vector<std::pair<int, std::string>> enumerated(pairs.begin(), pairs.end());
    EXPECT_EQ(enumerated, (std::vector<std::pair<int, std::string>>{{2, "two"}}));
}

// Keys and values must both be unique, or the reverse direction would be ambiguous.
TEST(BiDictionnaryTest, AKeyAlreadyPresentInEitherDirectionFailsAndChangesNeither) {
    Game::BiDictionnary<int, std::string> pairs;
    pairs.Add(1, "one");
    EXPECT_THROW(pairs.Add(1, "uno"), std::invalid_argument);
    // The key 7 is new but the value is taken. Had the forward entry been written before the
    // reverse check, 7 would be left behind and the comparison below would fail.
    EXPECT_THROW(pairs.Add(7, "one"), std::invalid_argument);
    const std::map<int, std::string> forward{{1, "one"}};
    const std::map<std::string, int> reverse{{"one", 1}};
    EXPECT_EQ(pairs.GetEnumerator(), forward);
    EXPECT_EQ(pairs.GetValueEnumerator(), reverse);
}

// Covers the accessors: reading a missing key throws, and writing through one direction does not
// reach the other.
TEST(BiDictionnaryTest, MissingKeysFailAndAnIndexerWritesItsOwnDirectionOnly) {
    Game::BiDictionnary<int, std::string> pairs;
    pairs.Add(1, "one");
    // Unlike std::map's own operator[], the lookup does not insert a default entry; the count
    // below confirms it.
    EXPECT_THROW(pairs.Forward()[2], std::out_of_range);
    EXPECT_THROW(pairs.Reverse()["two"], std::out_of_range);
    EXPECT_THROW(pairs.Remove(2), std::out_of_range);
    EXPECT_THROW(pairs.Remove(std::string("two")), std::out_of_range);
    EXPECT_EQ(pairs.Count(), 1);

    // After this, 1 leads to "uno" while "one" still leads to 1. To keep both directions in step,
    // replace a pair with Remove and Add.
    pairs.Forward().Set(1, "uno");
    EXPECT_EQ(pairs.Forward()[1], "uno");
    EXPECT_EQ(pairs.Reverse()["one"], 1);
    EXPECT_FALSE(pairs.Reverse().Contains("uno"));
}
