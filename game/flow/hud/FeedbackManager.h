#pragma once
// The scene singleton that holds the canvas of the floating feedback (damage signs). Its
// DisplayDamages is the hook the engine-physics world calls on every hit; it shows nothing.

#include <string>

#include "core/MonoSingleton.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/RectLayout.h"

namespace Engine {
class Transform;
}

namespace Game {

class FeedbackManager : public Framework::MonoSingleton<FeedbackManager> {
public:
    Engine::Handle<Engine::LayoutSurface> UICanvas;
    Engine::Handle<Engine::RectLayout> UIRect;
    // A template of the damage sign; not used.
    Engine::Handle<Engine::GameObject> damageIndicatorSign;

    void DisplayDamages(Engine::Transform* target, const std::string& value, const Engine::Color& colour) {
        (void)target, (void)value, (void)colour;
    }
};

}  // namespace Game
