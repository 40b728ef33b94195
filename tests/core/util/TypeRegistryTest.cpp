#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/util/Any.h"
#include "core/util/TypeRegistry.h"

namespace RegistryTest {

using Framework::Any;
using Framework::BindingFlags;
using Framework::MemberTypes;
using Framework::TypeInfo;
using Framework::TypeOf;

class Marker : public Framework::Attribute {
public:
    explicit Marker(int v = 0) : value(v) {}
    int value;
    static void Reflect(Framework::TypeBuilder<Marker>& type) {
        type.Name("RegistryTest", "Marker").Base<Framework::Attribute>();
    }
};

class Sealing : public Framework::Attribute {
public:
    static void Reflect(Framework::TypeBuilder<Sealing>& type) {
        type.Name("RegistryTest", "Sealing").Base<Framework::Attribute>().NotInherited();
    }
};

class IShape {
public:
    virtual ~IShape() = default;
    virtual double Area() const = 0;
    static void Reflect(Framework::TypeBuilder<IShape>& type) {
        type.Name("RegistryTest", "IShape").Interface().Method("Area", &IShape::Area);
    }
};

class Base : public IShape {
public:
    int id = 1;
    double Area() const override { return 0; }
    static inline int created = 0;

    static void Reflect(Framework::TypeBuilder<Base>& type) {
        type.Name("RegistryTest", "Base")
            .Implements<IShape>()
            .TypeAttribute(Any(std::make_shared<Marker>(7)))
            .TypeAttribute(Any(std::make_shared<Sealing>()))
            .Field("id", &Base::id)
            .StaticField("created", &Base::created)
            .StaticMethod("Make", [] { return std::make_shared<Base>(); })
            .Protected()
            .Field("_guarded", &Base::_guarded)
            .Private()
            .Field("_secret", &Base::_secret);
    }

protected:
    int _guarded = 2;

private:
    int _secret = 3;
};

class Square final : public Base {
public:
    Square() = default;
    explicit Square(double s) : side(s) {}
    double side = 2;
    double Area() const override { return side * side; }
    double Scaled(double k, double offset) const { return side * k + offset; }
    std::string Label() const { return _label; }
    void SetLabel(const std::string& l) { _label = l; }

    static void Reflect(Framework::TypeBuilder<Square>& type) {
        type.Name("RegistryTest", "Square")
            .Base<Base>()
            .Constructor<>()
            .Constructor<double>({"side"})
            .Field("side", &Square::side)
            .Method("Scaled", &Square::Scaled, {"k", "offset"}, {Any(0.5)})
            .Attribute(Any(std::make_shared<Marker>(1)))
            .Property("Label", &Square::Label, &Square::SetLabel)
            .Method("Double", [](Square& s) { s.side *= 2; })
            .Method("Sum", [](const Square&, int first, const Framework::Array<int>& rest) {
                int total = first;
                for (int v : rest) total += v;
                return total;
            }, {"first", "rest"})
            .ParamArray();
    }

private:
    std::string _label = "sq";
};

enum class Mode : int { Slow = 0, Fast = 2 };

template <int N>
struct Numbered {
    int value = N;
    static void Reflect(Framework::TypeBuilder<Numbered>& type) {
        type.Name("RegistryTest", "Numbered" + std::to_string(N)).Field("value", &Numbered::value);
    }
};

struct Overloaded {
    int F(int v) const { return v + 1; }
    std::string F(const std::string& s) const { return s + "!"; }
    static std::size_t Length(std::string_view s) { return s.size(); }
    static void Reflect(Framework::TypeBuilder<Overloaded>& type) {
        type.Name("RegistryTest", "Overloaded")
            .Method("F", Framework::Overload<int(int) const>(&Overloaded::F), {"v"})
            .Method("F", Framework::Overload<std::string(const std::string&) const>(&Overloaded::F), {"s"})
            .StaticMethod("Length", &Overloaded::Length, {"s"});
    }
};

}  // namespace RegistryTest

template <>
struct Framework::TypeDescription<RegistryTest::Mode> {
    static void Describe(TypeBuilder<RegistryTest::Mode>& type) {
        type.Name("RegistryTest", "Mode").Value("Slow", RegistryTest::Mode::Slow).Value("Fast", RegistryTest::Mode::Fast);
    }
};

