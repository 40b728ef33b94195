/*
 * Publishes the script services to the reflection layer, so that script code can reach them by
 * name. One function describes the services member by member; the other adds that description and
 * the attribute's to the type registry. A call with free arguments arrives at a small lambda as an
 * array, which the lambda views as a span and hands to the matching native overload. The lambdas
 * make no checks of their own, so the handling of nulls, conversions and errors is that of the
 * functions they call.
 */
#include "framework/script/host/HostModule.h"

#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/data/IntData.h"
#include "framework/script/host/AddableComponent.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace QuorScript::Host {

using Framework::Any;
using Framework::Overload;
using Args = const Framework::Array<Any>&;
using Element = ScriptUtils::Element;
using Program = ScriptUtils::Program;

namespace {

// The span views the array's own elements and copies none, so it holds only while the array lives
// unchanged. Each use in Reflect passes it straight into a call, which the array outlives. A
// function that runs its work later, as the scheduling forms do, must therefore keep its own copy
// of the arguments and not this view.
ScriptUtils::Arguments Span(Args args) { return ScriptUtils::Arguments(args.begin(), args.end()); }

}  // namespace

// Overloaded functions are wrapped in lambdas because a bare function name would not say which
// overload is meant; the lambda's parameter types choose it. Each entry has three parts that must
// change together: the script-visible name, the lambda's parameters and the list of parameter
// names, which follows the parameters in number and order. CallDelayed with a target, for example,
// has four parameters and the names delay, target, function and parameters. A new overload in
// ScriptUtils stays unknown to scripts until it has an entry here.
void ScriptUtils::Reflect(Framework::TypeBuilder<ScriptUtils>& t) {
    // Name lists used by several entries are built once; the others are written in place. Renaming
    // a parameter in a shared list renames it for each entry that uses the list.
    const std::vector<std::string> text{"text", "args"};
    const std::vector<std::string> textFunction{"text", "function", "args"};
    // For the entries that begin with the target, from Call to CreateAction. Call and TryCall also
    // accept a string as target, the others only a program or an element. An entry with a delay or
    // a frame count in front cannot use this list, since the names would then be one parameter
    // off.
    const std::vector<std::string> call{"target", "function", "parameters"};
    // The two constants are registered with a getter alone, so scripts can read but not assign
    // them. InvalidCall is the id of a recorded call that ran at once, which lets a script tell
    // that nothing is left to cancel.
    t.Name("QuorScript", "ScriptUtils")
        .Static()
        .StaticProperty("InvalidCall", [] { return InvalidCall; })
        .StaticProperty("allExportedScriptFile", [] { return std::string(allExportedScriptFile); })
        .StaticMethod("GetProgramForScript", [](std::string_view s) { return GetProgramForScript(s); }, {"text"})
        .StaticMethod("Execute", [](std::string_view s, Args a) { Execute(s, Span(a)); }, text)
        .StaticMethod("ExecuteFunction",
                      [](std::string_view s, std::string_view f, Args a) { ExecuteFunction(s, f, Span(a)); },
                      textFunction)
        .StaticMethod("ExecuteWithResult", [](std::string_view s, Args a) { return ExecuteWithResult(s, Span(a)); },
                      text)
        .StaticMethod("ExecuteFunctionWithResult",
                      [](std::string_view s, std::string_view f, Args a) {
                          // The return matters: a lambda without one gives void, which is how the
                          // ExecuteFunction entry above drops the result.
                          return ExecuteFunctionWithResult(s, f, Span(a));
                      },
                      textFunction)
        .StaticMethod("ExecuteContext",
                      [](std::string_view id, std::string_view s, Args a) { ExecuteContext(id, s, Span(a)); },
                      {"id", "text", "args"})
        .StaticMethod("ExecuteContextFunction",
                      [](std::string_view id, std::string_view s, std::string_view f, Args a) {
                          // Context id, script text and function name are all string views, so the
                          // compiler would not notice two of them swapped. The order must stay id,
                          // text, function, both here and in the name list.
                          ExecuteContextFunction(id, s, f, Span(a));
                      },
                      {"id", "text", "function", "args"})
        .StaticMethod("ExecuteContextWithResult",
                      [](std::string_view id, std::string_view s, Args a) {
                          // The lambda's return type is deduced, so the described result type
                          // follows the native function if that one changes.
                          return ExecuteContextWithResult(id, s, Span(a));
                      },
                      {"id", "text", "args"})
        .StaticMethod("ExecuteContextFunctionWithResult",
                      [](std::string_view id, std::string_view s, std::string_view f, Args a) {
                          return ExecuteContextFunctionWithResult(id, s, f, Span(a));
                      },
                      {"id", "text", "function", "args"})
        .StaticMethod("Call", [](std::string_view s, std::string_view f, Args a) { Call(s, f, Span(a)); }, call)
        .StaticMethod("Call", [](const Program& p, std::string_view f, Args a) { Call(p, f, Span(a)); }, call)
        .StaticMethod("Call", [](const Element& e, std::string_view f, Args a) { Call(e, f, Span(a)); }, call)
        .StaticMethod("TryCall", [](std::string_view s, std::string_view f, Args a) { TryCall(s, f, Span(a)); }, call)
        .StaticMethod("TryCall", [](const Program& p, std::string_view f, Args a) { TryCall(p, f, Span(a)); }, call)
        .StaticMethod("TryCall", [](const Element& e, std::string_view f, Args a) { TryCall(e, f, Span(a)); }, call)
        .StaticMethod("CallAsync", [](const Program& p, std::string_view f, Args a) { CallAsync(p, f, Span(a)); },
                      call)
        .StaticMethod("CallAsync", [](const Element& e, std::string_view f, Args a) { CallAsync(e, f, Span(a)); },
                      call)
        .StaticMethod("CallMainThread", [](Framework::Action a) { CallMainThread(std::move(a)); }, {"action"})
        .StaticMethod("CallDelayed", [](float d, Framework::Action a) { return CallDelayed(d, std::move(a)); },
                      {"delay", "action"})
        .StaticMethod("CallDelayed",
                      [](float d, const Program& p, std::string_view f, Args a) { return CallDelayed(d, p, f, Span(a)); },
                      {"delay", "target", "function", "parameters"})
        .StaticMethod("CallDelayed",
                      [](float d, const Element& e, std::string_view f, Args a) { return CallDelayed(d, e, f, Span(a)); },
                      {"delay", "target", "function", "parameters"})
        .StaticMethod("CallNextFrame", [](Framework::Action a) { return CallNextFrame(std::move(a)); }, {"action"})
        .StaticMethod("CallNextFrame",
                      [](const Program& p, std::string_view f, Args a) { return CallNextFrame(p, f, Span(a)); }, call)
        .StaticMethod("CallNextFrame",
                      [](const Element& e, std::string_view f, Args a) { return CallNextFrame(e, f, Span(a)); }, call)
        .StaticMethod("CallDelayedFrames",
                      [](int n, Framework::Action a) { return CallDelayedFrames(n, std::move(a)); },
                      {"frames", "action"})
        .StaticMethod("CallDelayedFrames",
                      [](int n, const Program& p, std::string_view f, Args a) {
                          // The count is an int of frames, where CallDelayed takes a float delay.
                          // Separate names keep the two units apart; under one shared name, the
                          // type of the number would decide whether 2 meant frames or time.
                          return CallDelayedFrames(n, p, f, Span(a));
                      },
                      {"frames", "target", "function", "parameters"})
        .StaticMethod("CallDelayedFrames",
                      [](int n, const Element& e, std::string_view f, Args a) {
                          // Differs from the program form only in the type of its target. Both
                          // entries carry the same name and parameter names, so the value a script
                          // passes as target decides between them, and a change to one belongs in
                          // the other too.
                          return CallDelayedFrames(n, e, f, Span(a));
                      },
                      {"frames", "target", "function", "parameters"})
        .StaticMethod("CancelDelayedAction", [](std::int64_t id) { return CancelDelayedAction(id); }, {"id"})
        .StaticMethod("ExecuteDelayedActionNow", [](std::int64_t id) { return ExecuteDelayedActionNow(id); }, {"id"})
        .StaticMethod("RefreshDelayedAction",
                      [](std::int64_t id, float d) { return RefreshDelayedAction(id, d); }, {"id", "duration"})
        .StaticMethod("CancelCall", [](const Any& target, std::string_view f) { return CancelCall(target, f); },
                      {"target", "function"})
        .StaticMethod("CompleteCall", [](const Any& target, std::string_view f) { return CompleteCall(target, f); },
                      {"target", "function"})
        .StaticMethod("CallTween",
                      [](const Program& p, std::string_view f, float from, float to, float d, Args a) {
                          // Three floats stand in a row, so a swapped pair would still compile. A
                          // script that passes 0, 1 and 0.5 gets from = 0, to = 1 and duration =
                          // 0.5.
                          return CallTween(p, f, from, to, d, Span(a));
                      },
                      {"target", "function", "from", "to", "duration", "parameters"})
        .StaticMethod("CallTween",
                      [](const Element& e, std::string_view f, float from, float to, float d, Args a) {
                          return CallTween(e, f, from, to, d, Span(a));
                      },
                      {"target", "function", "from", "to", "duration", "parameters"})
        .StaticMethod("CallUpdate",
                      [](const Program& p, std::string_view f, float d, Args a) { return CallUpdate(p, f, d, Span(a)); },
                      {"target", "function", "duration", "parameters"})
        .StaticMethod("CallUpdate",
                      [](const Element& e, std::string_view f, float d, Args a) { return CallUpdate(e, f, d, Span(a)); },
                      {"target", "function", "duration", "parameters"})
        .StaticMethod("CompileAllExportedQuorScript", [] { return CompileAllExportedQuorScript(); })
        .StaticMethod("CreateAction",
                      [](const Program& p, std::string_view f, Args a) { return CreateAction(p, f, Span(a)); }, call)
        .StaticMethod("CreateAction",
                      [](const Element& e, std::string_view f, Args a) { return CreateAction(e, f, Span(a)); }, call)
        .StaticMethod("CreateNativeAction",
                      [](const Any& o, std::string_view name) -> Framework::Action { return CreateNativeAction(o, name); },
                      {"obj", "functionName"})
        .StaticMethod("GetTypeName", [](const Any& v) { return GetTypeName(v); }, {"value"})
        .StaticMethod("Convert", [](const Any& v, std::string_view type) { return Convert(v, type); },
                      {"value", "type"})
        .StaticMethod("DebugInspector", [](const Any& v) { DebugInspector(v); }, {"value"})
        .StaticMethod("CreateArrayOfString", [](Args values) { return CreateArrayOfString(values); }, {"values"})
        .StaticMethod("GetComponent", [](const Any& o, std::string_view type) { return GetComponent(o, type); },
                      {"target", "type"})
        .StaticMethod("GetComponents", [](const Any& o, std::string_view type) { return GetComponents(o, type); },
                      {"target", "type"})
        .StaticMethod("GetComponentInChildren",
                      [](const Any& o, std::string_view type) { return GetComponentInChildren(o, type); },
                      {"target", "type"})
        .StaticMethod("GetComponentsInChildren",
                      [](const Any& o, std::string_view type) { return GetComponentsInChildren(o, type); },
                      {"target", "type"})
        .StaticMethod("GetComponentInParent",
                      [](const Any& o, std::string_view type) { return GetComponentInParent(o, type); },
                      {"target", "type"})
        .StaticMethod("GetComponentsInParent",
                      [](const Any& o, std::string_view type) { return GetComponentsInParent(o, type); },
                      {"target", "type"})
        .StaticMethod("AddComponent", [](const Any& o, std::string_view type) { return AddComponent(o, type); },
                      {"target", "type"})
        .StaticMethod("GetOrAddComponent",
                      [](const Any& o, std::string_view type) { return GetOrAddComponent(o, type); },
                      {"target", "type"})
        .StaticMethod("IsFirstDatePreviousSecond",
                      [](const Base::DateTime& a, const Base::DateTime& b) { return IsFirstDatePreviousSecond(a, b); },
                      {"first", "second"})
        // A script's null text arrives as an empty view: both are blank and parse to none.
        .StaticMethod("IsNullOrBlank", [](std::string_view s) { return IsNullOrBlank(std::string(s)); }, {"text"})
        .StaticMethod("ParseInt", [](std::string_view s) { return ParseInt(std::string(s)); }, {"text"})
        .StaticMethod("DebugDisplayAllFunctions", [](std::string_view type) { DebugDisplayAllFunctions(type); },
                      {"type"});
}

// With several callers at the same time, one does the work and the others wait for it, so the
// types are registered when any of them returns normally. If a step throws, the flag stays unset
// and the next call starts again from the first step.
void RegisterHostModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        // ScriptUtils takes and returns programs, as in GetProgramForScript and Call, so the
        // program types are registered ahead of it.
        RegisterProgramModule();
        // Both types repeat this name as the first argument of their own Name calls, so a rename
        // has to touch all three places.
        Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("QuorScript");
        // The attribute class has no Reflect method; its description is the TypeDescription
        // specialization in its header. ScriptUtils is described by Reflect above.
        Framework::AddType<AddableComponent>(m);
        Framework::AddType<ScriptUtils>(m);
    });
}

}  // namespace QuorScript::Host
