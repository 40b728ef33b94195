/*
 * Checks the script operators in three ways: by calling the C++ overloads, by letting the overload
 * lookup choose one for given operand types, and by comparing the direct entries with the general
 * Invoke. Bound reports the overload the lookup chose. Samples and Outcome serve the last test,
 * which runs both paths on the same operands and compares results or errors as text. An empty Any
 * stands for null as an operand, but means "not handled" when a direct entry returns it.
 */
#include "framework/script/runtime/OperatorImplementations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/RuntimeTypes.h"

namespace OperatorImplementationsTest {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using OI = QuorScript::OperatorImplementations;
using QuorScript::RunTimeException;

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

// Red and Small are both 0 over the same underlying type, so a comparison across the two enums can
// differ by type alone.
enum class Color : std::int32_t { Red, Blue };
enum class Size : std::int32_t { Small, Large };
}  // namespace OperatorImplementationsTest

// An enum cannot hold a static Reflect, so its description is a specialisation of the Framework
// template. That has to stand outside the test namespace, and before the first use of the enum's
// type, which is why the namespace closes and reopens here.
template <>
struct Framework::TypeDescription<OperatorImplementationsTest::Color> {
    static void Describe(Framework::TypeBuilder<OperatorImplementationsTest::Color>& t) {
        t.Name("OperatorTest", "Color")
            .Value("Red", OperatorImplementationsTest::Color::Red)
            .Value("Blue", OperatorImplementationsTest::Color::Blue);
    }
};
template <>
struct Framework::TypeDescription<OperatorImplementationsTest::Size> {
    static void Describe(Framework::TypeBuilder<OperatorImplementationsTest::Size>& t) {
        t.Name("OperatorTest", "Size").Value("Small", OperatorImplementationsTest::Size::Small);
    }
};

