#pragma once
// Run-time conversion of script values: casts, "as", "is" and the conversion on assignment to
// a typed variable.
//
// ConvertByType(value, toType):
//  1. absent: a RunTimeException "Cannot convert `null' expression to type `<name>'" for a
//     value type, else absent;
//  2. a value of exactly `toType`: unchanged;
//  3. both types take part in the general primitive conversion (numbers, booleans,
//     characters, decimal, text): that conversion, with the invariant culture on every device
//     (TypeHelper::ChangeType); its errors reach the caller;
//  4. otherwise ConvertByGeneric: the value when `toType` is assignable from its type, else
//     the first public "op_Explicit" or "op_Implicit" of `toType` (then of the value's type)
//     whose result is `toType` and whose one parameter is exactly the value's type, invoked
//     with the value; none is the platform's invalid-cast error "Invalid cast from {0} to {1}".

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"

namespace QuorScript {

class ConvertAny {
public:
    // Equal types, both convertible, `toType` assignable from `fromType`, or a conversion
    // operator between them (an error while searching answers false).
    static bool CanConvert(const Framework::TypeInfo* fromType, const Framework::TypeInfo* toType);
    // The same for the value's run-time type and T, without the assignable test (false for an
    // absent value).
    template <class T>
    static bool CanConvert(const Framework::Any& value) {
        return CanConvertValue(value, Framework::TypeOf<T>());
    }

    static Framework::Any ConvertByType(const Framework::Any& value, const Framework::TypeInfo* toType);
    // Steps 4 of ConvertByType (also for absent values, which stay absent).
    static Framework::Any ConvertByGeneric(const Framework::Any& value, const Framework::TypeInfo* toType);
    // The value unchanged when its type is T, the primitive conversion when both are
    // convertible, else the conversion-operator search.
    template <class T>
    static T Convert(const Framework::Any& value) {
        return ConvertTo(value, Framework::TypeOf<T>()).template As<T>();
    }
    // As Convert, but a failing conversion-operator search answers false (the primitive
    // conversion's errors are not caught). `result` is absent unless it succeeds.
    static bool TryConvert(const Framework::Any& value, const Framework::TypeInfo* toType, Framework::Any& result);
    template <class T>
    static bool TryConvert(const Framework::Any& value, T& result) {
        Framework::Any converted;
        if (!TryConvert(value, Framework::TypeOf<T>(), converted)) return false;
        result = converted.template As<T>();
        return true;
    }
    // The conversion-operator step (the value is not absent).
    static Framework::Any ConvertInternal(const Framework::Any& value, const Framework::TypeInfo* toType);

    // Absent when the type is primitive or has no public parameterless constructor (value
    // types always have one); otherwise a new instance.
    static Framework::Any DefaultByType(const Framework::TypeInfo* type);
    template <class T>
    static Framework::Any Default() {
        return DefaultByType(Framework::TypeOf<T>());
    }

private:
    static bool CanConvertValue(const Framework::Any& value, const Framework::TypeInfo* toType);
    static Framework::Any ConvertTo(const Framework::Any& value, const Framework::TypeInfo* toType);
};

}  // namespace QuorScript
