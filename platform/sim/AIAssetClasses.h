#pragma once
// Registers the bot toolkit's asset classes and records with a database:
//   class  "AIAction"                 "Label" (the base of action nodes)
//   class  "HFSMDecision"             "Label" (the base of decision nodes)
//   class  "HFSMAndDecision"          "Label", "Decisions"
//   class  "HFSMOrDecision"           "Label", "Decisions"
//   class  "HFSMNotDecision"          "Label", "Decision"
//   record "HFSMTransition"           "Decision", "State" (required), "Event"
//   class  "HFSMState"                "Label", "OnEnter", "OnUpdate", "OnExit", "Transitions",
//                                     "Children"
//   class  "HFSMRoot"                 "Label", "States", "InitialState" (required),
//                                     "EventNames"
//   record "AIBlackboardEntry"        "Key", "Type" (both required)
//   class  "AIBlackboard"             "Entries"
//   record "AIValueFP", "AIValueFPVector2", "AIValueInt", "AIValueBool"
//                                     "Key", "Value" (both required)
//   class  "AIBlackboardInitializer"  "Board" (required), "FPValues", "FPVector2Values",
//                                     "IntValues", "BoolValues"
//   class  "AIConfig"                 "FPValues", "FPVector2Values", "IntValues", "BoolValues"
// Call it once per database, before the game registers its node classes (which inherit
// the base fields: RegisterClass<MyAction>("MyAction").Inherits<AIAction>()...) and before
// loading files that hold them.

namespace Lockstep {

class AssetDatabase;

void RegisterAIAssetClasses(AssetDatabase& database);

}  // namespace Lockstep
