// The room view's items: the destructible views of the props inside the room (shown and
// hidden with the room, reset at the end of a match) and the hiding spots (their low look at
// the lowest quality level).

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/views/DestructibleView.h"
#include "game/views/HideView.h"
#include "game/views/RoomView.h"

namespace Game {

void RoomView::FindDestructibles() {
    destructibles.clear();
    for (DestructibleView* view : gameObject()->GetComponentsInChildren<DestructibleView>())
        destructibles.emplace_back(view);
}

void RoomView::ShowDestructibles(bool show) {
    for (const Engine::Handle<Engine::Behaviour>& entry : destructibles)
        if (auto* view = static_cast<DestructibleView*>(entry.Get()); view != nullptr && view->alive)
            view->gameObject()->SetActive(show);
}

void RoomView::ResetDestructibles() {
    for (const Engine::Handle<Engine::Behaviour>& entry : destructibles)
        if (auto* view = static_cast<DestructibleView*>(entry.Get())) view->ResetDestructible();
}

void RoomView::ChangeHideMaterial() {
    using Framework::Diagnostics::QualitySettingsManager;
    const QualitySettingsManager* quality = QualitySettingsManager::Instance();
    if (quality == nullptr || quality->currentQualityIndex != 0) return;
    for (HideView* spot : gameObject()->GetComponentsInChildren<HideView>()) spot->SetLowHide(true);
}

}  // namespace Game
