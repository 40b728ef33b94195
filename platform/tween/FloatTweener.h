#pragma once
// A tween of one float from a start to an end value over a duration: on every update it
// calls its setter with the eased value (the default easing, OutQuad: fast first, slowing
// towards the end, unless another ease is given), the end value exactly at its natural end or
// on Complete. Killing it through its handle stops the calls. Made by Tweens::To.

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class FloatTweener final : public Tweener {
public:
    using Setter = std::function<void(float)>;

    FloatTweener(float from, float to, float duration, Setter setter, bool ignoreTimeScale,
                 Ease ease = Tween::DefaultEase)
        : Tweener(0, duration, ignoreTimeScale), _from(from), _to(to), _setter(std::move(setter)) {
        SetEase(ease);
    }

    float From() const { return _from; }
    float To() const { return _to; }

    // The default easing of value tweens at `progress` (0 to 1).
    static float DefaultEase(float progress) { return Evaluate(Tween::DefaultEase, progress); }

protected:
    void Apply(float progress) override {
        if (!_setter) return;
        _setter(progress >= 1 ? _to : _from + (_to - _from) * Eased(progress));
    }

private:
    float _from;
    float _to;
    Setter _setter;
};

}  // namespace Tween
