#pragma once
// Postfix "++" (1) and "--" (-1) on an assignable target of a type "operator_plus" takes with
// a byte ("Left value is read-only for operator {0}", "No valid conversion for operator {0}
// found with {1} as input"). Eval reads the target, converts it to an int (a float to the
// nearest, halves to even), adds the step, converts the sum back to the target's type,
// stores it and gives the value read: a float 2.5 becomes 3. An int script variable holding
// an int is stepped in its slot.

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class VariableDefinition;

class IncDecExpression : public Expression {
public:
    IncDecExpression(const Token& token, std::unique_ptr<Expression> var, int valueToAdd,
                     ParsingContext* parsingContext);

    std::string ClassName() const override { return "IncDecExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    // The store of Eval, without keeping the value read.
    void EvalDropped() override;
    const Framework::TypeInfo* GetEvalType() const override { return _var->GetEvalType(); }
    Expression* target() const { return _var.get(); }
    int step() const { return _valueToAdd; }

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    // target, " += ", the step.
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    // The slot of an int script variable that holds an int, else null.
    Framework::Any* IntSlot() const;

    std::unique_ptr<Expression> _var;
    // The variable when the target is a script variable.
    VariableDefinition* _variable = nullptr;
    const Framework::TypeInfo* _intType;  // int, looked up once
    int _valueToAdd;
};

}  // namespace QuorScript
