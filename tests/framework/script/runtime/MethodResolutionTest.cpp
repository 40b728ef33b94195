/*
 * Binds calls to described methods by name and argument types, and checks which candidate comes
 * back. The small types describe themselves through Reflect, and Host holds the overload sets.
 * Bind wraps the lookup; a test then invokes the bound method or reads its return type to tell
 * overloads apart. A null result means that nothing fits, whereas an ambiguous set, or an instance
 * reference to a static function, throws. The argument type list is also an output, since an
 * operator lookup may rewrite it.
 */
#include "framework/script/runtime/MethodResolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/AmbiguousMatchException.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/Expression.h"

namespace MethodResolutionTest {

using Framework::Any;
using Framework::Array;
using Framework::MethodInfo;
using Framework::TypeInfo;
using Framework::TypeOf;
using QuorScript::MethodResolution;
using Types = std::vector<const TypeInfo*>;

struct IThing {
    virtual ~IThing() = default;
    virtual std::int32_t Value() const = 0;
    static void Reflect(Framework::TypeBuilder<IThing>& t) {
        t.Name("BindTest", "IThing").Interface().Property("Value", &IThing::Value);
    }
};
// Adds no member of its own, so Value can be found here only by searching the interfaces it
// extends.
struct IChild : IThing {
    static void Reflect(Framework::TypeBuilder<IChild>& t) {
        t.Name("BindTest", "IChild").Interface().Implements<IThing>();
    }
};
struct A {
    virtual ~A() = default;
    static void Reflect(Framework::TypeBuilder<A>& t) { t.Name("BindTest", "A"); }
};
// Fits both a class parameter, through its base, and an interface parameter, which the lookup
// treats differently.
struct B : A, IThing {
    std::int32_t Value() const override { return 1; }
    static void Reflect(Framework::TypeBuilder<B>& t) { t.Name("BindTest", "B").Base<A>().Implements<IThing>(); }
};

// One class per overload case, so that each lookup sees only its own candidates.
struct Host {
    // Most bodies return a different constant or type per overload, which identifies the one that
    // was bound. A default list shorter than the parameters covers the trailing ones, so Optional
    // can be called with one int. Echo is generic, and its body is supplied for int32 alone. Twice
    // exists as a static function over int and as an instance method over double.
    static void Reflect(Framework::TypeBuilder<Host>& t) {
        t.Name("BindTest", "Host")
            .StaticMethod("Specific", [](const Any&) { return std::string("object"); }, {"o"})
            .StaticMethod("Specific", [](A*) { return std::string("A"); }, {"a"})
            .StaticMethod("Optional", [](std::int32_t, std::string) { return 1; }, {"a", "s"}, {Any(std::string())})
            .StaticMethod("Optional", [](std::int32_t, float) { return 2; }, {"a", "f"}, {Any(0.0f)})
            .StaticMethod("Mixed", [](IThing*, std::int32_t) { return 3; }, {"a", "b"})
            .GenericMethod(
                "Echo", {"T"},
                [](std::span<const TypeInfo* const> p) { return Framework::GenericSignature{p[0], {p[0]}}; }, {"v"},
                true)
            .ClosedStatic<std::int32_t>([](std::int32_t v) { return v; })
            .StaticMethod("Sum", [](std::int32_t first, const Array<std::int32_t>& rest) {
                std::int32_t s = first;
                for (std::size_t i = 0; i < rest.Length(); ++i) s += rest[i];
                return s;
            }, {"first", "rest"})
            .ParamArray()
            .StaticMethod("Pair", [](std::int32_t, std::int64_t) { return 1; }, {"a", "b"})
            .StaticMethod("Pair", [](std::int64_t, std::int32_t) { return 2; }, {"a", "b"})
            .StaticMethod("Place", [](A*, std::int32_t) { return 1; }, {"a", "n"})
            .StaticMethod("Twice", [](std::int32_t v) { return v * 2; }, {"v"})
            .Method("Twice", [](Host&, double v) { return v * 2; }, {"v"})
            .Method("Scale", [](Host&, float v) { return v; }, {"v"})
            .Indexer("Item", [](const Host&, std::int32_t i) { return i; }, nullptr, {"i"})
            .Indexer("Item", [](const Host&, const std::string& s) { return s; }, nullptr, {"s"});
    }
};

// The list is taken by value, so a rewrite by the lookup stays in this copy. Tests that need to
// see the rewrite call Get themselves.
const MethodInfo* Bind(std::string_view name, Types args, bool isStatic = true) {
    return MethodResolution::Get(TypeOf<Host>(), isStatic, name, args, nullptr, nullptr);
}

TEST(MethodResolution, SignatureLookupPrefersTheMostSpecificOverObject) {
    // B fits both overloads: object takes anything, and A is its base. The closer parameter wins.
    // A string fits object alone, so the same name then gives the other overload.
    const MethodInfo* m = Bind("Specific", {TypeOf<B>()});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Invoke(Any(), {Any(std::make_shared<B>())}).As<std::string>(), "A");
    EXPECT_EQ(Bind("Specific", {TypeOf<std::string>()})->Invoke(Any(), {Any(std::string())}).As<std::string>(),
              "object");
}

