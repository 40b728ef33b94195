#pragma once
// Describes the script run-time's host types in the module "QuorScript": the operator table and
// the closed generic types scripts use (lists and maps of the built-in types, and the delegate
// shapes of host callbacks). Called once at start-up, before scripts are compiled; calling it
// again changes nothing.

namespace QuorScript {

void RegisterRuntimeTypes();

}  // namespace QuorScript
