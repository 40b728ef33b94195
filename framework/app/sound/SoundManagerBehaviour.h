#pragma once
// Runs its action once per frame; setting none installs a shared action that does nothing.

#include <functional>

#include "platform/engine/Behaviour.h"

namespace Framework {

class SoundManagerBehaviour final : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    const Action& UpdateAction() const { return _updateAction; }
    void SetUpdateAction(Action action) { _updateAction = action ? std::move(action) : Nothing(); }

protected:
    void Update() override { _updateAction(); }

private:
    static const Action& Nothing() {
        static const Action nothing = [] {};
        return nothing;
    }
    Action _updateAction = Nothing();
};

}  // namespace Framework
