#pragma once
// Stack frames of the current position and of exceptions: best effort from the native
// unwinder with demangled names; tests inject frames.

#include <functional>
#include <string>
#include <vector>

namespace Base {

struct StackFrameParam {
    std::string typeShortName;
    std::string name;
};

struct StackFrame {
    int methodId = 0;                 // identity of the method (stable within a run)
    std::string methodName;           // "Update"
    std::string typeNamespace;        // "Framework"
    std::string typeName;             // "SystemUpdater"
    std::string typeFullName;         // "Framework.SystemUpdater"
    std::vector<std::string> genericArguments;
    std::vector<StackFrameParam> params;
    std::string file;                 // empty when unknown
    int line = 0;                     // 0 when unknown
};

class StackTrace {
public:
    // Frames of the caller's position, innermost first, skipping `skip` frames above the caller.
    static std::vector<StackFrame> CaptureCurrent(int skip = 0);
    // The frame of the function that called the caller.
    static StackFrame CallerFrame();

    // Tests replace the native capture: the provider's frames are returned (after `skip`).
    using Provider = std::function<std::vector<StackFrame>()>;
    static void SetProvider(Provider provider);
    static void ResetProvider();
};

}  // namespace Base
