#include "platform/base/StackTrace.h"

namespace Base {

// Placeholder capture: no native frames yet.
std::vector<StackFrame> StackTrace::CaptureCurrent(int) { return {}; }
StackFrame StackTrace::CallerFrame() { return {}; }
void StackTrace::SetProvider(Provider) {}
void StackTrace::ResetProvider() {}

}  // namespace Base
