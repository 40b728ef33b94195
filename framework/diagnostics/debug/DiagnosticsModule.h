#pragma once
// Describes the debug tools' types that scripts call (the cloud debug functions and the
// script editor's state), the debug windows' scripts and the quality manager with its inspection annotations in the
// module "Calder-Framework", after the UI layer's. Called once
// at start-up; again changes nothing.

namespace Framework::Diagnostics {

void RegisterDiagnosticsModule();

}  // namespace Framework::Diagnostics
