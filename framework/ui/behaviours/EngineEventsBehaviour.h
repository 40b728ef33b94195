#pragma once
// Forwards the engine's events to its element's script, while it has an element, with one
// boolean argument each (TryCallFunction: a script without the function is fine):
// focus gained or lost "OnEngineApplicationFocus" (has focus), pause and resume
// "OnEngineApplicationPause" (is paused), a renderer of the object seen or no longer seen
// "OnEngineBecameVisible" (true / false), the component enabled or disabled
// "OnEngineEnable" (true / false).

#include <string_view>

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class EngineEventsBehaviour : public QuorWin::QRWAbstractBehaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<EngineEventsBehaviour>(); }
    static void Reflect(TypeBuilder<EngineEventsBehaviour>& t);

protected:
    void OnApplicationFocus(bool hasFocus) override { Forward("OnEngineApplicationFocus", hasFocus); }
    void OnApplicationPause(bool paused) override { Forward("OnEngineApplicationPause", paused); }
    void OnBecameVisible() override { Forward("OnEngineBecameVisible", true); }
    void OnBecameInvisible() override { Forward("OnEngineBecameVisible", false); }
    void OnEnable() override { Forward("OnEngineEnable", true); }
    void OnDisable() override { Forward("OnEngineEnable", false); }

private:
    void Forward(std::string_view functionName, bool value);
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::EngineEventsBehaviour)
