#pragma once
// The script services over the language. This class extends the callable forms of
// framework/script (QuorScript::ScriptUtils: CallDelayed and CallNextFrame of callables,
// GetOrAddComponent<T>), which lower libraries use, with everything that needs programs;
// code above the language names this one (QuorScript::Host::ScriptUtils) and reaches both.
//
// Program cache (GetProgramForScript): an empty text gives none; a text seen before gives
// its stored program; a new text is compiled (a native program for "@" first, else an
// interpreted one, with no element or code context) and stored. A compile error reaches the
// caller and nothing is stored, so the same text fails again on every request. Entries are
// never removed.
//
// Running a text: each Execute form takes the text's program and runs one of its top-level
// functions, "runScript" unless one is named, with the arguments unchanged:
//   Execute, ExecuteFunction                           nothing; an empty text does nothing
//   ExecuteWithResult, ExecuteFunctionWithResult       the result, none for an empty text
//   ExecuteWithGenericResult<T>, ...Function...<T>     the result as T, T{} for an empty text
//   ExecuteWithDefaultResult<T>                        the default for an empty text or a
//                                                      missing function
//   ExecuteFunctionWithDefaultResult<T>                T{} for an empty text, the default
//                                                      for a missing function
// The ExecuteContext forms do the same (their default forms give T{} for an empty text),
// and any failure on the way, compiling or running, is logged as the error
// "From script '<id>'" before it reaches the caller unchanged. The other forms log nothing.
//
// The cache and the texts' runs may be used from any thread: the cache is guarded by the
// interpreter lock, which every script run takes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "core/util/Any.h"
#include "framework/script/ScriptUtils.h"
#include "framework/script/program/QuorScriptBaseProgram.h"

namespace QuorScript::Host {

class ScriptUtils : public QuorScript::ScriptUtils {
public:
    using Arguments = std::span<const Framework::Any>;
    using Program = std::shared_ptr<QuorScriptBaseProgram>;

    // The entry function of a script text.
    static constexpr std::string_view runScript = "runScript";

    // ---- Program cache ----------------------------------------------------------------------
    static Program GetProgramForScript(std::string_view text);

    // ---- Running a text ---------------------------------------------------------------------
    static void Execute(std::string_view text, Arguments args = {});
    static void ExecuteFunction(std::string_view text, std::string_view function, Arguments args = {});
    static Framework::Any ExecuteWithResult(std::string_view text, Arguments args = {});
    static Framework::Any ExecuteFunctionWithResult(std::string_view text, std::string_view function,
                                                    Arguments args = {});
    template <class T>
    static T ExecuteWithGenericResult(std::string_view text, Arguments args = {}) {
        return ExecuteFunctionWithGenericResult<T>(text, runScript, args);
    }
    template <class T>
    static T ExecuteFunctionWithGenericResult(std::string_view text, std::string_view function, Arguments args = {}) {
        Program program = GetProgramForScript(text);
        if (!program) return T{};
        return program->Exec<T>(function, args);
    }
    template <class T>
    static T ExecuteWithDefaultResult(std::string_view text, T defaultValue, Arguments args = {}) {
        Program program = GetProgramForScript(text);
        if (!program) return defaultValue;
        return program->ExecWithDefaultResult<T>(runScript, std::move(defaultValue), args);
    }
    template <class T>
    static T ExecuteFunctionWithDefaultResult(std::string_view text, std::string_view function, T defaultValue,
                                              Arguments args = {}) {
        Program program = GetProgramForScript(text);
        if (!program) return T{};
        return program->ExecWithDefaultResult<T>(function, std::move(defaultValue), args);
    }

    static void ExecuteContext(std::string_view id, std::string_view text, Arguments args = {});
    static void ExecuteContextFunction(std::string_view id, std::string_view text, std::string_view function,
                                       Arguments args = {});
    static Framework::Any ExecuteContextWithResult(std::string_view id, std::string_view text, Arguments args = {});
    static Framework::Any ExecuteContextFunctionWithResult(std::string_view id, std::string_view text,
                                                           std::string_view function, Arguments args = {});
    template <class T>
    static T ExecuteContextWithResult(std::string_view id, std::string_view text, Arguments args = {}) {
        return FromScript(id, [&] { return ExecuteFunctionWithGenericResult<T>(text, runScript, args); });
    }
    template <class T>
    static T ExecuteContextFunctionWithResult(std::string_view id, std::string_view text, std::string_view function,
                                              Arguments args = {}) {
        return FromScript(id, [&] { return ExecuteFunctionWithGenericResult<T>(text, function, args); });
    }
    template <class T>
    static T ExecuteContextWithDefaultResult(std::string_view id, std::string_view text, T defaultValue,
                                             Arguments args = {}) {
        return ExecuteContextFunctionWithDefaultResult<T>(id, text, runScript, std::move(defaultValue), args);
    }
    template <class T>
    static T ExecuteContextFunctionWithDefaultResult(std::string_view id, std::string_view text,
                                                     std::string_view function, T defaultValue, Arguments args = {}) {
        return FromScript(id, [&] { return ExecuteFunctionWithDefaultResult<T>(text, function, defaultValue, args); });
    }

private:
    // Runs `run`; a failure is logged as coming from the script `id` and passed on.
    template <class F>
    static auto FromScript(std::string_view id, F&& run) -> decltype(run()) {
        try {
            return run();
        } catch (...) {
            LogFromScript(id);
            throw;
        }
    }
    static void LogFromScript(std::string_view id);
};

}  // namespace QuorScript::Host
