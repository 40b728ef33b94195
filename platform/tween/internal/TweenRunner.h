#pragma once
// The hidden behaviour that holds the timeline's tweens and advances them in its Update.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class TweenRunner final : public Engine::Behaviour {
public:
    std::vector<TweenerPtr>& tweens() { return _tweens; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<TweenerPtr> _tweens;
};

}  // namespace Tween
