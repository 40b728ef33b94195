#pragma once
// A debug function kept by developers and testers: an id, a path ("Tools/Spawn") and a code
// text in the script language. Loading it (PostLoading) asks the script services for the
// program of its code (Host::ScriptUtils::GetProgramForScript: one program per text) and looks
// up its two functions of fixed names, "GetCurrentValue" (the function's current value) and
// "Process" (its action); then it splits the path at every "/" and refreshes the value. A code
// text that does not compile is logged as an exception with "Could not compile script for "
// and the path, and the previous program and functions stay (the path is still split and the
// value refreshed); an empty code text gives no program and stops there.
//
// RefreshValue runs "GetCurrentValue" (none: the empty text, lastValue untouched; a failure is
// logged and lastValue kept). Process runs "Process", handing the function itself to a
// parameter declared "CloudDebugFunction this", and CallFunction runs any named function of
// the program; both log a failure and always end with RefreshValue.
//
// A new function has the empty text as profileId, path, codeText and lastValue.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // The code of a new empty function: the two shapes the class looks for, as comments.
    static constexpr const char* newFunctionPlaceHolder =
        "//object GetCurrentValue() { return someValue; }\n//void Process(CloudDebugFunction this) {}\n";

    CloudDebugFunction() = default;

    void PostLoading();
    Any RefreshValue();
    // Whether the code compiled into a program.
    bool IsValid() const { return program != nullptr; }
    const Any& GetLastValue() const { return lastValue; }
    bool HasProcessFunction() const { return fnProcess != nullptr; }
    void Process();
    // Runs the program's function of that name with the arguments (none when null).
    void CallFunction(const std::string& functionName, const std::optional<std::vector<Any>>& args);
    // A callback that runs CallFunction(functionName, [argument]).
    template <class T>
    std::function<void(T)> CreateGenericAction(std::string functionName) {
        return [this, functionName](T argument) {
            CallFunction(functionName, std::vector<Any>{Any(std::move(argument))});
        };
    }
    // The body of "void NAME()" in the code text: from the "{" that follows the header to the
    // "}" that closes it, both included (braces in comments and texts count too); the empty
    // text when the code has no such header or no such pair of braces.
    std::string GetFunctionCode(const std::string& functionName) const;
    // profileId ("null" when absent), " - ", path.
    std::string ToString() const;

    const std::optional<std::vector<std::string>>& splitedPath() const { return _splitedPath; }

    std::optional<std::string> profileId = std::string();
    std::optional<std::string> path = std::string();
    std::optional<std::string> codeText = std::string();
    Any lastValue = Any(std::string());

    std::shared_ptr<QuorScript::QuorScriptBaseProgram> program;
    QuorScript::FunctionDefinition* fnGetCurrentValue = nullptr;
    QuorScript::FunctionDefinition* fnProcess = nullptr;

    static void Reflect(TypeBuilder<CloudDebugFunction>& t);

private:
    std::optional<std::vector<std::string>> _splitedPath;
};

}  // namespace Framework::Diagnostics
