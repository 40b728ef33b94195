#pragma once
// The chest kinds on sale, a scene singleton of the first scene: chestsData lists the chest
// assets (ChestsData) in the order the scene's builder gave them, and the menus ask it for
// a kind. An entry whose asset is gone is passed over. Main thread only.

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "game/progression/ChestType.h"
#include "game/progression/ChestsData.h"
#include "platform/engine/Handle.h"

namespace Game {

class ChestManager final : public Framework::MonoSingleton<ChestManager> {
public:
    static constexpr const char* LogId = "ChestManager";

    std::vector<Engine::Handle<ChestsData>> chestsData;

    // Appends the chest asset under the resource path; false, logged, when there is none.
    bool AddChest(const std::string& resourcePath);

    // The first entry of the kind; null when the list has none.
    ChestsData* GetChestsDataByType(ChestType type) const;
    ChestsData* GetRegularChest() const { return GetChestsDataByType(ChestType::REGULAR); }
    ChestsData* GetBigChest() const { return GetChestsDataByType(ChestType::BIG); }
};

}  // namespace Game
