#pragma once
// A particle effect. Nothing is simulated: the effect knows whether it plays (Play starts
// it, and a playing effect keeps playing; copies start stopped) and the scale of its
// emission shape (default 1, 1, 1), which callers may change.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class ParticleSystem final : public Component {
public:
    void Play() {
        _playing = true;
        ++_plays;
    }
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    // How many times Play was called.
    int playCount() const { return _plays; }

    const Vector3& shapeScale() const { return _shapeScale; }
    void SetShapeScale(const Vector3& value) { _shapeScale = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<ParticleSystem>();
        copy->_shapeScale = _shapeScale;
        return copy;
    }

private:
    bool _playing = false;
    int _plays = 0;
    Vector3 _shapeScale = Vector3::one();
};

}  // namespace Engine
