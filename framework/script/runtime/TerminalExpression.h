#pragma once
// A constant: a literal token's value (LiteralValue), or a value the parser already has (a
// type object, a default value). Its static type is the value's type; the quoted text null
// is a null constant of static type string, and another absent constant is of the universal
// object type unless a type is given.

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class TerminalExpression : public Expression {
public:
    TerminalExpression(Framework::Any obj, const Token& token, ParsingContext* parsingContext,
                       const Framework::TypeInfo* type = nullptr);
    // A String, Number or Boolean token.
    TerminalExpression(const Token& token, ParsingContext* parsingContext);

    std::string ClassName() const override { return "TerminalExpression"; }
    Framework::Any Eval(const Framework::TypeInfo*) override { return _val; }
    bool EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value) override;
    const Framework::TypeInfo* GetEvalType() const override { return _type; }
    const Framework::Any& value() const { return _val; }

protected:
    // The literal form of the value.
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    Framework::Any _val;
    const Framework::TypeInfo* _type;
    bool _isInt;  // _val holds an int
};

// The null literal: absent, of the universal object type.
class NullExpression : public Expression {
public:
    NullExpression(const Token& token, ParsingContext* parsingContext) : Expression(token.line, parsingContext) {}

    std::string ClassName() const override { return "NullExpression"; }
    bool IsNullLiteral() const override { return true; }
    Framework::Any Eval(const Framework::TypeInfo*) override { return Framework::Any(); }
    const Framework::TypeInfo* GetEvalType() const override;

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;
};

// An empty statement: no line, no value, no text.
class NopExpression : public Expression {
public:
    NopExpression() : Expression(0) {}

    std::string ClassName() const override { return "NopExpression"; }

protected:
    void ExportImpl(ExportWriter&, int) const override {}
};

}  // namespace QuorScript
