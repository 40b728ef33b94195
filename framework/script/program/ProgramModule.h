#pragma once
// Describes the program types (the programs, the script-file processor, the expression records
// and the script manager) in the module "QuorScript", after the run-time's own types, and
// routes the compiler settings' module-reloaded trigger to the script manager. Called once at
// start-up; again changes nothing.

namespace QuorScript {

void RegisterProgramModule();

}  // namespace QuorScript
