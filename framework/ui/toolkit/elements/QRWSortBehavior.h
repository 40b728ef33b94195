#pragma once
// Gives a container a "3DLayer" child for engine objects shown in it: once, in the first
// late update where its object and its target's scene object exist, it takes the target's
// "3DLayer" child (searched at every depth), or, when there is none and a window of that
// name is registered, builds that window, appends it to the target and sets its depths. It
// is the layer's widget that such objects sort against. A target that is no container, or
// one that has neither, leaves it idle for good.
//
// `Type` says on which side of the layer an object goes; it is kept and not used here.

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

class QRWElement;

class QRWSortBehavior : public Engine::Behaviour {
public:
    enum class RenderType { FRONT = 0, BACK = 1 };

    static constexpr std::string_view LayerName = "3DLayer";

    std::shared_ptr<QRWElement> Target() const { return _target.lock(); }
    void SetTarget(const std::shared_ptr<QRWElement>& target) { _target = target; }
    RenderType Type = RenderType::FRONT;

    // The layer's widget, or nullptr.
    Widgets::Widget* RealTarget() const { return _realTarget.Get(); }
    // The layer element when the target already had it as a child, else nullptr.
    std::shared_ptr<QRWElement> RealTargetElement() const { return _realTargetElement.lock(); }
    bool Initialized() const { return _initialized; }

protected:
    void LateUpdate() override;

private:
    void Initialize(QRWElement& target);

    std::weak_ptr<QRWElement> _target;
    Engine::Handle<Widgets::Widget> _realTarget;
    std::weak_ptr<QRWElement> _realTargetElement;
    bool _initialized = false;
};

}  // namespace Framework::QuorWin
