/*
 * Builds the scene objects of a level from the map asset in one pass: walls, rooms with their
 * props, doors, exits, then the spawn groups. Small helpers convert map shapes, positions and
 * rotations to engine ones, and the builders place an object first and add its colliders and game
 * components after. BuildWorldLevel counts what it makes and returns the counts, while the objects
 * themselves stay in the scene. The templates must be made beforehand, since props copy the blast
 * reference from them.
 */
#include "apps/world/WorldLevel.h"

#include <numbers>
#include <string>

#include "game/physics_world/CopSpawnPoints.h"
#include "game/physics_world/Destructible.h"
#include "game/physics_world/Door.h"
#include "game/physics_world/Escape.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Room.h"
#include "game/physics_world/SpawnPoints.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/ai/NavMeshSourceTag.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace WorldApp {
namespace {

using namespace Game::PhysicsWorld;
using Game::ViewFloat;
using Game::ViewGround;

// Walls are placed with their centre at half this height, so they reach from 0 to 2.
constexpr float WallHeight = 2;
constexpr float ExitPrice = 60;

// The ground size of a shape: a box's full extents, a circle's diameter.
Engine::Vector3 GroundSize(const Lockstep::Shape2DConfig& shape, float height) {
    // Box extents are half sizes: extents (3, 0.5) with height 2 give a size of {6, 2, 1}.
    if (shape.ShapeType == Lockstep::Shape2DType::Box)
        return {2 * ViewFloat(shape.BoxExtents.X), height, 2 * ViewFloat(shape.BoxExtents.Y)};
    // Shapes other than Box are measured by their radius. The collider is still a box, so a circle
    // of radius 0.5 covers a 1 by 1 square.
    const float d = 2 * ViewFloat(shape.CircleRadius);
    return {d, height, d};
}

// Radians to degrees, with the sign turned: the map's y becomes z, and a turn from x towards z is
// a negative turn about the engine's y axis. A map rotation of pi/2 gives -90.
Engine::Quaternion Yaw(const Lockstep::FP& rotation) {
    return Engine::Quaternion::Euler(0, -ViewFloat(rotation) * 180 / std::numbers::pi_v<float>, 0);
}

// Adds a new collider on each call, which lets a room carry one box per trigger.
Engine::BoxCollider* Box(Engine::GameObject* o, const Engine::Vector3& size, bool trigger) {
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The map gives only the ground position, so the caller passes y, the height of the object's
// origin. For an object with a centred box that is half the box's height.
Engine::GameObject* Placed(const std::string& name, const Lockstep::Transform2D& at, float y = 0) {
    Engine::GameObject* o = Engine::GameObject::Create(name);
    const Engine::Vector3 ground = ViewGround(at.Position);
    o->transform()->SetPositionAndRotation({ground.x, y, ground.z}, Yaw(at.Rotation));
    return o;
}

template <class Group>
void SpawnGroup(const char* name, const Match::SpawnPointsData& points) {
    // The points are created and parented before the Group component is added, so the component
    // has its children from the start. Points are numbered from 0, as in "CopSpawn0", "CopSpawn1".
    // An empty list still gives a group with its component.
    Engine::GameObject* group = Engine::GameObject::Create(name);
    int i = 0;
    for (const Lockstep::Transform2D& at : points.positions) Placed(name + std::to_string(i++), at)->SetParent(group);
    group->AddComponent<Group>();
}

// Both kinds are 1 high and placed at 0.5, so they stand on the ground. A movable prop takes its
// footprint from the map's shape and gets a body; a static one is a unit cube.
Destructible* Prop(const Match::DestructibleData& data, bool movable, const WorldTemplates& templates) {
    Lockstep::Transform2D at;
    at.Position = data.position;
    at.Rotation = data.rotation;
    Engine::GameObject* o = Placed(movable ? "DynamicProp" : "StaticProp", at, 0.5f);
    const Engine::Vector3 size = movable ? GroundSize(data.shapeConfig, 1) : Engine::Vector3{1, 1, 1};
    Box(o, size, false);
    Engine::Rigidbody* body = nullptr;
    if (movable) {
        body = o->AddComponent<Engine::Rigidbody>();
        body->SetMass(ViewFloat(data.mass));
        body->SetDrag(ViewFloat(data.drag));
    }
    auto* prop = o->AddComponent<Destructible>();
    prop->hpField = ViewFloat(data.baseHP);
    prop->SoundFXOnDestroy = "PropBreak";
    // The body stays null for a static prop, so the handle refers to nothing.
    prop->rigidbody = Engine::Handle<Engine::Rigidbody>(body);
    if (data.damagingData.IsValid()) prop->aoe = templates.barrelBlast;
    return prop;
}

// The rooms' shader is an asset of the level's runtime: made with the first room, it goes with
// the runtime's reset, so each session's level has its own.
Engine::Shader* RoomShader() {
    return Engine::AssetObject::Create<Engine::Shader>("World/Room", std::vector<Engine::Shader::Pass>{});
}

}  // namespace

LevelCounts BuildWorldLevel(const Match::ZudiduMapData& map, const WorldTemplates& templates) {
    LevelCounts counts;
    for (const Lockstep::StaticCollider2D& c : map.staticColliders) {
        // Triggers are not solid; without this test they would become walls and sources of the
        // navigation mesh.
        if (c.IsTrigger) continue;
        Engine::GameObject* wall = Placed(c.Layer, c.Transform, WallHeight / 2);
        Box(wall, GroundSize(c.Shape, WallHeight), false);
        wall->AddComponent<Engine::AI::NavMeshSourceTag>();
        ++counts.walls;
    }
    // Created by the first room and shared by the later ones; a map without rooms creates none.
    // Each room has its own material over it, so changing one room's material leaves the others as
    // they are.
    Engine::Shader* roomShader = nullptr;
    for (const Match::RoomData& data : map.roomsData) {
        Engine::GameObject* o = Engine::GameObject::Create(data.roomName.empty() ? "Room" : data.roomName);
        // The room stays at x 0, z 0, so map ground coordinates serve directly as collider centres
        // below. At y 1, trigger boxes 2 high reach from 0 to 2.
        o->transform()->SetPosition({0, 1, 0});
        for (const Match::RoomTriggerData& trigger : data.triggers) {
            Engine::BoxCollider* box = Box(o, GroundSize(trigger.shapeConfig, 2), true);
            const Engine::Vector3 ground = ViewGround(trigger.position.Position);
            box->SetCenter({ground.x, 0, ground.z});
        }
        auto* renderer = o->AddComponent<Engine::MeshRenderer>();
        if (roomShader == nullptr) roomShader = RoomShader();
        renderer->SetSharedMaterial(Engine::AssetObject::Create<Engine::Material>(roomShader));
        auto* room = o->AddComponent<Room>();
        room->isOutside = data.editorData.isExterior;
        room->rareObjectsRatio = {ViewFloat(data.shinyRatio.X), ViewFloat(data.shinyRatio.Y)};
        room->renderers.emplace_back(renderer);
        for (const Match::DestructibleData& d : data.staticDestructibles) room->destructibles.emplace_back(Prop(d, false, templates));
        for (const Match::DestructibleData& d : data.dynamicDestructibles) room->destructibles.emplace_back(Prop(d, true, templates));
        // Taken after both loops, so it covers static and movable props.
        counts.props += static_cast<int>(room->destructibles.size());
        ++counts.rooms;
    }
    for (const Match::DoorMapData& data : map.doorMapDatas) {
        Engine::GameObject* o = Placed("Door", data.transform, 1);
        Box(o, {2.4f, 2, 1.5f}, true);
        auto* door = o->AddComponent<Door>();
        // Two leaves, 0.6 to either side of the door's centre. The offsets are local to the door,
        // so they turn with its yaw.
        for (float side : {-0.6f, 0.6f}) {
            Engine::GameObject* leaf = Engine::GameObject::Create("Leaf");
            leaf->SetParent(o);
            leaf->transform()->SetLocalPosition({side, 0, 0});
            // The body comes before the hinge because a hinge joint acts on the body of its own
            // object. Without a collider here, a leaf has nothing to rest on, hence no gravity.
            auto* body = leaf->AddComponent<Engine::Rigidbody>();
            body->SetUseGravity(false);
            auto* hinge = leaf->AddComponent<Engine::HingeJoint>();
            hinge->SetAxis({0, 1, 0});
            hinge->SetUseSpring(true);
            door->joints.emplace_back(body);
        }
        ++counts.doors;
    }
    for (const Match::ExitMapData& data : map.exitMapDatas) {
        Engine::GameObject* o = Placed("Exit", data.transform, 1);
        Box(o, {6, 2, 6}, true);
        auto* exit = o->AddComponent<Escape>();
        exit->price = static_cast<std::int32_t>(ExitPrice);
        // The image and text sit on the exit object itself, and the escape reaches them through
        // these handles.
        exit->fill = Engine::Handle<Engine::UI::Image>(o->AddComponent<Engine::UI::Image>());
        exit->text = Engine::Handle<Engine::UI::Text>(o->AddComponent<Engine::UI::Text>());
        ++counts.exits;
    }
    SpawnGroup<PlayerSpawnPoints>("PlayerSpawn", map.inmatesSpawnPointsData);
    SpawnGroup<CopSpawnPoints>("CopSpawn", map.copsSpawnPointsData);
    SpawnGroup<PickupSpawnPoints>("PickupSpawn", map.pickupsSpawnPointsData);
    SpawnGroup<LootBoxesSpawnPoints>("LootBoxSpawn", map.lootboxesSpawnPointsData);
    return counts;
}

}  // namespace WorldApp
