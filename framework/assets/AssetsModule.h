#pragma once
// Lists the types of the asset library (the processor interface, the extension attribute
// and the processors) in the framework's module ("Calder-Framework"). Called once at
// start-up (later calls do nothing); the processor manager calls it too.

namespace Framework::AssetManagement {

void RegisterAssetsModule();

}  // namespace Framework::AssetManagement
