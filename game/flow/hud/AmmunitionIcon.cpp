/*
 * Sets the stock's picture on the first update, from the panel's sprites.
 */
#include "game/flow/hud/AmmunitionIcon.h"

#include "game/flow/hud/HUDManager.h"

namespace Game {

void AmmunitionIcon::Update() {
    if (_started) return;
    // Set before the checks, so there is one attempt only; without a panel the picture stays
    // unchanged.
    _started = true;
    HUDManager* hud = HUDManager::Instance();
    Engine::UI::Image* image = icon.Get();
    if (hud == nullptr || image == nullptr) return;
    const auto& sprites = hud->gameplay.ammoSprites;
    if (ammunitionIcon >= 0 && static_cast<std::size_t>(ammunitionIcon) < sprites.size())
        image->SetSprite(sprites[static_cast<std::size_t>(ammunitionIcon)].Get());
}

}  // namespace Game
