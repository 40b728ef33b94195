#pragma once
// for (initialisation; condition; increment) { body }. The initialisation runs once, at the
// start; the condition is checked before each iteration (no condition loops as if it were
// true); the increment is evaluated after each completed iteration, also one ended by
// continue. Flow rules as for while.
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

class ForStatement : public CodeBlock {
public:
    // Any of the three parts may be null.
    ForStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                 std::unique_ptr<Expression> initialization, std::unique_ptr<Expression> increment,
                 const Token& token, ParsingContext* parsingContext);

    ~ForStatement() override;

    std::string ClassName() const override { return "ForStatement"; }
    bool CanBeRead() const override { return false; }
    // Whether the loop compiled to its typed form (see internal/TypedCode.h).
    bool IsCompiled() const { return _typedCode != nullptr; }
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    Expression* initialization() const { return _initialization.get(); }
    Expression* condition() const { return _condition.get(); }
    Expression* increment() const { return _increment.get(); }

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
    std::unique_ptr<Internal::TypedCode> _typedCode;
};

}  // namespace QuorScript
