#pragma once
// The lower library's log handler that the front installs in CoreLog: every operation calls
// the front operation of the same name.

#include "core/ICoreLog.h"

namespace Framework {

class CoreLogHandler final : public Varnok::Core::ICoreLog {
public:
    bool isMasterBuild() const override;
    bool useStackFrameCustomizers() const override;
    void TraceCategory(std::string_view category, std::string_view message,
                       std::span<const Base::FormatArg> args) override;
    // Log::Warning with no arguments: the message is taken literally.
    void Warning(std::string_view message) override;
    void Error(std::string_view message, std::span<const Base::FormatArg> args) override;
    void ErrorCategory(std::string_view category, std::string_view message,
                       std::span<const Base::FormatArg> args) override;
    void Exception(const std::exception& ex) override;
    void Exception(const std::exception& ex, std::string_view introMessage,
                   std::span<const Base::FormatArg> args) override;
    std::shared_ptr<Varnok::Core::IStackFrame> PushCustomStackFrame(const Base::StackFrame& frame) override;
    // A new annotation holding the argument's name and value, pushed for the frame.
    std::shared_ptr<Varnok::Core::IStackFrame> PushStackFrameCustomizer(std::string argName, std::string argValue,
                                                                        const Base::StackFrame& frame) override;
    std::shared_ptr<Varnok::Core::IStackFrame> PopStackFrameCustomizer() override;
    std::string GetImprovedStackTrace(const std::vector<Base::StackFrame>* st) override;
};

}  // namespace Framework
