/*
 * Implements yield return both for immediate execution, which stores the value and marks the flow
 * suspended, and for stepping, where an enumerator performs that execution once and then reports
 * its end.
 */
#include "framework/script/runtime/YieldExpression.h"

#include "framework/script/runtime/ExpressionEnumerator.h"

namespace QuorScript {

namespace {

class YieldExpressionEnumerator : public ExpressionEnumerator {
public:
    YieldExpressionEnumerator(YieldExpression* yieldExp, FlowControl& flow) : ExpressionEnumerator(yieldExp, flow) {}

    bool MoveNext() override {
        if (_consumed) return false;
        exp->Execute(currentFlowControl);
        // The answer true already reports the suspension, so the mark is cleared; left set, it
        // would still be there when the routine resumes.
        currentFlowControl.suspended = false;
        _consumed = true;
        return true;
    }
    void Reset() override { _consumed = false; }
    std::string ClassName() const override { return "YieldExpressionEnumerator"; }

private:
    bool _consumed = false;
};

}  // namespace

void YieldExpression::ExecuteVirtual(FlowControl& flowControl) {
    returnExpression->Eval(nullptr);
    flowControl.suspended = true;
}

std::unique_ptr<ExpressionEnumerator> YieldExpression::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<YieldExpressionEnumerator>(this, flowControl);
}

}  // namespace QuorScript
