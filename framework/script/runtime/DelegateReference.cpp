/*
 * Turns a script function into a delegate whose type is decided by the place of use: it arrives as
 * the context of Eval and is passed on to funcDef.
 */
#include "framework/script/runtime/DelegateReference.h"

#include "core/util/TypeRegistry.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "platform/base/Exception.h"

namespace QuorScript {

Framework::Any DelegateReference::Eval(const Framework::TypeInfo* context) {
    if (!context)
        throw Base::InvalidOperationException("DelegateReference: You must provide delegate type before evaluating");
    return funcDef->GetDelegateInstance(context);
}

const Framework::TypeInfo* DelegateReference::GetEvalType() const {
    // Looked up on the first call only and shared by all nodes, so the type has to be registered
    // by then.
    static const Framework::TypeInfo* type = Framework::TypeRegistry::Instance().BaseModule().GetType("System.Delegate");
    return type;
}

void DelegateReference::ExportImpl(ExportWriter& writer, int) const { writer.text += funcDef->identifier(); }

}  // namespace QuorScript
