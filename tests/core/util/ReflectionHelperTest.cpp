/*
 * Drives the reflection helper over small types that describe their own members: reading and
 * writing values by dotted path, turning text into a member's type, listing members and converting
 * arrays. The fixture registers Config and Holder once, then wraps a new Holder in an Any for each
 * test, so a write through the path can be checked on the object itself. Failure takes two forms
 * that callers must tell apart: a path that can't be followed gives an empty value or false, while
 * a value that doesn't fit throws.
 */
#include "core/util/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"

namespace ReflectionTest {

using Framework::Any;
using Framework::Array;
using Framework::BindingFlags;
using Framework::MemberTypes;
using Framework::TypeOf;
using Framework::Reflection::ReflectionHelper;

// An enum can't carry a static Reflect function, so its names are described by the TypeDescription
// specialization further down.
enum class Mode : std::int32_t { Slow = 0, Fast = 1 };

// Carries no data. It marks one property of Holder, so that the tests can find it by attribute and
// leave it out of a member list.
class HiddenAttribute : public Framework::Attribute {
public:
    static void Reflect(Framework::TypeBuilder<HiddenAttribute>& t) {
        t.Name("ReflectionTest", "HiddenAttribute").Base<Framework::Attribute>();
    }
};

struct Child {
    int b = 5;
    static void Reflect(Framework::TypeBuilder<Child>& t) { t.Name("ReflectionTest", "Child").Field("b", &Child::b); }
};

struct Config {
    // Shared by the whole process, so a test that writes it has to put 3 back or the reading test
    // would depend on the order of the run.
    static inline int volume = 3;
    static void Reflect(Framework::TypeBuilder<Config>& t) {
        t.Name("ReflectionTest", "Config").Static().StaticField("volume", &Config::volume);
    }
};

class Holder {
public:
    std::shared_ptr<Child> a = std::make_shared<Child>();
    // Stays null, to show what happens when a path has to go through an absent object.
    std::shared_ptr<Child> none;
    Child inner;
    int count = 0;
    Mode mode = Mode::Slow;
    // The capital letter matters: a test looks it up as "name" to compare lookups with and without
    // regard to case.
    std::string Name = "holder";
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }
    int Method() const { return 1; }
    static inline int version = 12;
    std::vector<std::function<void()>> changed;

    // The order of these calls carries meaning. Attribute applies to the property just before it,
    // Private to the members after it, and the member list in MemberQuestions is expected in this
    // same order. A member added here may have to be added there too.
    static void Reflect(Framework::TypeBuilder<Holder>& t) {
        t.Name("ReflectionTest", "Holder")
            .Field("a", &Holder::a)
            .Field("none", &Holder::none)
            .Field("inner", &Holder::inner)
            .Field("count", &Holder::count)
            .Field("mode", &Holder::mode)
            .Field("Name", &Holder::Name)
            .Property("Enabled", &Holder::Enabled, &Holder::SetEnabled)
            .Property("WriteOnly", nullptr, [](Holder& h, int v) { h.count = v; })
            .Property("Tagged", [](const Holder&) { return 1; })
            .Attribute(Any(std::make_shared<HiddenAttribute>()))
            .Method("Method", &Holder::Method)
            .StaticProperty("Version", [] { return version; })
            .Event(
                "Changed", [](Holder& h, std::function<void()> f) { h.changed.push_back(std::move(f)); },
                [](Holder&, std::function<void()>) {})
            .Private()
            .Field("_hidden", &Holder::_hidden)
            .Field("_privateChild", &Holder::_privateChild);
    }

private:
    bool _enabled = false;
    int _hidden = 7;
    Child _privateChild;
};

}  // namespace ReflectionTest

// Stands outside ReflectionTest because a specialization has to be declared in a namespace that
// encloses the primary template.
template <>
struct Framework::TypeDescription<ReflectionTest::Mode> {
    static void Describe(TypeBuilder<ReflectionTest::Mode>& t) {
        t.Name("ReflectionTest", "Mode").Value("Slow", ReflectionTest::Mode::Slow).Value("Fast", ReflectionTest::Mode::Fast);
    }
};

namespace ReflectionTest {

class ReflectionHelperPaths : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static local makes the registration run once per process, even if the suite is set
        // up again when tests are repeated. Without the registration, a path that starts with
        // "Config" would have no type to find.
        static bool done = [] {
            auto& m = Framework::TypeRegistry::Instance().AddModule("TestReflection");
            Framework::AddType<Config>(m);
            Framework::AddType<Holder>(m);
            return true;
        }();
        (void)done;
    }
    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
    // Shares ownership with holder instead of wrapping a copy, so writes through obj show up in
    // holder. It is initialized from holder and must stay declared after it.
    Any obj = Any(holder);
};

