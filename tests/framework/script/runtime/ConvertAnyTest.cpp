/*
 * Checks how a script value becomes another type: from text, between numbers, from none, and
 * through conversion operators declared on either type. ConvertByType raises when there is no way,
 * and CanConvert only asks. TryConvert answers false for an impossible cast but lets a
 * FormatException through. The small types below differ in what they register, which decides the
 * operator and the default that are found.
 */
#include "framework/script/runtime/ConvertAny.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/Registration.h"
#include "framework/script/runtime/RunTimeException.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace ConvertAnyTest {

using Framework::Any;
using Framework::TypeOf;
using QuorScript::ConvertAny;

// Declares no operators, so conversions in both directions must be found on Kelvin.
struct Celsius {
    double degrees = 0;
    static void Reflect(Framework::TypeBuilder<Celsius>& t) {
        t.Name("ConvertTest", "Celsius").ValueType().Field("degrees", &Celsius::degrees);
    }
};
// Converts to and from Celsius through its own operators.
struct Kelvin {
    double value = 0;
    static Kelvin FromCelsius(const Celsius& c) { return Kelvin{c.degrees + 273.15}; }
    static Celsius ToCelsius(const Kelvin& k) { return Celsius{k.value - 273.15}; }
    // One operator is implicit and the other explicit; ConvertByType uses both. The type is not
    // marked as a value type, so none converts to it as none.
    static void Reflect(Framework::TypeBuilder<Kelvin>& t) {
        t.Name("ConvertTest", "Kelvin")
            .Constructor<>()
            .StaticMethod("op_Implicit", &Kelvin::FromCelsius, {"c"})
            .StaticMethod("op_Explicit", &Kelvin::ToCelsius, {"k"});
    }
};
// Has no default constructor and registers none, so DefaultByType has nothing to build and gives
// none.
struct NoDefault {
    explicit NoDefault(int) {}
    static void Reflect(Framework::TypeBuilder<NoDefault>& t) { t.Name("ConvertTest", "NoDefault"); }
};

TEST(ConvertAny, ByTypeTextNumbersNullsAndSameTypes) {
    EXPECT_TRUE(ConvertAny::ConvertByType(Any(std::string("42")), TypeOf<std::int32_t>()).Equals(Any(42)));
    EXPECT_FALSE(ConvertAny::ConvertByType(Any(), TypeOf<Kelvin>()).HasValue());
    try {
        ConvertAny::ConvertByType(Any(), TypeOf<std::int32_t>());
        ADD_FAILURE() << "no error";
    } catch (const QuorScript::RunTimeException& e) {
        EXPECT_EQ(e.errorMessage(), "Cannot convert `null' expression to type `Int32'");
    }
    const Any text(std::string("same"));
    // A value that already has the type comes back as the same reference, not as a copy.
    EXPECT_TRUE(ConvertAny::ConvertByType(text, TypeOf<std::string>()).ReferenceEquals(text));
    EXPECT_TRUE(ConvertAny::ConvertByType(Any(3), TypeOf<double>()).Equals(Any(3.0)));
    EXPECT_THROW(ConvertAny::ConvertByType(Any(std::string("x")), TypeOf<std::int32_t>()), Base::FormatException);
}

TEST(ConvertAny, NumberTextUsesTheInvariantCultureOnEveryDevice) {
    // Swaps the roles of comma and point, so 1.5 would not be read as one and a half if the
    // current culture were used.
    Base::Culture::NumberFormat numbers = Base::Culture::Invariant().Numbers();
    numbers.decimalSeparator = ",";
    numbers.groupSeparator = ".";
    const Base::Culture comma("xx-comma", numbers, Base::Culture::Invariant().Dates());
    // Makes that culture the current one until the end of the test.
    const Base::CurrentCultureScope scope(comma);
    EXPECT_TRUE(ConvertAny::ConvertByType(Any(std::string("1.5")), TypeOf<double>()).Equals(Any(1.5)));
    EXPECT_TRUE(ConvertAny::ConvertByType(Any(1.5f), TypeOf<std::string>()).Equals(Any(std::string("1.5"))));
    EXPECT_EQ(ConvertAny::Convert<double>(Any(std::string("2.25"))), 2.25);
}

