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
// interpreter lock, which every script run takes. The calls, scheduling and tweens below are
// described where they are declared; scheduling, ending recorded calls and tweens belong to
// the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/util/Any.h"
#include "core/util/Array.h"
#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"
#include "framework/script/ScriptUtils.h"
#include "framework/script/host/CallAction.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweener.h"

namespace Framework {
template <class T>
class TypeBuilder;
namespace Data {
class IntData;
}
namespace QuorWin {
class QRWElement;
}
}  // namespace Framework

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

    using QuorScript::ScriptUtils::CallDelayed;
    using QuorScript::ScriptUtils::CallDelayedFrames;
    using QuorScript::ScriptUtils::CallNextFrame;
    using QuorScript::ScriptUtils::GetOrAddComponent;

    using Element = std::shared_ptr<Framework::QuorWin::QRWElement>;

    // [program, parameters...]: how a script function reached through its program receives
    // its arguments.
    static std::vector<Framework::Any> ProgramFirst(const Program& program, Arguments parameters);

    // ---- Calls ----------------------------------------------------------------------------------
    // Through a text: at once, with the program-first arguments; nothing without a program.
    static void Call(std::string_view text, std::string_view function, Arguments parameters);
    template <class T>
    static T CallWithResult(std::string_view text, std::string_view function, Arguments parameters) {
        Program program = GetProgramForScript(text);
        if (!program) return T{};
        const std::vector<Framework::Any> args = ProgramFirst(program, parameters);
        return program->Exec<T>(function, args);
    }
    // The same, only when the program defines the function.
    static void TryCall(std::string_view text, std::string_view function, Arguments parameters);
    template <class T>
    static T TryCallWithResult(std::string_view text, std::string_view function, Arguments parameters) {
        Program program = GetProgramForScript(text);
        if (!program || !IsDefined(*program, function)) return T{};
        const std::vector<Framework::Any> args = ProgramFirst(program, parameters);
        return program->Exec<T>(function, args);
    }
    // On the main thread (see CallMainThread), from any thread: a program's function with the
    // program-first arguments (built now), an element's function through its CallFunction
    // (skipped when the element is destroyed by then). Nothing for a missing target or a
    // destroyed element; the Try forms also for a function the script does not define.
    static void Call(const Program& program, std::string_view function, Arguments parameters);
    static void Call(const Element& element, std::string_view function, Arguments parameters);
    static void TryCall(const Program& program, std::string_view function, Arguments parameters);
    static void TryCall(const Element& element, std::string_view function, Arguments parameters);
    // On the script worker, the result dropped: the program's function with the parameters
    // unchanged (errors "CallAsync: script is null" and "Could not find script function {0}"
    // refuse the call), or the element's function with the element first (skipped when the
    // element is destroyed or has no script by then). Every script run takes the interpreter
    // lock, so these never run beside another script run.
    static void CallAsync(const Program& program, std::string_view function, Arguments parameters);
    static void CallAsync(const Element& element, std::string_view function, Arguments parameters);

    // ---- Recorded scheduling ------------------------------------------------------------------
    // The program forms call the function with the parameters unchanged, the element forms
    // through the element's CallFunction (skipped when the element is destroyed by then).
    // A scheduled call is recorded (DelayedCalls) until it runs or is ended by CancelCall or
    // CompleteCall; the result is the update loop's id.
    //  - CallDelayed(delay, program, ...): errors "CallDelayed: script is null" and
    //    "CallDelayed: could not find script function {0}" give InvalidCall; a delay of 0 or
    //    less calls at once, unrecorded, and gives InvalidCall.
    //  - CallDelayed(delay, element, ...): a delay of 0 or less calls at once (a destroyed
    //    element's CallFunction does nothing), unrecorded; InvalidCall for no element.
    //  - CallDelayedFrames(frames, ...), CallNextFrame (one frame): InvalidCall, nothing
    //    logged, for no program or an undefined function, or no element. 0 or fewer frames
    //    call at once and give InvalidCall, and the call stays recorded.
    static std::int64_t CallDelayed(float delay, const Program& program, std::string_view function,
                                    Arguments parameters);
    static std::int64_t CallDelayed(float delay, const Element& element, std::string_view function,
                                    Arguments parameters);
    static std::int64_t CallDelayedFrames(int frames, const Program& program, std::string_view function,
                                          Arguments parameters);
    static std::int64_t CallDelayedFrames(int frames, const Element& element, std::string_view function,
                                          Arguments parameters);
    static std::int64_t CallNextFrame(const Program& program, std::string_view function, Arguments parameters);
    static std::int64_t CallNextFrame(const Element& element, std::string_view function, Arguments parameters);

    // Ends recorded calls of a target (the very same object) and of that function, every
    // function of it for an empty name. CancelCall takes them off the update loop and the
    // record; CompleteCall does the same and runs each once now, in the order scheduled. True
    // when a record was ended. A 64-bit integer target is an update-loop id: CancelCall
    // cancels that call (and drops its record), CompleteCall answers false.
    static bool CancelCall(const Framework::Any& target, std::string_view function = {});
    static bool CompleteCall(const Framework::Any& target, std::string_view function = {});
    // The recorded calls, oldest first.
    static const std::vector<CallAction>& DelayedCalls();

    // ---- Tween-driven calls -------------------------------------------------------------------
    // A float tween from `from` to `to` over `duration` seconds; on every update the function
    // gets the value, then the parameters, in one array made once (slot 0 rewritten each
    // update). None for no program or an undefined function, or no element; a destroyed
    // element's updates are skipped while the tween goes on. Kill the handle to stop it.
    static Tween::TweenerPtr CallTween(const Program& program, std::string_view function, float from, float to,
                                       float duration, Arguments parameters);
    static Tween::TweenerPtr CallTween(const Element& element, std::string_view function, float from, float to,
                                       float duration, Arguments parameters);
    // The same over `duration` seconds without the value: the parameters unchanged.
    static Tween::TweenerPtr CallUpdate(const Program& program, std::string_view function, float duration,
                                        Arguments parameters);
    static Tween::TweenerPtr CallUpdate(const Element& element, std::string_view function, float duration,
                                        Arguments parameters);

    // ---- Development check --------------------------------------------------------------------
    // The asset id of the exported scripts.
    static constexpr std::string_view allExportedScriptFile = "allScripts.xml";
    // Compiles every entry of "allScripts.xml" (entries that fail are logged under
    // "CompileExported" and the next is compiled), then writes "Finished compilation" to the
    // engine console. A missing file, text that is not XML or another root element is logged
    // and answers false, and nothing is compiled. The programs are not cached.
    static bool CompileAllExportedQuorScript();

    // ---- Callables from script functions ------------------------------------------------------
    // The target-first arguments ([program or element, parameters...]) are built when the
    // callable is made; the element forms re-check on every run that the element is not
    // destroyed (then they do nothing, or give T{}), and call nothing without a script.
    //  - CreateAction: Exec of the program's function / CallMethod of the element's script,
    //    at once on the invoking thread.
    //  - CreateFunc<T>: the same with the result as T (a program's through its typed Exec; an
    //    element's must be a T: none gives T{} for a non-value T, anything else is an
    //    invalid cast).
    //  - CreateGenericAction<T1..T4>: the arguments packed in order and handed to Call
    //    (program or element): the script runs on the main thread.
    //  - CreateGenericFunc<RES>, <T1, RES> .. <T1..T4, RES>: the arguments packed in order,
    //    CreateFunc<RES> made with them and run at once.
    //  - CreateComparisonDelegate<T>: CreateGenericFunc<T, T, int> over (x, y).
    static Framework::Action CreateAction(const Program& program, std::string_view function, Arguments parameters);
    static Framework::Action CreateAction(const Element& element, std::string_view function, Arguments parameters);
    template <class T>
    static std::function<T()> CreateFunc(const Program& program, std::string_view function, Arguments parameters) {
        return [program, function = std::string(function), args = ProgramFirst(program, parameters)] {
            return program->Exec<T>(function, args);
        };
    }
    template <class T>
    static std::function<T()> CreateFunc(const Element& element, std::string_view function, Arguments parameters) {
        return [element, function = std::string(function), args = ElementFirst(element, parameters)]() -> T {
            Framework::Any result;
            if (!RunElementScript(*element, function, args, result)) return T{};
            return ResultAs<T>(result);
        };
    }
    template <class... A>
    static std::function<void(A...)> CreateGenericAction(const Program& program, std::string_view function) {
        return [program, function = std::string(function)](A... a) {
            const Framework::Any args[] = {Framework::Any(std::move(a))...};
            Call(program, function, args);
        };
    }
    template <class... A>
    static std::function<void(A...)> CreateGenericAction(const Element& element, std::string_view function) {
        return [element, function = std::string(function)](A... a) {
            const Framework::Any args[] = {Framework::Any(std::move(a))...};
            Call(element, function, args);
        };
    }
    template <class RES>
    static std::function<RES()> CreateGenericFunc(const Program& program, std::string_view function) {
        return CreateFunc<RES>(program, function, {});
    }
    template <class RES>
    static std::function<RES()> CreateGenericFunc(const Element& element, std::string_view function) {
        return CreateFunc<RES>(element, function, {});
    }
    template <class T1, class RES>
    static std::function<RES(T1)> CreateGenericFunc(const Program& p, std::string_view f) { return PackedFunc<RES, T1>(p, f); }
    template <class T1, class RES>
    static std::function<RES(T1)> CreateGenericFunc(const Element& e, std::string_view f) { return PackedFunc<RES, T1>(e, f); }
    template <class T1, class T2, class RES>
    static std::function<RES(T1, T2)> CreateGenericFunc(const Program& p, std::string_view f) {
        return PackedFunc<RES, T1, T2>(p, f);
    }
    template <class T1, class T2, class RES>
    static std::function<RES(T1, T2)> CreateGenericFunc(const Element& e, std::string_view f) {
        return PackedFunc<RES, T1, T2>(e, f);
    }
    template <class T1, class T2, class T3, class RES>
    static std::function<RES(T1, T2, T3)> CreateGenericFunc(const Program& p, std::string_view f) {
        return PackedFunc<RES, T1, T2, T3>(p, f);
    }
    template <class T1, class T2, class T3, class RES>
    static std::function<RES(T1, T2, T3)> CreateGenericFunc(const Element& e, std::string_view f) {
        return PackedFunc<RES, T1, T2, T3>(e, f);
    }
    template <class T1, class T2, class T3, class T4, class RES>
    static std::function<RES(T1, T2, T3, T4)> CreateGenericFunc(const Program& p, std::string_view f) {
        return PackedFunc<RES, T1, T2, T3, T4>(p, f);
    }
    template <class T1, class T2, class T3, class T4, class RES>
    static std::function<RES(T1, T2, T3, T4)> CreateGenericFunc(const Element& e, std::string_view f) {
        return PackedFunc<RES, T1, T2, T3, T4>(e, f);
    }
    template <class T>
    static std::function<int(T, T)> CreateComparisonDelegate(const Program& program, std::string_view function) {
        return CreateGenericFunc<T, T, int>(program, function);
    }
    template <class T>
    static std::function<int(T, T)> CreateComparisonDelegate(const Element& element, std::string_view function) {
        return CreateGenericFunc<T, T, int>(element, function);
    }

    // ---- Callables from host methods ----------------------------------------------------------
    // The public method `name` of the object's run-time class (instance or static, its own or
    // inherited) whose parameters are exactly A..., bound once now; the callable passes its
    // arguments in order. Empty when there is none.
    template <class... A>
    static std::function<void(A...)> CreateNativeAction(const Framework::Any& object, std::string_view name) {
        const Framework::TypeInfo* types[] = {Framework::TypeOf<A>()..., nullptr};
        const Framework::MethodInfo* method =
            FindNativeMethod(object, name, std::span<const Framework::TypeInfo* const>(types, sizeof...(A)));
        if (!method) return {};
        return [object, method](A... a) {
            const Framework::Any args[] = {Framework::Any(std::move(a))..., Framework::Any()};
            method->Invoke(object, std::span<const Framework::Any>(args, sizeof...(A)));
        };
    }

    // ---- Host functions for scripts -----------------------------------------------------------
    // The full name of the value's run-time type; "" for none.
    static std::string GetTypeName(const Framework::Any& value);
    // The type of that name: the host module's own types, then every full name; then, for a
    // name without '.', any type whose simple name equals it ignoring case; for a dotted
    // name, the full name in the module its first part names (none when no such module).
    static const Framework::TypeInfo* GetType(std::string_view typeName);
    // To an enumeration: its value of the value's number. To anything else: the error
    // "Convert {0} to {1} - Not implemented yet" and none. The name must resolve.
    static Framework::Any Convert(const Framework::Any& value, const Framework::TypeInfo* type);
    static Framework::Any Convert(const Framework::Any& value, std::string_view typeName);
    // The callable as the tween library's own callback type.
    static Tween::Tweener::Callback ConvertTweenCallback(Framework::Action callable) { return callable; }
    // The debug line "Debug " and the value's text (when debug logging is on).
    static void DebugInspector(const Framework::Any& value);
    // A value type's zero value; none for any other type.
    static Framework::Any GetDefault(const Framework::TypeInfo* type);
    // A new text array of the same elements, each a text or none (none reads as "").
    static Framework::Array<std::string> CreateArrayOfString(const Framework::Array<Framework::Any>& values);
    template <class T>
    static Framework::Array<T> CreateArray(Framework::Array<T> values) {
        return values;
    }

    // Component queries with the type GetType finds (an ArgumentNullException "type" when
    // it finds none); the target is a scene object or a component of one (its scene object).
    // The in-children queries walk the object and below it depth first, the in-parent ones
    // the object and its ancestors, leaving out inactive objects.
    static Engine::Component* GetComponent(const Framework::Any& target, std::string_view typeName);
    static std::vector<Engine::Component*> GetComponents(const Framework::Any& target, std::string_view typeName);
    static Engine::Component* GetComponentInChildren(const Framework::Any& target, std::string_view typeName);
    static std::vector<Engine::Component*> GetComponentsInChildren(const Framework::Any& target,
                                                                   std::string_view typeName);
    static Engine::Component* GetComponentInParent(const Framework::Any& target, std::string_view typeName);
    static std::vector<Engine::Component*> GetComponentsInParent(const Framework::Any& target,
                                                                 std::string_view typeName);
    // Adds a component of that type to the scene object (of the transform or component); the
    // type must carry the AddableComponent attribute (else an ArgumentException "type").
    static Engine::Component* AddComponent(const Framework::Any& target, std::string_view typeName);
    // The object's component of that type, else a new one.
    static Engine::Component* GetOrAddComponent(const Framework::Any& target, std::string_view typeName);

    // Whether the first date is earlier than the second (equal is false).
    static bool IsFirstDatePreviousSecond(const Base::DateTime& first, const Base::DateTime& second);
    // True for none, "" and texts of spaces, control characters (code 32 or less) and code
    // 127 only.
    static bool IsNullOrBlank(const std::optional<std::string>& text);
    // A 32-bit integer (optional white space around, optional sign, decimal digits); none
    // for anything else.
    static std::shared_ptr<Framework::Data::IntData> ParseInt(const std::optional<std::string>& text);
    // A uniformly drawn declared value of the enumeration.
    template <class T>
    static T PickRandom() {
        const Framework::TypeInfo* type = Framework::TypeOf<T>();
        const auto values = type->GetEnumValues();
        if (values.empty()) throw Base::ArgumentOutOfRangeException("T");
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(values.size())));
        return static_cast<T>(values[pick].value);
    }
    // The enumeration's value with that number, declared or not.
    template <class T>
    static T ToEnum(int number) {
        return static_cast<T>(number);
    }
    // Traces the public static methods of the type, base classes' included, one signature a
    // line after "All methods:\n"; a trace that names the type when it is not found.
    static void DebugDisplayAllFunctions(std::string_view typeName);

    static void Reflect(Framework::TypeBuilder<ScriptUtils>& t);

