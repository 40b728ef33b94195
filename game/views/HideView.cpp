/*
 * Finds the owning room once by walking up the parents, and swaps a renderer's material on
 * request; the swap does not depend on the start having run.
 */
#include "game/views/HideView.h"

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace Game {

void HideView::Update() {
    if (!_started) Start();
}

void HideView::Start() {
    if (_started) return;  // the engine's start, or the first update's
    _started = true;
    // Cleared first, so a handle set beforehand does not survive when the walk meets no room view.
    roomview = {};
    for (const Engine::GameObject* o = gameObject(); o != nullptr; o = o->parent())
        if (RoomView* room = o->GetComponent<RoomView>()) {
            roomview = Engine::MakeHandle(room);
            return;
        }
}

void HideView::SetLowHide(bool isLow) {
    auto* renderer = gameObject()->GetComponentInChildren<Engine::Renderer>();
    if (renderer == nullptr) {
        Framework::Log::Warning("HideView " + gameObject()->name() + ": no renderer to switch");
        return;
    }
    renderer->SetMaterial((isLow ? lowMaterial : normalMaterial).Get());
}

}  // namespace Game
