#pragma once
// The cop bonus of a match: one small token per kill made as a cop, shown and counted by the
// end-of-game screen and credited by the end-of-match results; none without a cop kill and
// none for a disconnection.

#include <cstdint>

#include "game/flow/GameStates.h"
#include "game/progression/EndOfGameInfo.h"

namespace Game {

inline std::int32_t CopBonus(const EndOfGameInfo& record, GAMESTATES_INFO info) {
    if (info == GAMESTATES_INFO::DISCONNECTED || record.copKills < 1) return 0;
    return record.copKills;
}

}  // namespace Game
