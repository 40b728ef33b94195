#pragma once
// for (initialisation; condition; increment) { body }. The initialisation runs once, at the
// start; the condition is checked before each iteration (no condition loops as if it were
// true); the increment is evaluated after each completed iteration, also one ended by
// continue. Flow rules as for while.

#include <memory>

#include "framework/script/runtime/CodeBlock.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class ForStatement : public CodeBlock {
public:
    // Any of the three parts may be null.
    ForStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                 std::unique_ptr<Expression> initialization, std::unique_ptr<Expression> increment,
                 const Token& token, ParsingContext* parsingContext);

    std::string ClassName() const override { return "ForStatement"; }
    bool CanBeRead() const override { return false; }
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    void Initialize(FlowControl& flowControl);
    bool Condition();
    void Increment();

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _condition;
    std::unique_ptr<Expression> _initialization;
    std::unique_ptr<Expression> _increment;
};

}  // namespace QuorScript
