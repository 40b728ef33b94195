#pragma once
// The script's operators on built-in types: static host functions of one registered class
// that the operator nodes bind through MethodResolution (static, by operand types). The
// overloads are described in this order:
//
//   operator_plus      int; long; float; double; string (concatenation, null as empty)
//   operator_minus     int; long; float; double
//   operator_mul       int; long; float; double
//   operator_div       int; long; float; double (integers truncate toward zero)
//   operator_mod       int; float; double; uint; short; ulong; long (sign of the dividend)
//   operator_sup/inf/infequal/supequal   int; long; float; double; comparable
//   operator_equal/diff  int; long; float; double; bool; string; enumeration; object
//   operator_and/or/xor  int; long; bool
//   operator_shiftright/shiftleft  (int, int); (long, int): the count taken modulo 32 / 64
//   operator_negate    int; long; float; double
//   operator_not       bool
//   operator_is        (object, Type): false for null, else ConvertAny::CanConvert
//
// Integer arithmetic never reaches undefined behaviour: +, -, * and negation wrap around in
// two's complement; integer division or remainder by zero, and the minimum int or long
// divided by (or taken the remainder of) -1, raise a RunTimeException. Floating operations
// follow IEEE rules (comparisons with NaN are false, != true). Strings compare ordinally.
//
// Direct entries: the overloads over exact built-in scalar types (int, long, float, double,
// bool) also have a direct entry, which an operator node takes when it binds one of them.
// The entry answers the same value (and raises the same errors) as the general invoke of the
// overload, without going through the registry's invoker; it answers absent, and leaves the
// work to the general invoke, when an operand does not hold exactly its parameter's type.

#include <cstdint>
#include <string>

#include "core/util/Any.h"

namespace Framework {
class MethodInfo;
template <class T>
class TypeBuilder;
}

namespace QuorScript {

class OperatorImplementations {
public:
    static std::int32_t operator_plus(std::int32_t a, std::int32_t b);
    static std::int64_t operator_plus(std::int64_t a, std::int64_t b);
    static float operator_plus(float a, float b);
    static double operator_plus(double a, double b);
    // Null strings count as empty.
    static std::string operator_plus(const Framework::Any& a, const Framework::Any& b);

    static std::int32_t operator_minus(std::int32_t a, std::int32_t b);
    static std::int64_t operator_minus(std::int64_t a, std::int64_t b);
    static float operator_minus(float a, float b);
    static double operator_minus(double a, double b);

    static std::int32_t operator_mul(std::int32_t a, std::int32_t b);
    static std::int64_t operator_mul(std::int64_t a, std::int64_t b);
    static float operator_mul(float a, float b);
    static double operator_mul(double a, double b);

    static std::int32_t operator_div(std::int32_t a, std::int32_t b);
    static std::int64_t operator_div(std::int64_t a, std::int64_t b);
    static float operator_div(float a, float b);
    static double operator_div(double a, double b);

    static std::int32_t operator_mod(std::int32_t a, std::int32_t b);
    static float operator_mod(float a, float b);
    static double operator_mod(double a, double b);
    static std::uint32_t operator_mod(std::uint32_t a, std::uint32_t b);
    static std::int16_t operator_mod(std::int16_t a, std::int16_t b);
    static std::uint64_t operator_mod(std::uint64_t a, std::uint64_t b);
    static std::int64_t operator_mod(std::int64_t a, std::int64_t b);

    // The comparable overloads: a compared to b (CompareValues).
    static bool operator_sup(std::int32_t a, std::int32_t b);
    static bool operator_sup(std::int64_t a, std::int64_t b);
    static bool operator_sup(float a, float b);
    static bool operator_sup(double a, double b);
    static bool operator_sup(const Framework::Any& a, const Framework::Any& b);
    static bool operator_inf(std::int32_t a, std::int32_t b);
    static bool operator_inf(std::int64_t a, std::int64_t b);
    static bool operator_inf(float a, float b);
    static bool operator_inf(double a, double b);
    static bool operator_inf(const Framework::Any& a, const Framework::Any& b);
    static bool operator_infequal(std::int32_t a, std::int32_t b);
    static bool operator_infequal(std::int64_t a, std::int64_t b);
    static bool operator_infequal(float a, float b);
    static bool operator_infequal(double a, double b);
    static bool operator_infequal(const Framework::Any& a, const Framework::Any& b);
    static bool operator_supequal(std::int32_t a, std::int32_t b);
    static bool operator_supequal(std::int64_t a, std::int64_t b);
    static bool operator_supequal(float a, float b);
    static bool operator_supequal(double a, double b);
    static bool operator_supequal(const Framework::Any& a, const Framework::Any& b);

