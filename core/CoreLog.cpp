/*
 * Forwards static log calls to one process-wide handler kept in an atomic pointer. Init publishes
 * the pointer and the other calls load it afresh; with no handler they log nothing and return
 * false, null or an empty string. The frame-annotating calls also need annotations switched on in
 * the handler, and the two push calls pass along their own caller's frame.
 */
#include "core/CoreLog.h"

#include <atomic>

namespace Varnok::Core {

namespace {

// A function-local static is initialized before its first use, so another file's static
// initializer may already log or call Init.
std::atomic<ICoreLog*>& Slot() {
    static std::atomic<ICoreLog*> slot{nullptr};
    return slot;
}

ICoreLog* Handler() { return Slot().load(std::memory_order_acquire); }

}  // namespace

// The release store pairs with the acquire load in Handler: a thread that sees the new pointer
// also sees the handler's completed construction. A call that loaded the previous pointer may
// still be using that handler after this returns.
void CoreLog::Init(ICoreLog* logHandler) { Slot().store(logHandler, std::memory_order_release); }

ICoreLog* CoreLog::logHandler() { return Handler(); }

bool CoreLog::isMasterBuild() {
    // Loaded once, so the null test and the call use the same handler even if Init runs in
    // between.
    ICoreLog* h = Handler();
    return h != nullptr && h->isMasterBuild();
}

bool CoreLog::useStackFrameCustomizers() {
    ICoreLog* h = Handler();
    return h != nullptr && h->useStackFrameCustomizers();
}

void CoreLog::TraceCategory(std::string_view category, std::string_view message, std::span<const Base::FormatArg> args) {
    if (ICoreLog* h = Handler()) h->TraceCategory(category, message, args);
}

void CoreLog::Error(std::string_view message, std::span<const Base::FormatArg> args) {
    if (ICoreLog* h = Handler()) h->Error(message, args);
}

void CoreLog::ErrorCategory(std::string_view category, std::string_view message, std::span<const Base::FormatArg> args) {
    if (ICoreLog* h = Handler()) h->ErrorCategory(category, message, args);
}

void CoreLog::Warning(std::string_view message) {
    if (ICoreLog* h = Handler()) h->Warning(message);
}

void CoreLog::Exception(const std::exception& ex) {
    if (ICoreLog* h = Handler()) h->Exception(ex);
}

void CoreLog::Exception(const std::exception& ex, std::string_view introMessage, std::span<const Base::FormatArg> args) {
    if (ICoreLog* h = Handler()) h->Exception(ex, introMessage, args);
}

// The annotated frame is the one of the function that called these, so they must stay
// real calls.
__attribute__((noinline)) void CoreLog::PushStackFrameCustomizer(std::string argName, std::string argValue) {
    ICoreLog* h = Handler();
    // Tested first, so the caller's frame is looked up only when it will be used.
    if (h == nullptr || !h->useStackFrameCustomizers()) return;
    h->PushStackFrameCustomizer(std::move(argName), std::move(argValue), Base::StackTrace::CallerFrame());
}

__attribute__((noinline)) std::shared_ptr<IStackFrame> CoreLog::PushCustomStackFrame() {
    ICoreLog* h = Handler();
    if (h == nullptr || !h->useStackFrameCustomizers()) return nullptr;
    return h->PushCustomStackFrame(Base::StackTrace::CallerFrame());
}

std::shared_ptr<IStackFrame> CoreLog::PopStackFrameCustomizer() {
    ICoreLog* h = Handler();
    if (h == nullptr || !h->useStackFrameCustomizers()) return nullptr;
    return h->PopStackFrameCustomizer();
}

std::string CoreLog::GetImprovedStackTrace(const std::vector<Base::StackFrame>* st) {
    ICoreLog* h = Handler();
    return h != nullptr ? h->GetImprovedStackTrace(st) : std::string();
}

}  // namespace Varnok::Core