TEST(ConvertAny, ConversionOperatorsOfTheTargetThenOfTheSource) {
    // Kelvin, the target, has op_Implicit from Celsius: 10 + 273.15 = 283.15.
    const Any k = ConvertAny::ConvertByType(Any(Celsius{10}), TypeOf<Kelvin>());
    ASSERT_EQ(k.Type(), TypeOf<Kelvin>());
    EXPECT_DOUBLE_EQ(k.As<Kelvin>().value, 283.15);
    // The target Celsius has no operator, so the source's op_Explicit is used: 300 - 273.15 =
    // 26.85, compared with a tolerance because the subtraction is not exact in binary.
    const Any c = ConvertAny::ConvertByType(Any(Kelvin{300}), TypeOf<Celsius>());
    EXPECT_NEAR(c.As<Celsius>().degrees, 26.85, 1e-9);
    EXPECT_TRUE(ConvertAny::CanConvert(TypeOf<Celsius>(), TypeOf<Kelvin>()));
    EXPECT_TRUE(ConvertAny::CanConvert<Kelvin>(Any(Celsius{})));
    EXPECT_FALSE(ConvertAny::CanConvert(TypeOf<Kelvin>(), TypeOf<std::string>()));
    EXPECT_TRUE(ConvertAny::CanConvert(TypeOf<std::int32_t>(), TypeOf<std::string>()));
    EXPECT_TRUE(ConvertAny::CanConvert(TypeOf<Kelvin>(), TypeOf<Any>()));
    EXPECT_FALSE(ConvertAny::CanConvert<Any>(Any(Kelvin{})));  // no assignable test for values
    // None carries no type to convert from, so the answer is false although ConvertByType lets
    // none through for Kelvin.
    EXPECT_FALSE(ConvertAny::CanConvert<Kelvin>(Any()));
}

TEST(ConvertAny, InvalidCastAndTryConvert) {
    try {
        ConvertAny::ConvertByType(Any(Kelvin{}), TypeOf<std::string>());
        ADD_FAILURE() << "no error";
    } catch (const Base::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Invalid cast from ConvertTest.Kelvin to System.String");
    }
    Kelvin k;
    EXPECT_TRUE(ConvertAny::TryConvert(Any(Celsius{0}), k));
    EXPECT_DOUBLE_EQ(k.value, 273.15);
    // Starts with a value to show that a failed TryConvert clears the result.
    Any result(1);
    EXPECT_FALSE(ConvertAny::TryConvert(Any(Kelvin{}), TypeOf<std::string>(), result));
    EXPECT_FALSE(result.HasValue());
    std::int32_t n = 0;
    EXPECT_TRUE(ConvertAny::TryConvert(Any(std::string("7")), n));
    EXPECT_EQ(n, 7);
    // A false answer covers impossible casts only; unreadable number text still raises, so callers
    // must be ready for both.
    EXPECT_THROW(ConvertAny::TryConvert(Any(std::string("x")), n), Base::FormatException);
}

TEST(ConvertAny, DefaultsByType) {
    // The default of int is none here, not 0.
    EXPECT_FALSE(ConvertAny::DefaultByType(TypeOf<std::int32_t>()).HasValue());
    EXPECT_FALSE(ConvertAny::DefaultByType(TypeOf<std::string>()).HasValue());
    EXPECT_FALSE(ConvertAny::DefaultByType(TypeOf<NoDefault>()).HasValue());
    EXPECT_EQ(ConvertAny::DefaultByType(TypeOf<Kelvin>()).Type(), TypeOf<Kelvin>());
    // Celsius registers no constructor, yet a default instance is made for it, unlike for
    // NoDefault.
    EXPECT_EQ(ConvertAny::Default<Celsius>().Type(), TypeOf<Celsius>());
}

}  // namespace ConvertAnyTest
