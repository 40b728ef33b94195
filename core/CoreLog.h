#pragma once
// The static log facade of the lower core library. It forwards to the installed handler
// (the log front installs one when it is first used) and does nothing without one.

#include <concepts>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ICoreLog.h"
#include "core/IStackFrame.h"
#include "platform/base/Format.h"

namespace Varnok::Core {

class CoreLog {
public:
    // Installs the handler (not owned; it must outlive its use). nullptr removes it.
    static void Init(ICoreLog* logHandler);
    static ICoreLog* logHandler();

    // The handler's values; false without a handler.
    static bool isMasterBuild();
    static bool useStackFrameCustomizers();

    static void TraceCategory(std::string_view category, std::string_view message,
                              std::span<const Base::FormatArg> args = {});
    static void Error(std::string_view message, std::span<const Base::FormatArg> args = {});
    static void ErrorCategory(std::string_view category, std::string_view message,
                              std::span<const Base::FormatArg> args = {});
    static void Warning(std::string_view message);
    static void Exception(const std::exception& ex);
    static void Exception(const std::exception& ex, std::string_view introMessage,
                          std::span<const Base::FormatArg> args = {});

    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    static void Error(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Error(message, std::span<const Base::FormatArg>(list));
    }

    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    static void ErrorCategory(std::string_view category, std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        ErrorCategory(category, message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    static void TraceCategory(std::string_view category, std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        TraceCategory(category, message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires(std::constructible_from<Base::FormatArg, A0> && (std::constructible_from<Base::FormatArg, A> && ...))
    static void Exception(const std::exception& ex, std::string_view introMessage, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Exception(ex, introMessage, std::span<const Base::FormatArg>(list));
    }

    // Annotate the frame of the function that calls these (only while the handler uses
    // annotations; otherwise nothing happens and nullptr is returned).
    static void PushStackFrameCustomizer(std::string argName, std::string argValue);
    static std::shared_ptr<IStackFrame> PushCustomStackFrame();
    static std::shared_ptr<IStackFrame> PopStackFrameCustomizer();
    // The handler's improved trace of `st` (the current position when null); "" without a
    // handler.
    static std::string GetImprovedStackTrace(const std::vector<Base::StackFrame>* st = nullptr);
};

}  // namespace Varnok::Core
