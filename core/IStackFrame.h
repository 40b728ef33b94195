#pragma once
// A stack-frame annotation: a line put in front of one frame of a stack trace, naming the
// script function that frame is running. The script interpreter fills it in as it runs.

#include <string>

namespace Varnok::Core {

class IStackFrame {
public:
    virtual ~IStackFrame() = default;

    // The annotation line (without its line break).
    virtual std::string GetStackFrameString() const = 0;
    // Each setter stores its value and returns this annotation, so calls can be chained.
    virtual IStackFrame& SetFrameMethodSignature(std::string signature) = 0;
    virtual IStackFrame& SetFrameOrigin(std::string origin) = 0;
    virtual IStackFrame& SetFrameOriginLine(int line) = 0;
};

}  // namespace Varnok::Core
