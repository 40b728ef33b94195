#pragma once
// The kit's root component: the object that holds the whole interface, scaled so that the
// interface is `manualHeight` units high on any screen (the height is kept between
// `minimumHeight` and `maximumHeight`). The scale is its object's local scale:
// 2 / the kept height on x, y and z, so that the screen's height maps to two world units.

#include <algorithm>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Widgets {

class UIRoot final : public Engine::Component {
public:
    int manualHeight() const { return _manualHeight; }
    void SetManualHeight(int value) { _manualHeight = value, ApplyScale(); }
    int minimumHeight() const { return _minimumHeight; }
    void SetMinimumHeight(int value) { _minimumHeight = value, ApplyScale(); }
    int maximumHeight() const { return _maximumHeight; }
    void SetMaximumHeight(int value) { _maximumHeight = value, ApplyScale(); }

    // The manual height kept between the minimum and the maximum (the minimum wins when
    // they cross).
    int activeHeight() const { return std::max(_minimumHeight, std::min(_manualHeight, _maximumHeight)); }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<UIRoot>();
        copy->_manualHeight = _manualHeight;
        copy->_minimumHeight = _minimumHeight;
        copy->_maximumHeight = _maximumHeight;
        return copy;
    }

private:
    void ApplyScale() {
        const int height = activeHeight();
        if (height <= 0 || gameObject() == nullptr) return;
        const float s = 2.0f / static_cast<float>(height);
        gameObject()->transform()->SetLocalScale({s, s, s});
    }

    int _manualHeight = 720;
    int _minimumHeight = 320;
    int _maximumHeight = 1536;
};

}  // namespace Widgets
