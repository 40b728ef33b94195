/*
 * Checks how physics layers are named, combined into masks and paired for collision, and how layer
 * tables, materials and static colliders come in from asset text. Names are turned into indices
 * through a PhysicsLayers table, either the default one or the one found in a database. Bad names
 * are reported through the log and a false result, so those tests capture the log and compare its
 * messages.
 */
#include <gtest/gtest.h>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/DynamicBody.h"
#include "platform/sim/Log.h"
#include "platform/sim/PhysicsAssetClasses.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/StaticWorld2D.h"
#include "tests/platform/sim/LogCapture.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using Testing::LogCapture;

TEST(PhysicsLayers, DefaultTableNamesTheLayersOfTheMatch) {
    const PhysicsLayers& layers = PhysicsLayers::Default();
    const std::pair<const char*, int32_t> expected[] = {{"Default", 0}, {"Walls", 1},   {"Obstacles", 2},     {"Hitboxes", 3},
                                                        {"Rooms", 4},   {"Props", 5},   {"PickupPhysics", 6}, {"PickupNoPhysics", 7}};
    for (const auto& [name, index] : expected) {
        EXPECT_EQ(layers.NameToLayer(name), index) << name;
        EXPECT_EQ(layers.LayerToName(index), name);
    }
    // The result is an optional because 0 is a real layer and could not stand for "not found".
    EXPECT_FALSE(layers.NameToLayer("Nothing"));
    // Index 31 is within range but has no name in the default table.
    EXPECT_EQ(layers.LayerToName(31), "");
    // Bits 1 and 5 give 34; the unknown name adds nothing and does not spoil the rest of the mask.
    EXPECT_EQ(layers.GetMask({"Walls", "Props", "Unknown"}), (1u << 1) | (1u << 5));
}

TEST(PhysicsLayers, BodiesGoOnLayersByName) {
    const PhysicsLayers& layers = PhysicsLayers::Default();
    DynamicBody body = DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::One), FP::One);
    EXPECT_TRUE(body.SetLayer("PickupNoPhysics", layers));
    EXPECT_EQ(body.Layer, 7);
    EXPECT_EQ(body.LayerName(layers), "PickupNoPhysics");
    EXPECT_FALSE(body.SetLayer("Lava", layers));
    // A refused name leaves the body on the layer it had.
    EXPECT_EQ(body.Layer, 7);
}

TEST(PhysicsLayers, CollisionMatrixIsSymmetricAndDefaultMeetsEverything) {
    const PhysicsLayers& layers = PhysicsLayers::Default();
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    // Some pairs appear in both orders to show symmetry. Props meet each other while Rooms do not,
    // so a layer's meeting with itself is a separate setting.
    const Case cases[] = {{"Hitboxes", "Rooms", true},    {"Rooms", "Hitboxes", true},        {"Walls", "Props", true},
                          {"Props", "Props", true},       {"Walls", "PickupNoPhysics", true}, {"Hitboxes", "Props", false},
                          {"Hitboxes", "Walls", false},   {"PickupPhysics", "Walls", false},  {"Rooms", "Rooms", false},
                          {"Default", "Rooms", true},     {"PickupNoPhysics", "Default", true}};
    for (const Case& c : cases) {
        // The lookups are dereferenced unchecked, so a name added to the table of cases must exist
        // in the default layers.
        EXPECT_EQ(layers.LayersCollide(*layers.NameToLayer(c.a), *layers.NameToLayer(c.b)), c.collide) << c.a << " / " << c.b;
    }
    // Indices outside 0 to 31 collide with nothing, not even with layer 0.
    EXPECT_FALSE(layers.LayersCollide(-1, 0));
    EXPECT_FALSE(layers.LayersCollide(0, 32));
}

// A map-like asset: static colliders placed at load, as the map asset does it.
class LayersTestMap : public Asset {
public:
    std::vector<StaticCollider2D> colliders;
    StaticWorld2D world;
    // The world is derived from the colliders, so it is built here, once the fields have been
    // read, and with the layer table of the same database, where "Fence" is a known name.
    void Loaded(const AssetDatabase& database) override { world.Build(colliders, PhysicsLayers::Find(database)); }
};

