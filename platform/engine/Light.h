#pragma once
// A light: nothing is lit here; the light keeps its type, which copies take along.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light final : public Behaviour {
public:
    LightType type() const { return _type; }
    void SetType(LightType value) { _type = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Light>();
        copy->_type = _type;
        return copy;
    }

private:
    LightType _type = LightType::Point;
};

}  // namespace Engine
