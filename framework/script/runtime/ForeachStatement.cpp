#include "framework/script/runtime/ForeachStatement.h"

#include <vector>

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/LoopBody.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Internal::LoopStep;

namespace {

// The walk over one collection: the collection, its host iterator or array position.
class Walk {
public:
    explicit Walk(ForeachStatement& statement) : _s(statement) {}

    void Start() {
        _collection = Internal::RequireValue(_s.collectionExpression->Eval(nullptr));
        _position = 0;
        if (_s.GetEnumeratorMethodInfo) {
            _iterator = _s.GetEnumeratorMethodInfo->Invoke(_collection, std::span<const Any>());
        } else {
            if (!_collection.Type()->IsArray()) throw Base::NullReferenceException();
            _ops = &_collection.Type()->Ops();
        }
        _started = true;
    }
    bool started() const { return _started; }
    // Steps to the next element; false at the end.
    bool Next() {
        if (_s.MoveNextMethodInfo) {
            if (_stepped) ++_position;
            _stepped = true;
            return _s.MoveNextMethodInfo->Invoke(_iterator, std::span<const Any>()).As<bool>();
        }
        if (_stepped) ++_position;
        _stepped = true;
        return _position < _ops->length(_collection.Data());
    }
    // Stores the current element into the loop variable.
    void Store() {
        if (_s.CurrentPropertyInfo) {
            _s.variable->SetValue(_s.CurrentPropertyInfo->GetValue(_iterator));
        } else {
            _s.variable->SetValue(_ops->getItem(_collection, _collection.Data(), _position));
        }
    }
    void Reset() {
        _collection = Any();
        _iterator = Any();
        _ops = nullptr;
        _position = 0;
        _stepped = false;
        _started = false;
    }

private:
    ForeachStatement& _s;
    Any _collection;
    Any _iterator;
    const Framework::TypeOps* _ops = nullptr;
    std::size_t _position = 0;
    bool _stepped = false;
    bool _started = false;
};

class ForeachStatementEnumerator : public ExpressionEnumerator {
public:
    ForeachStatementEnumerator(ForeachStatement* statement, FlowControl& flow)
        : ExpressionEnumerator(statement, flow), _statement(statement), _walk(*statement) {}

    bool MoveNext() override {
        if (!_walk.started()) _walk.Start();
        for (;;) {
            if (!_subEnumerator && !_walk.Next()) break;
            _walk.Store();
            const LoopStep step = Internal::AfterIteration(
                Internal::StepBody(_subEnumerator, *_statement->statements, currentFlowControl), currentFlowControl);
            if (step != LoopStep::Next) return step == LoopStep::Suspend;
        }
        currentFlowControl.type = FlowControlType::Run;
        return false;
    }
    void Reset() override {
        _subEnumerator.reset();
        _walk.Reset();
    }
    std::string ClassName() const override { return "ForeachStatementEnumerator"; }

private:
    ForeachStatement* _statement;
    std::unique_ptr<ExpressionEnumerator> _subEnumerator;
    Walk _walk;
};

}  // namespace

ForeachStatement::ForeachStatement(VariableDefinition* variable, std::unique_ptr<Expression> collection,
                                   std::unique_ptr<StatementList> statements, const Token& token,
                                   ParsingContext* parsingContext)
    : CodeBlock(token.line, parsingContext, std::move(statements)),
      variable(variable),
      collectionExpression(std::move(collection)) {
    const TypeInfo* t = collectionExpression->GetEvalType();
    if (t && t->IsArray()) {
        _elementType = t->GetElementType();
    } else {
        std::vector<const TypeInfo*> none;
        if (t) GetEnumeratorMethodInfo = MethodResolution::Get(t, false, "GetEnumerator", none, nullptr, nullptr);
        if (GetEnumeratorMethodInfo) {
            const TypeInfo* iterator = GetEnumeratorMethodInfo->ReturnType();
            MoveNextMethodInfo = MethodResolution::Get(iterator, false, "MoveNext", none, nullptr, nullptr);
            CurrentPropertyInfo = MethodResolution::GetProperty(iterator, "Current", false);
        }
        if (!GetEnumeratorMethodInfo || !MoveNextMethodInfo || !CurrentPropertyInfo)
            throw CompilationException(token, std::nullopt, "Expected IEnumerable in foreach statement");
        _elementType = CurrentPropertyInfo->PropertyType();
    }
    if (TypeConversion::CanConvert(variable->varType(), _elementType) < 0)
        throw CompilationException(token, std::nullopt,
                                   "Collection type is not compatible with " + variable->varType()->FullName() + " " +
                                       variable->identifier() + " in foreach statement");
}

void ForeachStatement::ExecuteVirtual(FlowControl& flowControl) {
    Walk walk(*this);
    walk.Start();
    while (walk.Next()) {
        walk.Store();
        if (Internal::AfterIteration(Internal::RunBody(*statements, flowControl), flowControl) != LoopStep::Next) return;
    }
    flowControl.type = FlowControlType::Run;
}

std::unique_ptr<ExpressionEnumerator> ForeachStatement::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<ForeachStatementEnumerator>(this, flowControl);
}

void ForeachStatement::ExportImpl(ExportWriter& writer, int indent) const {
    writer.text += "foreach (";
    variable->Export(writer, indent, false, true);
    writer.text += " in ";
    collectionExpression->Export(writer, indent);
    writer.text += ")\n";
    ExportBody(writer, indent);
}

}  // namespace QuorScript
