#pragma once
// A call of a script function: the arguments evaluated in order, then CallFunction.
//
// The arguments are checked when the node is built (compile errors at the token):
// "Incorrect argument number for function {0}, {1} required, {2} given"; then for each
// argument, with c its conversion cost to the parameter's type: 0 accepts, a null literal for
// a parameter of a reference type accepts, c > 0 is "Cast is necessary in function {0}: can't
// convert parameter {1} from '{2}' to '{3}'" and c < 0 "Incorrect argument type for function
// {0}: can't convert parameter {1} from '{2}' to '{3}'" (the index from 0, full type names).

#include <memory>
#include <vector>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class FunctionDefinition;

class ScriptFunctionReference : public Expression {
public:
    ScriptFunctionReference(const Token& token, FunctionDefinition* functionDef,
                            std::vector<std::unique_ptr<Expression>> functionParams, ParsingContext* parsingContext);

    std::string ClassName() const override { return "ScriptFunctionReference"; }
    // False for a function without result.
    bool CanBeRead() const override;
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override;
    FunctionDefinition* function() const { return _functionDef; }
    const std::vector<std::unique_ptr<Expression>>& arguments() const { return _functionParams; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    FunctionDefinition* _functionDef;
    std::vector<std::unique_ptr<Expression>> _functionParams;
};

}  // namespace QuorScript
