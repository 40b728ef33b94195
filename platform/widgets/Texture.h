#pragma once
// The kit's texture widget: a widget that shows a whole texture stretched over its
// rectangle, tinted by the widget's colour.

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class Texture final : public Widget {
public:
    // nullptr when none is set or it is gone.
    Engine::Texture2D* mainTexture() const { return _mainTexture.Get(); }
    void SetMainTexture(const Engine::Texture2D* value) { _mainTexture = Engine::Handle<Engine::Texture2D>(value); }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Texture>();
        CopyTo(*copy);
        copy->_mainTexture = _mainTexture;
        return copy;
    }

private:
    Engine::Handle<Engine::Texture2D> _mainTexture;
};

}  // namespace Widgets
