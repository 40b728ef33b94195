/*
 * Runs the roll cooldown on the lock image, whose active state is also what availability is read
 * from. Without a lock image the button counts as available.
 */
#include "game/flow/hud/RollButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Game {

void RollButton::InitLock() {
    if (Engine::UI::Image* f = fill.Get()) f->SetFillAmount(0);
    if (Engine::UI::Image* lock = lockImage.Get()) lock->gameObject()->SetActive(true);
    currentCooldown = 0;
}

bool RollButton::rollButtonAvailable() const {
    const Engine::UI::Image* lock = lockImage.Get();
    return lock == nullptr || !lock->gameObject()->activeSelf();
}

void RollButton::Update() {
    // At a cooldown of 1, a count of 0.99 still advances; the frame after it passes 1 removes the
    // lock.
    if (rollCooldown >= currentCooldown) {
        currentCooldown += Engine::Time::deltaTime();
        if (Engine::UI::Image* f = fill.Get()) f->SetFillAmount(currentCooldown / rollCooldown);
    } else if (Engine::UI::Image* lock = lockImage.Get()) {
        lock->gameObject()->SetActive(false);
    }
}

}  // namespace Game
