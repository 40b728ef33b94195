/*
 * Loads chest assets into a list and finds them by scanning it, so of two chests of one kind the
 * first added wins.
 */
#include "game/progression/ChestManager.h"

#include "core/Log.h"
#include "platform/engine/Resources.h"

namespace Game {

bool ChestManager::AddChest(const std::string& resourcePath) {
    // A resource of another class also casts to null and is refused like a missing one.
    auto* chest = dynamic_cast<ChestsData*>(Engine::Resources::Load(resourcePath, Engine::ObjectKind::Object));
    if (chest == nullptr) {
        Framework::Log::ErrorCategory(LogId, "No chest resource {0}", resourcePath);
        return false;
    }
    chestsData.emplace_back(chest);
    return true;
}

ChestsData* ChestManager::GetChestsDataByType(ChestType type) const {
    for (const Engine::Handle<ChestsData>& entry : chestsData)
        if (ChestsData* chest = entry.Get(); chest != nullptr && chest->chestType == type) return chest;
    return nullptr;
}

}  // namespace Game
