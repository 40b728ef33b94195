#pragma once
// (T)value: the value converted by ConvertAny::ConvertByType (its errors: absent to a value
// type, no conversion). No check when built.

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class CastExpression : public Expression {
public:
    CastExpression(const Framework::TypeInfo* castType, std::unique_ptr<Expression> expToCast, const Token& token,
                   ParsingContext* parsingContext)
        : Expression(token.line, parsingContext), _castType(castType), _expression(std::move(expToCast)) {}

    std::string ClassName() const override { return "CastExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _castType; }
    Expression* operand() const { return _expression.get(); }

protected:
    // "Convert.ToInt32(" value ")" for the seven conversion types, else "((T)(" value "))".
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    const Framework::TypeInfo* _castType;
    std::unique_ptr<Expression> _expression;
};

// value as T: absent stays absent; a value that converts (ConvertAny::CanConvert) is
// converted, any other gives absent. Built from a type term ("'as' statement must refer to a
// type constant") of a reference or nullable type ("the 'as' operator cannot be used with
// non-nullable value type").
class AsExpression : public Expression {
public:
    AsExpression(std::unique_ptr<Expression> expToCast, std::unique_ptr<Expression> castType, const Token& token,
                 ParsingContext* parsingContext);

    std::string ClassName() const override { return "AsExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _castType; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    const Framework::TypeInfo* _castType = nullptr;
    std::unique_ptr<Expression> _expression;
};

}  // namespace QuorScript
