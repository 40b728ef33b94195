// What the script binder relies on in the registry: numeric widening on invoke, generic
// methods, delegates made from Any callables, the enumerator protocol of collections, and the
// general primitive conversion.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/NumericWidening.h"
#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace ScriptHostSupportTest {

using Framework::Any;
using Framework::Dictionary;
using Framework::TypeOf;

struct Gauge {
    float level = 0;
    double total = 0;
    float Scale(float by) { return level * by; }
    static std::int64_t Twice(std::int64_t v) { return v * 2; }
    template <class T>
    static T Echo(T value) {
        return value;
    }
    template <class T>
    static std::int32_t CountOf(const std::vector<T>& items) {
        return static_cast<std::int32_t>(items.size());
    }
    static void Reflect(Framework::TypeBuilder<Gauge>& t) {
        t.Name("HostTest", "Gauge")
            .Field("total", &Gauge::total)
            .Property("Level", [](const Gauge& g) { return g.level; }, [](Gauge& g, float v) { g.level = v; })
            .Method("Scale", &Gauge::Scale, {"by"})
            .StaticMethod("Twice", &Gauge::Twice, {"v"})
            .GenericMethod(
                "Echo", {"T"},
                [](std::span<const Framework::TypeInfo* const> p) {
                    return Framework::GenericSignature{p[0], {p[0]}};
                },
                {"value"}, true)
            .ClosedStatic<std::int32_t>(&Gauge::Echo<std::int32_t>)
            .ClosedStatic<std::string>(&Gauge::Echo<std::string>)
            .GenericMethod(
                "CountOf", {"T"},
                [](std::span<const Framework::TypeInfo* const> p) {
                    const Framework::TypeInfo* list = TypeOf<std::vector<int>>()->GetGenericTypeDefinition();
                    return Framework::GenericSignature{
                        TypeOf<std::int32_t>(),
                        {Framework::TypeRegistry::Instance().MakeGenericType(list, {p[0]})}};
                },
                {"items"}, true)
            .ClosedStatic<std::int32_t>(&Gauge::CountOf<std::int32_t>);
    }
};

TEST(NumericWidening, TableRowsAndTheirLimits) {
    EXPECT_TRUE(Framework::IsNumericWidening(TypeOf<std::int32_t>(), TypeOf<float>()));
    EXPECT_TRUE(Framework::IsNumericWidening(TypeOf<std::uint8_t>(), TypeOf<char16_t>()));
    EXPECT_TRUE(Framework::IsNumericWidening(TypeOf<std::int8_t>(), TypeOf<double>()));
    EXPECT_FALSE(Framework::IsNumericWidening(TypeOf<std::int64_t>(), TypeOf<std::int32_t>()));
    EXPECT_FALSE(Framework::IsNumericWidening(TypeOf<std::int32_t>(), TypeOf<std::int32_t>()));
    EXPECT_FALSE(Framework::IsNumericWidening(TypeOf<double>(), TypeOf<float>()));
    EXPECT_FALSE(Framework::IsNumericWidening(TypeOf<bool>(), TypeOf<std::int32_t>()));
    EXPECT_FALSE(Framework::IsNumericWidening(TypeOf<std::int8_t>(), TypeOf<std::uint16_t>()));
}

TEST(NumericWidening, InvokeAndWritesConvertNarrowerNumbers) {
    const Framework::TypeInfo* type = TypeOf<Gauge>();
    auto gauge = std::make_shared<Gauge>();
    const Any target = Any::Shared(gauge);
    type->GetProperty("Level")->SetValue(target, Any(std::int32_t{3}));
    EXPECT_EQ(gauge->level, 3.0f);
    EXPECT_TRUE(type->GetMethod("Scale")->Invoke(target, {Any(std::int16_t{2})}).Equals(Any(6.0f)));
    EXPECT_TRUE(type->GetMethod("Twice")->Invoke(Any(), {Any(std::uint32_t{21})}).Equals(Any(std::int64_t{42})));
    type->GetField("total")->SetValue(target, Any(2.5f));
    EXPECT_EQ(gauge->total, 2.5);
    // Narrowing is still refused.
    EXPECT_THROW(type->GetMethod("Twice")->Invoke(Any(), {Any(1.0)}), Base::ArgumentException);
    EXPECT_THROW(type->GetProperty("Level")->SetValue(target, Any(1.0)), Base::ArgumentException);
}

