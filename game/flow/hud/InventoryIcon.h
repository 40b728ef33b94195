#pragma once
// One weapon slot of the in-match panel: the weapon's picture, the outline of the selected
// slot, the slot's ammunition text and the picture of its ammunition type.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

struct InventoryIcon {
    Engine::Handle<Engine::UI::Image> weaponIcon;
    Engine::Handle<Engine::GameObject> outline;
    Engine::Handle<Engine::UI::Text> ammoText;
    Engine::Handle<Engine::UI::Image> munitionIcon;
};

}  // namespace Game
