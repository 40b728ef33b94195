#pragma once
// What the layers below the game timers (the UI's timer displays and completion bindings)
// read of a countdown: whether it is finished, the seconds left, the events of its
// completions and of its end, and a token that expires with the timer, so that a binding
// held across frames can tell that its timer is gone and can be keyed by it without
// mistaking a later timer at the same address for it. GameTimer (framework/game) is the one
// implementation.

#include <functional>
#include <memory>

#include "core/HandlerList.h"
#include "core/util/Registration.h"

namespace Framework::Game {

class IGameTimer {
public:
    virtual ~IGameTimer() = default;

    // Not looping and no time left.
    virtual bool IsFinished() = 0;
    // Seconds from now to the end; negative once the end has passed.
    virtual double GetTimeLeft() const = 0;
    // Raised at each completion (a looping timer: once per reported period), after the
    // timer's own completion delegate, whatever that delegate is or becomes; not when the
    // delegate has destroyed the timer. Handlers stay until they are removed.
    virtual EventAccess<> OnCompleted() = 0;
    // Raised once, when the timer is destroyed.
    virtual EventAccess<> OnDestroyed() = 0;
    // Expires when the timer is destroyed.
    virtual std::weak_ptr<const void> Lifetime() const = 0;

    static void Reflect(TypeBuilder<IGameTimer>& t) { t.Name("Framework.Game", "IGameTimer").Interface(); }

protected:
    IGameTimer() = default;
    IGameTimer(const IGameTimer&) = default;
    IGameTimer& operator=(const IGameTimer&) = default;
};

}  // namespace Framework::Game
