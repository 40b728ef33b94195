#pragma once
// The component on an object view's scene object that ties the view to that object: when
// the object starts running (enabled, active) the view is rebuilt (QRWPrefab::SetActive
// true); when it stops, and when it is destroyed, the view's render setup is torn down
// (SetActive false). It holds the view weakly: a view already gone is left alone.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Framework::QuorWin {

class QRWPrefab;

class QRWPrefabComponent : public Engine::Behaviour {
public:
    void Initialize(const std::shared_ptr<QRWPrefab>& prefab) { _prefab = prefab; }
    std::shared_ptr<QRWPrefab> Prefab() const { return _prefab.lock(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::weak_ptr<QRWPrefab> _prefab;
};

}  // namespace Framework::QuorWin
