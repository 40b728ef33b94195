#pragma once
// Small value rules shared by the nodes.

#include <cstdint>
#include <string>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {
class ParsingContext;
}

namespace QuorScript::Internal {

// A CompilationException at the token, with the context's code context.
[[noreturn]] void ThrowCompileError(const Token& token, const ParsingContext* context, const std::string& message);
// The boolean conversion of conditions: absent is false, a bool itself, else the general
// primitive conversion (its errors reach the caller).
bool ToBool(const Framework::Any& value);
// The value, or a NullReferenceException when it is absent.
const Framework::Any& RequireValue(const Framework::Any& value);
// The literal form of a constant in exported text.
std::string ExportValue(const Framework::Any& value);
// The type's name as source text writes it.
std::string FriendlyName(const Framework::TypeInfo* type);
// The script void type (no result).
bool IsVoid(const Framework::TypeInfo* type);
// The host's type-object type.
const Framework::TypeInfo* TypeObjectType();
// A type object (the value of a type term), and the type a value names (null when it is none).
Framework::Any TypeObject(const Framework::TypeInfo* type);
const Framework::TypeInfo* AsTypeObject(const Framework::Any& value);
// A full type name for messages ("null" for none).
std::string FullName(const Framework::TypeInfo* type);
// True with `out` when the value is an int (`intType`).
inline bool ReadInt32(const Framework::Any& value, const Framework::TypeInfo* intType, std::int32_t& out) {
    if (value.Type() != intType) return false;
    out = *static_cast<const std::int32_t*>(value.Data());
    return true;
}
// The int an Any holds in its own bytes, so that writing it changes that Any only; null when
// the Any holds no int (`intType`), or holds one by reference.
inline std::int32_t* InlineInt32(Framework::Any& value, const Framework::TypeInfo* intType) {
    if (value.Type() != intType) return nullptr;
    const auto offset = reinterpret_cast<std::uintptr_t>(value.Data()) - reinterpret_cast<std::uintptr_t>(&value);
    return offset < sizeof(Framework::Any) ? static_cast<std::int32_t*>(value.Data()) : nullptr;
}

}  // namespace QuorScript::Internal
