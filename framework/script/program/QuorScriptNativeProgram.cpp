/*
 * Forwards calls made by name to static methods of one host class. A call goes through FindMethod,
 * which compiles first if that was put off, and then through Invoke, with one cache from name to
 * method and another from method to delegate. CallMethod and TryCallMethod turn exceptions into a
 * log entry and an empty result; Exec and the typed calls are built on these two, and the typed
 * ones then check the result's type with CastResult.
 */
#include "framework/script/program/QuorScriptNativeProgram.h"

#include "core/Log.h"
#include "core/util/AssemblyHelper.h"
#include "core/util/MemberInfo.h"
#include "framework/script/runtime/MethodInfoExtensions.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace QuorScript {

using Framework::Any;
using Framework::MethodInfo;
using Framework::TypeInfo;

QuorScriptNativeProgram::QuorScriptNativeProgram(std::string text, bool lazyCompile, const void* elementContext,
                                                 std::optional<std::string> codeContext)
    : QuorScriptBaseProgram(std::move(text), elementContext, std::move(codeContext)) {
    if (!lazyCompile) CompileWithContext();
}

void QuorScriptNativeProgram::Compile() {
    if (_compiled) return;
    // Set before the lookup, so a class that is not found is searched for and logged once per
    // program, not again on each call.
    _compiled = true;
    // Drops the leading marker: "@Game.Util" becomes "Game.Util". The empty case is handled apart
    // because substr(1) on an empty string throws std::out_of_range.
    const std::string name = _stringToCompile.empty() ? std::string() : _stringToCompile.substr(1);
    _nativeType = Framework::AssemblyHelper::FindType(name);
    if (!_nativeType) Framework::Log::Error("Could not find native class " + name);
}

std::string QuorScriptNativeProgram::ToString() const {
    return _nativeType ? _nativeType->FullName() : std::string();
}

bool QuorScriptNativeProgram::IsMethodDefined(std::string_view name) {
    if (!_compiled) Compile();
    // Asks the type directly and leaves the method cache alone. With no class found the answer is
    // false, where FindMethod would throw.
    return _nativeType && _nativeType->GetMethod(name) != nullptr;
}

const MethodInfo* QuorScriptNativeProgram::FindMethod(std::string_view name, bool& freshLookup) {
    freshLookup = false;
    if (!_compiled) Compile();
    // The map's transparent comparison lets the string_view be searched for without building a
    // std::string; one is built only when a new entry is added.
    auto it = _nativeTypeMethodCache.find(name);
    // A cached null is a valid answer: the name was looked up before and the class has no such
    // method.
    if (it != _nativeTypeMethodCache.end()) return it->second;
    if (!_nativeType) {
        // A missing class throws, so the callers' catch blocks log every call made to it, while a
        // missing method is returned as null and gives an empty result without a log entry.
        throw Base::NullReferenceException("Native class " + _stringToCompile.substr(_stringToCompile.empty() ? 0 : 1) +
                                           " was not found");
    }
    freshLookup = true;
    const MethodInfo* method = _nativeType->GetMethod(name);
    _nativeTypeMethodCache.emplace(std::string(name), method);
    return method;
}

Any QuorScriptNativeProgram::Invoke(const MethodInfo* method, Arguments arguments) {
    // Keyed by the method itself, so the delegate is created on the first call and reused
    // afterwards.
    auto it = _delegateCache.find(method);
    if (it == _delegateCache.end()) it = _delegateCache.emplace(method, MethodInfoExtensions::CreateDelegate(method)).first;
    // The reference stays valid even if the called method comes back into this program and adds
    // delegates, since an unordered_map does not move its elements when it grows.
    const Any& callable = it->second;
    return callable.Type()->InvokeDelegate(callable, arguments);
}

Any QuorScriptNativeProgram::CallMethod(std::string_view name, Arguments arguments) {
    try {
        bool fresh = false;
        const MethodInfo* method = FindMethod(name, fresh);
        if (!method) return Any();
        return Invoke(method, arguments);
    } catch (const std::exception& e) {
        LogException(e, name, arguments);
        return Any();
    }
}

bool QuorScriptNativeProgram::TryCallMethod(Any& result, std::string_view name, Arguments arguments) {
    // Cleared first, so a caller that reuses its variable does not see an earlier result when the
    // method is missing.
    result = Any();
    try {
        bool fresh = false;
        const MethodInfo* method = FindMethod(name, fresh);
        if (!method) return false;
        result = Invoke(method, arguments);
        return true;
    } catch (const std::exception& e) {
        LogException(e, name, arguments);
        result = Any();
        return false;
    }
}

void QuorScriptNativeProgram::Exec(std::string_view name, Arguments arguments) { CallMethod(name, arguments); }

Any QuorScriptNativeProgram::ExecAs(const TypeInfo* resultType, std::string_view name, Arguments arguments) {
    Any result;
    // A missing class, a missing method and a method that threw all end here with the default of
    // the requested type.
    if (!TryCallMethod(result, name, arguments)) return DefaultOf(resultType);
    return CastResult(result, resultType);
}

Any QuorScriptNativeProgram::ExecWithDefaultResultAs(const TypeInfo* resultType, std::string_view name,
                                                     const Any& defaultValue, Arguments arguments) {
    Any result;
    if (!TryCallMethod(result, name, arguments)) return defaultValue;
    // The method ran and gave nothing, which is not a failed call: the answer is none, not
    // defaultValue, and the cast is skipped so that a value type does not raise here.
    if (!result.HasValue()) return Any();
    return CastResult(result, resultType);
}

Any QuorScriptNativeProgram::CastResult(const Any& value, const TypeInfo* type) {
    if (!type) return value;
    // A value type must match exactly, so an int result requested as a 64-bit integer is refused,
    // as is an absent one. A reference type accepts an absent value or an instance of an
    // assignable type.
    if (type->IsValueType() ? (value.HasValue() && value.Type() == type)
                            : (!value.HasValue() || type->IsAssignableFrom(value.Type()))) {
        return value;
    }
    throw Base::InvalidCastException(Base::Format(
        "Invalid cast from {0} to {1}", {value.HasValue() ? value.Type()->FullName() : "null", type->FullName()}));
}

std::string QuorScriptNativeProgram::GetFormattedValueTypes(Arguments arguments) {
    std::string out;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) out += ", ";
        const Any& a = arguments[i];
        out += a.HasValue() ? a.ToString() + "(" + a.Type()->FullName() + ")" : std::string("null");
    }
    return out;
}

void QuorScriptNativeProgram::LogException(const std::exception& error, std::string_view name,
                                           Arguments arguments) const {
    // Without a resolved type the log still names the class, using the program text minus its
    // first character.
    const std::string className = _nativeType ? _nativeType->Name() : _stringToCompile.substr(_stringToCompile.empty() ? 0 : 1);
    Framework::Log::Exception(error, "Calling {0}.{1} with {2} parameters: ({3})", className, std::string(name),
                              static_cast<int>(arguments.size()), GetFormattedValueTypes(arguments));
}

}  // namespace QuorScript
