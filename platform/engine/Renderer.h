#pragma once
// The base of what draws: an enabled switch and the box of what it draws. Nothing is drawn
// here; a renderer is given its content's box in the object's local space (localBounds,
// default a unit cube at the origin), and bounds is that box carried into the world by the
// object's placement (the smallest axis-aligned box holding its eight corners).

#include <memory>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    const Bounds& localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& value) { _localBounds = value; }
    // The world-space box.
    Bounds bounds() const;

protected:
    Renderer() = default;
    void CopyTo(Renderer& other) const {
        other._enabled = _enabled;
        other._localBounds = _localBounds;
    }
    template <class T>
    std::unique_ptr<Component> CloneAs() const {
        auto copy = std::make_unique<T>();
        CopyTo(*copy);
        return copy;
    }

private:
    bool _enabled = true;
    Bounds _localBounds{Vector3::zero(), Vector3::one()};
};

// Draws a mesh.
class MeshRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<MeshRenderer>(); }
};

// Draws a particle effect's particles.
class ParticleSystemRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<ParticleSystemRenderer>(); }
};

// Draws the trail left by a moving object.
class TrailRenderer final : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return CloneAs<TrailRenderer>(); }
};

}  // namespace Engine
