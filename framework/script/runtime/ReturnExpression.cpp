/*
 * Runs a return as an assignment followed by a change of flow, and writes it back as source text.
 */
#include "framework/script/runtime/ReturnExpression.h"

#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

void ReturnExpression::ExecuteVirtual(FlowControl& flowControl) {
    // The assignment comes first: if evaluating or storing the value throws, the flow is left
    // unchanged.
    Eval(nullptr);
    flowControl.type = FlowControlType::Return;
}

void ReturnExpression::ExportImpl(ExportWriter& writer, int indent) const {
    using Usage = VariableDefinition::Usage;
    const VariableDefinition* found = nullptr;
    // The scopes are searched outermost first for a void return variable or a yield-return
    // variable, and the first hit decides the form. A non-void return variable does not match, so
    // it ends in the plain "return " form, as does a node without a context.
    if (const ParsingContext* context = parsingContext()) {
        for (const auto& scope : context->scopes()) {
            for (const VariableDefinition* v : scope->variables()) {
                if ((v->usage == Usage::Return && Internal::IsVoid(v->varType())) || v->usage == Usage::YieldReturn) {
                    found = v;
                    break;
                }
            }
            if (found) break;
        }
    }
    if (found && found->usage == Usage::Return) {
        writer.text += "return";
        return;
    }
    writer.text += found ? "yield return " : "return ";
    if (_value) _value->Export(writer, indent);
}

}  // namespace QuorScript
