#include "platform/base/Exception.h"

#include <mutex>

namespace Base {
namespace {

// Resolution happens at most once per exception object; one lock serves them all (rare).
std::mutex& TraceLock() {
    static std::mutex lock;
    return lock;
}

// A constructor of an exception class: "ArgumentException::ArgumentException".
bool IsExceptionConstructor(const StackFrame& f) {
    return !f.typeName.empty() && f.methodName == f.typeName && f.typeName.ends_with("Exception");
}

}  // namespace

// The capture starts at this constructor's caller (skip 1 drops this constructor); the
// constructors of derived exception classes are dropped when the trace is resolved.
Exception::Exception(std::string message, std::shared_ptr<const Exception> inner)
    : message_(std::move(message)), inner_(std::move(inner)), captured_(StackTrace::CaptureLazy(1)) {}

const std::vector<StackFrame>& Exception::Trace() const {
    std::lock_guard guard(TraceLock());
    if (!resolved_) {
        std::vector<StackFrame> frames = captured_.Frames();
        std::size_t first = 0;
        while (first < frames.size() && IsExceptionConstructor(frames[first])) ++first;
        frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(first));
        trace_ = std::move(frames);
        resolved_ = true;
    }
    return trace_;
}

}  // namespace Base
