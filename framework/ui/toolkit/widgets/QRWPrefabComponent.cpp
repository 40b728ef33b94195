/*
 * Passes the scene object's enable and stop notices to SetActive of a view that still exists.
 */
#include "framework/ui/toolkit/widgets/QRWPrefabComponent.h"

#include "framework/ui/toolkit/widgets/QRWPrefab.h"

namespace Framework::QuorWin {

void QRWPrefabComponent::OnEnable() {
    if (auto prefab = _prefab.lock()) prefab->SetActive(true);
}

void QRWPrefabComponent::OnDisable() {
    if (auto prefab = _prefab.lock()) prefab->SetActive(false);
}

void QRWPrefabComponent::OnDestroy() {
    // After OnDisable this finds nothing rendering and changes nothing.
    if (auto prefab = _prefab.lock()) prefab->SetActive(false);
}

}  // namespace Framework::QuorWin
