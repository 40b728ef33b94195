#pragma once
// A debug function kept by developers and testers: an id, a path ("Tools/Spawn") and a code
// text in the script language. Loading it (PostLoading) asks the script services for the
// program of its code (Host::ScriptUtils::GetProgramForScript: one program per text) and looks
// up its two functions of fixed names, "GetCurrentValue" (the function's current value) and
// "Process" (its action). A code text that does not compile is logged as an exception with
// "Could not compile script for " and the path, and the previous program and functions stay;
// an empty code text gives no program and leaves the functions as they were.
//
// A new function has the empty text as profileId, path, codeText and lastValue.
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "core/util/Any.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace QuorScript {
class FunctionDefinition;
class QuorScriptBaseProgram;
}  // namespace QuorScript

namespace Framework::Diagnostics {

class CloudDebugFunction {
public:
    CloudDebugFunction() = default;

    void PostLoading();
    // Whether the code compiled into a program.
    bool IsValid() const { return program != nullptr; }
    bool HasProcessFunction() const { return fnProcess != nullptr; }

    std::optional<std::string> profileId = std::string();
    std::optional<std::string> path = std::string();
    std::optional<std::string> codeText = std::string();
    Any lastValue = Any(std::string());

    std::shared_ptr<QuorScript::QuorScriptBaseProgram> program;
    QuorScript::FunctionDefinition* fnGetCurrentValue = nullptr;
    QuorScript::FunctionDefinition* fnProcess = nullptr;

    static void Reflect(TypeBuilder<CloudDebugFunction>& t);
};

}  // namespace Framework::Diagnostics
