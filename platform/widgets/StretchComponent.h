#pragma once
// Sizes the widget of its object to the widget of another object, its container, in its
// update: each stretched side is the container's plus the border padding on both ends.
//   Horizontal / Vertical / Both: width, height or both follow the container;
//   BasedOnHeight: width and height both follow the container's height;
//   FillKeepingRatio / FitInternalKeepingRatio: the widget keeps its proportions and is
//   scaled to cover the padded container, or to fit inside it.
// Sizes are rounded to whole pixels. Nothing happens without a container, without a
// widget on either object, or for the style None. With runOnlyOnce the component disables
// itself after it has sized the widget once.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/KitSettings.h"

namespace Widgets {

class StretchComponent final : public Engine::Behaviour {
public:
    StretchStyle style() const { return _style; }
    void SetStyle(StretchStyle value) { _style = value; }
    Engine::GameObject* container() const { return _container.Get(); }
    void SetContainer(Engine::GameObject* value) { _container = Engine::MakeHandle(value); }
    const Engine::Vector2& borderPadding() const { return _borderPadding; }
    void SetBorderPadding(const Engine::Vector2& value) { _borderPadding = value; }
    bool runOnlyOnce() const { return _runOnlyOnce; }
    void SetRunOnlyOnce(bool value) { _runOnlyOnce = value; }
    // Who configures the component (only kept).
    const void* owner() const { return _owner; }
    void SetOwner(const void* value) { _owner = value; }

    // Sizes the widget now (what the update does).
    void Apply();

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override { Apply(); }

private:
    StretchStyle _style = StretchStyle::None;
    Engine::Handle<Engine::GameObject> _container;
    Engine::Vector2 _borderPadding;
    bool _runOnlyOnce = true;
    const void* _owner = nullptr;
};

}  // namespace Widgets
