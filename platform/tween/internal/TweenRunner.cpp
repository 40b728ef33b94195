#include "platform/tween/internal/TweenRunner.h"

#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Tween {

void TweenRunner::Update() { Tweens::Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); }

void TweenRunner::OnDestroy() {
    // The timeline goes with its runner: callers holding a tween see it killed.
    std::vector<TweenerPtr> tweens;
    tweens.swap(_tweens);
    for (const TweenerPtr& tween : tweens) tween->Kill();
}

}  // namespace Tween
