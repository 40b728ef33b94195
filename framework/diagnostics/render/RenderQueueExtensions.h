#pragma once
// The drawing order of an engine object shown among the widgets of a window: every material
// of its branch draws in one queue, its transparent materials (shader tag "RenderType" =
// "Transparent", fallbacks searched) one later, so they draw after the others.
//
//   RenderQueueExtensions::SetRenderQueue(model, 3000);   // opaque 3000, transparent 3001
//
// The renderers are the object's own (taken even while it is inactive), those of the object
// and its active descendants, and the renderers of their particle systems. Each renderer's
// own material copies change (Renderer::materials), never the shared assets. Main thread only.

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Framework::Diagnostics {

class RenderQueueExtensions {
public:
    static constexpr std::string_view renderTypeTag = "RenderType";
    static constexpr std::string_view transparentType = "Transparent";

    // Returns the object (nullptr for nullptr).
    static Engine::GameObject* SetRenderQueue(Engine::GameObject* _gameObject, int newRenderQueue);
};

}  // namespace Framework::Diagnostics
