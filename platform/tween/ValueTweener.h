#pragma once
// A tween of a value reached through a getter and a setter (a float, a 2D or a 3D vector):
// its start is read from the getter on its first update (or on Complete before any), then
// every update sets start + (end − start) × eased progress, and the end value exactly at its
// end. Made by Tweens::To.

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

namespace Tween {

template <class T>
class ValueTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Getter getter, Setter setter, T to, float duration, Ease ease, bool ignoreTimeScale)
        : Tweener(0, duration, ignoreTimeScale), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {
        SetEase(ease);
    }

    const T& EndValue() const { return _to; }
    // The start read at the first update; the default value before it.
    const T& StartValue() const { return _from; }
    bool HasStarted() const { return _started; }

protected:
    void Apply(float progress) override {
        if (!_started) {
            if (_getter) _from = _getter();
            _started = true;
        }
        if (!_setter) return;
        _setter(progress >= 1 ? _to : _from + (_to - _from) * Eased(progress));
    }

private:
    Getter _getter;
    Setter _setter;
    T _from{};
    T _to;
    bool _started = false;
};

}  // namespace Tween
