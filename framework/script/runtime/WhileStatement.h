#pragma once
// while (condition) { body } and do { body } while (condition). The condition is evaluated
// before each iteration (do: after each completed one, so the body runs at least once);
// break leaves the loop, continue goes on with the condition, return leaves and passes on.
// The loop leaves the flow at Run, except after a return.
//
// A loop over values of the primitive types is also compiled to a typed form when built
// (internal/TypedCode.h), which runs it when no debugger is attached and its variables hold
// values of their types; otherwise the tree runs.

#include <memory>

#include "framework/script/runtime/CodeBlock.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

namespace Internal {
class TypedCode;
}

class WhileStatement : public CodeBlock {
public:
    WhileStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                   bool doWhile, const Token& token, ParsingContext* parsingContext);

    ~WhileStatement() override;

    std::string ClassName() const override { return "WhileStatement"; }
    bool CanBeRead() const override { return false; }
    // Whether the loop compiled to its typed form (see internal/TypedCode.h).
    bool IsCompiled() const { return _typedCode != nullptr; }
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    bool Condition();
    bool doWhile() const { return _doWhile; }
    Expression* condition() const { return _condition.get(); }

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _condition;
    bool _doWhile;
    std::unique_ptr<Internal::TypedCode> _typedCode;
};

}  // namespace QuorScript
