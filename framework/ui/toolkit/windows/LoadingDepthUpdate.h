#pragma once
// Pins the panel of its own object above every window: from its start the panel draws in
// render queue 6000, and after every frame's updates its depth is set back to 50, whatever
// a depth refresh gave it.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Panel.h"

namespace Framework::QuorWin {

class LoadingDepthUpdate : public Engine::Behaviour {
public:
    static constexpr int RenderQueue = 6000;
    static constexpr int Depth = 50;

    Widgets::Panel* panel() const { return _panel.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Handle<Widgets::Panel> _panel;
};

}  // namespace Framework::QuorWin