namespace OperatorImplementationsTest {

TEST(OperatorImplementations, IntegerRemainderShiftsAndWrapping) {
    // The remainder takes the sign of the left operand: 7 = -2 * -3 + 1, and -7 = -2 * 3 - 1. The
    // double version follows the same rule, with -7.5 = -3 * 2.0 - 1.5.
    EXPECT_EQ(OI::operator_mod(7, -3), 1);
    EXPECT_EQ(OI::operator_mod(-7, 3), -1);
    EXPECT_EQ(OI::operator_mod(std::int16_t{-7}, std::int16_t{3}), -1);
    EXPECT_EQ(OI::operator_mod(-7.5, 2.0), -1.5);
    // The shift count is reduced to the operand's width: 33 & 31 = 1 for an int and 65 & 63 = 1
    // for a long, so both shift by one. C++ itself leaves such counts undefined.
    EXPECT_EQ(OI::operator_shiftleft(1, 33), 2);
    EXPECT_EQ(OI::operator_shiftleft(std::int64_t{1}, 65), 2);
    EXPECT_EQ(OI::operator_shiftleft(-1, 31), kIntMin);
    // The right shift keeps the sign: -8 shifted by 33 & 31 = 1 is -4.
    EXPECT_EQ(OI::operator_shiftright(-8, 33), -4);
    EXPECT_EQ(OI::operator_shiftright(std::int64_t{-8}, 65), -4);
    // Signed overflow wraps in two's complement, where plain C++ arithmetic would be undefined.
    // The product below shows it: 2 * (2^31 - 1) = 2^32 - 2, whose low 32 bits read as -2.
    EXPECT_EQ(OI::operator_plus(kIntMax, 1), kIntMin);
    EXPECT_EQ(OI::operator_minus(kIntMin, 1), kIntMax);
    EXPECT_EQ(OI::operator_mul(kIntMax, 2), -2);
    EXPECT_EQ(OI::operator_plus(kLongMax, std::int64_t{1}), kLongMin);
    EXPECT_EQ(OI::operator_mul(kLongMin, std::int64_t{-1}), kLongMin);
    // The minimum has no positive counterpart, so its negation wraps back to itself.
    EXPECT_EQ(OI::operator_negate(kIntMin), kIntMin);
    EXPECT_EQ(OI::operator_negate(kLongMin), kLongMin);
    // Integer division truncates toward zero: -3.5 becomes -3, not -4. A floating division by zero
    // is no error and gives infinity.
    EXPECT_EQ(OI::operator_div(-7, 2), -3);
    EXPECT_TRUE(std::isinf(OI::operator_div(1.0, 0.0)));
}

TEST(OperatorImplementations, DivisionByZeroAndMinimumByMinusOneRaiseTheScriptError) {
    EXPECT_THROW(OI::operator_div(1, 0), RunTimeException);
    EXPECT_THROW(OI::operator_div(std::int64_t{1}, std::int64_t{0}), RunTimeException);
    EXPECT_THROW(OI::operator_mod(1, 0), RunTimeException);
    EXPECT_THROW(OI::operator_mod(std::uint32_t{1}, std::uint32_t{0}), RunTimeException);
    EXPECT_THROW(OI::operator_mod(std::uint64_t{1}, std::uint64_t{0}), RunTimeException);
    EXPECT_THROW(OI::operator_mod(std::int16_t{1}, std::int16_t{0}), RunTimeException);
    // The quotient would be 2^31, one more than an int can hold. Unlike multiplication and
    // negation, which wrap, division raises the script error here; on common processors the raw
    // instruction would trap.
    EXPECT_THROW(OI::operator_div(kIntMin, -1), RunTimeException);
    // The remainder would be 0 in mathematics, but it raises the same kind of error as the
    // division.
    EXPECT_THROW(OI::operator_mod(kIntMin, -1), RunTimeException);
    EXPECT_THROW(OI::operator_div(kLongMin, std::int64_t{-1}), RunTimeException);
    EXPECT_THROW(OI::operator_mod(kLongMin, std::int64_t{-1}), RunTimeException);
    try {
        OI::operator_div(5, 0);
    } catch (const RunTimeException& e) {
        // The text seen by script users includes the prefix, so a change to either part shows
        // here.
        EXPECT_STREQ(e.what(), "error QS: Attempted to divide by zero.");
    }
}

TEST(OperatorImplementations, EqualityOfNullsTextsEnumsAndNaN) {
    EXPECT_TRUE(OI::ObjectEqual(Any(), Any()));
    EXPECT_FALSE(OI::ObjectEqual(Any(), Any(1)));
    EXPECT_FALSE(OI::ObjectEqual(Any(1), Any()));
    // The boxed type counts: an int 1 and a long 1 are different objects, though a numeric
    // comparison would call them equal.
    EXPECT_FALSE(OI::ObjectEqual(Any(1), Any(std::int64_t{1})));
    EXPECT_TRUE(OI::StringEqual(Any(), Any()));
    // Null and the empty string are different in a comparison, although joining treats null as
    // empty text, as the null + "x" case below shows.
    EXPECT_FALSE(OI::StringEqual(Any(), Any(std::string())));
    EXPECT_TRUE(OI::StringEqual(Any(std::string("a")), Any(std::string("a"))));
    EXPECT_TRUE(OI::EnumEqual(Any(Color::Blue), Any(Color::Blue)));
    EXPECT_FALSE(OI::EnumEqual(Any(Color::Red), Any(Color::Blue)));
    // Both values are 0, so the result is decided by the enum types.
    EXPECT_FALSE(OI::EnumEqual(Any(Color::Red), Any(Size::Small)));
    const double nan = std::nan("");
    EXPECT_FALSE(OI::operator_equal(nan, nan));
    // NaN is unequal to everything, itself included, so "different" is true while equality and the
    // order tests are false. That is why >= cannot be written as the negation of <: both are false
    // for NaN.
    EXPECT_TRUE(OI::operator_diff(nan, nan));
    EXPECT_FALSE(OI::operator_inf(nan, 1.0));
    EXPECT_FALSE(OI::operator_supequal(nan, 1.0));
    EXPECT_EQ(OI::operator_plus(Any(), Any(std::string("x"))), "x");
    EXPECT_TRUE(OI::operator_sup(Any(std::string("b")), Any(std::string("a"))));
    EXPECT_TRUE(OI::operator_infequal(Any(std::string("a")), Any(std::string("a"))));
    // Texts can be ordered among themselves; a text against a number is rejected when run.
    EXPECT_THROW(OI::operator_sup(Any(std::string("b")), Any(1)), Base::ArgumentException);
    // Null is an instance of nothing, not even of object.
    EXPECT_FALSE(OI::operator_is(Any(), TypeOf<Any>()));
    // The test is wider than an exact type match: an int passes as a double.
    EXPECT_TRUE(OI::operator_is(Any(1), TypeOf<double>()));
    EXPECT_FALSE(OI::operator_is(Any(std::string("x")), TypeOf<Color>()));
}

// The overload the operator table binds for operand types, named by its result type.
const TypeInfo* Bound(const char* op, std::vector<const TypeInfo*> args) {
    // The lookup reads the registered description of the operators, so registration has to come
    // first. Bound does this on each call, so repeating it must do no harm.
    QuorScript::RegisterRuntimeTypes();
    const Framework::MethodInfo* m =
        QuorScript::MethodResolution::Get(TypeOf<OI>(), true, op, args, nullptr, nullptr);
    // Null means that no overload binds, which the table below expects for some pairs.
    return m ? m->ReturnType() : nullptr;
}

TEST(OperatorImplementations, MixedOperandsBindByTheOverloadRules) {
    const TypeInfo* i = TypeOf<std::int32_t>();
    const TypeInfo* l = TypeOf<std::int64_t>();
    const TypeInfo* f = TypeOf<float>();
    const TypeInfo* d = TypeOf<double>();
    const TypeInfo* u = TypeOf<std::uint32_t>();
    const TypeInfo* ul = TypeOf<std::uint64_t>();
    const TypeInfo* s = TypeOf<std::int16_t>();
    const TypeInfo* b = TypeOf<std::uint8_t>();
    const TypeInfo* sb = TypeOf<std::int8_t>();
    const TypeInfo* us = TypeOf<std::uint16_t>();
    const TypeInfo* c = TypeOf<char16_t>();
    const TypeInfo* str = TypeOf<std::string>();
    const TypeInfo* boolean = TypeOf<bool>();
    struct Case {
        const char* op;
        std::vector<const TypeInfo*> args;
        const TypeInfo* result;
    };
    // Small integers have no plus of their own and widen to int, so byte + byte gives int. uint +
    // int goes to long, which holds both; ulong + int fits no integer overload and ends at float.
    // The remainder has overloads for short, uint and ulong, so those keep their type. A string
    // plus an int binds nothing, because the expression node joins them itself.
    const std::vector<Case> cases = {
        {"operator_plus", {i, f}, f},   {"operator_plus", {f, i}, f},    {"operator_plus", {i, l}, l},
        {"operator_minus", {i, d}, d},  {"operator_mul", {l, f}, f},     {"operator_div", {l, d}, d},
        {"operator_plus", {f, d}, d},   {"operator_plus", {b, i}, i},    {"operator_plus", {sb, i}, i},
        {"operator_plus", {s, i}, i},   {"operator_plus", {us, i}, i},   {"operator_plus", {c, i}, i},
        {"operator_plus", {b, b}, i},   {"operator_plus", {s, c}, i},    {"operator_plus", {u, i}, l},
        {"operator_plus", {u, u}, l},   {"operator_plus", {ul, i}, f},   {"operator_mod", {u, u}, u},
        {"operator_mod", {s, s}, s},    {"operator_mod", {ul, ul}, ul},  {"operator_mod", {l, l}, l},
        {"operator_mod", {f, f}, f},    {"operator_plus", {str, str}, str}, {"operator_plus", {str, i}, nullptr},
        {"operator_plus", {i, str}, nullptr}, {"operator_sup", {str, str}, boolean},
        {"operator_negate", {b}, i},    {"operator_negate", {c}, i},     {"operator_negate", {s}, i},
        {"operator_shiftleft", {l, i}, l}, {"operator_and", {boolean, boolean}, boolean},
    };
    for (const Case& k : cases) {
        // The message names the operator and operand types, since a failing row of the table could
        // not be identified otherwise; the second operand is added only for binary operators.
        EXPECT_EQ(Bound(k.op, k.args), k.result)
            << k.op << "(" << k.args[0]->Name() << (k.args.size() > 1 ? ", " + k.args[1]->Name() : "") << ")";
    }
}

TEST(OperatorImplementations, EqualityBindsEnumsTextsAndObjects) {
    QuorScript::RegisterRuntimeTypes();
    auto bind = [](std::vector<const TypeInfo*> args) {
        return QuorScript::MethodResolution::Get(TypeOf<OI>(), true, "operator_equal", args, nullptr, nullptr);
    };
    const Framework::MethodInfo* enums = bind({TypeOf<Color>(), TypeOf<Color>()});
    ASSERT_NE(enums, nullptr);
    // Two enum operands bind the overload over the common enum base, not one for the particular
    // enum.
    EXPECT_EQ(enums->GetParameters()[0].ParameterType()->FullName(), "System.Enum");
    EXPECT_TRUE(enums->Invoke(Any(), {Any(Color::Blue), Any(Color::Blue)}).As<bool>());
    const Framework::MethodInfo* mixed = bind({TypeOf<Color>(), TypeOf<std::int32_t>()});
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->GetParameters()[0].ParameterType(), TypeOf<Any>());
    // An enum against an int falls back to the object overload, where the types differ: Red and 0
    // are not equal despite the same number.
    EXPECT_FALSE(mixed->Invoke(Any(), {Any(Color::Red), Any(0)}).As<bool>());
    const Framework::MethodInfo* texts = bind({TypeOf<std::string>(), TypeOf<std::string>()});
    EXPECT_EQ(texts->GetParameters()[0].ParameterType(), TypeOf<std::string>());
    // A string parameter accepts null, and two nulls are equal. A boxed int in the same place is
    // refused instead of being converted.
    EXPECT_TRUE(texts->Invoke(Any(), {Any(), Any()}).As<bool>());
    EXPECT_THROW(texts->Invoke(Any(), {Any(1), Any()}), Base::ArgumentException);
    // Overloads stand in the declared order.
    const auto plus = TypeOf<OI>()->GetMethods("operator_plus", QuorScript::MethodResolution::methodsFindFlagsStatic);
    // The order matters to the lookup, because a tie between scored candidates goes to the later
    // one. The int version must come first and the string version last.
    ASSERT_EQ(plus.size(), 5u);
    EXPECT_EQ(plus[0]->ReturnType(), TypeOf<std::int32_t>());
    EXPECT_EQ(plus[4]->ReturnType(), TypeOf<std::string>());
}

}  // namespace OperatorImplementationsTest

