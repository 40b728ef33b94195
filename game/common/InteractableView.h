#pragma once
// The view of an interactable entity (a pickup, a stashable prop) as the heads-up display
// reads it when it makes the entity's on-screen button: a component on the object of the
// entity's link. The presentation library implements it.

namespace Engine {
class Texture2D;
}

namespace Game {

class IInteractableView {
public:
    virtual ~IInteractableView() = default;
    // The picture of the entity's button, or null for none.
    virtual const Engine::Texture2D* GetSprite() const = 0;
};

}  // namespace Game
