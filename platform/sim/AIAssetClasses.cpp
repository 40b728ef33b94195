/*
 * Describes the bot toolkit's types to an asset database, tying each field's name in the asset
 * files to a C++ member. Order matters in the sequence: base classes come before the classes that
 * inherit them, and records before the classes that list them. Required marks fields an asset must
 * give; Field marks the others.
 */
#include "platform/sim/AIAssetClasses.h"

#include "platform/sim/AIAction.h"
#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/AIConfig.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim/HFSMDecision.h"
#include "platform/sim/HFSMLogicDecisions.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/HFSMState.h"

namespace Lockstep {

namespace {

// Blackboard initializers and configs both get their value lists from AIValueLists, so describing
// them here keeps the field names the same in both.
template <class T>
void AddValueLists(AssetClassBuilder<T> builder) {
    builder.Field("FPValues", &AIValueLists::FPValues)
        .Field("FPVector2Values", &AIValueLists::FPVector2Values)
        .Field("IntValues", &AIValueLists::IntValues)
        .Field("BoolValues", &AIValueLists::BoolValues);
}

}  // namespace

void RegisterAIAssetClasses(AssetDatabase& database) {
    database.RegisterClass<AIAction>("AIAction").Field("Label", &AIAction::Label);
    database.RegisterClass<HFSMDecision>("HFSMDecision").Field("Label", &HFSMDecision::Label);
    // Label comes through HFSMDecision, but the Decisions member is declared in HFSMDecisionList,
    // which the And and Or nodes share.
    database.RegisterClass<HFSMAndDecision>("HFSMAndDecision").Inherits<HFSMDecision>().Field("Decisions", &HFSMDecisionList::Decisions);
    database.RegisterClass<HFSMOrDecision>("HFSMOrDecision").Inherits<HFSMDecision>().Field("Decisions", &HFSMDecisionList::Decisions);
    database.RegisterClass<HFSMNotDecision>("HFSMNotDecision").Inherits<HFSMDecision>().Field("Decision", &HFSMNotDecision::Decision);

    // The state class is named first so that the transition's link names it in messages.
    AssetClassBuilder<HFSMState> state = database.RegisterClass<HFSMState>("HFSMState");
    // Only the target state is required; a transition may leave out its decision, its event or
    // both.
    database.RegisterRecord<HFSMTransition>("HFSMTransition")
        .Field("Decision", &HFSMTransition::Decision)
        .Required("State", &HFSMTransition::State)
        .Field("Event", &HFSMTransition::Event);
    // States and transitions refer to each other, so the state's fields are added only now, when
    // HFSMTransition is registered and Transitions can refer to it.
    state.Field("Label", &HFSMState::Label)
        .Field("OnEnter", &HFSMState::OnEnter)
        .Field("OnUpdate", &HFSMState::OnUpdate)
        .Field("OnExit", &HFSMState::OnExit)
        .Field("Transitions", &HFSMState::Transitions)
        .Field("Children", &HFSMState::Children);
    database.RegisterClass<HFSMRoot>("HFSMRoot")
        .Field("Label", &HFSMRoot::Label)
        .Field("States", &HFSMRoot::States)
        .Required("InitialState", &HFSMRoot::InitialState)
        .Field("EventNames", &HFSMRoot::EventNames);

    // Required covers only the presence of Key and Type. An empty key, a repeated key or an
    // unknown type name is caught later, in AIBlackboard::Loaded.
    database.RegisterRecord<AIBlackboardEntry>("AIBlackboardEntry")
        .Required("Key", &AIBlackboardEntry::Key)
        .Required("Type", &AIBlackboardEntry::Type);
    database.RegisterClass<AIBlackboard>("AIBlackboard").Field("Entries", &AIBlackboard::Entries);

    // These records cover FP, FPVector2, int and bool; the EntityRef type a blackboard entry may
    // have has no value record.
    database.RegisterRecord<AIValueFP>("AIValueFP").Required("Key", &AIValueFP::Key).Required("Value", &AIValueFP::Value);
    database.RegisterRecord<AIValueFPVector2>("AIValueFPVector2")
        .Required("Key", &AIValueFPVector2::Key)
        .Required("Value", &AIValueFPVector2::Value);
    database.RegisterRecord<AIValueInt>("AIValueInt").Required("Key", &AIValueInt::Key).Required("Value", &AIValueInt::Value);
    database.RegisterRecord<AIValueBool>("AIValueBool").Required("Key", &AIValueBool::Key).Required("Value", &AIValueBool::Value);
    AssetClassBuilder<AIBlackboardInitializer> initializer =
        database.RegisterClass<AIBlackboardInitializer>("AIBlackboardInitializer");
    // The board is specific to the initializer, so it is added before the shared lists; AIConfig
    // has no such link.
    initializer.Required("Board", &AIBlackboardInitializer::Board);
    AddValueLists(initializer);
    AddValueLists(database.RegisterClass<AIConfig>("AIConfig"));
}

}  // namespace Lockstep
