/*
 * Turns captured stack frames and exceptions into the text the console shows.
 */
#include "platform/engine/internal/TraceText.h"

#include <typeinfo>

#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"

namespace Engine::Internal {

std::string TraceText(const std::vector<Base::StackFrame>& frames) {
    std::string text;
    for (const Base::StackFrame& frame : frames) {
        if (!frame.typeFullName.empty()) {
            text += frame.typeFullName;
            text += ':';
        }
        text += frame.methodName.empty() ? "<unknown>" : frame.methodName;
        text += '(';
        for (std::size_t i = 0; i < frame.params.size(); ++i) {
            if (i > 0) text += ", ";
            text += frame.params[i].typeShortName;
        }
        text += ')';
        if (!frame.file.empty()) {
            text += " (at ";
            text += frame.file;
            text += ':';
            text += std::to_string(frame.line);
            text += ')';
        }
        text += '\n';
    }
    return text;
}

std::string ExceptionTypeName(const std::exception& exception) {
    if (const auto* e = dynamic_cast<const Base::Exception*>(&exception)) return e->TypeName();
    // typeid on a reference to a polymorphic class yields the thrown object's own class, not
    // std::exception.
    return Base::DemangledName(typeid(exception));
}

}  // namespace Engine::Internal
