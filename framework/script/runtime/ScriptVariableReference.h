#pragma once
// A read or write of a script variable: the slot the variable resolved to (its function's
// frame, or the shared top-level slot). Writes go through the variable's conversion check.
// Exported, the first appearance of the variable declares it (without assignment); later
// ones write its name.

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class VariableDefinition;

class ScriptVariableReference : public Expression {
public:
    ScriptVariableReference(VariableDefinition* var, const Token& token, ParsingContext* parsingContext)
        : Expression(token.line, parsingContext), _var(var) {}

    std::string ClassName() const override { return "ScriptVariableReference"; }
    // The variable's text ("QuorScript.VariableDefinition").
    std::string ToString() const override;
    bool CanBeAffected() const override;
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    // Reads an int in place from the slot.
    bool EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value) override;
    void Affect(const Framework::Any& value) override;
    const Framework::TypeInfo* GetEvalType() const override;
    const std::string& GetVarName() const;
    VariableDefinition* variable() const { return _var; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    VariableDefinition* _var;
};

}  // namespace QuorScript
