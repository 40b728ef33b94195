/*
 * Turns the map's hiding spots and solid wall colliders into scene objects, each with a collider
 * and a child that draws it. The parent room is found by testing the 2D position against the
 * rooms' trigger shapes; when no room fits, or it lacks the wanted child, the object goes under
 * the level itself. Materials and the shader collection are looked up in the resources and made on
 * the first request, so the meshes and the see-through pairs of the graphics settings refer to the
 * same material objects.
 */
#include "game/views/SeeThroughSetup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/diagnostics/quality/GraphicsManager.h"
#include "game/flow/assets/DataAssets.h"
#include "game/views/ActorView.h"
#include "game/views/HideView.h"
#include "game/views/LocalActorFollower.h"
#include "game/views/RoomView.h"
#include "game/views/StencilMask.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/ShaderVariantCollection.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

namespace {

constexpr const char* SeeThroughShader = "Level/Room";
// The shader variants the level's graphics settings warm up.
constexpr const char* SeeThroughShaders = "Level/PreloadedShaders";

Engine::GameObject* SeeThroughChild(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetParent(&parent);
    return object;
}

// Whether the point lies in the box or circle placed by the transform.
bool SeeThroughShapeHolds(const Lockstep::Shape2DConfig& shape, const Lockstep::Transform2D& at, float x, float y) {
    const float dx = x - ViewFloat(at.Position.X);
    const float dy = y - ViewFloat(at.Position.Y);
    if (shape.ShapeType == Lockstep::Shape2DType::Circle) {
        const float r = ViewFloat(shape.CircleRadius);
        // Compares squares, which spares the root; a point exactly on the circle counts as inside.
        return dx * dx + dy * dy <= r * r;
    }
    // Other shape types hold no point, so RoomAt never picks a room through such a trigger.
    if (shape.ShapeType != Lockstep::Shape2DType::Box) return false;
    const float angle = ViewFloat(at.Rotation);
    const float c = std::cos(angle), s = std::sin(angle);
    // Turns the offset back by the box's angle, so the test can use the box's own axes. With a
    // quarter turn and extents (2, 0.5), the offset (0, 1.5) becomes (1.5, 0) and lies inside.
    const float localX = dx * c + dy * s;
    const float localY = -dx * s + dy * c;
    return std::fabs(localX) <= ViewFloat(shape.BoxExtents.X) && std::fabs(localY) <= ViewFloat(shape.BoxExtents.Y);
}

// How far the point lies outside the box or circle placed by the transform (0 inside).
float SeeThroughShapeDistance(const Lockstep::Shape2DConfig& shape, const Lockstep::Transform2D& at, float x, float y) {
    const float dx = x - ViewFloat(at.Position.X);
    const float dy = y - ViewFloat(at.Position.Y);
    if (shape.ShapeType == Lockstep::Shape2DType::Circle)
        return std::max(0.0f, std::sqrt(dx * dx + dy * dy) - ViewFloat(shape.CircleRadius));
    // Everything that is not a circle is measured as a box here, so the caller must filter out
    // other shapes first.
    const float angle = ViewFloat(at.Rotation);
    const float c = std::cos(angle), s = std::sin(angle);
    // Each axis counts only the part beyond the half size. Unrotated, with extents (2, 0.5), the
    // offset (5, 4.5) gives 3 and 4, hence a distance of 5.
    const float outX = std::max(0.0f, std::fabs(dx * c + dy * s) - ViewFloat(shape.BoxExtents.X));
    const float outY = std::max(0.0f, std::fabs(-dx * s + dy * c) - ViewFloat(shape.BoxExtents.Y));
    return std::sqrt(outX * outX + outY * outY);
}

// The named child of the room's object, else the level.
Engine::GameObject& SeeThroughContainer(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms, int room,
                                        const char* child) {
    // A room index of -1, a list shorter than the map's, a null room and a missing child all end
    // at the level, so the caller always gets a parent.
    if (room >= 0 && static_cast<std::size_t>(room) < rooms.size() && rooms[room] != nullptr)
        if (Engine::Transform* container = rooms[room]->transform()->Find(child)) return *container->gameObject();
    return level;
}

void SeeThroughPlace(Engine::GameObject& object, const Lockstep::Transform2D& at) {
    object.transform()->SetPosition(ViewGround(at.Position));
    object.transform()->SetForward(ActorView::CalculateLook(ViewFloat(at.Rotation)));
}

void SeeThroughAddShape(Engine::GameObject& object, const Lockstep::Shape2DConfig& shape, float height, bool trigger) {
    Engine::Collider* collider = nullptr;
    if (shape.ShapeType == Lockstep::Shape2DType::Circle) {
        auto* sphere = object.AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(ViewFloat(shape.CircleRadius));
        // Raised by its radius, the sphere rests on the object's origin instead of being half
        // below it; a circle ignores the height argument.
        sphere->SetCenter(Engine::Vector3(0, ViewFloat(shape.CircleRadius), 0));
        collider = sphere;
    } else {
        auto* box = object.AddComponent<Engine::BoxCollider>();
        // The extents are half sizes, so they are doubled, and the map's second axis becomes the
        // depth. Extents (1.5, 0.5) with height 3 give a box of (3, 3, 1).
        box->SetSize(Engine::Vector3(2 * ViewFloat(shape.BoxExtents.X), height, 2 * ViewFloat(shape.BoxExtents.Y)));
        // Half the height up, so that the box stands on the object's origin.
        box->SetCenter(Engine::Vector3(0, height / 2, 0));
        collider = box;
    }
    collider->SetIsTrigger(trigger);
}

// The "Mesh" child that draws the object, with the level's material of that name.
void SeeThroughAddMesh(Engine::GameObject& object, const char* material) {
    // The shared material itself is set, because a room finds the see-through counterpart through
    // the source material listed in the pairs.
    SeeThroughChild(object, "Mesh")->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(SeeThroughSetup::LevelMaterial(material));
}

Engine::ShaderVariantCollection* SeeThroughPreloadedShaders() {
    // The cast yields null both for a missing resource and for one of another type; either way an
    // empty collection is made and registered below.
    if (auto* known = dynamic_cast<Engine::ShaderVariantCollection*>(Engine::Resources::Load(SeeThroughShaders, Engine::ObjectKind::Object)))
        return known;
    auto* shaders = Engine::AssetObject::Create<Engine::ShaderVariantCollection>();
    Engine::Resources::Register(SeeThroughShaders, shaders);
    return shaders;
}

}  // namespace

