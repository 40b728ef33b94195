#pragma once
// if (condition) { then } [else ...]. The condition is evaluated once, converted to bool;
// the chosen branch runs (stepped: it is stepped as a nested statement, so a yield return in
// it suspends the routine and the next step continues inside it). The if ends with its
// branch's flow.

#include <memory>

#include "framework/script/runtime/CodeBlock.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class ConditionnalStatement : public CodeBlock {
public:
    ConditionnalStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                          const Token& token, ParsingContext* parsingContext);
    ConditionnalStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                          std::unique_ptr<Expression> elseStatements, const Token& token,
                          ParsingContext* parsingContext);

    std::string ClassName() const override { return "ConditionnalStatement"; }
    bool CanBeRead() const override { return false; }
    // With an else part, when both branches return.
    bool EveryPathReturn() const override;
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    Expression* condition() const { return _condition.get(); }
    Expression* elseStatements() const { return _elseStatements.get(); }
    // The branch the condition chooses now (null: nothing runs).
    Expression* ChooseBranch();

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _condition;
    std::unique_ptr<Expression> _elseStatements;
};

}  // namespace QuorScript
