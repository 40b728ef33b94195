/*
 * Hands out a Frame for each PushCustomStackFrame call and puts the same shared object in two
 * lists. A pop shortens only `stack`, so `made` still holds the frames of calls that have
 * returned, and a test can read them after the script ends. The message methods discard what they
 * are given, so a run can be observed only through its frames.
 */
#pragma once
// A debugger stand-in for script tests: a log service that gives every script call a debug
// frame, keeps the frames it hands out on a stack, and records each frame's signature, origin
// and the lines written into it. Install it with Varnok::Core::CoreLog::Init.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ICoreLog.h"

namespace ScriptTesting {

class FrameLog : public Varnok::Core::ICoreLog {
public:
    struct Frame : Varnok::Core::IStackFrame {
        std::string signature, origin;
        std::vector<int> lines;
        std::string GetStackFrameString() const override { return signature; }
        IStackFrame& SetFrameMethodSignature(std::string s) override {
            signature = std::move(s);
            return *this;
        }
        IStackFrame& SetFrameOrigin(std::string o) override {
            origin = std::move(o);
            return *this;
        }
        IStackFrame& SetFrameOriginLine(int line) override {
            lines.push_back(line);
            return *this;
        }
    };
    // Frames pushed and not yet popped, the innermost last.
    std::vector<std::shared_ptr<Frame>> stack;
    // Every frame in push order. Nothing here removes from it, so counts add up over all the calls
    // made while this log lives.
    std::vector<std::shared_ptr<Frame>> made;

    bool isMasterBuild() const override { return false; }
    bool useStackFrameCustomizers() const override { return true; }
    void TraceCategory(std::string_view, std::string_view, std::span<const Base::FormatArg>) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view, std::span<const Base::FormatArg>) override {}
    void ErrorCategory(std::string_view, std::string_view, std::span<const Base::FormatArg>) override {}
    void Exception(const std::exception&) override {}
    void Exception(const std::exception&, std::string_view, std::span<const Base::FormatArg>) override {}
    std::shared_ptr<Varnok::Core::IStackFrame> PushCustomStackFrame(const Base::StackFrame&) override {
        auto f = std::make_shared<Frame>();
        stack.push_back(f);
        made.push_back(f);
        return f;
    }
    // Hands out no frame and leaves both lists as they are.
    std::shared_ptr<Varnok::Core::IStackFrame> PushStackFrameCustomizer(std::string, std::string,
                                                                        const Base::StackFrame&) override {
        return nullptr;
    }
    // Returns the frame that is on top after the removal, the caller's, not the one removed; null
    // once the last is gone. The empty check matters because pop_back on an empty vector is
    // undefined.
    std::shared_ptr<Varnok::Core::IStackFrame> PopStackFrameCustomizer() override {
        if (!stack.empty()) stack.pop_back();
        return stack.empty() ? nullptr : stack.back();
    }
    std::string GetImprovedStackTrace(const std::vector<Base::StackFrame>*) override { return ""; }
};

}  // namespace ScriptTesting
