#pragma once
// What the layers below the game timers (the UI's timer displays and completion bindings)
// read of a countdown: whether it is finished, the seconds left, a call after each
// completion, and a token that expires with the timer, so that a binding held across frames
// can tell that its timer is gone and can be keyed by it without mistaking a later timer at
// the same address for it. GameTimer (framework/game) is the one implementation.

#include <functional>
#include <memory>

#include "core/util/Registration.h"

namespace Framework::Game {

class IGameTimer {
public:
    virtual ~IGameTimer() = default;

    // Not looping and no time left.
    virtual bool IsFinished() = 0;
    // Seconds from now to the end; negative once the end has passed.
    virtual double GetTimeLeft() const = 0;
    // Runs `after` at each completion, after the completion delegate the timer has now
    // (which stays in force); not when that delegate has destroyed the timer.
    virtual void ChainOnComplete(std::function<void()> after) = 0;
    // Expires when the timer is destroyed.
    virtual std::weak_ptr<const void> Lifetime() const = 0;

    static void Reflect(TypeBuilder<IGameTimer>& t) { t.Name("Framework.Game", "IGameTimer").Interface(); }

protected:
    IGameTimer() = default;
    IGameTimer(const IGameTimer&) = default;
    IGameTimer& operator=(const IGameTimer&) = default;
};

}  // namespace Framework::Game
