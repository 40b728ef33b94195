#pragma once
// Lists the save-object types in the framework's module (after the game-data library's), so
// that the proxy factory finds SaveObjectProxy. Called once at start-up; later calls do
// nothing.

namespace Framework::Save {

void RegisterSaveModule();

}  // namespace Framework::Save