Engine::Material* SeeThroughSetup::LevelMaterial(const std::string& name) {
    const std::string path = MaterialsFolder + name;
    // Repeated requests for a name must return the same object: the pairs and the meshes each ask
    // for the material separately.
    if (auto* known = dynamic_cast<Engine::Material*>(Engine::Resources::Load(path, Engine::ObjectKind::Material))) return known;
    Engine::Shader* shader = Engine::Shader::Find(SeeThroughShader);
    // When the shader cannot be found, one without passes stands in, so the material still has a
    // shader.
    if (shader == nullptr) shader = Engine::AssetObject::Create<Engine::Shader>(SeeThroughShader, std::vector<Engine::Shader::Pass>{});
    auto* material = Engine::AssetObject::Create<Engine::Material>(shader);
    material->SetName(name);
    Engine::Resources::Register(path, material);
    return material;
}

void SeeThroughSetup::AddGraphics(Engine::GameObject& level) {
    using Framework::Diagnostics::GraphicsManager;
    std::vector<GraphicsManager::MatStencilTuple> pairs;
    // Each pair holds the normal material first and its see-through variant second, such as "Bush"
    // with "BushSeeThrough".
    for (const char* name : {BushMaterial, WallMaterial})
        pairs.push_back({Engine::MakeHandle(LevelMaterial(name)), Engine::MakeHandle(LevelMaterial(name + std::string(SeeThroughSuffix)))});
    level.AddComponent<GraphicsManager>(std::move(pairs), Engine::MakeHandle(SeeThroughPreloadedShaders()));
}

StencilMask* SeeThroughSetup::PlaceMask(Engine::GameObject& level) {
    Engine::GameObject* object = SeeThroughChild(level, MaskName);
    auto* collider = object->AddComponent<Engine::SphereCollider>();
    collider->SetRadius(MaskRadius);
    collider->SetIsTrigger(true);
    auto* body = object->AddComponent<Engine::Rigidbody>();
    // The spots and obstacles placed here have colliders but no body, so the mask brings the body
    // that trigger contacts need. Being kinematic and free of gravity, it is moved by its follower
    // and not by forces.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Engine::GameObject* graph = SeeThroughChild(*object, "Graph");
    graph->AddComponent<Engine::MeshRenderer>();
    // The scale is a diameter: a radius of 2.5 gives 5 on each axis, which matches the trigger
    // sphere for a visual of unit size.
    graph->transform()->SetLocalScale(Engine::Vector3(1, 1, 1) * (2 * MaskRadius));
    object->AddComponent<LocalActorFollower>();
    const Engine::Vector3 hideScale = Engine::Vector3(1, 1, 1) * (2 * StencilMask::HideRadius);
    return object->AddComponent<StencilMask>(
        StencilMask::Content{Engine::MakeHandle<Engine::Collider>(collider), Engine::MakeHandle(body), Engine::MakeHandle(graph), hideScale});
}

