#pragma once
// yield return value: stores the value into the routine's return variable (its
// ReturnExpression's assignment only; the flow is not changed). Stepped, it suspends once: the
// first step stores and answers true, the next answers false and the run goes on after it.
// Executed at once (a routine's body run through a delegate), it stops the enclosing
// statements there.

#include <memory>

#include "framework/script/runtime/ReturnExpression.h"

namespace QuorScript {

class YieldExpression : public Expression {
public:
    YieldExpression(const Token& token, ParsingContext* parsingContext,
                    std::unique_ptr<ReturnExpression> returnExpression)
        : Expression(token.line, parsingContext), returnExpression(std::move(returnExpression)) {}

    std::string ClassName() const override { return "YieldExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override { return returnExpression->Eval(context); }
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    std::unique_ptr<ReturnExpression> returnExpression;

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override { returnExpression->Export(writer, indent); }
};

}  // namespace QuorScript
