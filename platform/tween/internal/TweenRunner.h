#pragma once
// The hidden behaviour that holds the timeline's tweens and advances them in its Update.

#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class TweenRunner final : public Engine::Behaviour {
public:
    std::vector<TweenerPtr>& tweens() { return _tweens; }
    // Takes every tween off the timeline and kills it; returns how many were active.
    std::size_t KillTweens();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<TweenerPtr> _tweens;
};

}  // namespace Tween
