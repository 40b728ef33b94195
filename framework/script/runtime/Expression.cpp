/*
 * Supplies the default behaviour of syntax-tree nodes, built so that a node overriding only Eval
 * can also be run, tested as a condition and stepped. ExecuteVirtual goes through EvalDropped to
 * Eval with no context type, and the default enumerator runs the whole node in one step.
 */
#include "framework/script/runtime/Expression.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/ExpressionEnumerator.h"
#include "framework/script/runtime/internal/ScriptValues.h"
#include "platform/base/Exception.h"

namespace QuorScript {

// Each thread has its own frame; one set on a thread is not seen by another.
thread_local std::shared_ptr<Varnok::Core::IStackFrame> Expression::currentStackFrame;

Expression::~Expression() = default;

void Expression::SetDebugInfo(int line, ParsingContext* context) {
    _line = line;
    // A null context keeps the earlier one, while the line is replaced in any case.
    if (context) _parsingContext = context;
}

std::string Expression::ToString() const { return "QuorScript." + ClassName(); }

Framework::Any Expression::Eval(const Framework::TypeInfo*) { return Framework::Any(); }

// value is filled even when the answer is false, so the caller can go on with it without
// evaluating the node twice.
bool Expression::EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value) {
    value = Eval(context);
    return Internal::ReadInt32(value, Framework::TypeOf<std::int32_t>(), out);
}

bool Expression::EvalCondition() { return Internal::ToBool(Eval(nullptr)); }

void Expression::EvalDropped() { Eval(nullptr); }

void Expression::ExecuteVirtual(FlowControl&) { EvalDropped(); }

std::unique_ptr<ExpressionEnumerator> Expression::GetEnumerator(FlowControl& flowControl) {
    return std::make_unique<ExpressionEnumerator>(this, flowControl);
}

void Expression::Affect(const Framework::Any&) {}

void Expression::AddIndent(std::string& text, int indent) {
    // The test also guards the cast: a negative indent would become a huge count.
    if (indent > 0) text.append(static_cast<std::size_t>(indent), '\t');
}

void Expression::ExportImpl(ExportWriter& writer, int) const { writer.text += "***TODO-" + ClassName() + "***"; }

// Returns false because the work is already finished; another call would execute the node again.
bool ExpressionEnumerator::MoveNext() {
    exp->Execute(currentFlowControl);
    return false;
}

Framework::Any ExpressionEnumerator::Current() { throw Base::NotImplementedException("type: " + ClassName()); }

}  // namespace QuorScript

namespace QuorScript {

void ExpressionEnumerator::Reflect(Framework::TypeBuilder<ExpressionEnumerator>& type) {
    type.Name("QuorScript", "ExpressionEnumerator")
        .Implements(Framework::Internal::BuilderAccess::Interface("System.Collections.IEnumerator"))
        .Method("MoveNext", [](ExpressionEnumerator& e) { return e.MoveNext(); })
        .Property("Current", [](ExpressionEnumerator& e) { return e.Current(); })
        .Method("Reset", [](ExpressionEnumerator& e) { e.Reset(); });
}

}  // namespace QuorScript