TEST(PhysicsAssets, LayerTableMaterialsAndStaticCollidersLoadFromFiles) {
    AssetDatabase database;
    RegisterPhysicsAssetClasses(database);
    // The test's own class has to be registered by hand, before the text that uses it is loaded.
    database.RegisterClass<LayersTestMap>("TestMap").Field("colliders", &LayersTestMap::colliders);
    const AssetLoadResult result = database.LoadText(R"([
        { "$class": "PhysicsLayers", "$path": "PhysicsLayers", "Layers": ["Ground", "Fence"],
          "Collisions": [ { "A": "Ground", "B": "Fence" } ] },
        { "$class": "PhysicsMaterial", "$path": "PickupPhysics", "LinearDamping": 2.5, "Friction": 0.1 },
        { "$class": "TestMap", "$path": "Map", "colliders": [
            { "Shape": { "ShapeType": 2, "BoxExtents": [3, 4] }, "Transform": { "Position": [1, 2], "Rotation": 0 },
              "Layer": "Fence", "Id": 12 },
            { "Shape": { "ShapeType": 1, "CircleRadius": 0.5 }, "Layer": "Ground", "IsTrigger": true, "Id": 13 } ] }
    ])",
                                                     "physics.json");
    ASSERT_TRUE(result.Ok()) << (result.Errors.empty() ? "" : result.Errors[0]);
    const PhysicsLayers& layers = PhysicsLayers::Find(database);
    EXPECT_EQ(layers.NameToLayer("Fence"), 1);
    EXPECT_TRUE(layers.LayersCollide(0, 1));
    // Only the pair Ground and Fence is listed, so Fence does not meet itself.
    EXPECT_FALSE(layers.LayersCollide(1, 1));
    EXPECT_EQ(database.Find<PhysicsMaterial>("PickupPhysics")->LinearDamping, 2.5_FP);

    const LayersTestMap* map = database.Find<LayersTestMap>("Map");
    ASSERT_EQ(map->world.Count(), 2u);
    // The file gives the name "Fence"; the built world holds its index, 1.
    EXPECT_EQ(map->world.Layer(0), 1);
    EXPECT_EQ(map->world.Collider(0).Id, 12);
    // The file states only the half sizes 3 and 4. The radius is worked out while loading: the
    // square root of 9 + 16 is 5, plus the smallest step as a margin.
    EXPECT_EQ(map->world.Collider(0).Shape.BroadRadius, FP::FromInt(5) + FP::Epsilon);
    EXPECT_TRUE(map->world.Collider(1).IsTrigger);

    // The collider has a layer and an id but no shape. One error is expected, and it names the
    // file, the asset and the element of the list.
    const AssetLoadResult missing = database.LoadText(R"({ "$class": "TestMap", "$path": "Broken", "colliders": [ { "Layer": "Fence", "Id": 1 } ] })", "broken.json");
    ASSERT_EQ(missing.Errors.size(), 1u);
    EXPECT_EQ(missing.Errors[0], "broken.json: asset 'Broken' (TestMap): missing required field 'colliders[0].Shape'");
}

TEST(PhysicsAssets, UnknownLayerNamesAreLoggedAndLeftOut) {
    LogCapture log;
    // Two faults, the second "A" and the unknown "C", each logged once per build.
    PhysicsLayers table({"A", "B", "A"}, {{"A", "C"}});
    EXPECT_FALSE(table.Build());
    EXPECT_EQ(log.Errors.size(), 4u);  // twice: the constructor builds too

    StaticCollider2D wall;
    wall.Shape = Shape2DConfig::Box({FP::One, FP::One});
    wall.Layer = "Lava";
    wall.Id = 9;
    StaticCollider2D shapeless;
    shapeless.Layer = "Walls";
    StaticWorld2D world;
    // Drops the messages of the table, so the count below belongs to the world alone.
    log.Errors.clear();
    // Each collider has its own fault: the first an unknown layer, the second no shape.
    EXPECT_FALSE(world.Build(std::vector<StaticCollider2D>{wall, shapeless}, PhysicsLayers::Default()));
    ASSERT_EQ(log.Errors.size(), 2u);
    EXPECT_EQ(log.Errors[0], "static collider 0 (id 9): unknown physics layer 'Lava'; the collider is left out");
    // The collider left out keeps its index and gets layer -1, so the indices of the world still
    // match the list it was built from.
    EXPECT_EQ(world.Layer(0), -1);
}

}  // namespace
}  // namespace Lockstep
