#pragma once
// Lists the game-service types (GameTimer) in the framework's module, after the save
// types, so that save objects holding timers load them as timers. Called once at start-up;
// later calls do nothing.

namespace Framework::Game {

void RegisterGameModule();

}  // namespace Framework::Game