namespace RegistryTest {

TEST(TypeRegistryNames, PlatformForms) {
    struct Case {
        const TypeInfo* type;
        const char* fullName;
        const char* name;
    };
    const Case cases[] = {
        {TypeOf<int>(), "System.Int32", "Int32"},
        {TypeOf<std::string>(), "System.String", "String"},
        {TypeOf<Any>(), "System.Object", "Object"},
        {TypeOf<void>(), "System.Void", "Void"},
        {TypeOf<Square>(), "RegistryTest.Square", "Square"},
        {TypeOf<Framework::Array<Framework::Array<float>>>(), "System.Single[][]", "Single[][]"},
        {TypeOf<std::vector<std::string>>(),
         "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
         "PublicKeyToken=null]]",
         "List`1"},
        {TypeOf<std::function<int(int)>>(),
         "System.Func`2[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=null],[System.Int32, "
         "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=null]]",
         "Func`2"},
        {TypeOf<std::function<void()>>(), "System.Action", "Action"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type->FullName(), c.fullName);
        EXPECT_EQ(c.type->Name(), c.name);
    }
    EXPECT_EQ(TypeOf<std::vector<std::string>>()->ToString(), "System.Collections.Generic.List`1[System.String]");
    EXPECT_EQ(TypeOf<std::vector<int>>()->GetGenericTypeDefinition()->FullName(), "System.Collections.Generic.List`1");
    EXPECT_EQ(TypeOf<int>()->GetModule()->Name(), "mscorlib");
    EXPECT_EQ(TypeOf<long long>(), TypeOf<std::int64_t>());
    EXPECT_EQ(TypeOf<std::shared_ptr<Square>>(), TypeOf<Square>());
}

TEST(TypeRegistryKinds, FlagsOfEachShape) {
    const TypeInfo* i = TypeOf<int>();
    EXPECT_TRUE(i->IsValueType() && i->IsPrimitive() && !i->IsClass());
    EXPECT_TRUE(TypeOf<std::string>()->IsClass() && TypeOf<std::string>()->IsSealed());
    const TypeInfo* mode = TypeOf<Mode>();
    EXPECT_TRUE(mode->IsEnum() && mode->IsValueType());
    EXPECT_EQ(mode->GetEnumUnderlyingType(), TypeOf<int>());
    ASSERT_EQ(mode->GetEnumValues().size(), 2u);
    EXPECT_EQ(mode->GetEnumValues()[1].name, "Fast");
    const TypeInfo* arr = TypeOf<Framework::Array<int>>();
    EXPECT_TRUE(arr->IsArray());
    EXPECT_EQ(arr->GetElementType(), i);
    EXPECT_EQ(arr->GetArrayRank(), 1);
    EXPECT_EQ(arr->BaseType()->FullName(), "System.Array");
    EXPECT_EQ(i->MakeArrayType(), arr);
    const TypeInfo* list = TypeOf<std::vector<int>>();
    EXPECT_TRUE(list->IsGenericType() && !list->IsGenericTypeDefinition());
    EXPECT_TRUE(list->GetGenericTypeDefinition()->IsGenericTypeDefinition());
    EXPECT_TRUE(list->GetGenericTypeDefinition()->ContainsGenericParameters());
    EXPECT_EQ(list->GetGenericArguments()[0], i);
    EXPECT_EQ(TypeOf<std::optional<int>>()->GetNullableUnderlyingType(), i);
    EXPECT_TRUE(TypeOf<std::function<int(int)>>()->IsDelegate());
    EXPECT_EQ(TypeOf<std::function<int(int)>>()->BaseType()->FullName(), "System.MulticastDelegate");
    EXPECT_TRUE(TypeOf<IShape>()->IsInterface() && TypeOf<IShape>()->IsAbstract());
    EXPECT_EQ(TypeOf<IShape>()->BaseType(), nullptr);
    EXPECT_EQ(TypeOf<Square>()->BaseType(), TypeOf<Base>());
    EXPECT_EQ(TypeOf<Base>()->BaseType(), TypeOf<Any>());
}

TEST(TypeRegistryKinds, Assignability) {
    using Framework::Array;
    struct Case {
        const TypeInfo* to;
        const TypeInfo* from;
        bool assignable;
    };
    const TypeInfo* ilist = TypeOf<Any>()->GetModule()->GetType("System.Collections.IList");
    const Case cases[] = {
        {TypeOf<Any>(), TypeOf<int>(), true},
        {TypeOf<IShape>(), TypeOf<Square>(), true},
        {TypeOf<Base>(), TypeOf<Square>(), true},
        {TypeOf<Square>(), TypeOf<Base>(), false},
        {TypeOf<std::optional<int>>(), TypeOf<int>(), true},
        {TypeOf<int>(), TypeOf<std::optional<int>>(), false},
        {TypeOf<Array<std::shared_ptr<Base>>>(), TypeOf<Array<std::shared_ptr<Square>>>(), true},
        {TypeOf<Array<int>>(), TypeOf<Array<short>>(), false},
        {ilist, TypeOf<std::vector<int>>(), true},
        {ilist, TypeOf<Array<int>>(), true},
        {TypeOf<int>(), TypeOf<long>(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.to->IsAssignableFrom(c.from), c.assignable) << c.to->FullName() << " <- " << c.from->FullName();
    const auto interfaces = TypeOf<Square>()->GetInterfaces();
    EXPECT_NE(std::find(interfaces.begin(), interfaces.end(), TypeOf<IShape>()), interfaces.end());
}

TEST(TypeRegistryAny, ValuesAreBoxedOnceAndShared) {
    Any a(7);
    EXPECT_EQ(a.Type(), TypeOf<int>());
    EXPECT_EQ(a.As<int>(), 7);
    EXPECT_EQ(a.ToString(), "7");
    EXPECT_FALSE(Any().HasValue());
    EXPECT_FALSE(Any(std::optional<int>()).HasValue());
    EXPECT_EQ(Any(std::optional<int>(3)).Type(), TypeOf<int>());
    EXPECT_EQ(Any("text").Type(), TypeOf<std::string>());
    EXPECT_TRUE(Any(1.5).Equals(Any(1.5)));
    EXPECT_FALSE(Any(1).Equals(Any(std::int64_t{1})));
    EXPECT_TRUE(Any().Equals(Any()));

    Any box = TypeOf<Square>()->CreateInstance();
    Any copy = box;
    TypeOf<Square>()->GetField("side")->SetValue(box, Any(9.0));
    EXPECT_EQ(copy.As<Square&>().side, 9.0);
    EXPECT_TRUE(copy.ReferenceEquals(box));
    try {
        (void)a.As<std::string>();
        FAIL();
    } catch (const ::Base::InvalidCastException& e) {
        EXPECT_EQ(e.Message(), "Unable to cast object of type 'System.Int32' to type 'System.String'.");
    }
}

TEST(TypeRegistryAny, ObjectsCarryTheirMostDerivedType) {
    TypeOf<Square>();  // the derived class is described (as its module would at start-up)
    std::shared_ptr<IShape> shape = std::make_shared<Square>(3.0);
    Any any(shape);
    EXPECT_EQ(any.Type(), TypeOf<Square>());
    EXPECT_EQ(any.As<IShape&>().Area(), 9.0);
    EXPECT_EQ(any.As<Base*>()->id, 1);
    const std::shared_ptr<Square> shared = any.AsShared<Square>();
    EXPECT_EQ(shared.get(), dynamic_cast<Square*>(shape.get()));
    EXPECT_EQ(shape.use_count(), 3);  // shape, the Any and shared
    Square local;
    Any ref = Any::Ref(&local);
    TypeOf<Square>()->GetField("side")->SetValue(ref, Any(4.0));
    EXPECT_EQ(local.side, 4.0);
    Any e = Any::EnumValue(TypeOf<Mode>(), 2);
    EXPECT_EQ(e.ToString(), "Fast");
    EXPECT_EQ(e.As<int>(), 2);
    EXPECT_EQ(Any(2).As<Mode>(), Mode::Fast);
}

TEST(TypeRegistryMembers, LookupByFlagsAndOrder) {
    const TypeInfo* sq = TypeOf<Square>();
    std::vector<std::string> names;
    for (const auto* m : sq->GetMembers(BindingFlags::Instance | BindingFlags::Public)) names.push_back(m->Name());
    EXPECT_EQ(names, (std::vector<std::string>{".ctor", ".ctor", "side", "Scaled", "Label", "Double", "Sum", "id"}));
    EXPECT_EQ(sq->GetField("created", BindingFlags::Static | BindingFlags::Public), nullptr);
    EXPECT_NE(sq->GetField("created", BindingFlags::Static | BindingFlags::Public | BindingFlags::FlattenHierarchy),
              nullptr);
    EXPECT_EQ(sq->GetField("id", BindingFlags::Static | BindingFlags::Public), nullptr);
    EXPECT_EQ(sq->GetField("side", BindingFlags::Instance), nullptr);  // neither Public nor NonPublic
    EXPECT_EQ(sq->GetField("_guarded"), nullptr);
    EXPECT_NE(sq->GetField("_guarded", BindingFlags::Instance | BindingFlags::NonPublic), nullptr);
    EXPECT_EQ(sq->GetField("_secret", BindingFlags::Instance | BindingFlags::NonPublic), nullptr);
    EXPECT_NE(TypeOf<Base>()->GetField("_secret", BindingFlags::Instance | BindingFlags::NonPublic), nullptr);
    EXPECT_EQ(sq->GetMember("Scaled", BindingFlags::Instance | BindingFlags::Public, MemberTypes::Field).size(), 0u);
    EXPECT_EQ(sq->GetConstructors().size(), 2u);
    EXPECT_EQ(sq->GetMethod("Area"), nullptr);  // declared by the interface only
}

TEST(TypeRegistryMembers, InvokeAccessAndErrors) {
    const TypeInfo* sq = TypeOf<Square>();
    Any obj = sq->CreateInstance();
    ASSERT_TRUE(obj.Is<Square>());
    EXPECT_TRUE(obj.Is<Base>() && obj.Is<IShape>());
    EXPECT_EQ(sq->GetField("side")->GetValue(obj).As<double>(), 2.0);
    EXPECT_EQ(sq->GetField("id")->GetValue(obj).As<int>(), 1);
    const auto* scaled = sq->GetMethod("Scaled");
    EXPECT_EQ(scaled->Invoke(obj, {Any(3.0)}).As<double>(), 6.5);  // offset defaults to 0.5
    EXPECT_EQ(scaled->Invoke(obj, {Any(3.0), Any(1.0)}).As<double>(), 7.0);
    EXPECT_EQ(scaled->GetParameters()[1].Name(), "offset");
    EXPECT_TRUE(scaled->GetParameters()[1].HasDefaultValue());
    EXPECT_FALSE(scaled->GetParameters()[0].HasDefaultValue());
    EXPECT_EQ(scaled->GetCustomAttributes(TypeOf<Marker>(), false).size(), 1u);
    EXPECT_EQ(TypeOf<IShape>()->GetMethod("Area")->Invoke(obj, {}).As<double>(), 4.0);
    sq->GetProperty("Label")->SetValue(obj, Any("x"));
    EXPECT_EQ(sq->GetProperty("Label")->GetValue(obj).As<std::string>(), "x");
    sq->GetMethod("Double")->Invoke(obj, {});
    EXPECT_EQ(obj.As<Square&>().side, 4.0);
    const auto* sum = sq->GetMethod("Sum");
    EXPECT_TRUE(sum->GetParameters()[1].IsParams());
    EXPECT_FALSE(sum->GetParameters()[0].IsParams());
    EXPECT_EQ(sum->Invoke(obj, {Any(1), Any(Framework::Array<int>{2, 3})}).As<int>(), 6);
    EXPECT_TRUE(TypeOf<Base>()->GetMethod("Make")->Invoke(Any(), {}).Is<Base>());

    auto message = [](auto&& call) {
        try {
            call();
        } catch (const ::Base::ArgumentException& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { scaled->Invoke(obj, {}); }), "Parameter count mismatch.");
    EXPECT_EQ(message([&] { scaled->Invoke(obj, {Any("3")}); }),
              "Object of type 'System.String' cannot be converted to type 'System.Double'.");
    EXPECT_EQ(message([&] { scaled->Invoke(Any(), {Any(3.0)}); }), "Non-static member requires a target.");
    EXPECT_EQ(message([&] { scaled->Invoke(Any(5), {Any(3.0)}); }), "Object does not match target type.");
    Any made = sq->GetConstructors()[1]->Invoke({Any(5.0)});
    EXPECT_EQ(made.As<Square&>().side, 5.0);
}

TEST(TypeRegistryMembers, OverloadsAreSeparateMethodsInOrder) {
    const auto overloads = TypeOf<Overloaded>()->GetMethods("F", BindingFlags::Instance | BindingFlags::Public);
    ASSERT_EQ(overloads.size(), 2u);
    EXPECT_EQ(overloads[0]->GetParameters()[0].ParameterType(), TypeOf<int>());
    EXPECT_EQ(overloads[1]->GetParameters()[0].ParameterType(), TypeOf<std::string>());
    Any obj = TypeOf<Overloaded>()->CreateInstance();
    EXPECT_EQ(overloads[0]->Invoke(obj, {Any(1)}).As<int>(), 2);
    EXPECT_EQ(overloads[1]->Invoke(obj, {Any("a")}).As<std::string>(), "a!");
    EXPECT_EQ(overloads[1]->ReturnType(), TypeOf<std::string>());
    // A text parameter taken as a view reads the held string.
    EXPECT_EQ(TypeOf<Overloaded>()->GetMethod("Length")->GetParameters()[0].ParameterType(), TypeOf<std::string>());
    EXPECT_EQ(TypeOf<Overloaded>()->GetMethod("Length")->Invoke(Any(), {Any("abc")}).As<std::size_t>(), 3u);
}

TEST(TypeRegistryMembers, AttributesInheritUnlessTheirClassSaysNot) {
    EXPECT_EQ(TypeOf<Square>()->GetCustomAttributes(TypeOf<Marker>(), true).size(), 1u);
    EXPECT_EQ(TypeOf<Square>()->GetCustomAttributes(TypeOf<Marker>(), false).size(), 0u);
    EXPECT_EQ(TypeOf<Square>()->GetCustomAttributes(TypeOf<Sealing>(), true).size(), 0u);
    EXPECT_EQ(TypeOf<Base>()->GetCustomAttributes(TypeOf<Sealing>(), true).size(), 1u);
    EXPECT_EQ(TypeOf<Base>()->GetCustomAttributes(TypeOf<Framework::Attribute>(), false).size(), 2u);
    auto marker = TypeOf<Base>()->GetCustomAttributes(TypeOf<Marker>(), false)[0];
    EXPECT_EQ(marker.As<Marker&>().value, 7);
}

TEST(TypeRegistryValues, InstancesArraysAndDelegates) {
    EXPECT_THROW(TypeOf<IShape>()->CreateInstance(), ::Base::InvalidOperationException);
    EXPECT_EQ(TypeOf<int>()->CreateInstance().As<int>(), 0);
    Any ints = TypeOf<int>()->CreateArray(3);
    EXPECT_EQ(ints.Type()->FullName(), "System.Int32[]");
    EXPECT_EQ(ints.As<Framework::Array<int>&>().Length(), 3u);
    Any squares = TypeOf<Square>()->CreateArray(2);
    EXPECT_EQ(squares.Type(), TypeOf<Framework::Array<std::shared_ptr<Square>>>());
    EXPECT_THROW(TypeOf<void>()->CreateArray(1), ::Base::NotSupportedException);

    std::function<int(int)> twice = [](int v) { return v * 2; };
    const auto* invoke = TypeOf<std::function<int(int)>>()->GetMethod("Invoke");
    EXPECT_EQ(invoke->Invoke(Any(twice), {Any(21)}).As<int>(), 42);
}

TEST(TypeRegistryThreads, ConcurrentFirstUsesGiveOneCompleteType) {
    std::vector<const TypeInfo*> seen(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([i, &seen] {
            // Two threads race for each type; both must get the same, complete description.
            const TypeInfo* t = (i % 4 == 0)   ? TypeOf<Numbered<0>>()
                                : (i % 4 == 1) ? TypeOf<Numbered<1>>()
                                : (i % 4 == 2) ? TypeOf<Numbered<2>>()
                                               : TypeOf<Numbered<3>>();
            if (t->GetField("value") && Framework::TypeRegistry::Instance().GetType(t->FullName()) == t) seen[i] = t;
        });
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(seen[i], nullptr);
        EXPECT_EQ(seen[i], seen[i + 4]);
    }
    EXPECT_EQ(seen[2]->FullName(), "RegistryTest.Numbered2");
}

TEST(TypeRegistryModules, ListedTypesAndLookupByName) {
    auto& registry = Framework::TypeRegistry::Instance();
    Framework::Module& m = registry.AddModule("TestRegistryModule", "2.1.0.0");
    EXPECT_EQ(&registry.AddModule("TestRegistryModule"), &m);
    Framework::AddType<Square>(m);
    Framework::AddType<std::vector<Square>>(m);  // List`1 stays a type of mscorlib
    const auto listed = m.GetTypes();
    EXPECT_EQ(listed, std::vector<const TypeInfo*>{TypeOf<Square>()});
    EXPECT_EQ(m.FullName(), "TestRegistryModule, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(m.GetType("RegistryTest.Square"), TypeOf<Square>());
    EXPECT_EQ(registry.GetType("RegistryTest.Square, TestRegistryModule"), TypeOf<Square>());
    EXPECT_EQ(registry.GetType("RegistryTest.Square, mscorlib"), nullptr);
    EXPECT_EQ(registry.GetType("System.Int32"), TypeOf<int>());
    EXPECT_EQ(registry.BaseModule().Name(), "mscorlib");
    EXPECT_EQ(registry.CoreModule().Name(), "CalderFramework-Core");
    EXPECT_EQ(registry.Modules()[0], &registry.BaseModule());
    EXPECT_EQ(registry.Modules()[1], &registry.CoreModule());
    EXPECT_EQ(TypeOf<Square>()->AssemblyQualifiedName(),
              "RegistryTest.Square, TestRegistryModule, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
}

TEST(TypeRegistryModules, ModulesLoadedAgainKeepTheirOwnEntryAndLocation) {
    auto& registry = Framework::TypeRegistry::Instance();
    Framework::Module& first = registry.AddModule("TestReloadedModule");
    EXPECT_EQ(first.Location(), std::optional<std::string>("TestReloadedModule.dll"));
    Framework::Module& again = registry.LoadModule("TestReloadedModule", "1.0.0.0", "Patch/TestReloadedModule.dll");
    Framework::Module& inMemory = registry.LoadModule("TestReloadedModule", "2.0.0.0", std::nullopt);
    EXPECT_NE(&again, &first);
    EXPECT_EQ(again.FullName(), first.FullName());
    EXPECT_EQ(again.Location(), std::optional<std::string>("Patch/TestReloadedModule.dll"));
    EXPECT_EQ(inMemory.Location(), std::nullopt);
    const auto modules = registry.Modules();
    EXPECT_EQ(std::count_if(modules.begin(), modules.end(), [](const Framework::Module* m) {
                  return m->Name() == "TestReloadedModule";
              }),
              3);
    EXPECT_EQ(registry.GetModule("TestReloadedModule"), &first);
    // Each module has its own type of one full name.
    const TypeInfo* a = registry.DescribeByName(first, "Reload", "Thing", 0);
    const TypeInfo* b = registry.DescribeByName(again, "Reload", "Thing", 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->GetModule(), &again);
}

TEST(TypeRegistryValues, ArraysOfEveryRankAndTheBuiltInDate) {
    const TypeInfo* element = TypeOf<int>();
    EXPECT_EQ(element->MakeArrayType(1), element->MakeArrayType());
    EXPECT_EQ(element->MakeArrayType(0), nullptr);
    const TypeInfo* square = element->MakeArrayType(2);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square, element->MakeArrayType(2));
    EXPECT_NE(square, element->MakeArrayType(3));
    EXPECT_TRUE(square->IsArray());
    EXPECT_EQ(square->GetArrayRank(), 2);
    EXPECT_EQ(square->GetElementType(), element);
    EXPECT_EQ(square->Name(), "Int32[,]");
    EXPECT_EQ(element->MakeArrayType(3)->FullName(), "System.Int32[,,]");
    EXPECT_EQ(square->GetModule(), &Framework::TypeRegistry::Instance().BaseModule());
    EXPECT_EQ(element->MakeArrayType()->MakeArrayType(2)->FullName(), "System.Int32[][,]");
    // Arrays of arrays exist as descriptions.
    const TypeInfo* jagged = element->MakeArrayType()->MakeArrayType(1);
    ASSERT_NE(jagged, nullptr);
    EXPECT_EQ(jagged, element->MakeArrayType()->MakeArrayType(1));
    EXPECT_EQ(jagged->FullName(), "System.Int32[][]");
    EXPECT_EQ(jagged->GetElementType(), element->MakeArrayType());
    EXPECT_EQ(TypeOf<TypeInfo>()->FullName(), "System.Type");

    const TypeInfo* date = TypeOf<::Base::DateTime>();
    EXPECT_EQ(date->FullName(), "System.DateTime");
    EXPECT_TRUE(date->IsValueType());
    EXPECT_EQ(date->GetModule(), &Framework::TypeRegistry::Instance().BaseModule());
}

}  // namespace RegistryTest
