/*
 * Builds the scene objects of a map's rooms and gives each its RoomView. It makes two passes with
 * the contents function between them: the first creates the objects and their named children, the
 * second adds the views. The passes are tied together by index, so rooms[i] must stay the object
 * of roomsData[i].
 */
#include "game/views/RoomSetup.h"

#include <string>

#include "platform/engine/Transform.h"

namespace Game {

namespace {

Engine::GameObject* RoomSetupChild(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetParent(&parent);
    return object;
}

}  // namespace

std::vector<RoomView*> RoomSetup::Build(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                        const PlaceProp& placeProp, const PlaceContents& placeContents) {
    std::vector<Engine::GameObject*> rooms;
    rooms.reserve(map.roomsData.size());
    for (std::size_t i = 0; i < map.roomsData.size(); ++i) {
        const Match::RoomData& data = map.roomsData[i];
        // A room without a name is called by its index, so the fourth becomes "Room 3".
        Engine::GameObject* room = RoomSetupChild(level, data.roomName.empty() ? "Room " + std::to_string(i) : data.roomName);
        RoomSetupChild(*room, RoomView::StaticsName);
        RoomSetupChild(*room, RoomView::WallsName);
        Engine::GameObject* props = RoomSetupChild(*room, RoomView::StaticDestructiblesName);
        if (placeProp)
            for (const Match::DestructibleData& prop : data.staticDestructibles) placeProp(*props, prop);
        if (!data.editorData.isExterior) RoomSetupChild(*room, ExteriorName);
        rooms.push_back(room);
    }
    if (placeContents) placeContents(rooms);

    std::vector<RoomView*> views;
    views.reserve(rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const Match::RoomData& data = map.roomsData[i];
        Engine::Transform* room = rooms[i]->transform();
        RoomView::Content content;
        content.roomDataIndex = static_cast<std::int32_t>(i);
        content.editorData = data.editorData;
        // The first pass made this child, so the lookup is not tested; placeContents must leave it
        // in place under its name.
        content.wallContainer = Engine::Handle<Engine::GameObject>(room->Find(RoomView::WallsName)->gameObject());
        // An exterior room keeps an empty handle here, which RoomView::ShowItems skips.
        if (Engine::Transform* exterior = data.editorData.isExterior ? nullptr : room->Find(ExteriorName))
            content.exteriorContainer = Engine::Handle<Engine::GameObject>(exterior->gameObject());
        views.push_back(rooms[i]->AddComponent<RoomView>(std::move(content)));
    }
    return views;
}

}  // namespace Game
