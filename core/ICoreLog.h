#pragma once
// What the lower core library (the script language, the reflection utilities) needs of a
// log. The log front installs its implementation in CoreLog the first time it is used.

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/IStackFrame.h"
#include "platform/base/Format.h"
#include "platform/base/StackTrace.h"

namespace Varnok::Core {

class ICoreLog {
public:
    virtual ~ICoreLog() = default;

    virtual bool isMasterBuild() const = 0;
    virtual bool useStackFrameCustomizers() const = 0;
    virtual void TraceCategory(std::string_view category, std::string_view message,
                               std::span<const Base::FormatArg> args) = 0;
    // Taken literally.
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message, std::span<const Base::FormatArg> args) = 0;
    virtual void ErrorCategory(std::string_view category, std::string_view message,
                               std::span<const Base::FormatArg> args) = 0;
    virtual void Exception(const std::exception& ex) = 0;
    virtual void Exception(const std::exception& ex, std::string_view introMessage,
                           std::span<const Base::FormatArg> args) = 0;
    // Annotations of the given frame; nullptr when annotations are not accepted now.
    virtual std::shared_ptr<IStackFrame> PushCustomStackFrame(const Base::StackFrame& frame) = 0;
    virtual std::shared_ptr<IStackFrame> PushStackFrameCustomizer(std::string argName, std::string argValue,
                                                                  const Base::StackFrame& frame) = 0;
    // Removes the newest annotation; returns the one then on top, or nullptr.
    virtual std::shared_ptr<IStackFrame> PopStackFrameCustomizer() = 0;
    // The improved stack trace of the frames, or of the current position when `st` is null.
    virtual std::string GetImprovedStackTrace(const std::vector<Base::StackFrame>* st) = 0;
};

}  // namespace Varnok::Core
