/*
 * Runs a block's statements in order, either straight through in RunStatements or step by step
 * through an enumerator that the caller keeps advancing. Both ways report through the shared
 * FlowControl: they stop as soon as a statement leaves something other than Run, and reset it to
 * Run only after the last statement. Errors are rethrown with the failing statement as their node.
 * Export first writes the scope's locals, then the statements.
 */
#include "framework/script/runtime/StatementList.h"

#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/ExpressionEnumerator.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"
#include "framework/script/runtime/internal/CallDepth.h"
#include "framework/script/runtime/internal/ErrorAtNode.h"

namespace QuorScript {

namespace {

class StatementListEnumerator : public ExpressionEnumerator {
public:
    StatementListEnumerator(StatementList* list, FlowControl& flow) : ExpressionEnumerator(list, flow), _list(list) {}

    // True means the current statement paused and must be resumed by the next call; false means
    // the list has ended or was left early. Statements that finish without pausing are passed over
    // inside the loop, so one call can complete several of them.
    bool MoveNext() override {
        const auto& statements = _list->_statements();
        for (;;) {
            if (!_subEnumerator) {
                if (_statementIndex >= statements.size()) {
                    currentFlowControl.type = FlowControlType::Run;
                    return false;
                }
                _subEnumerator = statements[_statementIndex++]->GetEnumerator(currentFlowControl);
            }
            try {
                if (_subEnumerator->MoveNext()) return true;
            } catch (const RunTimeException&) {
                // The index was already advanced when the runner was made, so the running
                // statement is at one less: while statement 0 runs, _statementIndex is 1.
                Internal::RethrowAtNode(statements[_statementIndex - 1].get());
            }
            // Dropping the finished runner is what makes the next turn fetch the next statement.
            _subEnumerator.reset();
            if (currentFlowControl.type != FlowControlType::Run) return false;
        }
    }
    Framework::Any Current() override { return Framework::Any::Ref(_list); }
    void Reset() override {
        _subEnumerator.reset();
        _statementIndex = 0;
    }
    std::string ClassName() const override { return "StatementListEnumerator"; }

private:
    StatementList* _list;
    std::unique_ptr<ExpressionEnumerator> _subEnumerator;
    std::size_t _statementIndex = 0;
};

}  // namespace

StatementList::StatementList(std::vector<std::unique_ptr<Expression>> statements, const Token& token,
                             ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _list(std::move(statements)) {
    // Reads the innermost scope, so the list must be built while its own scope is still on top of
    // the context's stack.
    if (parsingContext) _variablesContext = parsingContext->scopes().back();
}

StatementList::~StatementList() = default;

bool StatementList::EveryPathReturn() const {
    for (const auto& s : _list) {
        // One returning statement is enough, because the list cannot run past it; an empty list
        // gives false.
        if (s->EveryPathReturn()) return true;
    }
    return false;
}

void StatementList::RunStatements(FlowControl& flowControl) {
    for (const auto& s : _list) {
        try {
            s->Execute(flowControl);
        } catch (const Internal::CallDepthExceeded& e) {
            // A call made where no call node gives the error its line (a host member).
            e.AtNode(s.get());
        } catch (const RunTimeException&) {
            Internal::RethrowAtNode(s.get());
        }
        // A suspended flow also ends the run, with its type left as it is.
        if (flowControl.suspended || flowControl.type != FlowControlType::Run) return;
    }
    flowControl.type = FlowControlType::Run;
}

std::unique_ptr<ExpressionEnumerator> StatementList::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<StatementListEnumerator>(this, flowControl);
}

void StatementList::InitStaticVariables(Expression* expr) {
    auto* list = dynamic_cast<StatementList*>(expr);
    if (!list) return;
    for (const auto& s : list->_list) {
        // Called directly, so an exception from an assignment leaves at once, without the node
        // handling of RunStatements, and the later assignments are not evaluated.
        if (dynamic_cast<Affectation*>(s.get())) s->Eval(nullptr);
    }
}

void StatementList::ExportImpl(ExportWriter& writer, int indent) const {
    bool declared = false;
    if (_variablesContext) {
        for (const VariableDefinition* v : _variablesContext->variables()) {
            // Export returns false for a variable already written, so the empty line appears only
            // when this list declared something itself.
            if (v->usage == VariableDefinition::Usage::Local && v->Export(writer, indent + 1, true, false))
                declared = true;
        }
    }
    if (declared) writer.text += "\n";
    for (const auto& s : _list) {
        AddIndent(writer.text, indent + 1);
        s->Export(writer, indent + 1);
        if (!s->IsCodeBlock()) writer.text += ";";
        writer.text += "\n";
    }
}

}  // namespace QuorScript
