#pragma once
// An animator: nothing is animated here; it keeps its culling mode (what it still does while
// none of its renderers is seen), which copies take along.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Engine {

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

class Animator final : public Behaviour {
public:
    AnimatorCullingMode cullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode value) { _cullingMode = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Animator>();
        copy->_cullingMode = _cullingMode;
        return copy;
    }

private:
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
};

}  // namespace Engine
