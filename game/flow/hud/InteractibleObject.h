#pragma once
// The on-screen button of one interactable entity near the local player (a copy of the
// in-match panel's template). Its parts are found by name below its object when it is made:
// "Image" (the picture) and "Border" (the frame around a picture). A click on the button of
// its object hands the button to the panel, which sends its entity with the next input.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"

namespace Game {

class InteractibleObject final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Image> img;
    Engine::Handle<Engine::GameObject> border;

    // With a sprite the picture shows it and the border shows; without one both stay as
    // they are. The picture is reset to fill the button (offsets 0, scale 1) either way.
    void Init(const Engine::Texture2D* sprite);
    void ClickOnInteractible();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InteractibleObject>(); }

protected:
    void Awake() override;
};

}  // namespace Game