TEST(GenericMethod, DefinitionClosesOverRegisteredTypeArguments) {
    const Framework::MethodInfo* echo = TypeOf<Gauge>()->GetMethod("Echo");
    ASSERT_NE(echo, nullptr);
    EXPECT_TRUE(echo->IsGenericMethodDefinition());
    EXPECT_TRUE(echo->ContainsGenericParameters());
    ASSERT_EQ(echo->GetGenericArguments().size(), 1u);
    EXPECT_TRUE(echo->GetParameters()[0].ParameterType()->IsGenericParameter());
    EXPECT_THROW(echo->Invoke(Any(), {Any(1)}), Base::InvalidOperationException);

    const Framework::MethodInfo* ofInt = echo->MakeGenericMethod({TypeOf<std::int32_t>()});
    EXPECT_FALSE(ofInt->IsGenericMethodDefinition());
    EXPECT_TRUE(ofInt->IsGenericMethod());
    EXPECT_EQ(ofInt->GetGenericMethodDefinition(), echo);
    EXPECT_EQ(ofInt->ReturnType(), TypeOf<std::int32_t>());
    EXPECT_TRUE(ofInt->Invoke(Any(), {Any(7)}).Equals(Any(7)));
    EXPECT_THROW(echo->MakeGenericMethod({TypeOf<double>()}), Base::NotSupportedException);
    EXPECT_THROW(echo->MakeGenericMethod({TypeOf<int>(), TypeOf<int>()}), Base::ArgumentException);

    const Framework::MethodInfo* countOf = TypeOf<Gauge>()->GetMethod("CountOf");
    const Framework::TypeInfo* param = countOf->GetParameters()[0].ParameterType();
    EXPECT_TRUE(param->ContainsGenericParameters());
    EXPECT_FALSE(param->IsGenericParameter());
    EXPECT_TRUE(countOf->MakeGenericMethod({TypeOf<int>()})
                    ->Invoke(Any(), {Any(std::vector<std::int32_t>{1, 2, 3})})
                    .Equals(Any(3)));
}

using Callback = std::function<std::string(float, const std::string&)>;

TEST(Delegates, MadeFromAnAnyCallableAndInvokedWithAnyArguments) {
    const Framework::TypeInfo* type = TypeOf<Callback>();
    std::vector<Any> seen;
    const Any delegate = type->CreateDelegate([&](std::span<const Any> args) -> Any {
        seen.assign(args.begin(), args.end());
        return Any(args[1].ToString() + "!");
    });
    ASSERT_EQ(delegate.Type(), type);
    // Called from host code as the C++ callable it is...
    EXPECT_EQ(delegate.As<Callback>()(1.5f, "a"), "a!");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].Equals(Any(1.5f)));
    // ...and from the registry with Any arguments, converted to the parameter types.
    EXPECT_TRUE(type->InvokeDelegate(delegate, std::vector<Any>{Any(2), Any(std::string("b"))}).Equals(Any(std::string("b!"))));
    EXPECT_TRUE(seen[0].Equals(Any(2.0f)));
    EXPECT_THROW(type->InvokeDelegate(delegate, std::vector<Any>{Any(2)}), Base::ArgumentException);
    EXPECT_THROW(type->InvokeDelegate(Any(3), std::vector<Any>{Any(2), Any(2)}), Base::ArgumentException);
    EXPECT_THROW(type->InvokeDelegate(Any(Callback()), std::vector<Any>{Any(1.0f), Any(std::string())}),
                 Base::NullReferenceException);
    EXPECT_THROW(TypeOf<int>()->CreateDelegate([](std::span<const Any>) { return Any(); }), Base::NotSupportedException);
}

