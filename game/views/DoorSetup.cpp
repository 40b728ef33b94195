/*
 * Creates the level's doors from the map, each as a view object with one physical leaf hinged to
 * it. The door's place and turn come from the map entry, and the leaf's size from the door data
 * found by GUID. The leaf's body is handed to the view through its joints list.
 */
#include "game/views/DoorSetup.h"

#include <cmath>
#include <string>

#include "game/views/ActorView.h"
#include "game/views/DoorView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sim/systems/data/DoorData.h"

namespace Game {

namespace {

// Half the width and half the thickness of a door's leaf, from its data.
Engine::Vector2 DoorLeafHalfSize(const Match::DoorData* data) {
    if (data == nullptr) return {1, 0.25f};
    const Lockstep::FPVector2& extents = data->shapeConfigBullet.BoxExtents;
    return {std::abs(ViewFloat(extents.X)), std::abs(ViewFloat(extents.Y))};
}

void HangDoorLeaf(Engine::GameObject& door, DoorView& view, const Engine::Vector2& half) {
    Engine::GameObject* leaf = Engine::GameObject::Create("Leaf");
    leaf->SetParent(&door);
    // The leaf turns about its own origin, the hinge at the doorway's edge.
    leaf->transform()->SetLocalPosition(Engine::Vector3(-half.x, 0, 0));
    auto* body = leaf->AddComponent<Engine::Rigidbody>();
    auto* hinge = leaf->AddComponent<Engine::HingeJoint>();
    hinge->SetAxis({0, 1, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-90, 90});
    hinge->SetUseSpring(true);
    // The last value is the target angle, so the spring pulls towards 0, the closed position.
    hinge->SetSpring({DoorSetup::HingeSpring, DoorSetup::HingeDamper, 0});
    auto* box = leaf->AddComponent<Engine::BoxCollider>();
    box->SetSize({2 * half.x, DoorSetup::LeafHeight, 2 * half.y});
    // Shifted by half the width because the leaf's origin is the hinge. With half.x 1 the origin
    // lies at -1 and the box covers 0 to 2 from there, which is -1 to 1 across the doorway. Half
    // the height puts its bottom edge at the door's own level.
    box->SetCenter({half.x, DoorSetup::LeafHeight / 2, 0});
    view.joints.emplace_back(body);
}

}  // namespace

std::vector<DoorView*> DoorSetup::Build(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                        const Lockstep::AssetDatabase& database) {
    std::vector<DoorView*> views;
    views.reserve(map.doorMapDatas.size());
    for (std::size_t i = 0; i < map.doorMapDatas.size(); ++i) {
        const Match::DoorMapData& entry = map.doorMapDatas[i];
        Engine::GameObject* door = Engine::GameObject::Create("Door " + std::to_string(i));
        door->SetParent(&level);
        door->transform()->SetLocalPosition(ViewGround(entry.transform.Position));
        door->transform()->SetForward(ActorView::CalculateLook(ViewFloat(entry.transform.Rotation)));
        auto* view = door->AddComponent<DoorView>();
        // The position in the map's list identifies the door, so entries must not be skipped or
        // reordered here.
        view->index = static_cast<std::int32_t>(i);
        HangDoorLeaf(*door, *view, DoorLeafHalfSize(database.FindByGuid<Match::DoorData>(entry.dataGUID)));
        views.push_back(view);
    }
    return views;
}

}  // namespace Game
