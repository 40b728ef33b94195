#pragma once
// Describes the script records' services that scripts call (the script manager and the
// support-snippet check) in the module "QuorScript", after the program types. Called once at
// start-up; again changes nothing.

namespace QuorScript::Host {

void RegisterScriptManagerModule();

}  // namespace QuorScript::Host
