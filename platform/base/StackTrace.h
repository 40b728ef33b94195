#pragma once
// Stack frames of the current position and of exceptions: best effort from the native
// unwinder with demangled names; tests inject frames.
//
// Frames come from the return addresses on the stack. Names come from the program's debug
// information when it has some (which also gives file and line, and the functions inlined
// at each address), otherwise from its symbol table (file empty, line 0). A demangled name
// "Ns::Type::Method<T>(int, std::string const&)" gives the namespace, the type, the method,
// its template arguments and the short names of its parameter types ("int", "string");
// parameter names are not known. C++ names do not tell a namespace from a class: unless a
// namespace was registered (RegisterNamespace), every component before the type is taken as
// the namespace; registered namespaces let nested types read "Ns.Outer+Inner".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

struct StackFrameParam {
    std::string typeShortName;
    std::string name;
};

struct StackFrame {
    int methodId = 0;                 // identity of the method (stable within a run; 0 when unknown)
    std::string methodName;           // "Update"
    std::string typeNamespace;        // "Framework"
    std::string typeName;             // "SystemUpdater"
    std::string typeFullName;         // "Framework.SystemUpdater"
    std::vector<std::string> genericArguments;
    std::vector<StackFrameParam> params;
    std::string file;                 // empty when unknown
    int line = 0;                     // 0 when unknown

    // True when the frame names a method (frames of unknown code have none).
    bool HasMethod() const { return !methodName.empty(); }
};

// The return addresses of a capture; turned into frames only when asked, since the symbol
// lookups are the costly part.
class CapturedStack {
public:
    CapturedStack() = default;
    // The frames, innermost first (resolved on each call; keep the result).
    std::vector<StackFrame> Frames() const;
    bool Empty() const { return _addresses.empty() && _injected.empty(); }

private:
    friend class StackTrace;
    std::vector<std::uintptr_t> _addresses;  // innermost first, starting at the capturing caller
    int _skip = 0;                           // frames to leave out from the innermost one
    bool _hasInjected = false;
    std::vector<StackFrame> _injected;       // the test provider's frames, when one was set
};

class StackTrace {
public:
    // Frames of the caller's position, innermost first: frame 0 is the function that called
    // CaptureCurrent; `skip` leaves out that many frames from there (1 drops the caller).
    static std::vector<StackFrame> CaptureCurrent(int skip = 0);
    // The same capture, resolved later (Frames()).
    static CapturedStack CaptureLazy(int skip = 0);
    // The frame of the function that called the caller (empty when there is none).
    static StackFrame CallerFrame();

    // Tests replace the native capture: the provider's frames are returned (after `skip`),
    // and CallerFrame gives the provider's second frame.
    using Provider = std::function<std::vector<StackFrame>()>;
    static void SetProvider(Provider provider);
    static void ResetProvider();

    // Declares a C++ namespace ("Varnok::Core") so that the classes inside it are read as
    // types, nested ones joined by "+".
    static void RegisterNamespace(std::string_view cppNamespace);
    // A frame from a demangled function name, as the capture reads it (file and line empty).
    static StackFrame ParseSymbol(std::string_view demangledName);

private:
    // A capture of the stack from the frame whose return address is `caller` outward.
    static CapturedStack CaptureFrom(const void* caller, int skip);
};

}  // namespace Base