namespace OperatorImplementationsTest {

// Sample operands of a parameter type (none for the types without direct entries).
std::vector<Any> Samples(const TypeInfo* t) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The values are picked to meet the edge cases when paired: 0 and -1 as divisors, the latter
    // against the minimum, 33 as a shift count beyond the width, and both limits for overflow.
    if (t == TypeOf<std::int32_t>()) return {Any(0), Any(1), Any(-7), Any(3), Any(-1), Any(33), Any(kIntMax), Any(kIntMin)};
    if (t == TypeOf<std::int64_t>())
        return {Any(std::int64_t{0}), Any(std::int64_t{-7}), Any(std::int64_t{3}), Any(std::int64_t{-1}),
                Any(kLongMax), Any(kLongMin)};
    // NaN checks that the ordering and equality entries agree on unordered operands as well.
    if (t == TypeOf<float>()) return {Any(0.0f), Any(1.5f), Any(-7.25f), Any(static_cast<float>(nan))};
    if (t == TypeOf<double>()) return {Any(0.0), Any(1.5), Any(-7.25), Any(nan)};
    if (t == TypeOf<bool>()) return {Any(true), Any(false)};
    // With no samples the comparison loops run zero times, so such a type is not tested by value.
    return {};
}

// The result's type and text, or the error's text.
std::string Outcome(const std::function<Any()>& run) {
    // Errors become text like results do, so two runs can be compared even if both throw. The type
    // name in front keeps an int 1 apart from a long 1, and text also lets NaN match NaN, which a
    // numeric comparison never would.
    try {
        const Any value = run();
        return (value.Type() ? value.Type()->FullName() : std::string("none")) + ":" + value.ToString();
    } catch (const std::exception& e) {
        return std::string("error:") + e.what();
    }
}

