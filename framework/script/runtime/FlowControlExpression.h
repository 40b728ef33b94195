#pragma once
// break (Break) and continue (Continue): executed, they set the flow.

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class FlowControlExpression : public Expression {
public:
    FlowControlExpression(FlowControlType value, const Token& token, ParsingContext* parsingContext)
        : Expression(token.line, parsingContext), _value(value) {}

    std::string ClassName() const override { return "FlowControlExpression"; }
    bool CanBeRead() const override { return false; }
    FlowControlType value() const { return _value; }

protected:
    void ExecuteVirtual(FlowControl& flowControl) override { flowControl.type = _value; }
    // "break", "continue", "return"; nothing for Run.
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    FlowControlType _value;
};

}  // namespace QuorScript
