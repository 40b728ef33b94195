/*
 * Checks how the script runtime rates conversions between reflected types: 0 or 1 for a pair it
 * accepts, -1 for one it refuses. Small local types supply a base class with a derived one and a
 * value type with an implicit operator. The first test compares costs through a table, the second
 * asks for implicit operators directly.
 */
#include "framework/script/runtime/TypeConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"

namespace TypeConversionTest {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using QuorScript::TypeConversion;

struct Shape {
    virtual ~Shape() = default;
    static void Reflect(Framework::TypeBuilder<Shape>& t) { t.Name("ConversionTest", "Shape"); }
};
// The base must be named in Reflect as well; the conversion rules work on the registered types.
struct Circle : Shape {
    static void Reflect(Framework::TypeBuilder<Circle>& t) { t.Name("ConversionTest", "Circle").Base<Shape>(); }
};
// Its operator turns a double into a Meters, and nothing here converts back.
struct Meters {
    double value = 0;
    static Meters FromDouble(double v) { return Meters{v}; }
    static void Reflect(Framework::TypeBuilder<Meters>& t) {
        t.Name("ConversionTest", "Meters").ValueType().StaticMethod("op_Implicit", &Meters::FromDouble, {"v"});
    }
};

// Looked up by name, as there is no C++ type here to pass to TypeOf.
const TypeInfo* Comparable() { return Framework::TypeRegistry::Instance().BaseModule().GetType("System.IComparable"); }

TEST(TypeConversion, CostsByTheFirstRuleThatApplies) {
    struct Case {
        const TypeInfo* from;
        const TypeInfo* to;
        int cost;
    };
    // The open generic definition behind vector<int>, without its int argument.
    const TypeInfo* list = TypeOf<std::vector<int>>()->GetGenericTypeDefinition();
    const std::vector<Case> cases = {
        {TypeOf<std::int8_t>(), TypeOf<double>(), -1},  // the table has no such row
        {TypeOf<std::int8_t>(), TypeOf<float>(), 0},
        {TypeOf<std::int32_t>(), TypeOf<std::int64_t>(), 0},
        {TypeOf<std::int64_t>(), TypeOf<std::int32_t>(), -1},
        {TypeOf<std::int32_t>(), TypeOf<std::int32_t>(), 0},
        {TypeOf<std::string>(), TypeOf<Any>(), 0},
        {TypeOf<std::string>(), Comparable(), 1},
        {TypeOf<std::int32_t>(), TypeOf<Any>(), 0},
        {Comparable(), TypeOf<Any>(), 1},
        {TypeOf<Circle>(), TypeOf<Shape>(), 0},
        {TypeOf<Shape>(), TypeOf<Circle>(), -1},
        {TypeOf<Framework::Array<int>>(), TypeOf<Framework::Array<int>>(), 0},
        {TypeOf<std::function<void(int)>>(), TypeOf<std::function<int()>>(), 1},
        {TypeOf<std::int32_t>(), list, 1},
        {list, list, 0},
        {Framework::TypeRegistry::Instance().MethodGenericParameter("T", 0), list, -1},
        {TypeOf<double>(), TypeOf<Meters>(), -1},
        {nullptr, TypeOf<Any>(), -1},
    };
    for (const Case& c : cases) {
        // One case has a null source, so the failure text must not call FullName on it.
        EXPECT_EQ(TypeConversion::CanConvert(c.from, c.to), c.cost)
            << (c.from ? c.from->FullName() : "null") << " -> " << c.to->FullName();
    }
}

TEST(TypeConversion, ImplicitOperatorOfTheSourceType) {
    EXPECT_FALSE(TypeConversion::HasImplicitConversion(TypeOf<Meters>(), TypeOf<double>()));
    // Meters' own op_Implicit gives a Meters from a double, not from a Meters.
    EXPECT_FALSE(TypeConversion::HasImplicitConversion(TypeOf<Meters>(), TypeOf<Meters>()));
    // The operator that would fit is declared on Meters, the target. Only the source type is
    // searched, and double has none, which agrees with the -1 for this pair in the table above.
    EXPECT_FALSE(TypeConversion::HasImplicitConversion(TypeOf<double>(), TypeOf<Meters>()));
}

}  // namespace TypeConversionTest
