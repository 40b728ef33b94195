#pragma once
// Lists the start-up's types (the asset-list processor and its record, the scene model) in the framework's
// module, after the modules of the data, window toolkit, script services, UI layer, debug tools
// and patch libraries it starts.
// Called once at start-up; later calls do nothing.

namespace Framework {

void RegisterStartupModule();

}  // namespace Framework
