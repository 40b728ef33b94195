#pragma once
// Lists the user types in the framework's module (the game-data broker finds the
// achievement records' manager among them), registers the achievement's key (30) in the
// game-data type model and lets the trusted clock keep its correction in the user record.
// Called once at start-up; later calls do nothing.

namespace Framework::User {

void RegisterUserModule();

}  // namespace Framework::User
