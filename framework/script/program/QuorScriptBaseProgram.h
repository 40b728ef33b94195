#pragma once
// A compiled script as the rest of the system holds it: its source text, the scope of its top
// level (variables and functions) and the calls by name into it. Made by CompileNewScript:
// an empty text gives none, a text beginning with "@" a QuorScriptNativeProgram (host code
// standing in for the script), any other text a QuorScriptProgram. Programs are held by
// std::shared_ptr.
//
// Calls into an interpreted program:
//  - IsMethodDefined: a function bound to that event name, else a top-level function of it.
//  - CallMethod: the bound function, else the top-level one, called with the arguments (the
//    count is checked); none without a function. Errors reach the caller.
//  - TryCallMethod: false at once for a program never registered (RegisterScript); with a
//    binding under the name, that binding decides (none gives false); else the top-level
//    function. An error of the call is logged and answers false.
//  - Exec and the typed forms: the top-level function only; the typed forms convert the
//    result (EnsureCastResult) or give the type's default (or the given default) without one.
//
// Event binding: RegisterScript(element type) binds, once per program, every event of the
// element type (from the event table the window toolkit installs, SetElementEventsLookup) to
// the top-level function of the event's name whose parameters accept the event's parameter
// types, or to none. The binding map keeps the program alive until UnregisterScript.
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace QuorScript {

class FunctionDefinition;
class VariableDefinition;
class VariablesContext;

class QuorScriptBaseProgram : public std::enable_shared_from_this<QuorScriptBaseProgram> {
public:
    using Arguments = std::span<const Framework::Any>;

    // One event of an element type: its key in the element type's table, its name and its
    // parameter types in order.
    struct ElementEvent {
        std::string key;
        std::string name;
        std::vector<const Framework::TypeInfo*> parameterTypes;
    };
    // The events of an element type; absent when the type has no table.
    using ElementEventsLookup =
        std::function<std::optional<std::vector<ElementEvent>>(const Framework::TypeInfo* elementType)>;
    // Installed by the window toolkit at start-up.
    static void SetElementEventsLookup(ElementEventsLookup lookup);

    // Event key -> the script's handler, or null when it has none.
    using EventBinding = std::map<std::string, FunctionDefinition*, std::less<>>;

    virtual ~QuorScriptBaseProgram();
    QuorScriptBaseProgram(const QuorScriptBaseProgram&) = delete;
    QuorScriptBaseProgram& operator=(const QuorScriptBaseProgram&) = delete;

    // None for an absent or empty text; else a native program ("@" first) or an interpreted
    // one, compiled now with the contexts. Compile errors are CompilationExceptions carrying
    // the code context and the failing source line.
    static std::shared_ptr<QuorScriptBaseProgram> CompileNewScript(const std::optional<std::string>& text,
                                                                   const void* elementContext = nullptr,
                                                                   std::optional<std::string> codeContext = std::nullopt);

    virtual void Compile() = 0;
    virtual void RegisterScript(const Framework::TypeInfo* elementType);
    virtual void UnregisterScript();
    virtual bool IsMethodDefined(std::string_view name);
    virtual Framework::Any CallMethod(std::string_view name, Arguments arguments);
    virtual bool TryCallMethod(Framework::Any& result, std::string_view name, Arguments arguments);
    virtual void Exec(std::string_view name, Arguments arguments);
    // The typed calls: the result as `resultType`, or `defaultValue` when there is no function
    // (the type's default in the first form).
    virtual Framework::Any ExecAs(const Framework::TypeInfo* resultType, std::string_view name, Arguments arguments);
    virtual Framework::Any ExecWithDefaultResultAs(const Framework::TypeInfo* resultType, std::string_view name,
                                                   const Framework::Any& defaultValue, Arguments arguments);
    template <class T>
    T Exec(std::string_view name, Arguments arguments = {}) {
        return Unwrap<T>(ExecAs(Framework::TypeOf<T>(), name, arguments));
    }
    template <class T>
    T ExecWithDefaultResult(std::string_view name, T defaultValue, Arguments arguments = {}) {
        return Unwrap<T>(ExecWithDefaultResultAs(Framework::TypeOf<T>(), name, Framework::Any(defaultValue), arguments));
    }
    // Appends the top scope's text at indentation 0 (nothing before compiling).
    virtual void Export(std::string& builder);

    // The top scope's entry of that name; null when absent or not compiled.
    VariableDefinition* GetVariable(std::string_view name) const;
    FunctionDefinition* GetFunction(std::string_view name) const;
    // A top-level function of that name fitting the signature: the same return type when one
    // is given (VoidType for void functions), as many parameters as types, and each parameter
    // accepting the given type, or with `compareByNameOnly` each parameter named as given
    // (then the names must be given, one per type: an ArgumentException on "paramNames").
    FunctionDefinition* GetFunction(std::string_view name, std::span<const Framework::TypeInfo* const> parameterTypes,
                                    const std::vector<std::string>* parameterNames = nullptr,
                                    const Framework::TypeInfo* returnType = nullptr,
                                    bool compareByNameOnly = false) const;

    virtual std::string ToString() const = 0;

    static void Reflect(Framework::TypeBuilder<QuorScriptBaseProgram>& t);

    const std::string& stringToCompile() const { return _stringToCompile; }
    VariablesContext* exposedScope() const { return _exposedScope.get(); }
    const void* elementContext() const { return _elementContext; }
    const std::optional<std::string>& codeContext() const { return _codeContext; }

    // Program -> its event binding, filled by RegisterScript.
    static const std::unordered_map<const QuorScriptBaseProgram*, EventBinding>& ScriptBindingMap();

    // The value as `type`: values of the general conversion (numbers, booleans, characters,
    // texts, dates) are converted first; then a value type needs a value of exactly that
    // type, a reference type none or an instance of it; otherwise an InvalidCastException.
    static Framework::Any EnsureCastResult(const Framework::Any& value, const Framework::TypeInfo* type);
    // The default of the type: zero for value types, none otherwise.
    static Framework::Any DefaultOf(const Framework::TypeInfo* type);

protected:
    QuorScriptBaseProgram(std::optional<std::string> text, const void* elementContext,
                          std::optional<std::string> codeContext);
    // Compile with the code context and source line added to a compile error.
    void CompileWithContext();
    // The binding of this program; null when it was never registered.
    const EventBinding* Binding() const;

    template <class T>
    static T Unwrap(const Framework::Any& value) {
        if constexpr (std::is_same_v<T, Framework::Any>) {
            return value;
        } else {
            if (!value.HasValue()) return T{};
            return value.template As<T>();
        }
    }

    std::string _stringToCompile;
    std::shared_ptr<VariablesContext> _exposedScope;
    const void* _elementContext = nullptr;
    std::optional<std::string> _codeContext;
};

}  // namespace QuorScript
