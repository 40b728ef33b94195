/*
 * Each operation is forwarded to the bound variable, so several references to one variable share
 * its slot, and the node keeps no value of its own. Export also shares state through the writer,
 * whose record of written variables decides between a declaration and a bare name.
 */
#include "framework/script/runtime/ScriptVariableReference.h"

#include "core/util/Registration.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

std::string ScriptVariableReference::ToString() const { return _var->ToString(); }

bool ScriptVariableReference::CanBeAffected() const { return _var->canAffect(); }

Framework::Any ScriptVariableReference::Eval(const Framework::TypeInfo*) { return _var->GetValue(); }

bool ScriptVariableReference::EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value) {
    // A frame variable has a frame index of 0 or more; when no frame is current, its slot is left
    // alone and the base version does the read.
    if (_var->frameIndex() >= 0 && !ScriptFrame::Current()) return Expression::EvalInt(context, out, value);  // the default
    const Framework::Any& slot = _var->Slot();
    if (Internal::ReadInt32(slot, Framework::TypeOf<std::int32_t>(), out)) return true;
    // The caller gets the raw slot value with the false result, so it need not evaluate the node
    // again.
    value = slot;
    return false;
}

void ScriptVariableReference::Affect(const Framework::Any& value) { _var->SetValue(value); }

const Framework::TypeInfo* ScriptVariableReference::GetEvalType() const { return _var->varType(); }

const std::string& ScriptVariableReference::GetVarName() const { return _var->identifier(); }

void ScriptVariableReference::ExportImpl(ExportWriter& writer, int indent) const {
    if (writer.IsWritten(_var)) {
        writer.text += _var->identifier();
        return;
    }
    _var->Export(writer, indent, false, true);
}

}  // namespace QuorScript
