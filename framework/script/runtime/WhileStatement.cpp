/*
 * Runs a loop in one of three ways: as typed code, by walking the tree, or step by step through an
 * enumerator that can suspend inside the body. The tree walk and the enumerator test the same
 * Condition and pass the body's outcome through AfterIteration, so the two must be kept in step
 * when the loop rules change.
 */
#include "framework/script/runtime/WhileStatement.h"

#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/internal/TypedCode.h"
#include "framework/script/runtime/internal/ErrorAtNode.h"
#include "framework/script/runtime/internal/LoopBody.h"

namespace QuorScript {

using Internal::LoopStep;

namespace {

class WhileStatementEnumerator : public ExpressionEnumerator {
public:
    WhileStatementEnumerator(WhileStatement* statement, FlowControl& flow)
        : ExpressionEnumerator(statement, flow), _statement(statement) {}

    bool MoveNext() override {
        for (;;) {
            // A held sub-enumerator means the body was suspended midway, so resuming goes straight
            // back into it without testing the condition again. A do loop also skips the test
            // until its first iteration has completed.
            if (!_subEnumerator && (!_statement->doWhile() || _iterated) && !_statement->Condition()) break;
            const LoopStep step = Internal::AfterIteration(
                Internal::StepBody(_subEnumerator, *_statement->statements, currentFlowControl), currentFlowControl);
            // True tells the caller that the body suspended; any other way out of the loop answers
            // false and keeps the flow as AfterIteration left it.
            if (step != LoopStep::Next) return step == LoopStep::Suspend;
            _iterated = true;
        }
        currentFlowControl.type = FlowControlType::Run;
        return false;
    }
    // Both fields must be cleared: a kept sub-enumerator would resume in the middle of the body,
    // and a kept _iterated would make a do loop test its condition first.
    void Reset() override {
        _subEnumerator.reset();
        _iterated = false;
    }
    std::string ClassName() const override { return "WhileStatementEnumerator"; }

private:
    WhileStatement* _statement;
    std::unique_ptr<ExpressionEnumerator> _subEnumerator;
    bool _iterated = false;
};

}  // namespace

// Build receives this object while it is still being constructed, so _typedCode has to stay
// declared after the members that describe the loop.
WhileStatement::WhileStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                               bool doWhile, const Token& token, ParsingContext* parsingContext)
    : CodeBlock(token.line, parsingContext, std::move(statements)),
      _condition(std::move(condition)),
      _doWhile(doWhile),
      _typedCode(Internal::TypedCode::Build(*this)) {}

// Defined here because the header only forward-declares TypedCode, and destroying the unique_ptr
// needs the full type.
WhileStatement::~WhileStatement() = default;

bool WhileStatement::Condition() {
    try {
        return _condition->EvalCondition();
    } catch (const RunTimeException&) {
        // The error is placed at the condition's node, not at the loop's.
        Internal::RethrowAtNode(_condition.get());
    }
}

void WhileStatement::ExecuteVirtual(FlowControl& flowControl) {
    // When Run answers false, the tree below starts the loop from its beginning.
    if (_typedCode && !HasDebugFrame() && _typedCode->Run()) {
        flowControl.type = FlowControlType::Run;
        return;
    }
    bool iterated = false;
    for (;;) {
        if ((!_doWhile || iterated) && !Condition()) break;
        iterated = true;
        if (Internal::AfterIteration(Internal::RunBody(*statements, flowControl), flowControl) != LoopStep::Next) return;
    }
    flowControl.type = FlowControlType::Run;
}

std::unique_ptr<ExpressionEnumerator> WhileStatement::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<WhileStatementEnumerator>(this, flowControl);
}

void WhileStatement::ExportImpl(ExportWriter& writer, int indent) const {
    if (_doWhile) {
        writer.text += "do\n";
        ExportBody(writer, indent);
        AddIndent(writer.text, indent);
        writer.text += "while (";
        _condition->Export(writer, indent);
        writer.text += ")\n";
        return;
    }
    writer.text += "while (";
    _condition->Export(writer, indent);
    writer.text += ")\n";
    ExportBody(writer, indent);
}

}  // namespace QuorScript
