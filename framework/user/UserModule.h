#pragma once
// Lists the user types in the framework's module and registers the achievement's key (30)
// in the game-data type model. Called once at start-up; later calls do nothing.

namespace Framework::User {

void RegisterUserModule();

}  // namespace Framework::User