TEST_F(ReflectionHelperPaths, ReadsAlongDottedPaths) {
    EXPECT_EQ(ReflectionHelper::GetReflectionValue(obj, "a.b", false).As<int>(), 5);
    EXPECT_EQ(ReflectionHelper::GetReflectionValue(obj, "inner.b", false).As<int>(), 5);
    // A null in the middle of a path ends the read with an empty value, just as an unknown name
    // does; neither throws.
    EXPECT_FALSE(ReflectionHelper::GetReflectionValue(obj, "none.b", false).HasValue());
    EXPECT_FALSE(ReflectionHelper::GetReflectionValue(obj, "missing", false).HasValue());
    // A path may start with a type's simple name and go on with its static members.
    EXPECT_EQ(ReflectionHelper::GetReflectionValue(Any(), "Config.volume", false).As<int>(), 3);
    // The first segment is taken as a simple type name, so a path that begins with the namespace
    // finds nothing.
    EXPECT_FALSE(ReflectionHelper::GetReflectionValue(Any(), "ReflectionTest.Config.volume", false).HasValue());
}

TEST_F(ReflectionHelperPaths, PrivateMembersNeedAllowPrivate) {
    EXPECT_FALSE(ReflectionHelper::GetReflectionValue(obj, "_hidden", false).HasValue());
    EXPECT_EQ(ReflectionHelper::GetReflectionValue(obj, "_hidden", true).As<int>(), 7);
}

TEST_F(ReflectionHelperPaths, WritesTurnTextIntoTheMemberType) {
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "count", Any("3"), false));
    EXPECT_EQ(holder->count, 3);
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "Enabled", Any("on"), false));
    EXPECT_TRUE(holder->Enabled());
    // The enum's name may stand before the value; the bare "Fast" is accepted as well, as the cast
    // test below shows.
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "mode", Any("Mode.Fast"), false));
    EXPECT_EQ(holder->mode, Mode::Fast);
    // The write succeeds but stores false: the accepted words are matched by exact case, and other
    // text counts as false. Enabled was true until here, so the change is visible.
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "Enabled", Any("TRUE"), false));
    EXPECT_FALSE(holder->Enabled());
    // inner is held by value, so this also shows that the write reaches the holder's own child and
    // not a copy made along the way.
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "inner.b", Any("9"), false));
    EXPECT_EQ(holder->inner.b, 9);
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "a.b", Any(11), false));
    EXPECT_EQ(holder->a->b, 11);
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(Any(), "Config.volume", Any("4"), false));
    EXPECT_EQ(Config::volume, 4);
    Config::volume = 3;
    // Text is parsed, but a boxed double is not narrowed to int: 2.5 is refused as the wrong type,
    // and "x" as text that doesn't parse.
    EXPECT_THROW(ReflectionHelper::SetReflectionValue(obj, "count", Any(2.5), false), Base::ArgumentException);
    EXPECT_THROW(ReflectionHelper::SetReflectionValue(obj, "count", Any("x"), false), Base::FormatException);
}

TEST_F(ReflectionHelperPaths, PrivateSegmentsStopAWrite) {
    // A refused write reports false and throws nothing, so a caller that ignores the result won't
    // notice that the value is unchanged.
    EXPECT_FALSE(ReflectionHelper::SetReflectionValue(obj, "_hidden", Any("4"), false));
    EXPECT_TRUE(ReflectionHelper::SetReflectionValue(obj, "_hidden", Any("4"), true));
    EXPECT_EQ(ReflectionHelper::GetReflectionValue(obj, "_hidden", true).As<int>(), 4);
    // A private member in the middle of the path is not walked, whatever allowPrivate says.
    EXPECT_FALSE(ReflectionHelper::SetReflectionValue(obj, "_privateChild.b", Any("1"), true));
    EXPECT_FALSE(ReflectionHelper::SetReflectionValue(obj, "none.b", Any("1"), false));
    // The path leads to a method, which can't be assigned, so the result is false again.
    EXPECT_FALSE(ReflectionHelper::SetReflectionValue(obj, "Method", Any("1"), false));
}

TEST(ReflectionHelperCast, TextToMemberTypes) {
    EXPECT_FALSE(ReflectionHelper::CastPropertyValue(TypeOf<int>(), "").HasValue());
    EXPECT_FALSE(ReflectionHelper::CastPropertyValue(nullptr, "1").HasValue());
    EXPECT_EQ(ReflectionHelper::CastPropertyValue(TypeOf<Mode>(), "Fast").As<Mode>(), Mode::Fast);
    // An unknown enum name throws, unlike unknown text for a bool, which quietly becomes false.
    EXPECT_THROW(ReflectionHelper::CastPropertyValue(TypeOf<Mode>(), "Medium"), Base::InvalidCastException);
    for (const char* yes : {"1", "true", "on", "checked"})
        EXPECT_TRUE(ReflectionHelper::CastPropertyValue(TypeOf<bool>(), yes).As<bool>()) << yes;
    EXPECT_FALSE(ReflectionHelper::CastPropertyValue(TypeOf<bool>(), "True").As<bool>());
    EXPECT_EQ(ReflectionHelper::CastPropertyValue(TypeOf<double>(), "2.5").As<double>(), 2.5);
    EXPECT_EQ(ReflectionHelper::CastPropertyValue(TypeOf<std::string>(), "x").As<std::string>(), "x");
    // There is no conversion from text to a class type, whatever the text says.
    EXPECT_THROW(ReflectionHelper::CastPropertyValue(TypeOf<Child>(), "x"), Base::InvalidCastException);
}

