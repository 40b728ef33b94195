#include "framework/script/runtime/MethodInfoExtensions.h"

#include <array>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/Exception.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeRegistry;

namespace {

// Func`1 .. Func`9 by parameter count, each with its result last.
const TypeInfo* FuncShape(std::size_t parameters) {
    static const std::array<const TypeInfo*, MethodInfoExtensions::maxParameters + 1> shapes = [] {
        std::array<const TypeInfo*, MethodInfoExtensions::maxParameters + 1> out{};
        for (std::size_t n = 0; n < out.size(); ++n) {
            std::vector<std::string> names;
            for (std::size_t i = 0; i < n; ++i) names.push_back("T" + std::to_string(i + 1));
            names.push_back(n == 0 ? "TResult" : "T" + std::to_string(n + 1));
            out[n] = TypeRegistry::Instance().GenericDefinition(nullptr, "System", "Func`" + std::to_string(n + 1), names,
                                                                TypeInfo::DelegateFlag);
        }
        return out;
    }();
    return shapes[parameters];
}

// Action (no parameter) and Action`1 .. Action`8.
const TypeInfo* ActionShape(std::size_t parameters) {
    static const std::array<const TypeInfo*, MethodInfoExtensions::maxParameters + 1> shapes = [] {
        std::array<const TypeInfo*, MethodInfoExtensions::maxParameters + 1> out{};
        out[0] = Framework::TypeOf<std::function<void()>>();
        for (std::size_t n = 1; n < out.size(); ++n) {
            std::vector<std::string> names;
            for (std::size_t i = 0; i < n; ++i) names.push_back(n == 1 ? "T" : "T" + std::to_string(i + 1));
            out[n] = TypeRegistry::Instance().GenericDefinition(nullptr, "System", "Action`" + std::to_string(n),
                                                                names, TypeInfo::DelegateFlag);
        }
        return out;
    }();
    return shapes[parameters];
}

bool IsVoid(const TypeInfo* type) {
    return type == Framework::TypeOf<void>() || type == Framework::TypeOf<Framework::VoidType>();
}

}  // namespace

const TypeInfo* MethodInfoExtensions::DelegateTypeOf(const Framework::MethodInfo* method) {
    if (!method || !method->IsStatic())
        throw Base::ArgumentException("Delegates are made for static methods only.", "method");
    const auto params = method->GetParameters();
    if (params.size() > maxParameters)
        throw Base::ArgumentException("Delegates take at most 8 parameters.", "method");
    std::vector<const TypeInfo*> types;
    for (const Framework::ParameterInfo& p : params) types.push_back(p.ParameterType());
    if (!IsVoid(method->ReturnType())) {
        types.push_back(method->ReturnType());
        return TypeRegistry::Instance().MakeGenericType(FuncShape(params.size()), std::move(types));
    }
    if (types.empty()) return ActionShape(0);
    return TypeRegistry::Instance().MakeGenericType(ActionShape(params.size()), std::move(types));
}

Any MethodInfoExtensions::CreateDelegate(const Framework::MethodInfo* method) {
    const TypeInfo* type = DelegateTypeOf(method);
    if (!type->Ops().makeDelegate)
        throw Base::NotSupportedException("The delegate type '" + type->ToString() + "' is not described.");
    return type->CreateDelegate([method](std::span<const Any> args) { return method->Invoke(Any(), args); });
}

}  // namespace QuorScript
