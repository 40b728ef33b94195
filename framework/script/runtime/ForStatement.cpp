#include "framework/script/runtime/ForStatement.h"

#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/internal/ErrorAtNode.h"
#include "framework/script/runtime/internal/TypedCode.h"
#include "framework/script/runtime/internal/LoopBody.h"

namespace QuorScript {

using Internal::LoopStep;

namespace {

class ForStatementEnumerator : public ExpressionEnumerator {
public:
    ForStatementEnumerator(ForStatement* statement, FlowControl& flow)
        : ExpressionEnumerator(statement, flow), _statement(statement) {}

    bool MoveNext() override {
        if (!_initializationDone) {
            _statement->Initialize(currentFlowControl);
            _initializationDone = true;
        }
        for (;;) {
            if (!_subEnumerator && !_statement->Condition()) break;
            const LoopStep step = Internal::AfterIteration(
                Internal::StepBody(_subEnumerator, *_statement->statements, currentFlowControl), currentFlowControl);
            if (step != LoopStep::Next) return step == LoopStep::Suspend;
            _statement->Increment();
        }
        currentFlowControl.type = FlowControlType::Run;
        return false;
    }
    void Reset() override {
        _subEnumerator.reset();
        _initializationDone = false;
    }
    std::string ClassName() const override { return "ForStatementEnumerator"; }

private:
    ForStatement* _statement;
    std::unique_ptr<ExpressionEnumerator> _subEnumerator;
    bool _initializationDone = false;
};

}  // namespace

ForStatement::ForStatement(std::unique_ptr<Expression> condition, std::unique_ptr<StatementList> statements,
                           std::unique_ptr<Expression> initialization, std::unique_ptr<Expression> increment,
                           const Token& token, ParsingContext* parsingContext)
    : CodeBlock(token.line, parsingContext, std::move(statements)),
      _condition(std::move(condition)),
      _initialization(std::move(initialization)),
      _increment(std::move(increment)),
      _typedCode(Internal::TypedCode::Build(*this)) {}

ForStatement::~ForStatement() = default;

void ForStatement::Initialize(FlowControl& flowControl) {
    if (!_initialization) return;
    try {
        _initialization->Execute(flowControl);
    } catch (const RunTimeException&) {
        Internal::RethrowAtNode(_initialization.get());
    }
}

bool ForStatement::Condition() {
    if (!_condition) return true;
    try {
        return _condition->EvalCondition();
    } catch (const RunTimeException&) {
        Internal::RethrowAtNode(_condition.get());
    }
}

void ForStatement::Increment() {
    if (!_increment) return;
    try {
        _increment->EvalDropped();
    } catch (const RunTimeException&) {
        Internal::RethrowAtNode(_increment.get());
    }
}

void ForStatement::ExecuteVirtual(FlowControl& flowControl) {
    if (_typedCode && !HasDebugFrame() && _typedCode->Run()) {
        flowControl.type = FlowControlType::Run;
        return;
    }
    Initialize(flowControl);
    while (Condition()) {
        if (Internal::AfterIteration(Internal::RunBody(*statements, flowControl), flowControl) != LoopStep::Next) return;
        Increment();
    }
    flowControl.type = FlowControlType::Run;
}

std::unique_ptr<ExpressionEnumerator> ForStatement::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<ForStatementEnumerator>(this, flowControl);
}

void ForStatement::ExportImpl(ExportWriter& writer, int indent) const {
    writer.text += "for (";
    if (_initialization) _initialization->Export(writer, indent);
    writer.text += "; ";
    if (_condition) _condition->Export(writer, indent);
    writer.text += "; ";
    if (_increment) _increment->Export(writer, indent);
    writer.text += ")\n";
    ExportBody(writer, indent);
}

}  // namespace QuorScript