TEST(Delegates, AnAnswerOfTheWrongTypeIsAnArgumentError) {
    using Counter = std::function<std::int32_t()>;
    const Any delegate = TypeOf<Counter>()->CreateDelegate([](std::span<const Any>) { return Any(std::string("x")); });
    EXPECT_THROW(delegate.As<Counter>()(), Base::ArgumentException);
    const Any widened = TypeOf<std::function<double()>>()->CreateDelegate([](std::span<const Any>) { return Any(3); });
    EXPECT_EQ(widened.As<std::function<double()>>()(), 3.0);
}

// Steps an enumerator through the registry as a script's foreach does.
std::vector<std::string> Enumerate(const Any& collection) {
    const Framework::MethodInfo* get = collection.Type()->GetMethod("GetEnumerator");
    const Any it = get->Invoke(collection, std::span<const Any>());
    const Framework::TypeInfo* itType = get->ReturnType();
    EXPECT_EQ(it.Type(), itType);
    const Framework::MethodInfo* next = itType->GetMethod("MoveNext");
    const Framework::PropertyInfo* current = itType->GetProperty("Current");
    std::vector<std::string> out;
    while (next->Invoke(it, std::span<const Any>()).As<bool>()) {
        const Any v = current->GetValue(it);
        if (v.Type()->GetProperty("Key"))
            out.push_back(v.Type()->GetProperty("Key")->GetValue(v).ToString() + "=" +
                          v.Type()->GetProperty("Value")->GetValue(v).ToString());
        else
            out.push_back(v.ToString());
    }
    EXPECT_FALSE(next->Invoke(it, std::span<const Any>()).As<bool>());
    EXPECT_THROW(current->GetValue(it), Base::InvalidOperationException);
    return out;
}

TEST(CollectionEnumerator, ListsAndDictionariesEnumerateInOrder) {
    EXPECT_EQ(Enumerate(Any(std::vector<std::int32_t>{3, 1, 2})), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(Enumerate(Any(std::vector<bool>{true, false})), (std::vector<std::string>{"True", "False"}));
    EXPECT_TRUE(Enumerate(Any(std::vector<std::string>{})).empty());
    Dictionary<std::string, std::int32_t> d;
    d.Add("b", 2);
    d.Add("a", 1);
    EXPECT_EQ(Enumerate(Any(d)), (std::vector<std::string>{"b=2", "a=1"}));

    const Framework::TypeInfo* itType =
        TypeOf<std::vector<float>>()->GetMethod("GetEnumerator")->ReturnType();
    EXPECT_EQ(itType->GetProperty("Current")->PropertyType(), TypeOf<float>());
    EXPECT_EQ(itType->FullName().rfind("System.Collections.Generic.List`1+Enumerator[[System.Single", 0), 0u);
}

TEST(CollectionEnumerator, KeepsTheListAliveAndStopsWhenItShrinks) {
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    const Any collection = Any::Shared(list);
    const Any it = collection.Type()->GetMethod("GetEnumerator")->Invoke(collection, std::span<const Any>());
    const Framework::TypeInfo* itType = it.Type();
    list.reset();
    ASSERT_TRUE(itType->GetMethod("MoveNext")->Invoke(it, std::span<const Any>()).As<bool>());
    EXPECT_EQ(itType->GetProperty("Current")->GetValue(it).As<std::string>(), "a");
    collection.As<std::vector<std::string>*>()->clear();
    EXPECT_THROW(itType->GetProperty("Current")->GetValue(it), Base::InvalidOperationException);
    EXPECT_FALSE(itType->GetMethod("MoveNext")->Invoke(it, std::span<const Any>()).As<bool>());
}

TEST(Indexers, ListsAndDictionariesHaveAnItemIndexer) {
    auto list = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{5, 6});
    const Any l = Any::Shared(list);
    const Framework::PropertyInfo* item = l.Type()->GetProperty("Item");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->GetIndexParameters().size(), 1u);
    EXPECT_EQ(item->GetIndexParameters()[0].ParameterType(), TypeOf<std::int32_t>());
    EXPECT_EQ(item->PropertyType(), TypeOf<std::int32_t>());
    const Any one[] = {Any(1)};
    EXPECT_TRUE(item->GetValue(l, one).Equals(Any(6)));
    item->SetValue(l, Any(9), one);
    EXPECT_EQ((*list)[1], 9);
    const Any outside[] = {Any(2)};
    EXPECT_THROW(item->GetValue(l, outside), Base::ArgumentOutOfRangeException);

    const Any d = Any(Dictionary<std::string, double>{{"a", 1.5}});
    const Framework::PropertyInfo* entry = d.Type()->GetProperty("Item");
    const Any keyB[] = {Any(std::string("b"))};
    entry->SetValue(d, Any(2), keyB);  // an int value widens to the double values
    EXPECT_TRUE(entry->GetValue(d, keyB).Equals(Any(2.0)));
    const Any keyC[] = {Any(std::string("c"))};
    EXPECT_THROW(entry->GetValue(d, keyC), Base::KeyNotFoundException);
}

