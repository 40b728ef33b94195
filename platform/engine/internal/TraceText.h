#pragma once
// The console's text form of stack frames and exception types.

#include <exception>
#include <string>
#include <vector>

#include "platform/base/StackTrace.h"

namespace Engine::Internal {

// One line per frame: "Ns.Type:Method(ParamType, ...) (at file:line)".
std::string TraceText(const std::vector<Base::StackFrame>& frames);
// "ArgumentException" for our error kinds, the demangled C++ name otherwise.
std::string ExceptionTypeName(const std::exception& exception);

}  // namespace Engine::Internal
