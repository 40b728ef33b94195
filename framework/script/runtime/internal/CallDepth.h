#pragma once
// The script function calls running on this thread. Each call of a script function (an
// ordinary call, a delegate's, a routine's step) holds one CallDepth for its run; the call past
// ScriptCompilerSettings::CallDepthLimit is refused before it runs anything, with a
// CallDepthExceeded. That error carries no node: the innermost call node or statement it
// passes through (AtNode) raises in its place the plain run-time error at its own line, which
// then passes unchanged to the host like any other.

#include <string>

#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/runtime/RunTimeException.h"

namespace QuorScript::Internal {

class CallDepthExceeded : public RunTimeException {
public:
    using RunTimeException::RunTimeException;
    // Raises the run-time error at `node`.
    [[noreturn]] void AtNode(const Expression* node) const { throw RunTimeException(node, errorMessage()); }
};

class CallDepth {
public:
    // `signature` names the function in the error (called only then).
    template <class Signature>
    explicit CallDepth(Signature&& signature) {
        const int limit = ScriptCompilerSettings::CallDepthLimit();
        if (_depth >= limit) Refuse(signature(), limit);
        ++_depth;
    }
    ~CallDepth() { --_depth; }
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;

private:
    [[noreturn, gnu::cold]] static void Refuse(const std::string& signature, int limit) {
        throw CallDepthExceeded("Script calls nest deeper than the call limit of " + std::to_string(limit) +
                                " (calling \"" + signature + "\")");
    }

    static inline constinit thread_local int _depth = 0;
};

}  // namespace QuorScript::Internal