TEST(TypeHelperChangeType, PrimitivesAndTextConvertWithTheInvariantCulture) {
    using Framework::TypeHelper;
    Base::Culture::NumberFormat numbers = Base::Culture::Invariant().Numbers();
    numbers.decimalSeparator = ",";
    numbers.groupSeparator = ".";
    const Base::Culture comma("xx-comma", numbers, Base::Culture::Invariant().Dates());
    const Base::CurrentCultureScope scope(comma);

    EXPECT_TRUE(TypeHelper::ChangeType(Any(std::string("1.5")), TypeOf<double>()).Equals(Any(1.5)));
    EXPECT_TRUE(TypeHelper::ChangeType(Any(1.5), TypeOf<std::string>()).Equals(Any(std::string("1.5"))));
    EXPECT_TRUE(TypeHelper::ChangeType(Any(std::string("42")), TypeOf<std::int32_t>()).Equals(Any(42)));
    EXPECT_TRUE(TypeHelper::ChangeType(Any(true), TypeOf<std::string>()).Equals(Any(std::string("True"))));
    EXPECT_TRUE(TypeHelper::ChangeType(Any(7), TypeOf<double>()).Equals(Any(7.0)));
    EXPECT_TRUE(TypeHelper::ChangeType(Any(2.5), TypeOf<std::int32_t>()).Equals(Any(2)));  // half to even
    EXPECT_FALSE(TypeHelper::ChangeType(Any(), TypeOf<std::string>()).HasValue());
    EXPECT_THROW(TypeHelper::ChangeType(Any(), TypeOf<std::int32_t>()), Base::InvalidCastException);
    EXPECT_THROW(TypeHelper::ChangeType(Any(std::string("x")), TypeOf<std::int32_t>()), Base::FormatException);
    EXPECT_THROW(TypeHelper::ChangeType(Any(300), TypeOf<std::uint8_t>()), Base::OverflowException);
    EXPECT_THROW(TypeHelper::ChangeType(Any(true), TypeOf<char16_t>()), Base::InvalidCastException);
    EXPECT_TRUE(TypeHelper::IsConvertible(TypeOf<std::string>()));
    EXPECT_TRUE(TypeHelper::IsConvertible(TypeOf<char16_t>()));
    EXPECT_FALSE(TypeHelper::IsConvertible(TypeOf<Any>()));
    EXPECT_FALSE(TypeHelper::IsConvertible(TypeOf<Gauge>()));
}

}  // namespace ScriptHostSupportTest
