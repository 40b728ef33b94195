/*
 * Creates the single game record on demand and announces its state changes to handlers.
 */
#include "framework/app/GameApplication.h"

#include <atomic>

namespace Framework {

std::mutex GameApplication::Locker;

namespace {
std::atomic<GameApplication*> instance{nullptr};
}  // namespace

GameApplication* GameApplication::Instance() {
    GameApplication* current = instance.load(std::memory_order_acquire);
    if (current == nullptr) {
        std::lock_guard guard(Locker);
        // Checked again under the lock, as another thread may have created the object since the
        // first load.
        current = instance.load(std::memory_order_relaxed);
        if (current == nullptr) {
            current = new GameApplication();  // lives for the whole process
            // Release pairs with the acquire load above, so a thread seeing the pointer sees a
            // fully built object.
            instance.store(current, std::memory_order_release);
        }
    }
    return current;
}

void GameApplication::SetGameState(GameState value) {
    // Stored before the event, so handlers read the new state.
    _gameState = value;
    GameStateChanged.Raise(this, EventArgs::Empty);
}

void GameApplication::SetLoadingState(LoadingState value) {
    _loadingState = value;
    LoadingStateChanged.Raise(this, EventArgs::Empty);
}

}  // namespace Framework