TEST(OperatorImplementations, DirectEntriesAnswerAsTheGeneralInvoke) {
    const std::vector<const Framework::MethodInfo*> methods =
        TypeOf<OI>()->GetMethods(Framework::BindingFlags::Public | Framework::BindingFlags::Static);
    int binaries = 0;
    int unaries = 0;
    int ints = 0;
    for (const Framework::MethodInfo* m : methods) {
        const auto params = m->GetParameters();
        // Adds the operator's name to any failure inside this pass of the loop.
        SCOPED_TRACE(m->Name());
        if (params.size() == 2) {
            const OI::DirectBinary direct = OI::FindDirectBinary(m);
            const OI::Int32Entries int32 = OI::FindInt32Entries(m);
            if (!direct) {
                // The int entries are a further shortcut on top of the direct one, so a method
                // without the latter must not have the former.
                EXPECT_FALSE(int32.value || int32.test);
                continue;
            }
            ++binaries;
            if (int32.value || int32.test) ++ints;
            for (const Any& a : Samples(params[0].ParameterType())) {
                for (const Any& b : Samples(params[1].ParameterType())) {
                    // The general Invoke sets the expected outcome, including its error text, so
                    // the shortcuts have to throw the same message for a division by zero.
                    const std::string expected = Outcome([&] { return m->Invoke(Any(), {a, b}); });
                    EXPECT_EQ(Outcome([&] { return direct(a, b); }), expected) << a.ToString() << ", " << b.ToString();
                    if (int32.value) {
                        // The int entry returns a bare int and is boxed here to compare as the
                        // others do; a test entry returns a bool in the same way.
                        EXPECT_EQ(Outcome([&] { return Any(int32.value(a.As<std::int32_t>(), b.As<std::int32_t>())); }),
                                  expected);
                    }
                    if (int32.test) {
                        EXPECT_EQ(Outcome([&] { return Any(int32.test(a.As<std::int32_t>(), b.As<std::int32_t>())); }),
                                  expected);
                    }
                }
            }
            // An operand of another type is left to the general invoke.
            EXPECT_FALSE(direct(Any(std::int16_t{1}), Any(std::int16_t{1})).HasValue());
            // Null operands are declined as well. The caller recognises this by the empty answer,
            // so a direct entry must never return an empty Any as a real result.
            EXPECT_FALSE(direct(Any(), Any()).HasValue());
        } else if (params.size() == 1) {
            const OI::DirectUnary direct = OI::FindDirectUnary(m);
            if (!direct) continue;
            ++unaries;
            for (const Any& a : Samples(params[0].ParameterType()))
                EXPECT_EQ(Outcome([&] { return direct(a); }), Outcome([&] { return m->Invoke(Any(), {a}); }));
            EXPECT_FALSE(direct(Any(std::int16_t{1})).HasValue());
        }
    }
    // Every overload over exact built-in scalars has its entry.
    EXPECT_EQ(binaries, 4 * 5 + 4 * 4 + 5 * 2 + 3 * 3 + 4);
    EXPECT_EQ(ints, 10 + 6);
    EXPECT_EQ(unaries, 5);
}

}  // namespace OperatorImplementationsTest
