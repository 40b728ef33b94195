#pragma once
// A program standing for host code: its text is "@" and a host class name, and every call
// goes to the static method of that name of the class (methods called this way are not
// overloaded). The class is found once when compiling (full name in each module, then the
// name ignoring case); a class found nowhere is logged ("Could not find native class " and
// the name) and the program defines nothing. Each method is looked up once (found or not)
// and made into a delegate once. Calls never raise: an error on the way is logged with
// "Calling {class}.{method} with {count} parameters: ({each argument's text(type)})" and the
// answer is none (false for TryCallMethod). The typed calls cast without converting.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/script/program/QuorScriptBaseProgram.h"

namespace QuorScript {

class QuorScriptNativeProgram : public QuorScriptBaseProgram {
public:
    explicit QuorScriptNativeProgram(std::string text, bool lazyCompile = false, const void* elementContext = nullptr,
                                     std::optional<std::string> codeContext = std::nullopt);

    void Compile() override;
    // Native programs bind no events.
    void RegisterScript(const Framework::TypeInfo*) override {}
    void UnregisterScript() override {}
    bool IsMethodDefined(std::string_view name) override;
    Framework::Any CallMethod(std::string_view name, Arguments arguments) override;
    bool TryCallMethod(Framework::Any& result, std::string_view name, Arguments arguments) override;
    void Exec(std::string_view name, Arguments arguments) override;
    Framework::Any ExecAs(const Framework::TypeInfo* resultType, std::string_view name, Arguments arguments) override;
    Framework::Any ExecWithDefaultResultAs(const Framework::TypeInfo* resultType, std::string_view name,
                                           const Framework::Any& defaultValue, Arguments arguments) override;
    using QuorScriptBaseProgram::Exec;

    const Framework::TypeInfo* nativeType() const { return _nativeType; }
    // The host class's full name.
    std::string ToString() const override;

    static void Reflect(Framework::TypeBuilder<QuorScriptNativeProgram>& t);

    // Each argument's text, "(", its type's full name and ")", a missing one "null", joined
    // by ", ".
    static std::string GetFormattedValueTypes(Arguments arguments);

private:
    // The method of that name, looked up once; null when there is none.
    const Framework::MethodInfo* FindMethod(std::string_view name, bool& freshLookup);
    Framework::Any Invoke(const Framework::MethodInfo* method, Arguments arguments);
    void LogException(const std::exception& error, std::string_view name, Arguments arguments) const;
    // The cast of a native result: exactly the value type, or none or an instance of the
    // reference type.
    static Framework::Any CastResult(const Framework::Any& value, const Framework::TypeInfo* type);

    bool _compiled = false;
    const Framework::TypeInfo* _nativeType = nullptr;
    std::map<std::string, const Framework::MethodInfo*, std::less<>> _nativeTypeMethodCache;
    std::unordered_map<const Framework::MethodInfo*, Framework::Any> _delegateCache;
};

}  // namespace QuorScript