TEST(MethodResolution, ScoringBindsOptionalInterfaceGenericAndVariableLengthCalls) {
    // Both score 0 for one int: the later one wins.
    EXPECT_EQ(Bind("Optional", {TypeOf<std::int32_t>()})->Invoke(Any(), {Any(5)}).As<std::int32_t>(), 2);
    // An interface (1) plus a string to an int (-1) scores 0 and binds.
    const MethodInfo* mixed = Bind("Mixed", {TypeOf<B>(), TypeOf<std::string>()});
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->Name(), "Mixed");
    // A generic method closed over the argument's type.
    const MethodInfo* echo = Bind("Echo", {TypeOf<std::int32_t>()});
    ASSERT_NE(echo, nullptr);
    EXPECT_FALSE(echo->ContainsGenericParameters());
    ASSERT_EQ(echo->GetGenericArguments().size(), 1u);
    EXPECT_EQ(echo->GetGenericArguments()[0], TypeOf<std::int32_t>());
    // The closed method must also be callable, not just carry the right type arguments.
    EXPECT_TRUE(echo->Invoke(Any(), {Any(9)}).Equals(Any(9)));
    // Explicit type arguments close it too; a count that does not fit binds nothing.
    Types one = {TypeOf<std::int32_t>()};
    const Types intArg = {TypeOf<std::int32_t>()};
    // Explicit and inferred type arguments give the very same method object, so bound methods can
    // be compared by pointer.
    EXPECT_EQ(MethodResolution::Get(TypeOf<Host>(), true, "Echo", one, &intArg, nullptr), echo);
    const Types twoArgs = {TypeOf<std::int32_t>(), TypeOf<std::int32_t>()};
    EXPECT_EQ(MethodResolution::Get(TypeOf<Host>(), true, "Echo", one, &twoArgs, nullptr), nullptr);
    // A variable-length list: one argument less than its parameters, or more, unscored.
    EXPECT_NE(Bind("Sum", {TypeOf<std::int32_t>()}), nullptr);
    // The string does not match the int list, yet the call still binds: the tail is not checked at
    // this stage.
    EXPECT_NE(Bind("Sum", {TypeOf<std::int32_t>(), TypeOf<std::int32_t>(), TypeOf<std::string>()}), nullptr);
    // No arguments is two fewer than the two parameters, one more than a variable-length list can
    // make up for.
    EXPECT_EQ(Bind("Sum", {}), nullptr);
    EXPECT_EQ(Bind("Nothing", {}), nullptr);
}

// The lookup recognises a null argument by asking its node, because the argument's type is merely
// object and says nothing about null.
class NullLiteral : public QuorScript::Expression {
public:
    NullLiteral() : Expression(1) {}
    std::string ToString() const override { return "null"; }
    bool IsNullLiteral() const override { return true; }
};

TEST(MethodResolution, ANullLiteralFitsAReferenceParameter) {
    Types args = {TypeOf<Any>(), TypeOf<std::int32_t>()};
    const NullLiteral null;
    // The nodes run parallel to the argument types, and an entry may be null where the type alone
    // is enough, as for the int.
    const std::vector<const QuorScript::Expression*> nodes = {&null, nullptr};
    EXPECT_NE(MethodResolution::Get(TypeOf<Host>(), true, "Place", args, nullptr, &nodes), nullptr);
    // The same types without the nodes bind nothing: an object argument does not fit a parameter
    // of type A unless it is known to be null.
    EXPECT_EQ(MethodResolution::Get(TypeOf<Host>(), true, "Place", args, nullptr, nullptr), nullptr);
}

