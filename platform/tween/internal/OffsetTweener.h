#pragma once
// A tween that moves a 3D value away from its start along a path and back onto it (punches
// and shakes): the start is read from the getter on the first update (or on Complete before
// any), each update sets start + the path's offset at the progress, and the end sets the start
// again exactly.

#include <functional>
#include <utility>

#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class OffsetTweener final : public Tweener {
public:
    using Getter = std::function<Engine::Vector3()>;
    using Setter = std::function<void(const Engine::Vector3&)>;
    using Path = std::function<Engine::Vector3(float progress)>;

    OffsetTweener(Getter getter, Setter setter, Path path, float duration)
        : Tweener(0, duration, false), _getter(std::move(getter)), _setter(std::move(setter)), _path(std::move(path)) {}

protected:
    void Apply(float progress) override {
        if (!_started) {
            if (_getter) _start = _getter();
            _started = true;
        }
        if (!_setter) return;
        _setter(progress >= 1 ? _start : _start + _path(progress));
    }

private:
    Getter _getter;
    Setter _setter;
    Path _path;
    Engine::Vector3 _start;
    bool _started = false;
};

}  // namespace Tween
