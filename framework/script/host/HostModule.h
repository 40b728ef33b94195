#pragma once
// Describes the script services (ScriptUtils and the AddableComponent attribute) in the
// module "QuorScript", after the program types, so scripts can call them. Called once at
// start-up; again changes nothing.

namespace QuorScript::Host {

void RegisterHostModule();

}  // namespace QuorScript::Host
