#pragma once
// The chest picture's component: the lower and the upper part of the chest, each a scene
// object carrying a texture widget.

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Texture.h"

namespace Game {

class SetChest : public Engine::Behaviour {
public:
    Engine::Handle<Engine::GameObject> bottom;
    Engine::Handle<Engine::GameObject> top;

    // The texture widget of each part; null when the part or its widget is missing.
    Widgets::Texture* bottomTexture() const { return TextureOf(bottom); }
    Widgets::Texture* topTexture() const { return TextureOf(top); }

private:
    static Widgets::Texture* TextureOf(const Engine::Handle<Engine::GameObject>& part) {
        Engine::GameObject* object = part.Get();
        return object ? object->GetComponent<Widgets::Texture>() : nullptr;
    }
};

}  // namespace Game
