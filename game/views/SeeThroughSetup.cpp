#include "game/views/SeeThroughSetup.h"

#include <cmath>
#include <string>

#include "game/flow/assets/DataAssets.h"
#include "game/views/ActorView.h"
#include "game/views/HideView.h"
#include "game/views/RoomView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

namespace {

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
        return dx * dx + dy * dy <= r * r;
    }
    if (shape.ShapeType != Lockstep::Shape2DType::Box) return false;
    const float angle = ViewFloat(at.Rotation);
    const float c = std::cos(angle), s = std::sin(angle);
    const float localX = dx * c + dy * s;
    const float localY = -dx * s + dy * c;
    return std::fabs(localX) <= ViewFloat(shape.BoxExtents.X) && std::fabs(localY) <= ViewFloat(shape.BoxExtents.Y);
}

// The named child of the room's object, else the level.
Engine::GameObject& SeeThroughContainer(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms, int room,
                                        const char* child) {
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
        sphere->SetCenter(Engine::Vector3(0, ViewFloat(shape.CircleRadius), 0));
        collider = sphere;
    } else {
        auto* box = object.AddComponent<Engine::BoxCollider>();
        box->SetSize(Engine::Vector3(2 * ViewFloat(shape.BoxExtents.X), height, 2 * ViewFloat(shape.BoxExtents.Y)));
        box->SetCenter(Engine::Vector3(0, height / 2, 0));
        collider = box;
    }
    collider->SetIsTrigger(trigger);
}

}  // namespace

int SeeThroughSetup::RoomAt(const Match::ZudiduMapData& map, const Lockstep::FPVector2& point) {
    const float x = ViewFloat(point.X), y = ViewFloat(point.Y);
    for (std::size_t i = 0; i < map.roomsData.size(); ++i)
        for (const Match::RoomTriggerData& trigger : map.roomsData[i].triggers)
            if (SeeThroughShapeHolds(trigger.shapeConfig, trigger.position, x, y)) return static_cast<int>(i);
    return -1;
}

std::vector<HideView*> SeeThroughSetup::PlaceHidingSpots(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                                         const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database) {
    std::vector<HideView*> views;
    views.reserve(map.hideMapDatas.size());
    for (std::size_t i = 0; i < map.hideMapDatas.size(); ++i) {
        const Match::HideMapData& entry = map.hideMapDatas[i];
        Engine::GameObject* object = SeeThroughChild(
            SeeThroughContainer(level, rooms, RoomAt(map, entry.transform.Position), RoomView::StaticsName), "Hide " + std::to_string(i));
        object->SetTag("Hide");
        SeeThroughPlace(*object, entry.transform);
        const Match::HideData* data = database.FindByGuid<Match::HideData>(entry.dataGUID);
        SeeThroughAddShape(*object, data != nullptr ? data->shapeConfig : Lockstep::Shape2DConfig{}, HideHeight, true);
        SeeThroughChild(*object, "Mesh")->AddComponent<Engine::MeshRenderer>();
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
        if (collider.IsTrigger || collider.Layer != ObstacleLayer) continue;
        Engine::GameObject* object = SeeThroughChild(
            SeeThroughContainer(level, rooms, RoomAt(map, collider.Transform.Position), RoomView::WallsName),
            "Obstacle " + std::to_string(collider.Id));
        object->SetTag("Obstacle");
        SeeThroughPlace(*object, collider.Transform);
        SeeThroughAddShape(*object, collider.Shape, ObstacleHeight, false);
        SeeThroughChild(*object, "Mesh")->AddComponent<Engine::MeshRenderer>();
        obstacles.push_back(object);
    }
    return obstacles;
}

}  // namespace Game
