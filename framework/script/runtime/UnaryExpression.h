#pragma once
// "-" and "!": the OperatorImplementations function "operator_negate" or "operator_not" for
// the operand's static type (a narrow integer negates as an int), bound when built; none is
// "No valid parameter conversion for operator {0} found with {1} as input".

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class UnaryExpression : public Expression {
public:
    UnaryExpression(const Token& token, std::unique_ptr<Expression> a, ParsingContext* parsingContext);

    std::string ClassName() const override { return "UnaryExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override;

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _a;
    const Framework::MethodInfo* _operator = nullptr;
};

// cond ? b : c. The condition must convert to bool ("Cannot convert {0} to boolean for
// operator '?'"); the static type is c's when b's converts to it, else b's when c's converts
// to that, else "Cannot resolve return type from {0} and {1} for operator '?'". Only the chosen
// branch is evaluated, and its value is not converted to the static type.
class TernaryExpression : public Expression {
public:
    TernaryExpression(const Token& token, std::unique_ptr<Expression> a, std::unique_ptr<Expression> b,
                      std::unique_ptr<Expression> c, ParsingContext* parsingContext);

    std::string ClassName() const override { return "TernaryExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _returnType; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _a;
    std::unique_ptr<Expression> _b;
    std::unique_ptr<Expression> _c;
    const Framework::TypeInfo* _returnType = nullptr;
};

// Postfix "++" (1) and "--" (-1) on an assignable target of a type "operator_plus" takes with
// a byte ("Left value is read-only for operator {0}", "No valid conversion for operator {0}
// found with {1} as input"). Eval reads the target, converts it to an int (a float to the
// nearest, halves to even), adds the step, converts the sum back to the target's type,
// stores it and gives the value read: a float 2.5 becomes 3.
class IncDecExpression : public Expression {
public:
    IncDecExpression(const Token& token, std::unique_ptr<Expression> var, int valueToAdd,
                     ParsingContext* parsingContext);

    std::string ClassName() const override { return "IncDecExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _var->GetEvalType(); }

protected:
    // target, " += ", the step.
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _var;
    int _valueToAdd;
};

}  // namespace QuorScript
