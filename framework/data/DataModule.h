#pragma once
// Lists the types of the game-data library in the framework's module ("Calder-Framework")
// and fills the type model's key table with the keys whose types live here. Called once at
// start-up (later calls do nothing), before the managers are searched.

namespace Framework::Data {

void RegisterDataModule();

}  // namespace Framework::Data
