#pragma once
// The roll button's cooldown: after a roll it shows a lock and a fill that grows over the
// cooldown; the lock goes on the first frame after it, and the button is available again.
// Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"

namespace Game {

class RollButton final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Image> lockImage;
    Engine::Handle<Engine::UI::Image> fill;
    float rollCooldown = 1;
    float currentCooldown = 0;

    // A roll: fill 0, the lock shown, the cooldown from 0.
    void InitLock();
    // No lock shows.
    bool rollButtonAvailable() const;
    void SetRollCooldown(float seconds) { rollCooldown = seconds; }

protected:
    void Update() override;
};

}  // namespace Game
