#include "framework/script/runtime/ScriptVariableReference.h"

#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/VariableDefinition.h"

namespace QuorScript {

std::string ScriptVariableReference::ToString() const { return _var->ToString(); }

bool ScriptVariableReference::CanBeAffected() const { return _var->canAffect(); }

Framework::Any ScriptVariableReference::Eval(const Framework::TypeInfo*) { return _var->GetValue(); }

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
