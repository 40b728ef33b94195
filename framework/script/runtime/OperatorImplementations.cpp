/*
 * Holds the bodies of the script's built-in operators and offers three routes to them. Reflect
 * describes every overload under its operator name, so that a binder can pick one by operand types
 * and invoke it on Any values. FindDirectBinary and FindDirectUnary turn such a described method
 * into a plain function over Any operands, and FindInt32Entries into one over bare ints. The
 * routes are joined only by method name and exact parameter types, so a name spelled differently
 * in one table silently loses its fast route. The bodies fix the language's rules: integers wrap,
 * integer division by zero raises, and an absent operand is treated differently by each family of
 * operators.
 */
#include "framework/script/runtime/OperatorImplementations.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/runtime/ConvertAny.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/internal/AllocationLimit.h"
#include "platform/base/Decimal.h"
#include "platform/base/Exception.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using OI = OperatorImplementations;

namespace {

constexpr const char* kDivideByZero = "Attempted to divide by zero.";
constexpr const char* kDivisionOverflow = "Arithmetic operation resulted in an overflow.";

// Two's complement wrapping through the unsigned type of the same width.
template <class T>
T Wrap(std::make_unsigned_t<T> value) {
    // The conversion keeps the bit pattern: the unsigned 32-bit sum 4294967295 comes back as -1.
    return static_cast<T>(value);
}
// Arithmetic is done in this type because overflow of a signed int is undefined, while unsigned
// overflow wraps. That holds for the 32 and 64 bit types used below; a 16-bit operand would first
// be promoted to signed int, so its product could still overflow there.
template <class T>
using U = std::make_unsigned_t<T>;

// The errors are raised out of line, so that the checks stay small enough to be inlined.
[[noreturn, gnu::cold]] void ThrowDivisionError(const char* message) { throw RunTimeException(message); }

// Run before every 32 and 64 bit integer division and remainder, so that both failures surface as
// script errors rather than as undefined behaviour of the C++ operator.
template <class T>
void CheckDivision(T a, T b) {
    if (b == 0) ThrowDivisionError(kDivideByZero);
    if constexpr (std::is_signed_v<T>) {
        // The one quotient that does not fit: -2147483648 / -1 would be 2147483648, one above the
        // int maximum. The remainder shares the check, because C++ leaves it undefined too
        // whenever the quotient cannot be represented. Unsigned types skip this branch, having no
        // -1.
        if (b == -1 && a == std::numeric_limits<T>::min()) ThrowDivisionError(kDivisionOverflow);
    }
}

// Three-way comparison giving exactly -1, 0 or 1. Both pointers must address a T; CompareValues
// makes sure of that by testing the type first. Only operator< is needed, which lets Decimal share
// the template with the built-in numbers. Without the NaN branch both tests of the last line would
// fail, and NaN would come out equal to every number.
template <class T>
int CompareScalars(const void* x, const void* y) {
    const T a = *static_cast<const T*>(x);
    const T b = *static_cast<const T*>(y);
    if constexpr (std::is_floating_point_v<T>) {
        // NaN is less than every number and equal to itself, as the platform orders them.
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Looked up by name on the first call and kept from then on, so the platform's base module has to
// know the type before Reflect first asks for it. The same goes for EnumBaseType.
const TypeInfo* ComparableType() {
    static const TypeInfo* type = Framework::TypeRegistry::Instance().BaseModule().GetType("System.IComparable");
    return type;
}
const TypeInfo* EnumBaseType() {
    static const TypeInfo* type = Framework::TypeRegistry::Instance().BaseModule().GetType("System.Enum");
    return type;
}

// Absent values and values that are not strings both read as "". The reference points either into
// the value itself or at the static empty string, so it must not outlive the value. Callers that
// have to tell absent from empty must test HasValue first, as StringEqual does.
const std::string& TextOf(const Any& value) {
    static const std::string empty;
    const std::string* s = value.HasValue() ? value.TryGet<std::string>() : nullptr;
    return s ? *s : empty;
}

// A static function over Any arguments, described with the given parameter types; arguments
// are checked against them as Invoke checks typed parameters.
using RawFunction = Any (*)(const Any* args);
// Used for the overloads whose operands must reach the function as Any: a typed string parameter
// could not carry an absent value, and the enumeration, comparable and object overloads take many
// actual types. The function pointer type admits only lambdas without captures.
void AddRaw(Framework::TypeBuilder<OI>& b, const char* name, const TypeInfo* result,
            std::vector<const TypeInfo*> parameterTypes, RawFunction fn) {
    std::vector<Framework::ParameterInfo> params;
    for (std::size_t i = 0; i < parameterTypes.size(); ++i)
        params.emplace_back(parameterTypes[i], i == 0 ? "a" : "b", static_cast<int>(i));
    // The lambda owns a copy of the parameter types, since it is called long after AddRaw has
    // returned. It reads one argument for each described type, so `args` must hold at least that
    // many.
    b.InvokerMethod(name, result, std::move(params), true,
                    [fn, parameterTypes](const Any&, void*, const Any* args) -> Any {
                        for (std::size_t i = 0; i < parameterTypes.size(); ++i) {
                            const Any& a = args[i];
                            // A present value is judged by its actual type; an absent one has
                            // none, so it passes wherever the parameter is not a value type. This
                            // is how an absent string gets through to StringEqual or to the
                            // concatenation.
                            const bool fits = a.HasValue() ? parameterTypes[i]->IsAssignableFrom(a.Type())
                                                           : !parameterTypes[i]->IsValueType();
                            if (!fits)
                                throw Base::ArgumentException(
                                    "Object of type '" + (a.Type() ? a.Type()->FullName() : std::string("null")) +
                                    "' cannot be converted to type '" + parameterTypes[i]->FullName() + "'.");
                        }
                        return fn(args);
                    });
}

}  // namespace

// --- Arithmetic --------------------------------------------------------------------------------

std::int32_t OI::operator_plus(std::int32_t a, std::int32_t b) { return Wrap<std::int32_t>(U<std::int32_t>(a) + U<std::int32_t>(b)); }
// Sums, differences and products of integers wrap silently: with ints, 2147483647 + 1 gives
// -2147483648 and 65536 * 65536 gives 0. The floating point overloads need no such care and follow
// the ordinary float rules.
std::int64_t OI::operator_plus(std::int64_t a, std::int64_t b) { return Wrap<std::int64_t>(U<std::int64_t>(a) + U<std::int64_t>(b)); }
float OI::operator_plus(float a, float b) { return a + b; }
double OI::operator_plus(double a, double b) { return a + b; }
// Concatenation of two strings, where an absent operand counts as "": "ab" + absent gives "ab".
std::string OI::operator_plus(const Any& a, const Any& b) {
    const std::string& left = TextOf(a);
    const std::string& right = TextOf(b);
    // Checked before the joined string is built, so that an oversized result is caught before its
    // memory is requested. Adding the sizes as doubles keeps the sum itself from wrapping.
    Internal::CheckAllocation(static_cast<double>(left.size()) + static_cast<double>(right.size()));
    return left + right;
}

std::int32_t OI::operator_minus(std::int32_t a, std::int32_t b) { return Wrap<std::int32_t>(U<std::int32_t>(a) - U<std::int32_t>(b)); }
std::int64_t OI::operator_minus(std::int64_t a, std::int64_t b) { return Wrap<std::int64_t>(U<std::int64_t>(a) - U<std::int64_t>(b)); }
float OI::operator_minus(float a, float b) { return a - b; }
double OI::operator_minus(double a, double b) { return a - b; }

std::int32_t OI::operator_mul(std::int32_t a, std::int32_t b) { return Wrap<std::int32_t>(U<std::int32_t>(a) * U<std::int32_t>(b)); }
std::int64_t OI::operator_mul(std::int64_t a, std::int64_t b) { return Wrap<std::int64_t>(U<std::int64_t>(a) * U<std::int64_t>(b)); }
float OI::operator_mul(float a, float b) { return a * b; }
double OI::operator_mul(double a, double b) { return a * b; }

// The quotient is cut toward zero, so -7 / 2 is -3, and the matching remainder in operator_mod
// takes the sign of the left operand: -7 % 2 is -1.
std::int32_t OI::operator_div(std::int32_t a, std::int32_t b) {
    CheckDivision(a, b);
    return a / b;
}
std::int64_t OI::operator_div(std::int64_t a, std::int64_t b) {
    CheckDivision(a, b);
    return a / b;
}
// Floating point division has no check: 1 / 0 gives infinity and 0 / 0 gives NaN, with no script
// error. The floating point remainder likewise gives NaN for a zero divisor.
float OI::operator_div(float a, float b) { return a / b; }
double OI::operator_div(double a, double b) { return a / b; }

std::int32_t OI::operator_mod(std::int32_t a, std::int32_t b) {
    CheckDivision(a, b);
    return a % b;
}
float OI::operator_mod(float a, float b) { return std::fmod(a, b); }
double OI::operator_mod(double a, double b) { return std::fmod(a, b); }
std::uint32_t OI::operator_mod(std::uint32_t a, std::uint32_t b) {
    CheckDivision(a, b);
    return a % b;
}
// Only zero needs a test here. The operands are widened to 32 bits, where -32768 % -1 is simply 0
// with no overflow, and a remainder of two 16-bit values fits back into 16 bits.
std::int16_t OI::operator_mod(std::int16_t a, std::int16_t b) {
    if (b == 0) throw RunTimeException(kDivideByZero);
    return static_cast<std::int16_t>(static_cast<std::int32_t>(a) % static_cast<std::int32_t>(b));
}
std::uint64_t OI::operator_mod(std::uint64_t a, std::uint64_t b) {
    CheckDivision(a, b);
    return a % b;
}
std::int64_t OI::operator_mod(std::int64_t a, std::int64_t b) {
    CheckDivision(a, b);
    return a % b;
}

// --- Comparisons -------------------------------------------------------------------------------

int OI::CompareValues(const Any& a, const Any& b) {
    // The two sides are not symmetric. An absent left operand raises, while a present value is
    // greater than an absent right one, so 5 > absent is true and 5 < absent is false.
    if (!a.HasValue()) throw Base::NullReferenceException();
    if (!b.HasValue()) return 1;
    // There is no numeric widening: an int against a long raises, even for equal numbers. The
    // check also guards the casts below, which read both operands as the type of the left one.
    if (a.Type() != b.Type()) throw Base::ArgumentException("Object must be of type " + a.Type()->Name() + ".");
    // Enumeration values are compared as their underlying integers. From here on `t` chooses how
    // the storage is read, while a.Type() still names the declared type for the CompareTo lookup.
    const TypeInfo* t = a.Type()->IsEnum() ? a.Type()->GetEnumUnderlyingType() : a.Type();
    const void* x = a.Data();
    const void* y = b.Data();
    if (t == TypeOf<std::string>()) {
        // Compares char by char, not by any language's alphabet: "Z" sorts before "a", and "10"
        // before "9". The result of compare may be any int, hence the reduction to a sign.
        const int c = static_cast<const std::string*>(x)->compare(*static_cast<const std::string*>(y));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (t == TypeOf<std::int32_t>()) return CompareScalars<std::int32_t>(x, y);
    if (t == TypeOf<std::int64_t>()) return CompareScalars<std::int64_t>(x, y);
    if (t == TypeOf<float>()) return CompareScalars<float>(x, y);
    if (t == TypeOf<double>()) return CompareScalars<double>(x, y);
    if (t == TypeOf<std::uint32_t>()) return CompareScalars<std::uint32_t>(x, y);
    if (t == TypeOf<std::uint64_t>()) return CompareScalars<std::uint64_t>(x, y);
    if (t == TypeOf<std::int16_t>()) return CompareScalars<std::int16_t>(x, y);
    if (t == TypeOf<std::uint16_t>()) return CompareScalars<std::uint16_t>(x, y);
    if (t == TypeOf<std::int8_t>()) return CompareScalars<std::int8_t>(x, y);
    if (t == TypeOf<std::uint8_t>()) return CompareScalars<std::uint8_t>(x, y);
    if (t == TypeOf<char16_t>()) return CompareScalars<char16_t>(x, y);
    if (t == TypeOf<bool>()) return CompareScalars<bool>(x, y);
    if (t == TypeOf<Base::Decimal>()) return CompareScalars<Base::Decimal>(x, y);
    // Reached only by types that no branch above can read. The method is found by name on the left
    // operand's type and must return an int; its answer is reduced to a sign as well, since it may
    // be any number.
    if (const Framework::MethodInfo* compareTo = a.Type()->GetMethod("CompareTo", Framework::BindingFlags::Public | Framework::BindingFlags::Instance)) {
        const Any answer = compareTo->Invoke(a, std::span<const Any>(&b, 1));
        const int c = answer.As<std::int32_t>();
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    throw Base::ArgumentException("At least one object must implement IComparable.");
}

bool OI::operator_sup(std::int32_t a, std::int32_t b) { return a > b; }
bool OI::operator_sup(std::int64_t a, std::int64_t b) { return a > b; }
// A comparison of plain floats with NaN is false for all four ordering operators. The Any
// overloads differ, because CompareValues places NaN below every number.
bool OI::operator_sup(float a, float b) { return a > b; }
bool OI::operator_sup(double a, double b) { return a > b; }
bool OI::operator_sup(const Any& a, const Any& b) { return CompareValues(a, b) > 0; }
bool OI::operator_inf(std::int32_t a, std::int32_t b) { return a < b; }
bool OI::operator_inf(std::int64_t a, std::int64_t b) { return a < b; }
bool OI::operator_inf(float a, float b) { return a < b; }
bool OI::operator_inf(double a, double b) { return a < b; }
bool OI::operator_inf(const Any& a, const Any& b) { return CompareValues(a, b) < 0; }
bool OI::operator_infequal(std::int32_t a, std::int32_t b) { return a <= b; }
bool OI::operator_infequal(std::int64_t a, std::int64_t b) { return a <= b; }
bool OI::operator_infequal(float a, float b) { return a <= b; }
bool OI::operator_infequal(double a, double b) { return a <= b; }
// CompareValues returns only -1, 0 or 1, so "below 1" means less or equal.
bool OI::operator_infequal(const Any& a, const Any& b) { return CompareValues(a, b) < 1; }
bool OI::operator_supequal(std::int32_t a, std::int32_t b) { return a >= b; }
bool OI::operator_supequal(std::int64_t a, std::int64_t b) { return a >= b; }
bool OI::operator_supequal(float a, float b) { return a >= b; }
bool OI::operator_supequal(double a, double b) { return a >= b; }
bool OI::operator_supequal(const Any& a, const Any& b) { return CompareValues(a, b) >= 0; }

// --- Equality ----------------------------------------------------------------------------------

bool OI::operator_equal(std::int32_t a, std::int32_t b) { return a == b; }
bool OI::operator_equal(std::int64_t a, std::int64_t b) { return a == b; }
bool OI::operator_equal(float a, float b) { return a == b; }
bool OI::operator_equal(double a, double b) { return a == b; }
bool OI::operator_equal(bool a, bool b) { return a == b; }
// Absence is settled before the texts are read: two absent strings are equal, but an absent one
// differs from "". TextOf alone would read both as "" and call them equal.
bool OI::StringEqual(const Any& a, const Any& b) {
    if (!a.HasValue() || !b.HasValue()) return !a.HasValue() && !b.HasValue();
    return TextOf(a) == TextOf(b);
}
// Unlike the string and object forms, an absent left operand raises here instead of comparing. The
// negated form registered for operator_diff raises in the same way.
bool OI::EnumEqual(const Any& a, const Any& b) {
    if (!a.HasValue()) throw Base::NullReferenceException();
    return a.Equals(b);
}
// An absent left operand equals only another absent one. Otherwise the left value's Equals
// decides, so the order of the operands chooses whose Equals is asked.
bool OI::ObjectEqual(const Any& a, const Any& b) {
    if (!a.HasValue()) return !b.HasValue();
    return a.Equals(b);
}
bool OI::operator_diff(std::int32_t a, std::int32_t b) { return a != b; }
bool OI::operator_diff(std::int64_t a, std::int64_t b) { return a != b; }
// NaN differs from everything, itself included, so x != x is true for it and x == x false.
bool OI::operator_diff(float a, float b) { return a != b; }
bool OI::operator_diff(double a, double b) { return a != b; }
bool OI::operator_diff(bool a, bool b) { return a != b; }

// --- Bits and logic ----------------------------------------------------------------------------

std::int32_t OI::operator_and(std::int32_t a, std::int32_t b) { return a & b; }
std::int64_t OI::operator_and(std::int64_t a, std::int64_t b) { return a & b; }
// Both operands have already been evaluated by the time this runs, so nothing is skipped. The
// short-circuit of "&&" belongs to MiniQuorBinaryExpression.
bool OI::operator_and(bool a, bool b) { return a && b; }
std::int32_t OI::operator_or(std::int32_t a, std::int32_t b) { return a | b; }
std::int64_t OI::operator_or(std::int64_t a, std::int64_t b) { return a | b; }
bool OI::operator_or(bool a, bool b) { return a || b; }
std::int32_t OI::operator_xor(std::int32_t a, std::int32_t b) { return a ^ b; }
std::int64_t OI::operator_xor(std::int64_t a, std::int64_t b) { return a ^ b; }
bool OI::operator_xor(bool a, bool b) { return a != b; }

// The count is taken modulo the operand's width, because C++ leaves a shift by the full width or
// more, or by a negative count, undefined. For an int, 8 >> 33 shifts by 1 and gives 4, and a
// count of -1 becomes 31. A long masks with 63, so the same count of 33 stays 33. Right shifts
// keep the sign: -8 >> 1 is -4.
std::int32_t OI::operator_shiftright(std::int32_t a, std::int32_t count) { return a >> (count & 31); }
std::int64_t OI::operator_shiftright(std::int64_t a, std::int32_t count) { return a >> (count & 63); }
// Shifts the unsigned pattern, so bits may run into or past the sign bit: 1 << 31 gives
// -2147483648.
std::int32_t OI::operator_shiftleft(std::int32_t a, std::int32_t count) {
    return Wrap<std::int32_t>(U<std::int32_t>(a) << (count & 31));
}
std::int64_t OI::operator_shiftleft(std::int64_t a, std::int32_t count) {
    return Wrap<std::int64_t>(U<std::int64_t>(a) << (count & 63));
}

// Subtracting from an unsigned zero makes the smallest int its own negation, where a plain -a
// would overflow.
std::int32_t OI::operator_negate(std::int32_t a) { return Wrap<std::int32_t>(U<std::int32_t>(0) - U<std::int32_t>(a)); }
std::int64_t OI::operator_negate(std::int64_t a) { return Wrap<std::int64_t>(U<std::int64_t>(0) - U<std::int64_t>(a)); }
// Written as -a, not as 0 - a, so that negating 0.0 gives negative zero.
float OI::operator_negate(float a) { return -a; }
double OI::operator_negate(double a) { return -a; }

bool OI::operator_not(bool a) { return !a; }

// An absent value is of no type at all. For a present one the answer is whether ConvertAny can
// convert its actual type to `type`, which is not the same question as whether the two types are
// identical.
bool OI::operator_is(const Any& value, const TypeInfo* type) {
    return value.HasValue() && ConvertAny::CanConvert(value.Type(), type);
}

// --- Direct entries ---------------------------------------------------------------------------

namespace {

// Wraps one typed function as a function over two Any values, with no argument list to build. The
// operands must hold exactly A and B, and the test has to come before the casts, which read the
// storage unchecked. An empty Any reports that the pair was not handled; it cannot be mistaken for
// a result, because every function placed in the tables returns a number or a bool. A caller must
// test for it and then use the general invocation.
template <class A, class B, auto Fn>
Any DirectBinaryOf(const Any& a, const Any& b) {
    if (a.Type() != TypeOf<A>() || b.Type() != TypeOf<B>()) return Any();
    return Any(Fn(*static_cast<const A*>(a.Data()), *static_cast<const B*>(b.Data())));
}

template <class A, auto Fn>
Any DirectUnaryOf(const Any& a) {
    if (a.Type() != TypeOf<A>()) return Any();
    return Any(Fn(*static_cast<const A*>(a.Data())));
}

// One row of the direct table, found by the three fields together. The name is only a view, so it
// has to refer to text that lives as long as the table, such as the literals used below.
struct BinaryEntry {
    std::string_view name;
    const TypeInfo* a;
    const TypeInfo* b;
    OI::DirectBinary entry;
};

struct UnaryEntry {
    std::string_view name;
    const TypeInfo* a;
    OI::DirectUnary entry;
};

// Takes the row's type columns and its entry from the same template arguments, so that they cannot
// disagree.
template <class A, class B, auto Fn>
BinaryEntry Binary(std::string_view name) {
    return {name, TypeOf<A>(), TypeOf<B>(), &DirectBinaryOf<A, B, Fn>};
}

// The overloads of one name over each of the given operand types, as (T, T) -> R.
#define CELLBLOCK_DIRECT(NAME, T, R) Binary<T, T, static_cast<R (*)(T, T)>(&OI::NAME)>(#NAME)
// The cast inside CELLBLOCK_DIRECT picks one overload out of the set by its signature. A type for
// which OI has no such overload therefore fails to compile.
#define CELLBLOCK_DIRECT_NUMBERS(NAME)                                                          \
    CELLBLOCK_DIRECT(NAME, std::int32_t, std::int32_t), CELLBLOCK_DIRECT(NAME, std::int64_t, std::int64_t), \
        CELLBLOCK_DIRECT(NAME, float, float), CELLBLOCK_DIRECT(NAME, double, double)
#define CELLBLOCK_DIRECT_COMPARISON(NAME)                                                 \
    CELLBLOCK_DIRECT(NAME, std::int32_t, bool), CELLBLOCK_DIRECT(NAME, std::int64_t, bool), \
        CELLBLOCK_DIRECT(NAME, float, bool), CELLBLOCK_DIRECT(NAME, double, bool)
#define CELLBLOCK_DIRECT_BITS(NAME)                                                                  \
    CELLBLOCK_DIRECT(NAME, std::int32_t, std::int32_t), CELLBLOCK_DIRECT(NAME, std::int64_t, std::int64_t), \
        CELLBLOCK_DIRECT(NAME, bool, bool)

const std::vector<BinaryEntry>& BinaryEntries() {
    using I = std::int32_t;
    using L = std::int64_t;
    // Built on first use and then shared. String, enumeration, comparable and object overloads
    // have no row, nor do the unsigned and 16-bit remainders; those are reached by invocation. The
    // shifts are written out because the count stays an int even when the shifted value is a long,
    // and the macros use one type for both operands.
    static const std::vector<BinaryEntry> entries{
        CELLBLOCK_DIRECT_NUMBERS(operator_plus),
        CELLBLOCK_DIRECT_NUMBERS(operator_minus),
        CELLBLOCK_DIRECT_NUMBERS(operator_mul),
        CELLBLOCK_DIRECT_NUMBERS(operator_div),
        CELLBLOCK_DIRECT_NUMBERS(operator_mod),
        CELLBLOCK_DIRECT_COMPARISON(operator_sup),
        CELLBLOCK_DIRECT_COMPARISON(operator_inf),
        CELLBLOCK_DIRECT_COMPARISON(operator_infequal),
        CELLBLOCK_DIRECT_COMPARISON(operator_supequal),
        CELLBLOCK_DIRECT_COMPARISON(operator_equal),
        CELLBLOCK_DIRECT(operator_equal, bool, bool),
        CELLBLOCK_DIRECT_COMPARISON(operator_diff),
        CELLBLOCK_DIRECT(operator_diff, bool, bool),
        CELLBLOCK_DIRECT_BITS(operator_and),
        CELLBLOCK_DIRECT_BITS(operator_or),
        CELLBLOCK_DIRECT_BITS(operator_xor),
        Binary<I, I, static_cast<I (*)(I, I)>(&OI::operator_shiftright)>("operator_shiftright"),
        Binary<L, I, static_cast<L (*)(L, I)>(&OI::operator_shiftright)>("operator_shiftright"),
        Binary<I, I, static_cast<I (*)(I, I)>(&OI::operator_shiftleft)>("operator_shiftleft"),
        Binary<L, I, static_cast<L (*)(L, I)>(&OI::operator_shiftleft)>("operator_shiftleft"),
    };
    return entries;
}

#undef CELLBLOCK_DIRECT
#undef CELLBLOCK_DIRECT_NUMBERS
#undef CELLBLOCK_DIRECT_COMPARISON
#undef CELLBLOCK_DIRECT_BITS

template <class T, auto Fn>
UnaryEntry Unary(std::string_view name) {
    return {name, TypeOf<T>(), &DirectUnaryOf<T, Fn>};
}

const std::vector<UnaryEntry>& UnaryEntries() {
    using I = std::int32_t;
    using L = std::int64_t;
    static const std::vector<UnaryEntry> entries{
        Unary<I, static_cast<I (*)(I)>(&OI::operator_negate)>("operator_negate"),
        Unary<L, static_cast<L (*)(L)>(&OI::operator_negate)>("operator_negate"),
        Unary<float, static_cast<float (*)(float)>(&OI::operator_negate)>("operator_negate"),
        Unary<double, static_cast<double (*)(double)>(&OI::operator_negate)>("operator_negate"),
        Unary<bool, &OI::operator_not>("operator_not"),
    };
    return entries;
}

// Tells the operators of this class from any other method. Since rows are matched by name, a
// script class with its own method called operator_plus would otherwise be taken for the built-in
// one. Callers rely on the parameter count checked here before they index the list.
bool IsOwnStatic(const Framework::MethodInfo* method, std::size_t parameters) {
    return method && method->IsStatic() && method->DeclaringType() == TypeOf<OI>() &&
           method->GetParameters().size() == parameters;
}

}  // namespace

// Null means that the method has no direct entry, not that it is invalid. The search is linear, so
// the result is worth keeping, as the binary node does with its bound operator.
OI::DirectBinary OI::FindDirectBinary(const Framework::MethodInfo* method) {
    if (!IsOwnStatic(method, 2)) return nullptr;
    const auto params = method->GetParameters();
    for (const BinaryEntry& e : BinaryEntries()) {
        // Exact type identity is required: (long, int) finds the shift rows but none of the
        // additions.
        if (e.name == method->Name() && e.a == params[0].ParameterType() && e.b == params[1].ParameterType())
            return e.entry;
    }
    return nullptr;
}

OI::DirectUnary OI::FindDirectUnary(const Framework::MethodInfo* method) {
    if (!IsOwnStatic(method, 1)) return nullptr;
    const TypeInfo* a = method->GetParameters()[0].ParameterType();
    for (const UnaryEntry& e : UnaryEntries()) {
        if (e.name == method->Name() && e.a == a) return e.entry;
    }
    return nullptr;
}

// Gives the function itself for an overload over two ints. The functions returned here check no
// operand types, so the caller must already know that both operands hold ints; division still
// raises its own errors from within operator_div. Any other method gets the default Int32Entries.
OI::Int32Entries OI::FindInt32Entries(const Framework::MethodInfo* method) {
    using I = std::int32_t;
    using Value = I (*)(I, I);
    using Test = bool (*)(I, I);
    Int32Entries found;
    if (!IsOwnStatic(method, 2) || method->GetParameters()[0].ParameterType() != TypeOf<I>() ||
        method->GetParameters()[1].ParameterType() != TypeOf<I>())
        return found;
    struct NamedValue {
        std::string_view name;
        Value fn;
    };
    struct NamedTest {
        std::string_view name;
        Test fn;
    };
    // The type of `fn` selects the (int, int) overload from each set. A name stands in only one of
    // the two lists, so a method fills either `value` or `test`, never both.
    static const NamedValue values[] = {
        {"operator_plus", &OI::operator_plus},   {"operator_minus", &OI::operator_minus},
        {"operator_mul", &OI::operator_mul},     {"operator_div", &OI::operator_div},
        {"operator_mod", &OI::operator_mod},     {"operator_and", &OI::operator_and},
        {"operator_or", &OI::operator_or},       {"operator_xor", &OI::operator_xor},
        {"operator_shiftright", &OI::operator_shiftright}, {"operator_shiftleft", &OI::operator_shiftleft},
    };
    static const NamedTest tests[] = {
        {"operator_sup", &OI::operator_sup},           {"operator_inf", &OI::operator_inf},
        {"operator_infequal", &OI::operator_infequal}, {"operator_supequal", &OI::operator_supequal},
        {"operator_equal", &OI::operator_equal},       {"operator_diff", &OI::operator_diff},
    };
    // The loop runs to its end without a break, which is harmless because the names are distinct.
    for (const auto& [name, fn] : values) {
        if (name == method->Name()) found.value = fn;
    }
    for (const auto& [name, fn] : tests) {
        if (name == method->Name()) found.test = fn;
    }
    return found;
}

// --- Description -------------------------------------------------------------------------------

void OI::Reflect(Framework::TypeBuilder<OI>& b) {
    using Framework::Overload;
    using I = std::int32_t;
    using L = std::int64_t;
    // The same two parameter names serve all the typed binary overloads; AddRaw gives its
    // parameters the same ones.
    const std::vector<std::string> ab = {"a", "b"};
    const TypeInfo* str = TypeOf<std::string>();
    const TypeInfo* boolean = TypeOf<bool>();
    const TypeInfo* object = TypeOf<Any>();
    b.Name("QuorScript", "OperatorImplementations").Constructor<>();

// The described name is the function's own identifier turned into text, and the direct and int
// tables are matched against exactly that text. An overload added only here still works by
// invocation, while a row added only to those tables is never found.
#define CELLBLOCK_OPERATOR_NUMBERS(NAME)                                       \
    b.StaticMethod(#NAME, Overload<I(I, I)>(&OI::NAME), ab)                    \
        .StaticMethod(#NAME, Overload<L(L, L)>(&OI::NAME), ab)                 \
        .StaticMethod(#NAME, Overload<float(float, float)>(&OI::NAME), ab)     \
        .StaticMethod(#NAME, Overload<double(double, double)>(&OI::NAME), ab);
// Besides the four numeric overloads, the comparable one covers strings, enumerations, decimals
// and the other integer widths through CompareValues.
#define CELLBLOCK_OPERATOR_COMPARISON(NAME)                                                          \
    b.StaticMethod(#NAME, Overload<bool(I, I)>(&OI::NAME), ab)                                       \
        .StaticMethod(#NAME, Overload<bool(L, L)>(&OI::NAME), ab)                                    \
        .StaticMethod(#NAME, Overload<bool(float, float)>(&OI::NAME), ab)                            \
        .StaticMethod(#NAME, Overload<bool(double, double)>(&OI::NAME), ab);                         \
    AddRaw(b, #NAME, boolean, {ComparableType(), ComparableType()},                                  \
           [](const Any* args) { return Any(OI::NAME(args[0], args[1])); });
// The eight equality overloads; NOT negates the text, enumeration and object ones.
#define CELLBLOCK_OPERATOR_EQUALITY(NAME, NOT)                                                              \
    b.StaticMethod(#NAME, Overload<bool(I, I)>(&OI::NAME), ab)                                              \
        .StaticMethod(#NAME, Overload<bool(L, L)>(&OI::NAME), ab)                                           \
        .StaticMethod(#NAME, Overload<bool(float, float)>(&OI::NAME), ab)                                   \
        .StaticMethod(#NAME, Overload<bool(double, double)>(&OI::NAME), ab)                                 \
        .StaticMethod(#NAME, Overload<bool(bool, bool)>(&OI::NAME), ab);                                    \
    AddRaw(b, #NAME, boolean, {str, str}, [](const Any* a) { return Any(NOT OI::StringEqual(a[0], a[1])); }); \
    AddRaw(b, #NAME, boolean, {EnumBaseType(), EnumBaseType()},                                             \
           [](const Any* a) { return Any(NOT OI::EnumEqual(a[0], a[1])); });                                \
    AddRaw(b, #NAME, boolean, {object, object}, [](const Any* a) { return Any(NOT OI::ObjectEqual(a[0], a[1])); });
// Bitwise operators cover ints, longs and bools only, with no floating point form.
#define CELLBLOCK_OPERATOR_BITS(NAME)                                 \
    b.StaticMethod(#NAME, Overload<I(I, I)>(&OI::NAME), ab)           \
        .StaticMethod(#NAME, Overload<L(L, L)>(&OI::NAME), ab)        \
        .StaticMethod(#NAME, Overload<bool(bool, bool)>(&OI::NAME), ab);

    // Addition alone gets a string overload. It is added through AddRaw so that absent strings
    // reach operator_plus as absent values.
    CELLBLOCK_OPERATOR_NUMBERS(operator_plus)
    AddRaw(b, "operator_plus", str, {str, str}, [](const Any* args) { return Any(OI::operator_plus(args[0], args[1])); });
    // The remainder is listed by hand because it also covers uint, short and ulong operands.
    CELLBLOCK_OPERATOR_NUMBERS(operator_minus)
    CELLBLOCK_OPERATOR_NUMBERS(operator_mul)
    CELLBLOCK_OPERATOR_NUMBERS(operator_div)
    b.StaticMethod("operator_mod", Overload<I(I, I)>(&OI::operator_mod), ab)
        .StaticMethod("operator_mod", Overload<float(float, float)>(&OI::operator_mod), ab)
        .StaticMethod("operator_mod", Overload<double(double, double)>(&OI::operator_mod), ab)
        .StaticMethod("operator_mod", Overload<std::uint32_t(std::uint32_t, std::uint32_t)>(&OI::operator_mod), ab)
        .StaticMethod("operator_mod", Overload<std::int16_t(std::int16_t, std::int16_t)>(&OI::operator_mod), ab)
        .StaticMethod("operator_mod", Overload<std::uint64_t(std::uint64_t, std::uint64_t)>(&OI::operator_mod), ab)
        .StaticMethod("operator_mod", Overload<L(L, L)>(&OI::operator_mod), ab);
    // Passing nothing or "!" as the second macro argument makes the two equality operators exact
    // opposites for strings, enumerations and objects: absent != "" is true because StringEqual is
    // false. The numeric and bool overloads of operator_diff are separate functions and are not
    // negated.
    CELLBLOCK_OPERATOR_COMPARISON(operator_sup)
    CELLBLOCK_OPERATOR_COMPARISON(operator_inf)
    CELLBLOCK_OPERATOR_COMPARISON(operator_infequal)
    CELLBLOCK_OPERATOR_COMPARISON(operator_supequal)
    CELLBLOCK_OPERATOR_EQUALITY(operator_equal, )
    CELLBLOCK_OPERATOR_EQUALITY(operator_diff, !)
    CELLBLOCK_OPERATOR_BITS(operator_and)
    CELLBLOCK_OPERATOR_BITS(operator_or)
    CELLBLOCK_OPERATOR_BITS(operator_xor)
    b.StaticMethod("operator_shiftright", Overload<I(I, I)>(&OI::operator_shiftright), ab)
        .StaticMethod("operator_shiftright", Overload<L(L, I)>(&OI::operator_shiftright), ab)
        .StaticMethod("operator_shiftleft", Overload<I(I, I)>(&OI::operator_shiftleft), ab)
        .StaticMethod("operator_shiftleft", Overload<L(L, I)>(&OI::operator_shiftleft), ab)
        .StaticMethod("operator_negate", Overload<I(I)>(&OI::operator_negate), {"a"})
        .StaticMethod("operator_negate", Overload<L(L)>(&OI::operator_negate), {"a"})
        .StaticMethod("operator_negate", Overload<float(float)>(&OI::operator_negate), {"a"})
        .StaticMethod("operator_negate", Overload<double(double)>(&OI::operator_negate), {"a"})
        .StaticMethod("operator_not", &OI::operator_not, {"a"})
        .StaticMethod("operator_is", &OI::operator_is, {"value", "type"});
#undef CELLBLOCK_OPERATOR_NUMBERS
#undef CELLBLOCK_OPERATOR_COMPARISON
#undef CELLBLOCK_OPERATOR_BITS
#undef CELLBLOCK_OPERATOR_EQUALITY
}

}  // namespace QuorScript
