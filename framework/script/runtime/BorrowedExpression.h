#pragma once
// A node standing for another node that some other node owns: a compound assignment reads
// its target through one of these and writes it through the owned target itself. Everything
// is forwarded; the referent must outlive it (it does: the assignment owns both).
// (Compiled loop code reads the target through it, see internal/TypedCode.h.)

#include <cstdint>
#include <memory>
#include <string>

#include "framework/script/runtime/Expression.h"

namespace QuorScript::Internal {

class BorrowedExpression : public Expression {
public:
    explicit BorrowedExpression(Expression* target) : Expression(target->Line(), target->parsingContext()), _target(target) {}
    std::string ClassName() const override { return _target->ClassName(); }
    std::string ToString() const override { return _target->ToString(); }
    bool IsNullLiteral() const override { return _target->IsNullLiteral(); }
    bool CanBeRead() const override { return _target->CanBeRead(); }
    bool CanBeAffected() const override { return _target->CanBeAffected(); }
    Framework::Any Eval(const Framework::TypeInfo* context) override { return _target->Eval(context); }
    bool EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value) override {
        return _target->EvalInt(context, out, value);
    }
    bool EvalCondition() override { return _target->EvalCondition(); }
    void EvalDropped() override { _target->EvalDropped(); }
    void Affect(const Framework::Any& value) override { _target->Affect(value); }
    const Framework::TypeInfo* GetEvalType() const override { return _target->GetEvalType(); }
    Expression* target() const { return _target; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override { _target->Export(writer, indent); }

private:
    Expression* _target;
};

inline std::unique_ptr<Expression> Borrow(Expression* target) { return std::make_unique<BorrowedExpression>(target); }

}  // namespace QuorScript::Internal
