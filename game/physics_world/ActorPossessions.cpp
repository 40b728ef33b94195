// The actor's stat bonuses, money and tokens.

#include <algorithm>
#include <utility>

#include "game/physics_world/Actor.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/PickupsData.h"
#include "game/progression/UserData.h"

namespace Game::PhysicsWorld {

void Actor::ComputeStats() {
    // The sum is rebuilt from zero each time, so adding and removing bonuses leaves no rounding
    // drift.
    stats = Ameliorator::Stats{};
    for (const std::shared_ptr<const Ameliorator>& bonus : ameliorators)
        if (bonus) stats = stats + bonus->stats;
    SetHP();
}

void Actor::AddAmeliorator(std::shared_ptr<const Ameliorator> ameliorator, Pickup* source) {
    (void)source;
    if (!ameliorator) return;
    // Read before the move below, which empties the pointer.
    const float add = ameliorator->HPAdd;
    ameliorators.push_back(std::move(ameliorator));
    ComputeStats();
    // The cap is read after ComputeStats: at 80 HP, a bonus of 30 under a cap of 100 gives 100.
    HP(std::min(BaseHP(), HP() + add));
}

void Actor::RemoveAmeliorator(const std::shared_ptr<const Ameliorator>& ameliorator) {
    // Matches the same object, not equal values, and removes one entry, so a bonus added twice
    // stays once.
    const auto found = std::find(ameliorators.begin(), ameliorators.end(), ameliorator);
    if (found != ameliorators.end()) ameliorators.erase(found);
    ComputeStats();
}

void Actor::AddToken() {
    ++tokens;
    if (PickupsData* pickups = PickupsData::Instance()) ++pickups->tokensPickedUp;
}

void Actor::AddMoney(std::int32_t v) {
    money += v;
    // Exit prices and the total follow the main player's money alone.
    if (!IsMainPlayer()) return;
    if (LevelManager* level = LevelManager::Instance())
        for (const Engine::Handle<Escape>& exit : level->escapes)
            if (Escape* e = exit.Get()) e->SetPrice();
    UserData::EOGinfo.totalMoney += v;
}

}  // namespace Game::PhysicsWorld
