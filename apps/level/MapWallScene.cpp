/*
 * Rebuilds a map's walls as engine objects, grouped by room, for the bake tools to work on. The
 * constructor first makes one room view per map room, then assigns each wall box to a room by
 * testing its centre against the room's triggers, and parents it to that room's wall container.
 * The position of a room in the list equals its index in the map, and the optional room for
 * unassigned walls comes last.
 */
#include "apps/level/MapWallScene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Handle.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"

namespace LevelApp {

namespace {

// BakeMap puts its merged walls on a layer of the same name; the two must agree if a baked file is
// to be baked again.
constexpr const char* WallsLayer = "Walls";

double ToDouble(Lockstep::FP value) { return value.ToDoubleForDisplay(); }

// Whether the point lies in the box grown by `margin` on every side (edges included).
bool InsideGrown(const Match::RoomTriggerData& trigger, double x, double y, double margin) {
    if (trigger.shapeConfig.ShapeType != Lockstep::Shape2DType::Box) return false;
    const double dx = x - ToDouble(trigger.position.Position.X);
    const double dy = y - ToDouble(trigger.position.Position.Y);
    // In radians, as std::cos and std::sin take it. The offset is turned back by this angle: with
    // a quarter turn, an offset of (0, 2) becomes (2, 0) in the trigger's axes.
    const double r = ToDouble(trigger.position.Rotation);
    // Into the trigger's own axes.
    const double localX = dx * std::cos(r) + dy * std::sin(r);
    const double localY = -dx * std::sin(r) + dy * std::cos(r);
    // Extents are measured from the centre, and their sign is ignored. With an extent of 5 and a
    // margin of 0.25, a local x of 5.25 is still inside and 5.3 is not.
    return std::abs(localX) <= std::abs(ToDouble(trigger.shapeConfig.BoxExtents.X)) + margin &&
           std::abs(localY) <= std::abs(ToDouble(trigger.shapeConfig.BoxExtents.Y)) + margin;
}

// The smaller extent is half the wall's thickness and serves as the margin, so a wall of extents 4
// by 0.25 may have its centre up to 0.25 beyond the trigger's edge. Where triggers overlap, the
// lower room index wins.
std::optional<std::size_t> RoomOf(const Match::ZudiduMapData& map, const Lockstep::StaticCollider2D& wall) {
    const double x = ToDouble(wall.Transform.Position.X);
    const double y = ToDouble(wall.Transform.Position.Y);
    const double halfThickness =
        std::min(std::abs(ToDouble(wall.Shape.BoxExtents.X)), std::abs(ToDouble(wall.Shape.BoxExtents.Y)));
    for (std::size_t i = 0; i < map.roomsData.size(); ++i)
        for (const Match::RoomTriggerData& trigger : map.roomsData[i].triggers)
            if (InsideGrown(trigger, x, y, halfThickness)) return i;
    return std::nullopt;
}

}  // namespace

// BakeMap uses the same test to choose the file entries it replaces, so the walls put in the scene
// and the walls taken out of the file stay the same set.
bool MapWallScene::IsWall(const Lockstep::StaticCollider2D& collider) {
    return collider.Layer == WallsLayer && collider.Shape.ShapeType == Lockstep::Shape2DType::Box;
}

MapWallScene::MapWallScene(const Match::ZudiduMapData& map) {
    // Room for all map rooms plus the extra one: no push reallocates, so the references MakeRoom
    // returns stay valid.
    _rooms.reserve(map.roomsData.size() + 1);
    for (std::size_t i = 0; i < map.roomsData.size(); ++i)
        MakeRoom(map.roomsData[i].roomName, static_cast<int>(i), map.roomsData[i].editorData);
    for (const Lockstep::StaticCollider2D& collider : map.staticColliders) {
        if (!IsWall(collider)) continue;
        const std::optional<std::size_t> index = RoomOf(map, collider);
        // A list longer than the map's rooms means the extra room already exists, at the back;
        // otherwise it is made on the first unassigned wall.
        Room& room = index ? _rooms[*index] : (_rooms.size() > map.roomsData.size() ? _rooms.back()
                                                                                     : MakeRoom(NoRoomName, -1, {}));
        Lockstep::StaticBoxCollider2D* box = Lockstep::StaticBoxCollider2D::FromRecord(collider);
        box->transform()->SetParent(room.View->wallContainer->transform(), true);
        ++room.WallsIn;
    }
}

MapWallScene::~MapWallScene() {
    // Only the room objects are listed; their wall containers and boxes hang below them.
    for (Engine::GameObject* root : _roots) Engine::Object::Destroy(root);
}

// Index -1 marks the room that stands for no entry of the map. The name is still needed for the
// object, so it is moved into the record only after that.
MapWallScene::Room& MapWallScene::MakeRoom(std::string name, int index, const Match::RoomEditorData& editorData) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    Engine::GameObject* walls = Engine::GameObject::Create(Game::RoomView::WallsName);
    walls->SetParent(object);
    Game::RoomView::Content content;
    content.roomDataIndex = index;
    content.editorData = editorData;
    content.wallContainer = Engine::Handle<Engine::GameObject>(walls);
    Room room;
    room.Name = std::move(name);
    room.View = object->AddComponent<Game::RoomView>(std::move(content));
    _roots.push_back(object);
    _rooms.push_back(std::move(room));
    return _rooms.back();
}

}  // namespace LevelApp
