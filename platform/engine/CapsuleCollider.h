#pragma once
// A capsule collider (UprightCollider). In overlaps and contacts it is the upright cylinder
// of its radius over its height (physics/ColliderShape.h); ray casts do not take part (see
// Physics).

#include <memory>

#include "platform/engine/UprightCollider.h"

namespace Engine {

class CapsuleCollider final : public UprightCollider {
public:
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<CapsuleCollider>();
        CopyTo(*copy);
        return copy;
    }
};

}  // namespace Engine
