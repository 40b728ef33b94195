#pragma once
// cond ? b : c. The condition must convert to bool ("Cannot convert {0} to boolean for
// operator '?'"); the static type is c's when b's converts to it, else b's when c's converts
// to that, else "Cannot resolve return type from {0} and {1} for operator '?'". Only the chosen
// branch is evaluated, and its value is not converted to the static type.

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class TernaryExpression : public Expression {
public:
    TernaryExpression(const Token& token, std::unique_ptr<Expression> a, std::unique_ptr<Expression> b,
                      std::unique_ptr<Expression> c, ParsingContext* parsingContext);

    std::string ClassName() const override { return "TernaryExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override { return _returnType; }
    Expression* condition() const { return _a.get(); }
    Expression* whenTrue() const { return _b.get(); }
    Expression* whenFalse() const { return _c.get(); }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _a;
    std::unique_ptr<Expression> _b;
    std::unique_ptr<Expression> _c;
    const Framework::TypeInfo* _returnType = nullptr;
};

}  // namespace QuorScript
