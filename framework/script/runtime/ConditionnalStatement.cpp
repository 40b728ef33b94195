/*
 * Runs an if statement either in one go, through ExecuteVirtual, or step by step, through the
 * enumerator made by GetEnumerator. Both ways pick the branch with ChooseBranch, so a failing
 * condition is reported the same way in each. A null branch means there is nothing to run.
 */
#include "framework/script/runtime/ConditionnalStatement.h"

#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/ExpressionEnumerator.h"
#include "framework/script/runtime/internal/ErrorAtNode.h"

namespace QuorScript {

namespace {

// Steps the branch chosen on the first MoveNext and stays with it, even if the condition would
// give another answer by the next step. The statement is not owned and must outlive the
// enumerator.
class ConditionnalStatementEnumerator : public ExpressionEnumerator {
public:
    ConditionnalStatementEnumerator(ConditionnalStatement* statement, FlowControl& flow)
        : ExpressionEnumerator(statement, flow), _statement(statement) {}

    bool MoveNext() override {
        if (!_started) {
            // Set before the condition is evaluated, so if that throws, a further MoveNext returns
            // false instead of evaluating it again.
            _started = true;
            Expression* branch = _statement->ChooseBranch();
            if (!branch) return false;
            _subEnumerator = branch->GetEnumerator(currentFlowControl);
        }
        if (!_subEnumerator) return false;
        if (_subEnumerator->MoveNext()) return true;
        // With _started still true, later calls find no sub-enumerator and keep returning false.
        _subEnumerator.reset();
        return false;
    }
    // The next MoveNext evaluates the condition afresh and may take the other branch.
    void Reset() override {
        _started = false;
        _subEnumerator.reset();
    }
    std::string ClassName() const override { return "ConditionnalStatementEnumerator"; }

private:
    ConditionnalStatement* _statement;
    std::unique_ptr<ExpressionEnumerator> _subEnumerator;
    bool _started = false;
};

}  // namespace

ConditionnalStatement::ConditionnalStatement(std::unique_ptr<Expression> condition,
                                             std::unique_ptr<StatementList> statements, const Token& token,
                                             ParsingContext* parsingContext)
    : ConditionnalStatement(std::move(condition), std::move(statements), nullptr, token, parsingContext) {}

ConditionnalStatement::ConditionnalStatement(std::unique_ptr<Expression> condition,
                                             std::unique_ptr<StatementList> statements,
                                             std::unique_ptr<Expression> elseStatements, const Token& token,
                                             ParsingContext* parsingContext)
    : CodeBlock(token.line, parsingContext, std::move(statements)),
      _condition(std::move(condition)),
      _elseStatements(std::move(elseStatements)) {}

// Without an else part a false condition falls through, so the answer is false even when the body
// returns.
bool ConditionnalStatement::EveryPathReturn() const {
    return _elseStatements && statements && statements->EveryPathReturn() && _elseStatements->EveryPathReturn();
}

Expression* ConditionnalStatement::ChooseBranch() {
    bool holds;
    try {
        holds = _condition->EvalCondition();
    } catch (const RunTimeException&) {
        // Must not return, as holds has no value on this path. Exceptions of other types pass
        // through without being tied to the condition node.
        Internal::RethrowAtNode(_condition.get());
    }
    return holds ? statements.get() : _elseStatements.get();
}

void ConditionnalStatement::ExecuteVirtual(FlowControl& flowControl) {
    if (Expression* branch = ChooseBranch()) branch->Execute(flowControl);
}

std::unique_ptr<ExpressionEnumerator> ConditionnalStatement::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<ConditionnalStatementEnumerator>(this, flowControl);
}

void ConditionnalStatement::ExportImpl(ExportWriter& writer, int indent) const {
    writer.text += "if (";
    _condition->Export(writer, indent);
    writer.text += ")\n";
    ExportBody(writer, indent);
    if (!_elseStatements) return;
    AddIndent(writer.text, indent);
    writer.text += "else";
    // An if in the else part is printed as "else if (" at the same indent, so a long chain does
    // not nest deeper; anything else gets its braces here.
    if (dynamic_cast<const ConditionnalStatement*>(_elseStatements.get())) {
        writer.text += " ";
        _elseStatements->Export(writer, indent);
        return;
    }
    writer.text += "\n";
    AddIndent(writer.text, indent);
    writer.text += "{\n";
    _elseStatements->Export(writer, indent);
    AddIndent(writer.text, indent);
    writer.text += "}\n";
}

}  // namespace QuorScript
