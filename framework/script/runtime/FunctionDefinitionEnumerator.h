#pragma once
// A running routine: the step-wise runner of a routine's body together with the routine's own
// frame, kept for its whole run, so two routines of one function keep their own arguments,
// locals and positions. Each step advances the body to its next yield return (true) or to
// its end (false); the current value is the latest yielded (or returned) value. Reset drops
// the body's runner: a later step is a NullReferenceException.

#include <memory>
#include <vector>

#include "core/util/Any.h"
#include "framework/script/runtime/ExpressionEnumerator.h"

namespace QuorScript {

class FunctionDefinition;

namespace Internal {
struct RoutineFlow {
    FlowControl flow;
};
}  // namespace Internal

class FunctionDefinitionEnumerator : private Internal::RoutineFlow, public ExpressionEnumerator {
public:
    // `frame` holds the stored arguments (FunctionDefinition::CallFunction makes it).
    FunctionDefinitionEnumerator(FunctionDefinition* function, std::vector<Framework::Any> frame);
    ~FunctionDefinitionEnumerator() override;

    bool MoveNext() override;
    Framework::Any Current() override;
    void Reset() override;
    std::string ClassName() const override { return "FunctionDefinitionEnumerator"; }

    FunctionDefinition* function;
    std::unique_ptr<ExpressionEnumerator> statementsEnumerator;

private:
    std::vector<Framework::Any> _frame;
};

}  // namespace QuorScript
