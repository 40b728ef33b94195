#pragma once
// Describes the program types (the two programs and the script-file processor) in the module
// "QuorScript", after the run-time's own types. Called once at start-up; again changes nothing.

namespace QuorScript {

void RegisterProgramModule();

}  // namespace QuorScript
