#pragma once
// while (condition) { body } and do { body } while (condition). The condition is evaluated
// before each iteration (do: after each completed one, so the body runs at least once);
// break leaves the loop, continue goes on with the condition, return leaves and passes on.
// The loop leaves the flow at Run, except after a return.

#include <memory>

#include "framework/script/runtime/CodeBlock.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class WhileStatement : public CodeBlock {
public:
    WhileStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                   bool doWhile, const Token& token, ParsingContext* parsingContext);

    std::string ClassName() const override { return "WhileStatement"; }
    bool CanBeRead() const override { return false; }
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    bool Condition();
    bool doWhile() const { return _doWhile; }

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _condition;
    bool _doWhile;
};

}  // namespace QuorScript
