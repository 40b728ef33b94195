#pragma once
// A script function used as a delegate value: evaluated with the expected delegate type, it
// gives the function's delegate of that type; without one, an InvalidOperationException
// "DelegateReference: You must provide delegate type before evaluating".

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class FunctionDefinition;

class DelegateReference : public Expression {
public:
    DelegateReference(const Token& token, ParsingContext* context, FunctionDefinition* funcDef)
        : Expression(token.line, context), funcDef(funcDef) {}

    std::string ClassName() const override { return "DelegateReference"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    // The platform's delegate base type.
    const Framework::TypeInfo* GetEvalType() const override;

    FunctionDefinition* funcDef;

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;
};

}  // namespace QuorScript
