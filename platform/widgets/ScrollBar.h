#pragma once
// The kit's scroll bar: a progress bar whose value (0 to 1) and bar size (the visible share
// of the content, 0 to 1) a scroll view sets, drawn by its foreground widget (the thumb) in
// its fill direction.

#include <algorithm>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/KitSettings.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class ScrollBar final : public Engine::Component {
public:
    FillDirection fillDirection() const { return _fillDirection; }
    void SetFillDirection(FillDirection value) { _fillDirection = value; }
    Widget* foregroundWidget() const { return _foreground.Get(); }
    void SetForegroundWidget(Widget* value) { _foreground = Engine::MakeHandle(value); }
    float value() const { return _value; }
    void SetValue(float v) { _value = std::clamp(v, 0.0f, 1.0f); }
    float barSize() const { return _barSize; }
    void SetBarSize(float v) { _barSize = std::clamp(v, 0.0f, 1.0f); }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<ScrollBar>();
        copy->_fillDirection = _fillDirection;
        copy->_value = _value;
        copy->_barSize = _barSize;
        return copy;
    }

private:
    FillDirection _fillDirection = FillDirection::LeftToRight;
    Engine::Handle<Widget> _foreground;
    float _value = 0;
    float _barSize = 1;
};

}  // namespace Widgets
