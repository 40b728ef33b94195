#pragma once
// The step-wise runner of one node (the host's enumerator protocol: step, current value,
// reset). The plain runner executes its node in one step and never suspends; the compound
// statements, yield return and routines have runners of their own that keep their position.

#include <string>

#include "core/util/Any.h"
#include "framework/script/runtime/FlowControl.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace QuorScript {

class Expression;

class ExpressionEnumerator {
public:
    ExpressionEnumerator(Expression* exp, FlowControl& flowControl) : exp(exp), currentFlowControl(flowControl) {}
    ExpressionEnumerator(const ExpressionEnumerator&) = delete;
    ExpressionEnumerator& operator=(const ExpressionEnumerator&) = delete;
    virtual ~ExpressionEnumerator() = default;

    // Advances; true while the run is suspended (stopped at a yield return).
    virtual bool MoveNext();
    // The plain runner has no value: a NotImplementedException "type: " and the class name.
    virtual Framework::Any Current();
    virtual void Reset() {}
    virtual std::string ClassName() const { return "ExpressionEnumerator"; }

    // Described as "QuorScript.ExpressionEnumerator" with MoveNext, Current and Reset, so host
    // code steps a routine through the registry.
    static void Reflect(Framework::TypeBuilder<ExpressionEnumerator>& type);

    Expression* exp;
    FlowControl& currentFlowControl;
};

}  // namespace QuorScript