TEST(MethodResolution, InstanceReferenceToAStaticFunctionAndAmbiguity) {
    try {
        // The int matches the static overload better than the instance one over double, so the
        // lookup settles on a function that an instance cannot reach. It reports that instead of
        // falling back to the double version, which the call with a double below does bind.
        Bind("Twice", {TypeOf<std::int32_t>()}, false);
        ADD_FAILURE() << "no error";
    } catch (const QuorScript::CompilationException& e) {
        EXPECT_EQ(e.errorMessage(),
                  "Function 'Twice' cannot be accessed with an instance reference; qualify it with a type name instead");
    }
    EXPECT_EQ(Bind("Twice", {TypeOf<std::int32_t>()}, true)->ReturnType(), TypeOf<std::int32_t>());
    EXPECT_EQ(Bind("Twice", {TypeOf<double>()}, false)->ReturnType(), TypeOf<double>());
    // Two ints fit (int, long) and (long, int) equally well: each overload is exact in one place
    // and widens in the other. Passing (long, int) removes the tie.
    EXPECT_THROW(Bind("Pair", {TypeOf<std::int32_t>(), TypeOf<std::int32_t>()}), QuorScript::AmbiguousMatchException);
    EXPECT_EQ(Bind("Pair", {TypeOf<std::int64_t>(), TypeOf<std::int32_t>()})->Invoke(Any(), {Any(1L), Any(1)}).As<int>(),
              2);
    EXPECT_TRUE(MethodResolution::HasMethodWithName(TypeOf<Host>(), false, "Scale"));
    // The static flag filters the search by name too, so an instance method is not reported as
    // static.
    EXPECT_FALSE(MethodResolution::HasMethodWithName(TypeOf<Host>(), true, "Scale"));
}

TEST(MethodResolution, OperatorIntAndFloatPromotionIsSeenByTheCaller) {
    Types args = {TypeOf<std::int32_t>(), TypeOf<float>()};
    EXPECT_EQ(MethodResolution::Get(TypeOf<Host>(), true, "operator_plus", args, nullptr, nullptr), nullptr);
    // Host has no such operator and the lookup returned null, yet the int has already become float
    // in the caller's list. The promotion comes before the search and does not depend on its
    // outcome.
    EXPECT_EQ(args, (Types{TypeOf<float>(), TypeOf<float>()}));
    Types other = {TypeOf<float>(), TypeOf<std::int32_t>()};
    // The result is ignored on purpose: only the effect on the list matters, and Scale has an
    // ordinary name.
    MethodResolution::Get(TypeOf<Host>(), true, "Scale", other, nullptr, nullptr);
    EXPECT_EQ(other[1], TypeOf<std::int32_t>());  // only operators are promoted
}

TEST(MethodResolution, PropertiesOfExtendedInterfacesAndTheIndexerChoice) {
    const Framework::PropertyInfo* value = MethodResolution::GetProperty(TypeOf<IChild>(), "Value", false);
    ASSERT_NE(value, nullptr);
    // The property found keeps the interface that declared it, not the one the search started
    // from.
    EXPECT_EQ(value->DeclaringType(), TypeOf<IThing>());
    EXPECT_EQ(MethodResolution::GetProperty(TypeOf<IChild>(), "Missing", false), nullptr);

    const Framework::PropertyInfo* byInt =
        MethodResolution::GetIndexedPropertyMatch(TypeOf<Host>(), "Item", {TypeOf<std::int32_t>()});
    ASSERT_NE(byInt, nullptr);
    EXPECT_EQ(byInt->PropertyType(), TypeOf<std::int32_t>());
    const Framework::PropertyInfo* byText =
        MethodResolution::GetIndexedPropertyMatch(TypeOf<Host>(), "Item", {TypeOf<std::string>()});
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(byText->PropertyType(), TypeOf<std::string>());
    // A double fits neither the int nor the string indexer: it would have to be narrowed.
    EXPECT_EQ(MethodResolution::GetIndexedPropertyMatch(TypeOf<Host>(), "Item", {TypeOf<double>()}), nullptr);
    EXPECT_EQ(MethodResolution::GetIndexedPropertyMatch(TypeOf<Host>(), "Item", {}), nullptr);
    // A list's indexer takes an int.
    EXPECT_NE(MethodResolution::GetIndexedPropertyMatch(TypeOf<std::vector<float>>(), "Item", {TypeOf<std::int16_t>()}),
              nullptr);
}

TEST(MethodResolution, TypesOfANamespaceInModuleOrder) {
    Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("BindTestModule");
    Framework::AddType<A>(m);
    Framework::AddType<Host>(m);
    // A type from another namespace, added so that the filter has something to leave out.
    Framework::AddType<std::vector<int>>(m);
    const auto types = MethodResolution::GetTypesInNamespace(m, "BindTest");
    // The result follows the order in which the types were added, not their names.
    EXPECT_EQ(types, (Types{TypeOf<A>(), TypeOf<Host>()}));
    // Namespace names are compared with their case.
    EXPECT_TRUE(MethodResolution::GetTypesInNamespace(m, "bindtest").empty());
}

}  // namespace MethodResolutionTest
