/*
 * Looks the panel up once in Awake and keeps it in a handle, which LateUpdate asks again each
 * frame before it writes the depth.
 */
#include "framework/ui/toolkit/windows/LoadingDepthUpdate.h"

#include "platform/engine/GameObject.h"

namespace Framework::QuorWin {

void LoadingDepthUpdate::Awake() {
    Widgets::Panel* panel = gameObject()->GetComponent<Widgets::Panel>();
    _panel = Engine::Handle<Widgets::Panel>(panel);
    if (!panel) return;
    panel->SetRenderQueue(Widgets::RenderQueue::Explicit);
    panel->SetStartingRenderQueue(RenderQueue);
}

void LoadingDepthUpdate::LateUpdate() {
    if (Widgets::Panel* panel = _panel.Get()) panel->SetDepth(Depth);
}

}  // namespace Framework::QuorWin