TEST_F(ReflectionHelperPaths, MemberQuestions) {
    const auto* type = TypeOf<Holder>();
    const auto* method = type->GetMethod("Method");
    // A member that is neither field nor property yields the text "null", not an empty value, so
    // HasValue can't be used to detect this case.
    EXPECT_EQ(ReflectionHelper::GetFieldOrPropertyValue(method, obj).As<std::string>(), "null");
    EXPECT_FALSE(ReflectionHelper::GetFieldOrPropertyValue(type->GetField("count"), Any()).HasValue());
    EXPECT_EQ(ReflectionHelper::GetFieldOrPropertyValue(type->GetProperty("Version"), obj).As<int>(), 12);
    EXPECT_EQ(ReflectionHelper::GetObjectFieldValue(obj, "name", false).As<std::string>(), "holder");
    // The last argument asks for exact case. With false, "name" finds the field Name; with true it
    // finds nothing.
    EXPECT_FALSE(ReflectionHelper::GetObjectFieldValue(obj, "name", true).HasValue());

    const std::vector<const Framework::TypeInfo*> excluded{TypeOf<HiddenAttribute>()};
    const auto members = ReflectionHelper::GetMembers(
        type, BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic |
                  BindingFlags::FlattenHierarchy,
        MemberTypes::Field | MemberTypes::Property, &excluded);
    std::vector<std::string> names;
    for (const auto* m : members) names.push_back(m->Name());
    // Two properties are absent: Tagged, because its attribute is in the excluded list, and
    // WriteOnly, which has no getter. The method and the event are filtered out by the member
    // types asked for.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "none", "inner", "count", "mode", "Name", "Enabled", "Version",
                                               "_hidden", "_privateChild"}));

    EXPECT_FALSE(ReflectionHelper::IsStatic(type->GetField("count")));
    EXPECT_TRUE(ReflectionHelper::IsStatic(type->GetProperty("Version")));
    try {
        ReflectionHelper::IsStatic(type->GetEvent("Changed"));
        FAIL();
    } catch (const Base::NotImplementedException& e) {
        EXPECT_EQ(e.Message(), "Event is not handled by this function");
    }
    try {
        ReflectionHelper::GetFieldOrPropertyType(method);
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Member type 'Method' is not valid.");
    }
    EXPECT_EQ(ReflectionHelper::GetFieldOrPropertyType(type->GetField("mode")), TypeOf<Mode>());
    EXPECT_NE(ReflectionHelper::GetAttribute<HiddenAttribute>(type->GetProperty("Tagged")), nullptr);
    // A null member gives no list at all, which differs from an empty one.
    EXPECT_EQ(ReflectionHelper::GetAttributes<HiddenAttribute>(nullptr), std::nullopt);

    bool raised = false;
    type->GetEvent("Changed")->AddEventHandler(obj, Any(std::function<void()>([&] { raised = true; })));
    // A fatal check, since the next line indexes the first handler and must not run on an empty
    // vector.
    ASSERT_EQ(holder->changed.size(), 1u);
    holder->changed[0]();
    EXPECT_TRUE(raised);
}

TEST(ReflectionHelperArrays, ConvertToTypedArray) {
    const Array<Any> values{Any(1), Any(2), Any(3)};
    // The element type is known at run time alone, so the result comes back as an Any that holds
    // an Array<int>.
    Any ints = ReflectionHelper::ConvertToTypedArray(&values, TypeOf<int>());
    EXPECT_EQ(ints.Type(), TypeOf<Array<int>>());
    EXPECT_EQ(ints.As<Array<int>&>().Length(), 3u);
    EXPECT_EQ(ints.As<Array<int>&>()[2], 3);
    // Elements are unboxed, not converted: the ints are not turned into text. A null array and a
    // target of Any each fail with an exception type of their own.
    EXPECT_THROW(ReflectionHelper::ConvertToTypedArray(&values, TypeOf<std::string>()), Base::InvalidCastException);
    EXPECT_THROW(ReflectionHelper::ConvertToTypedArray(nullptr, TypeOf<int>()), Base::NullReferenceException);
    EXPECT_THROW(ReflectionHelper::ConvertToTypedArray(&values, TypeOf<Any>()), Base::ArgumentException);
}

}  // namespace ReflectionTest
