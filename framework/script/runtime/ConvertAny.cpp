/*
 * Converts script values by trying the cheap routes first: same type, then the primitive
 * conversion, then assignability, and last a search for a conversion operator among the methods of
 * both types. CanConvert asks about types alone, while the other functions carry a conversion out.
 * They differ in how they treat an absent value: ConvertByType refuses it for a value type,
 * whereas ConvertByGeneric and ConvertTo let it stay absent.
 */
#include "framework/script/runtime/ConvertAny.h"

#include <span>

#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/RunTimeException.h"
#include "platform/base/Exception.h"

namespace QuorScript {

using Framework::Any;
using Framework::MethodInfo;
using Framework::TypeHelper;
using Framework::TypeInfo;

namespace {

// Both types must match exactly: an operator that takes a base class is not found for a derived
// fromType. Explicit and implicit operators rank equally, and the first match in the holder's
// method order wins.
const MethodInfo* OperatorOf(const TypeInfo* holder, const TypeInfo* fromType, const TypeInfo* toType) {
    if (!holder) return nullptr;
    for (const MethodInfo* m : holder->GetMethods(Framework::BindingFlags::Public | Framework::BindingFlags::Static |
                                                 Framework::BindingFlags::Instance)) {
        if (m->Name() != "op_Explicit" && m->Name() != "op_Implicit") continue;
        if (m->ReturnType() != toType) continue;
        const auto params = m->GetParameters();
        if (params.size() == 1 && params[0].ParameterType() == fromType) return m;
    }
    return nullptr;
}

// The conversion operator from `fromType` to `toType`: among the methods of the target type
// first, then among those of the source type.
const MethodInfo* ConversionOperator(const TypeInfo* fromType, const TypeInfo* toType) {
    if (const MethodInfo* m = OperatorOf(toType, fromType, toType)) return m;
    return OperatorOf(fromType, fromType, toType);
}

bool BothConvertible(const TypeInfo* a, const TypeInfo* b) {
    return TypeHelper::IsConvertible(a) && TypeHelper::IsConvertible(b);
}

}  // namespace

// A true answer does not promise success for each value: text to std::int32_t is true whatever the
// text holds, and ChangeType may still fail on it.
bool ConvertAny::CanConvert(const TypeInfo* fromType, const TypeInfo* toType) {
    if (!fromType || !toType) return false;
    if (fromType == toType || BothConvertible(fromType, toType) || toType->IsAssignableFrom(fromType)) return true;
    try {
        return ConversionOperator(fromType, toType) != nullptr;
    } catch (const Base::Exception&) {
        return false;
    }
}

bool ConvertAny::CanConvertValue(const Any& value, const TypeInfo* toType) {
    const TypeInfo* fromType = value.Type();
    if (!fromType || !toType) return false;
    if (fromType == toType || BothConvertible(fromType, toType)) return true;
    try {
        return ConversionOperator(fromType, toType) != nullptr;
    } catch (const Base::Exception&) {
        return false;
    }
}

Any ConvertAny::ConvertByType(const Any& value, const TypeInfo* toType) {
    if (!value.HasValue()) {
        // A null toType is tolerated only for an absent value; with a value present,
        // ConvertInternal would dereference it.
        if (toType && toType->IsValueType())
            throw RunTimeException("Cannot convert `null' expression to type `" + toType->Name() + "'");
        return Any();
    }
    if (value.Type() == toType) return value;
    if (BothConvertible(toType, value.Type())) return TypeHelper::ChangeType(value, toType);
    return ConvertByGeneric(value, toType);
}

Any ConvertAny::ConvertByGeneric(const Any& value, const TypeInfo* toType) {
    if (!value.HasValue()) return Any();
    return ConvertInternal(value, toType);
}

Any ConvertAny::ConvertInternal(const Any& value, const TypeInfo* toType) {
    // The value goes back as it is and keeps its own run-time type, which may be derived from
    // toType.
    if (toType->IsAssignableFrom(value.Type())) return value;
    const MethodInfo* op = ConversionOperator(value.Type(), toType);
    if (!op)
        throw Base::InvalidCastException("Invalid cast from " + value.Type()->ToString() + " to " + toType->ToString());
    // The operator is called without a target, and the span views the caller's value as the single
    // argument.
    return op->Invoke(Any(), std::span<const Any>(&value, 1));
}

// Unlike ConvertByType, this returns an absent value unchanged even when toType is a value type.
Any ConvertAny::ConvertTo(const Any& value, const TypeInfo* toType) {
    if (!value.HasValue() || value.Type() == toType) return value;
    if (BothConvertible(toType, value.Type())) return TypeHelper::ChangeType(value, toType);
    return ConvertInternal(value, toType);
}

bool ConvertAny::TryConvert(const Any& value, const TypeInfo* toType, Any& result) {
    // Cleared before value is read, so value and result must be different objects. It also leaves
    // result absent if ChangeType throws below.
    result = Any();
    if (value.Type() == toType) {
        result = value;
        return true;
    }
    if (value.HasValue() && BothConvertible(toType, value.Type())) {
        result = TypeHelper::ChangeType(value, toType);
        return true;
    }
    if (!value.HasValue()) return false;
    try {
        result = ConvertInternal(value, toType);
        return true;
    } catch (const Base::Exception&) {
        result = Any();
        return false;
    }
}

Any ConvertAny::DefaultByType(const TypeInfo* type) {
    // Primitives give absent rather than zero, so Default<std::int32_t>() holds no value.
    if (!type || type->IsPrimitive()) return Any();
    if (const Framework::ConstructorInfo* ctor = type->GetConstructor(std::span<const TypeInfo* const>()))
        return ctor->Invoke(std::span<const Any>());
    // Reached when no parameterless constructor was found; a value type can still be created if
    // its type operations provide for it.
    if (type->IsValueType() && type->Ops().create) return type->CreateInstance();
    return Any();
}

}  // namespace QuorScript
