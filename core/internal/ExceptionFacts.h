#pragma once
// What the log reads of an exception. Our error kinds (Base::Exception) carry a type name,
// an inner exception, the trace captured where they were made and the traces of earlier
// throws; any other std::exception has only its C++ type and message.

#include <exception>
#include <string>
#include <vector>

#include "platform/base/StackTrace.h"

namespace Framework::Internal {

// "InvalidOperationException" for our error kinds, the last component of the C++ type's
// name otherwise ("runtime_error").
std::string ExceptionShortTypeName(const std::exception& e);
// "System.InvalidOperationException" for our error kinds, the dotted C++ name otherwise
// ("std.runtime_error").
std::string ExceptionFullTypeName(const std::exception& e);
// The inner exception (owned by `e`), or nullptr.
const std::exception* InnerException(const std::exception& e);
// The frames captured where `e` was made (none for other exceptions).
std::vector<Base::StackFrame> OwnTrace(const std::exception& e);
// The traces of earlier throws of `e`, oldest first.
std::vector<std::vector<Base::StackFrame>> EarlierTraces(const std::exception& e);
bool IsReflectionInvocationWrapper(const std::exception& e);
// The text of what was thrown: "<type>: <message>", or a fixed text for a non-exception.
std::string DescribeThrown(std::exception_ptr thrown);

}  // namespace Framework::Internal