    static bool operator_equal(std::int32_t a, std::int32_t b);
    static bool operator_equal(std::int64_t a, std::int64_t b);
    static bool operator_equal(float a, float b);
    static bool operator_equal(double a, double b);
    static bool operator_equal(bool a, bool b);
    // Strings (ordinal, null equal to null), enumeration values (type and value) and objects
    // (both null true, only a null false, else a's own equality with b).
    static bool StringEqual(const Framework::Any& a, const Framework::Any& b);
    static bool EnumEqual(const Framework::Any& a, const Framework::Any& b);
    static bool ObjectEqual(const Framework::Any& a, const Framework::Any& b);
    static bool operator_diff(std::int32_t a, std::int32_t b);
    static bool operator_diff(std::int64_t a, std::int64_t b);
    static bool operator_diff(float a, float b);
    static bool operator_diff(double a, double b);
    static bool operator_diff(bool a, bool b);

    static std::int32_t operator_and(std::int32_t a, std::int32_t b);
    static std::int64_t operator_and(std::int64_t a, std::int64_t b);
    static bool operator_and(bool a, bool b);
    static std::int32_t operator_or(std::int32_t a, std::int32_t b);
    static std::int64_t operator_or(std::int64_t a, std::int64_t b);
    static bool operator_or(bool a, bool b);
    static std::int32_t operator_xor(std::int32_t a, std::int32_t b);
    static std::int64_t operator_xor(std::int64_t a, std::int64_t b);
    static bool operator_xor(bool a, bool b);

    static std::int32_t operator_shiftright(std::int32_t a, std::int32_t count);
    static std::int64_t operator_shiftright(std::int64_t a, std::int32_t count);
    static std::int32_t operator_shiftleft(std::int32_t a, std::int32_t count);
    static std::int64_t operator_shiftleft(std::int64_t a, std::int32_t count);

    static std::int32_t operator_negate(std::int32_t a);
    static std::int64_t operator_negate(std::int64_t a);
    static float operator_negate(float a);
    static double operator_negate(double a);

    static bool operator_not(bool a);

    static bool operator_is(const Framework::Any& value, const Framework::TypeInfo* type);

    // a compared to b: negative, zero or positive. Numbers, characters, booleans, texts
    // (ordinal), decimals and enumeration values of one type compare by value; any other
    // type through its registered "CompareTo". A null a is a NullReferenceException, a null b
    // is less than any value, two values of different types an ArgumentException.
    static int CompareValues(const Framework::Any& a, const Framework::Any& b);

    using DirectBinary = Framework::Any (*)(const Framework::Any& a, const Framework::Any& b);
    using DirectUnary = Framework::Any (*)(const Framework::Any& a);
    // The direct entry of a bound overload of this class, or null when it has none.
    static DirectBinary FindDirectBinary(const Framework::MethodInfo* method);
    static DirectUnary FindDirectUnary(const Framework::MethodInfo* method);
    // The overload's own function when it takes two ints: `value` for those giving an int
    // (arithmetic, bits, shifts), `test` for the comparisons; both null for other overloads.
    struct Int32Entries {
        std::int32_t (*value)(std::int32_t, std::int32_t) = nullptr;
        bool (*test)(std::int32_t, std::int32_t) = nullptr;
    };
    static Int32Entries FindInt32Entries(const Framework::MethodInfo* method);

    static void Reflect(Framework::TypeBuilder<OperatorImplementations>& type);
};

}  // namespace QuorScript
