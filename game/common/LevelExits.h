#pragma once
// The level's exits as the game flow reads them: the settings of the level's exit views,
// which the views library registers. Nothing registered answers no exits.

#include <vector>

#include "game/common/Hook.h"

namespace Match {
class ExitData;
}

namespace Game {

struct LevelExits {
    // The exit data of every live exit view of the loaded scenes that has some, in the
    // engine's order of the views (the map's exit order).
    static inline Hook<std::vector<const Match::ExitData*>()> settings;
};

}  // namespace Game
