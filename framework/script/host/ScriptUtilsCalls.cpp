// Calls of program and element functions at once, on the main thread and on the script
// worker (see ScriptUtils.h).
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/host/internal/ScriptWorker.h"
#include "framework/script/runtime/InterpreterLock.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace QuorScript::Host {

using Framework::Any;

// Runs named functions of programs and elements, either in the caller's thread, through
// CallMainThread, or on the script worker. The overloads that take a text get their program from
// GetProgramForScript and run it directly. Those that take a program or an element first copy the
// function name and parameters into a callable, since it may run after the caller's own have gone.
// The TryCall forms test for the function first and return quietly when it is not defined. Program
// calls that end in Exec receive the program itself as first argument, which is put in front here.
std::vector<Any> ScriptUtils::ProgramFirst(const Program& program, Arguments parameters) {
    std::vector<Any> args;
    args.reserve(parameters.size() + 1);
    args.emplace_back(Any::Shared(program));
    args.insert(args.end(), parameters.begin(), parameters.end());
    return args;
}

void ScriptUtils::Call(std::string_view text, std::string_view function, Arguments parameters) {
    Program program = GetProgramForScript(text);
    if (!program) return;
    const std::vector<Any> args = ProgramFirst(program, parameters);
    program->Exec(function, args);
}

void ScriptUtils::TryCall(std::string_view text, std::string_view function, Arguments parameters) {
    Program program = GetProgramForScript(text);
    // The program has to exist before it can be asked, so a new text is compiled, and its top
    // level run, even when the function turns out to be missing.
    if (!program || !program->IsMethodDefined(function)) return;
    const std::vector<Any> args = ProgramFirst(program, parameters);
    program->Exec(function, args);
}

void ScriptUtils::Call(const Program& program, std::string_view function, Arguments parameters) {
    if (!program) return;
    // The captured program is a shared pointer, so it stays alive until the callable has run, even
    // if the caller drops its own.
    CallMainThread([program, function = std::string(function), args = ProgramFirst(program, parameters)] {
        program->Exec(function, args);
    });
}

void ScriptUtils::TryCall(const Program& program, std::string_view function, Arguments parameters) {
    if (!program || !program->IsMethodDefined(function)) return;
    Call(program, function, parameters);
}

void ScriptUtils::Call(const Element& element, std::string_view function, Arguments parameters) {
    if (!element || element->isDestroyed) return;
    CallMainThread([element, function = std::string(function), args = std::vector<Any>(parameters.begin(),
                                                                                      parameters.end())] {
        // Checked a second time because the element may be destroyed between the request and the
        // moment the callable runs.
        if (!element->isDestroyed) element->CallFunction(function, args);
    });
}

void ScriptUtils::TryCall(const Element& element, std::string_view function, Arguments parameters) {
    // The order matters: the script is tested for null before it is asked for the function.
    if (!element || element->isDestroyed || !element->Script() || !element->Script()->IsMethodDefined(function)) return;
    Call(element, function, parameters);
}

void ScriptUtils::CallAsync(const Program& program, std::string_view function, Arguments parameters) {
    if (!program) {
        Framework::Log::Error("CallAsync: script is null");
        return;
    }
    if (!program->IsMethodDefined(function)) {
        Framework::Log::Error("Could not find script function {0}", function);
        return;
    }
    Internal::ScriptWorker::Queue(
        [program, function = std::string(function), args = std::vector<Any>(parameters.begin(), parameters.end())] {
            // Unlike Call, this passes the parameters as they are: [5] arrives as [5] and not as
            // [program, 5].
            program->CallMethod(function, args);
        });
}

void ScriptUtils::CallAsync(const Element& element, std::string_view function, Arguments parameters) {
    // Nothing but null is tested here; the destroyed flag and the script are read later, on the
    // worker.
    if (!element) return;
    Internal::ScriptWorker::Queue(
        [element, function = std::string(function), parameters = std::vector<Any>(parameters.begin(), parameters.end())] {
            // The element's own call lends arrays of a main-thread pool: the worker makes its
            // own, element first, and checks the element under the lock.
            InterpreterLock lock;
            if (element->isDestroyed || !element->Script()) return;
            std::vector<Any> args;
            args.reserve(parameters.size() + 1);
            args.push_back(element->AsScriptValue());
            args.insert(args.end(), parameters.begin(), parameters.end());
            element->Script()->CallMethod(function, args);
        });
}

}  // namespace QuorScript::Host
