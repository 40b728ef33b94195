/*
 * Runs a routine's body one step at a time. The constructor takes over the frame and gets the
 * body's runner, MoveNext makes that frame current and advances the runner, and Current reads the
 * value the last step left in the frame.
 */
#include "framework/script/runtime/FunctionDefinitionEnumerator.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/InterpreterLock.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/CallDepth.h"
#include "platform/base/Exception.h"

namespace QuorScript {

// The flow control sits in the RoutineFlow base, listed first, so it exists before
// ExpressionEnumerator receives it.
FunctionDefinitionEnumerator::FunctionDefinitionEnumerator(FunctionDefinition* function,
                                                           std::vector<Framework::Any> frame)
    : ExpressionEnumerator(nullptr, Internal::RoutineFlow::flow), function(function), _frame(std::move(frame)) {
    // Any yielded value passes the store of the return variable.
    if (VariableDefinition* r = function->returnVariable()) r->SetType(Framework::TypeOf<Framework::Any>());
    if (StatementList* body = function->statements()) statementsEnumerator = body->GetEnumerator(currentFlowControl);
}

FunctionDefinitionEnumerator::~FunctionDefinitionEnumerator() = default;

bool FunctionDefinitionEnumerator::MoveNext() {
    InterpreterLock lock;
    // Null after Reset, and also when the function had no body at construction.
    if (!statementsEnumerator) throw Base::NullReferenceException();
    Internal::CallDepth depth([this] { return function->signature(); });
    ScriptFrame::Enter enter(_frame.data());
    return statementsEnumerator->MoveNext();
}

Framework::Any FunctionDefinitionEnumerator::Current() {
    // Slot 0 belongs to the return variable; without one the answer is absent, since slot 0 may
    // then be a parameter.
    return function->returnVariable() && !_frame.empty() ? _frame[0] : Framework::Any();
}

void FunctionDefinitionEnumerator::Reset() { statementsEnumerator.reset(); }

}  // namespace QuorScript
