// The program cache and the runs of script texts (see ScriptUtils.h).
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/host/internal/ProgramCache.h"
#include "framework/script/runtime/InterpreterLock.h"

namespace QuorScript::Host {

using Framework::Any;

namespace {

// Turns script texts into programs, keeps them in one cache for the whole process and runs their
// functions. Runs go through GetProgramForScript, so a text is compiled on first use and later
// runs share the same program object. The forms without a function name run the one named by
// runScript, and the Context forms wrap the same calls in FromScript together with an id. An empty
// text has no program: nothing runs, and the forms with a result return an empty value.
Internal::ProgramCache& Programs() {
    static Internal::ProgramCache cache(64);
    return cache;
}

}  // namespace

ScriptUtils::Program ScriptUtils::GetProgramForScript(std::string_view text) {
    if (text.empty()) return nullptr;
    // Compiling runs the text's top level: the whole lookup is an entry into the interpreter.
    InterpreterLock lock;
    Internal::ProgramCache& cache = Programs();
    if (const Program* stored = cache.Find(text)) return *stored;
    // A compile error leaves here before anything is stored.
    Program program = QuorScriptBaseProgram::CompileNewScript(std::string(text));
    // Returns what the cache holds, which is an earlier program if the same text was stored while
    // this one was compiling.
    return cache.Add(text, std::move(program));
}

void ScriptUtils::Execute(std::string_view text, Arguments args) { ExecuteFunction(text, runScript, args); }

void ScriptUtils::ExecuteFunction(std::string_view text, std::string_view function, Arguments args) {
    if (Program program = GetProgramForScript(text)) program->Exec(function, args);
}

Any ScriptUtils::ExecuteWithResult(std::string_view text, Arguments args) {
    return ExecuteFunctionWithResult(text, runScript, args);
}

Any ScriptUtils::ExecuteFunctionWithResult(std::string_view text, std::string_view function, Arguments args) {
    Program program = GetProgramForScript(text);
    if (!program) return Any();
    return program->Exec<Any>(function, args);
}

void ScriptUtils::ExecuteContext(std::string_view id, std::string_view text, Arguments args) {
    // The lambda refers to this call's arguments without copying them, so it must have run before
    // the call returns.
    FromScript(id, [&] { ExecuteFunction(text, runScript, args); });
}

void ScriptUtils::ExecuteContextFunction(std::string_view id, std::string_view text, std::string_view function,
                                         Arguments args) {
    FromScript(id, [&] { ExecuteFunction(text, function, args); });
}

Any ScriptUtils::ExecuteContextWithResult(std::string_view id, std::string_view text, Arguments args) {
    return FromScript(id, [&] { return ExecuteFunctionWithResult(text, runScript, args); });
}

Any ScriptUtils::ExecuteContextFunctionWithResult(std::string_view id, std::string_view text,
                                                  std::string_view function, Arguments args) {
    return FromScript(id, [&] { return ExecuteFunctionWithResult(text, function, args); });
}

void ScriptUtils::LogFromScript(std::string_view id) {
    Framework::Log::Error(std::string("From script '").append(id).append("'"));
}

}  // namespace QuorScript::Host
