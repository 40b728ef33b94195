#include "framework/script/runtime/internal/ScriptValues.h"

#include "core/util/Registration.h"
#include "core/util/StringHelper.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ParsingContext.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace QuorScript::Internal {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

void ThrowCompileError(const Token& token, const ParsingContext* context, const std::string& message) {
    throw CompilationException(token, context ? context->codeContext : std::nullopt, message);
}

bool ToBool(const Any& value) {
    if (!value.HasValue()) return false;
    if (value.Type() == TypeOf<bool>()) return *static_cast<const bool*>(value.Data());
    return Framework::TypeHelper::ChangeType(value, TypeOf<bool>()).As<bool>();
}

const Any& RequireValue(const Any& value) {
    if (!value.HasValue()) throw Base::NullReferenceException();
    return value;
}

std::string FriendlyName(const TypeInfo* type) { return Framework::TypeHelper::GetFriendlyName(type); }

bool IsVoid(const TypeInfo* type) { return type == TypeOf<void>() || type == TypeOf<Framework::VoidType>(); }

const TypeInfo* TypeObjectType() { return TypeOf<TypeInfo>(); }

Any TypeObject(const TypeInfo* type) { return type ? Any::Ref(type) : Any(); }

const TypeInfo* AsTypeObject(const Any& value) {
    if (!value.HasValue() || value.Type() != TypeOf<TypeInfo>()) return nullptr;
    return static_cast<const TypeInfo*>(value.Data());
}

std::string FullName(const TypeInfo* type) { return type ? type->FullName() : std::string("null"); }

std::string ExportValue(const Any& value) {
    if (!value.HasValue()) return "null";
    const TypeInfo* t = value.Type();
    if (t == TypeOf<bool>()) return value.As<bool>() ? "true" : "false";
    if (t == TypeOf<std::string>()) return Framework::StringHelper::ToLiteral(value.As<std::string>());
    if (t == TypeOf<float>()) return Framework::TypeHelper::InvariantText(value) + "f";
    if (t == TypeOf<std::int32_t>()) return std::to_string(value.As<std::int32_t>());
    if (const TypeInfo* typeObject = AsTypeObject(value)) return FriendlyName(typeObject);
    if (t->IsValueType()) return "new " + FriendlyName(t) + "()";
    return value.ToString();
}

}  // namespace QuorScript::Internal
