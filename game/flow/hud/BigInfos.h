#pragma once
// A small component on the banner's image: once, when it is added, it keeps its own image. Its
// colour change does nothing; the banner's colour is set by the in-match panel.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"

namespace Game {

class BigInfos final : public Engine::Behaviour {
public:
    Engine::Color inmateColor{1, 0.8f, 0.2f, 1};
    Engine::Color copColor{0.2f, 0.4f, 1, 1};
    Engine::Handle<Engine::UI::Image> notifImage;

    void SetColor(const Engine::Color&) {}

protected:
    void Awake() override { notifImage = Engine::MakeHandle(gameObject()->GetComponent<Engine::UI::Image>()); }
};

}  // namespace Game
