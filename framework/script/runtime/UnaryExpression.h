#pragma once
// "-" and "!": the OperatorImplementations function "operator_negate" or "operator_not" for
// the operand's static type (a narrow integer negates as an int), bound when built; none is
// "No valid parameter conversion for operator {0} found with {1} as input".

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class UnaryExpression : public Expression {
public:
    UnaryExpression(const Token& token, std::unique_ptr<Expression> a, ParsingContext* parsingContext);

    std::string ClassName() const override { return "UnaryExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override;
    Expression* operand() const { return _a.get(); }
    const Framework::MethodInfo* boundOperator() const { return _operator; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _a;
    const Framework::MethodInfo* _operator = nullptr;
    OperatorImplementations::DirectUnary _direct = nullptr;
};

}  // namespace QuorScript
