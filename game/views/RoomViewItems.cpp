// The room view's items: the destructible views of the props inside the room (shown and
// hidden with the room, reset at the end of a match) and the hiding spots (their low look at
// the lowest quality level). Those views come with their own modules; until a module is part
// of the build, a room has none of its items and these operations find nothing to do.

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/views/RoomView.h"

#if __has_include("game/views/DestructibleView.h")
#include "game/views/DestructibleView.h"
#define CELLBLOCK_ROOM_DESTRUCTIBLES 1
#endif
#if __has_include("game/views/HideView.h")
#include "game/views/HideView.h"
#define CELLBLOCK_ROOM_HIDING_SPOTS 1
#endif

namespace Game {

void RoomView::FindDestructibles() {
    destructibles.clear();
#ifdef CELLBLOCK_ROOM_DESTRUCTIBLES
    for (DestructibleView* view : gameObject()->GetComponentsInChildren<DestructibleView>())
        destructibles.emplace_back(view);
#endif
}

void RoomView::ShowDestructibles([[maybe_unused]] bool show) {
#ifdef CELLBLOCK_ROOM_DESTRUCTIBLES
    for (const Engine::Handle<Engine::Behaviour>& entry : destructibles)
        if (auto* view = static_cast<DestructibleView*>(entry.Get()); view != nullptr && view->alive)
            view->gameObject()->SetActive(show);
#endif
}

void RoomView::ResetDestructibles() {
#ifdef CELLBLOCK_ROOM_DESTRUCTIBLES
    for (const Engine::Handle<Engine::Behaviour>& entry : destructibles)
        if (auto* view = static_cast<DestructibleView*>(entry.Get())) view->ResetDestructible();
#endif
}

void RoomView::ChangeHideMaterial() {
    using Framework::Diagnostics::QualitySettingsManager;
    const QualitySettingsManager* quality = QualitySettingsManager::Instance();
    if (quality == nullptr || quality->currentQualityIndex != 0) return;
#ifdef CELLBLOCK_ROOM_HIDING_SPOTS
    for (HideView* spot : gameObject()->GetComponentsInChildren<HideView>()) spot->SetLowHide(true);
#endif
}

}  // namespace Game

#undef CELLBLOCK_ROOM_DESTRUCTIBLES
#undef CELLBLOCK_ROOM_HIDING_SPOTS
