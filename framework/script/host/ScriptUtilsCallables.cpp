// Callables made from script functions and host methods (see ScriptUtils.h).
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace QuorScript::Host {

using Framework::Any;

// Puts the target in slot 0, so parameters (5, 7) become [element, 5, 7]; a null element leaves an
// empty value there and the parameters keep their positions.
std::vector<Any> ScriptUtils::ElementFirst(const Element& element, Arguments parameters) {
    std::vector<Any> args;
    args.reserve(parameters.size() + 1);
    args.push_back(element ? element->AsScriptValue() : Any());
    args.insert(args.end(), parameters.begin(), parameters.end());
    return args;
}

bool ScriptUtils::RunElementScript(Framework::QuorWin::QRWElement& element, std::string_view function,
                                   Arguments args, Any& result) {
    // Tested on each run because a callable's shared pointer keeps the element object alive after
    // it is marked destroyed. On false, result is untouched.
    if (element.isDestroyed || !element.Script()) return false;
    result = element.Script()->CallMethod(function, args);
    return true;
}

Framework::Action ScriptUtils::CreateAction(const Program& program, std::string_view function, Arguments parameters) {
    if (!program) return {};
    // The name is copied because the caller's view may not outlive the callable; the captured
    // program pointer keeps the program alive, and each run passes the same stored arguments.
    return [program, function = std::string(function), args = ProgramFirst(program, parameters)] {
        program->Exec(function, args);
    };
}

Framework::Action ScriptUtils::CreateAction(const Element& element, std::string_view function, Arguments parameters) {
    if (!element) return {};
    // The null check above lets the lambda dereference element without testing it again.
    return [element, function = std::string(function), args = ElementFirst(element, parameters)] {
        Any ignored;
        RunElementScript(*element, function, args, ignored);
    };
}

const Framework::MethodInfo* ScriptUtils::FindNativeMethod(const Any& object, std::string_view name,
                                                           std::span<const Framework::TypeInfo* const> parameterTypes) {
    if (!object.HasValue()) return nullptr;
    const auto flags = Framework::TypeInfo::DefaultLookup | Framework::BindingFlags::FlattenHierarchy;
    for (const Framework::MethodInfo* method : object.Type()->GetMethods(name, flags)) {
        if (!method->IsPublic() || method->IsGenericMethodDefinition()) continue;
        const auto parameters = method->GetParameters();
        // Types must be identical, with no conversions: int arguments do not match a double
        // parameter. With no parameters the loop is skipped and the method matches.
        if (parameters.size() != parameterTypes.size()) continue;
        bool exact = true;
        for (std::size_t i = 0; i < parameters.size() && exact; ++i)
            exact = parameters[i].ParameterType() == parameterTypes[i];
        if (exact) return method;
    }
    return nullptr;
}

}  // namespace QuorScript::Host
