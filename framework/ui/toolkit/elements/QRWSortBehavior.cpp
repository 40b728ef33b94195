/*
 * Waits, one late update at a time, until the target has a scene object, then runs Initialize once
 * to find or build the layer and keep a handle to its widget.
 */
#include "framework/ui/toolkit/elements/QRWSortBehavior.h"

#include <string>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"

namespace Framework::QuorWin {

void QRWSortBehavior::LateUpdate() {
    if (!gameObject()) return;
    std::shared_ptr<QRWElement> target = _target.lock();
    if (!target || !target->SceneObject()) return;
    if (!_realTarget.Get() && !_initialized) Initialize(*target);
}

void QRWSortBehavior::Initialize(QRWElement& target) {
    // Set before any lookup, so neither an early return nor an exception from Resolve leads to
    // another try on the next update.
    _initialized = true;
    auto* container = dynamic_cast<QRWContainer*>(&target);
    if (!container) return;
    const std::string layerName(LayerName);
    if (std::shared_ptr<QRWElement> layer = container->FindChild(layerName, true)) {
        _realTargetElement = layer;
        _realTarget = Engine::MakeHandle(layer->Widget());
        return;
    }
    if (!QRWFactory::Exists(layerName)) return;
    std::shared_ptr<QRWElement> layer = QRWFactory::Resolve(layerName);
    container->AddChild(layer);
    // Needs the parent link, so it follows AddChild.
    layer->RecalculateDepth();
    _realTarget = Engine::MakeHandle(layer->Widget());
}

}  // namespace Framework::QuorWin
