/*
 * Adds a script function to an event or removes it, passing the event's handler type as the
 * context that DelegateReference needs to choose its delegate.
 */
#include "framework/script/runtime/EventAffectationExpression.h"

#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "platform/base/Exception.h"

namespace QuorScript {

Framework::Any EventAffectationExpression::Eval(const Framework::TypeInfo*) {
    const Framework::EventInfo* event = eventRef->eventInfo();
    // A member that resolves to no event makes the statement do nothing, and the function is not
    // evaluated.
    if (!event) return Framework::Any();
    const Framework::Any handler = delRef->Eval(event->EventHandlerType());
    if (!handler.HasValue()) return Framework::Any();
    if (!handler.Type()->IsDelegate()) throw Base::InvalidCastException();
    // Any operator text other than these two has no effect.
    if (opCode == "+=") {
        event->AddEventHandler(Framework::Any(), handler);
    } else if (opCode == "-=") {
        event->RemoveEventHandler(Framework::Any(), handler);
    }
    return Framework::Any();
}

void EventAffectationExpression::ExportImpl(ExportWriter& writer, int indent) const {
    eventRef->Export(writer, indent);
    writer.text += " " + opCode + " " + delRef->funcDef->identifier();
}

}  // namespace QuorScript
