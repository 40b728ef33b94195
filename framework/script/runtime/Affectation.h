#pragma once
// target = value. Built with the checks of an assignment (compile errors at the token):
//  - a null literal value needs a target type that takes null (a reference type or a nullable
//    value type): "{0} left value is not nullable in affectation";
//  - the target must be assignable: "Left value is read-only in affectation";
//  - the value's static type must convert to the target's: "Cannot convert from {0} to {1} in
//    affectation" (full type names).
// Eval evaluates the value with the target's type as expected type, stores it through the
// target (which converts) and gives the value as evaluated. Without a value (a return without
// value) nothing is stored and the value is absent. Run as a statement, an int value is stored
// into a script variable without going through an Any of the value.

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class VariableDefinition;

class Affectation : public Expression {
public:
    Affectation(const Token& token, std::unique_ptr<Expression> variable, std::unique_ptr<Expression> value,
                ParsingContext* parsingContext);

    std::string ClassName() const override { return "Affectation"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _variable->GetEvalType(); }

    Expression* variable() const { return _variable.get(); }
    Expression* value() const { return _value.get(); }

    // The store of Eval, without making the value given.
    void EvalDropped() override;

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override;

    std::unique_ptr<Expression> _variable;
    std::unique_ptr<Expression> _value;

private:
    // The target when it is a script variable and the value is of static type int.
    VariableDefinition* _intTarget = nullptr;
    const Framework::TypeInfo* _intType = nullptr;  // int, looked up once
};

}  // namespace QuorScript
