#include "game/views/RoomSetup.h"

#include <string>

namespace Game {

namespace {

Engine::GameObject* RoomSetupChild(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetParent(&parent);
    return object;
}

}  // namespace

std::vector<RoomView*> RoomSetup::Build(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                        const PlaceProp& placeProp) {
    std::vector<RoomView*> views;
    views.reserve(map.roomsData.size());
    for (std::size_t i = 0; i < map.roomsData.size(); ++i) {
        const Match::RoomData& data = map.roomsData[i];
        Engine::GameObject* room = RoomSetupChild(level, data.roomName.empty() ? "Room " + std::to_string(i) : data.roomName);
        RoomSetupChild(*room, RoomView::StaticsName);
        Engine::GameObject* walls = RoomSetupChild(*room, RoomView::WallsName);
        Engine::GameObject* props = RoomSetupChild(*room, RoomView::StaticDestructiblesName);
        if (placeProp)
            for (const Match::DestructibleData& prop : data.staticDestructibles) placeProp(*props, prop);
        RoomView::Content content;
        content.roomDataIndex = static_cast<std::int32_t>(i);
        content.editorData = data.editorData;
        content.wallContainer = Engine::Handle<Engine::GameObject>(walls);
        if (!data.editorData.isExterior)
            content.exteriorContainer = Engine::Handle<Engine::GameObject>(RoomSetupChild(*room, ExteriorName));
        views.push_back(room->AddComponent<RoomView>(std::move(content)));
    }
    return views;
}

}  // namespace Game
