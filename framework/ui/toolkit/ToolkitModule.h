#pragma once
// Lists the types of the window toolkit in the framework's module ("Calder-Framework"),
// and fills the game-data type model's keys of the layout records and enumerations. Called
// once at start-up (later calls do nothing); it runs the game data's own registration first.

namespace Framework::QuorWin {

void RegisterToolkitModule();

}  // namespace Framework::QuorWin
