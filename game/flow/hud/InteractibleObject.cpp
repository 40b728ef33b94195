/*
 * Wires a button to the gameplay panel: Awake finds the picture, border and click handler, Init
 * fills in the sprite, and a click passes this object to the panel through HUDManager. Init needs
 * the handles that Awake sets, and a part that was not found is skipped.
 */
#include "game/flow/hud/InteractibleObject.h"

#include "game/flow/hud/HUDManager.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace Game {

void InteractibleObject::Awake() {
    Engine::Transform* root = transform();
    if (Engine::Transform* image = root->Find("Image"))
        img = Engine::Handle<Engine::UI::Image>(image->gameObject()->GetComponent<Engine::UI::Image>());
    if (Engine::Transform* frame = root->Find("Border")) border = Engine::Handle<Engine::GameObject>(frame->gameObject());
    if (auto* button = gameObject()->GetComponent<Engine::UI::Button>()) {
        // The handler holds a handle rather than a raw pointer, so a click that comes after this
        // component is gone does nothing.
        Engine::Handle<InteractibleObject> self(this);
        button->AddClickHandler([self] {
            if (InteractibleObject* b = self.Get()) b->ClickOnInteractible();
        });
    }
}

void InteractibleObject::Init(const Engine::Texture2D* sprite) {
    Engine::UI::Image* picture = img.Get();
    if (sprite != nullptr) {
        if (picture != nullptr) picture->SetSprite(sprite);
        if (Engine::GameObject* frame = border.Get()) frame->SetActive(true);
    }
    // Reached without a sprite as well, because the layout reset below applies in both cases.
    if (picture == nullptr) return;
    if (Engine::RectLayout* rect = picture->rectLayout()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    picture->transform()->SetLocalScale(Engine::Vector3::one());
}

void InteractibleObject::ClickOnInteractible() {
    if (HUDManager* hud = HUDManager::Instance()) hud->gameplay.ClickOnInteractible(this);
}

}  // namespace Game
