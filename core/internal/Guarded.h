#pragma once
// Guarded calls: a callee's failure is logged instead of leaving the caller, so that one
// failing system, action or job never stops the others.

#include <exception>
#include <string_view>

namespace Framework::Internal {

// Logs what was thrown through the log front under the category, with the introduction.
void LogFailure(std::string_view category, std::string_view intro, std::exception_ptr thrown);

// Runs `call`; when it throws, the failure is logged (LogFailure) and false is returned.
template <class F>
bool Guarded(std::string_view category, std::string_view intro, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogFailure(category, intro, std::current_exception());
        return false;
    }
}

}  // namespace Framework::Internal
