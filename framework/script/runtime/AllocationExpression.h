#pragma once
// new T(arguments): the arguments evaluated in order, then a new instance through the
// constructor that their run-time types choose (none: the parameterless creation, the default
// value of a value type). For an array type the arguments are the lengths of its dimensions.
// No check when built.

#include <memory>
#include <vector>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class AllocationExpression : public Expression {
public:
    AllocationExpression(const Framework::TypeInfo* type, std::vector<std::unique_ptr<Expression>> constructParams,
                         const Token& token, ParsingContext* parsingContext)
        : Expression(token.line, parsingContext), _params(std::move(constructParams)), _type(type) {}

    std::string ClassName() const override { return "AllocationExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _type; }

    // A new instance of `type` from argument values (see the class comment). No constructor
    // taking them is a MissingMethodException-like InvalidOperationException.
    static Framework::Any CreateInstance(const Framework::TypeInfo* type, std::span<const Framework::Any> args);

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::vector<std::unique_ptr<Expression>> _params;
    const Framework::TypeInfo* _type;
};

}  // namespace QuorScript