int SeeThroughSetup::RoomAt(const Match::ZudiduMapData& map, const Lockstep::FPVector2& point) {
    const float x = ViewFloat(point.X), y = ViewFloat(point.Y);
    // Rooms are tried in map order, so where areas overlap the lower index wins.
    for (std::size_t i = 0; i < map.roomsData.size(); ++i)
        for (const Match::RoomTriggerData& trigger : map.roomsData[i].triggers)
            if (SeeThroughShapeHolds(trigger.shapeConfig, trigger.position, x, y)) return static_cast<int>(i);
    return -1;
}

int SeeThroughSetup::NearestRoom(const Match::ZudiduMapData& map, const Lockstep::FPVector2& point) {
    // A room that holds the point wins outright; distances matter only for a point outside every
    // area.
    const int inside = RoomAt(map, point);
    if (inside >= 0) return inside;
    const float x = ViewFloat(point.X), y = ViewFloat(point.Y);
    int nearest = -1;
    float best = 0;
    for (std::size_t i = 0; i < map.roomsData.size(); ++i)
        for (const Match::RoomTriggerData& trigger : map.roomsData[i].triggers) {
            // Skipped because the distance function would measure such a shape as a box.
            if (trigger.shapeConfig.ShapeType != Lockstep::Shape2DType::Box &&
                trigger.shapeConfig.ShapeType != Lockstep::Shape2DType::Circle)
                continue;
            const float distance = SeeThroughShapeDistance(trigger.shapeConfig, trigger.position, x, y);
            // The first candidate is taken whatever its distance, since best has no meaning yet.
            // The strict comparison keeps the earlier room on a tie: distances 2, 1.5 and 1.5
            // choose the second.
            if (nearest < 0 || distance < best) {
                nearest = static_cast<int>(i);
                best = distance;
            }
        }
    // Still -1 when no room has a box or circle trigger, even if the map has rooms.
    return nearest;
}

std::vector<HideView*> SeeThroughSetup::PlaceHidingSpots(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                                         const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database) {
    std::vector<HideView*> views;
    views.reserve(map.hideMapDatas.size());
    // No entry is skipped, so the view at index i belongs to the map's entry i.
    for (std::size_t i = 0; i < map.hideMapDatas.size(); ++i) {
        const Match::HideMapData& entry = map.hideMapDatas[i];
        // RoomAt is used without a nearest-room fallback, so a spot outside every area goes under
        // the level and no room's preparation picks up its renderer.
        Engine::GameObject* object = SeeThroughChild(
            SeeThroughContainer(level, rooms, RoomAt(map, entry.transform.Position), RoomView::StaticsName), "Hide " + std::to_string(i));
        object->SetTag("Hide");
        SeeThroughPlace(*object, entry.transform);
        const Match::HideData* data = database.FindByGuid<Match::HideData>(entry.dataGUID);
        // A spot whose data is not found is still placed, with the default shape, and its view
        // gets no data.
        SeeThroughAddShape(*object, data != nullptr ? data->shapeConfig : Lockstep::Shape2DConfig{}, HideHeight, true);
        SeeThroughAddMesh(*object, BushMaterial);
        auto* view = object->AddComponent<HideView>();
        if (data != nullptr) view->hideData = Engine::Handle<HideDataAsset>(HideDataAssetExts::GetEngineAsset(data));
        views.push_back(view);
    }
    return views;
}

std::vector<Engine::GameObject*> SeeThroughSetup::PlaceObstacles(Engine::GameObject& level,
                                                                 const std::vector<Engine::GameObject*>& rooms,
                                                                 const Match::ZudiduMapData& map) {
    std::vector<Engine::GameObject*> obstacles;
    for (const Lockstep::StaticCollider2D& collider : map.staticColliders) {
        // Skipped colliders leave no gap in the result, so its indices do not match those of the
        // map's list; the collider's id in the object's name gives the link.
        if (collider.IsTrigger || collider.Layer != ObstacleLayer) continue;
        Engine::GameObject* object = SeeThroughChild(
            SeeThroughContainer(level, rooms, NearestRoom(map, collider.Transform.Position), RoomView::WallsName),
            "Obstacle " + std::to_string(collider.Id));
        object->SetTag("Obstacle");
        SeeThroughPlace(*object, collider.Transform);
        SeeThroughAddShape(*object, collider.Shape, ObstacleHeight, false);
        SeeThroughAddMesh(*object, WallMaterial);
        obstacles.push_back(object);
    }
    return obstacles;
}

}  // namespace Game
