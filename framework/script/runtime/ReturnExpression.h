#pragma once
// return [value]: stores the value (if any) into the function's return variable, with the
// checks and conversion of an assignment, then sets the flow to Return.

#include <memory>

#include "framework/script/runtime/Affectation.h"

namespace QuorScript {

class ReturnExpression : public Affectation {
public:
    // `variable` refers to the function's return variable; `value` may be null.
    ReturnExpression(const Token& token, std::unique_ptr<Expression> variable, std::unique_ptr<Expression> value,
                     ParsingContext* parsingContext)
        : Affectation(token, std::move(variable), std::move(value), parsingContext) {}

    std::string ClassName() const override { return "ReturnExpression"; }
    bool EveryPathReturn() const override { return true; }

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    // "return" for a void function, "yield return " and the value in a routine, else "return "
    // and the value.
    void ExportImpl(ExportWriter& writer, int indent) const override;
};

}  // namespace QuorScript