private:
    static std::vector<Framework::Any> ElementFirst(const Element& element, Arguments parameters);
    // CallMethod of the element's script into `result`; false (nothing called) when the
    // element is destroyed or has no script.
    static bool RunElementScript(Framework::QuorWin::QRWElement& element, std::string_view function, Arguments args,
                                 Framework::Any& result);
    static bool IsDefined(QuorScriptBaseProgram& program, std::string_view function) {
        return program.IsMethodDefined(function);
    }
    // A result that must be a T: none gives T{} for a non-value T and is an invalid cast
    // for a value type.
    template <class T>
    static T ResultAs(const Framework::Any& result) {
        if constexpr (std::is_same_v<T, Framework::Any>) {
            return result;
        } else {
            if (!result.HasValue()) {
                if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
                    throw Base::InvalidCastException(
                        Base::Format("Invalid cast from null to {0}", {Framework::TypeOf<T>()->FullName()}));
                } else {
                    return T{};
                }
            }
            return result.template As<T>();
        }
    }
    template <class RES, class... A, class Target>
    static std::function<RES(A...)> PackedFunc(const Target& target, std::string_view function) {
        return [target, function = std::string(function)](A... a) -> RES {
            const Framework::Any args[] = {Framework::Any(std::move(a))...};
            return CreateFunc<RES>(target, function, args)();
        };
    }
    static const Framework::MethodInfo* FindNativeMethod(const Framework::Any& object, std::string_view name,
                                                         std::span<const Framework::TypeInfo* const> parameterTypes);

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
