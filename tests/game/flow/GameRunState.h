#pragma once
// The game flow's state of the run, which outlives the engine's runtime: the entry object's
// start-up marks (Main::ResetRunState) and the game manager's statics. A game manager that
// a test makes starts the game: without an entry object it asks for "Init" and marks the
// start as under way, and a later test of the same process would then wait for an entry
// object that nobody makes. A fixture whose test may start the game calls ResetGameRunState
// before and after it.

#include "game/flow/GameManager.h"
#include "game/flow/Main.h"
#include "game/flow/assets/TimersDataAsset.h"

namespace GameFlowTests {

inline void ResetGameRunState() {
    Game::Main::ResetRunState();
    Game::GameManager::lastGameStateInfoForLogging = Game::GAMESTATES_INFO::NONE;
    Game::GameManager::lastLogSent = 0;
    Game::TimersDataAsset::useFastTimers = false;
}

}  // namespace GameFlowTests
