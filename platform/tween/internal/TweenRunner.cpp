#include "platform/tween/internal/TweenRunner.h"

#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Tween {

void TweenRunner::Update() { Tweens::Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); }

std::size_t TweenRunner::KillTweens() {
    std::vector<TweenerPtr> tweens;
    tweens.swap(_tweens);
    std::size_t killed = 0;
    for (const TweenerPtr& tween : tweens) {
        if (tween->IsActive() && !tween->IsInSequence()) ++killed;
        tween->Kill();
    }
    return killed;
}

void TweenRunner::OnDestroy() {
    // The timeline goes with its runner: callers holding a tween see it killed.
    KillTweens();
}

}  // namespace Tween
