/*
 * Tests the jobs of TypeHelper: writing a type's name as source code would, converting an Any to a
 * requested type, and answering questions about interfaces, nullability and methods that carry an
 * attribute. The sample types come first and describe themselves through a static Reflect or
 * through specialisations of Framework::TypeDescription. Those specialisations stand outside the
 * test namespace, which is closed and reopened around them, and they must precede the tests,
 * because a specialisation has to be declared before its first use.
 */
#include "core/util/TypeHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "platform/base/Culture.h"

namespace TypeHelperTest {

using Framework::Any;
using Framework::Array;
using Framework::TypeHelper;
using Framework::TypeOf;

// A small generic pool type and a nested delegate, described as the framework's own.
template <class T>
struct Pool {
    std::vector<T> items;
};
struct PoolContextManager {
    // Deriving from std::function gives the delegate a type of its own; an alias would be the same
    // type as any other std::function<Any()> and could not have its own description.
    struct CreateNewObjectDelegate : std::function<Any()> {};
    static void Reflect(Framework::TypeBuilder<PoolContextManager>& type) {
        type.Name("Framework", "PoolContextManager").Static();
    }
};
template <class T>
struct Outer {
    struct Inner {};
};
// The gap in the values sets the number of High, 5, apart from its position in the list, so the
// conversion tests can tell the two apart.
enum class Level : std::int32_t { Low = 1, High = 5 };

struct AssetLoadResult {
    static void Reflect(Framework::TypeBuilder<AssetLoadResult>& type) { type.Name("Framework", "AssetLoadResult"); }
};
struct DerivedResult : AssetLoadResult {
    static void Reflect(Framework::TypeBuilder<DerivedResult>& type) {
        type.Name("Framework", "DerivedResult").Base<AssetLoadResult>();
    }
};
class LoadCallback : public Framework::Attribute {
public:
    static void Reflect(Framework::TypeBuilder<LoadCallback>& type) {
        type.Name("Framework", "AssetLoadCallbackAttribute").Base<Framework::Attribute>();
    }
};
// Gives the method search one full match and three near misses: OnTwo has one parameter too many,
// OnBase takes the derived type, and Unmarked has the right parameter but no attribute.
struct SceneObject {
    void OnLoaded(const AssetLoadResult&) {}
    void OnTwo(const AssetLoadResult&, int) {}
    void OnBase(const DerivedResult&) {}
    void Unmarked(const AssetLoadResult&) {}
    static void Reflect(Framework::TypeBuilder<SceneObject>& type) {
        // Called once per marked method, so each gets its own attribute object. Attribute applies
        // to the Method just before it in the chain, so moving a line would mark another method.
        auto mark = [] { return Any(std::make_shared<LoadCallback>()); };
        type.Name("Framework", "SceneObject")
            .Method("OnLoaded", &SceneObject::OnLoaded)
            .Attribute(mark())
            .Method("OnTwo", &SceneObject::OnTwo)
            .Attribute(mark())
            .Method("OnBase", &SceneObject::OnBase)
            .Attribute(mark())
            .Method("Unmarked", &SceneObject::Unmarked);
    }
};

}  // namespace TypeHelperTest

template <class T>
struct Framework::TypeDescription<TypeHelperTest::Pool<T>> {
    static void Describe(TypeBuilder<TypeHelperTest::Pool<T>>& type) {
        // The template keyword is needed because the builder's type depends on T.
        type.Name("Framework", "Pool`1").template GenericArguments<T>();
    }
};
template <>
struct Framework::TypeDescription<TypeHelperTest::PoolContextManager::CreateNewObjectDelegate> {
    static void Describe(TypeBuilder<TypeHelperTest::PoolContextManager::CreateNewObjectDelegate>& type) {
        type.Name("", "CreateNewObjectDelegate").NestedIn<TypeHelperTest::PoolContextManager>().Delegate();
    }
};
template <class T>
struct Framework::TypeDescription<TypeHelperTest::Outer<T>> {
    static void Describe(TypeBuilder<TypeHelperTest::Outer<T>>& type) {
        type.Name("Ns", "Outer`1").template GenericArguments<T>();
    }
};
// Describes Inner for Outer<int> alone. A partial specialisation for every T is not possible,
// since T cannot be deduced from Outer<T>::Inner.
template <>
struct Framework::TypeDescription<TypeHelperTest::Outer<int>::Inner> {
    static void Describe(TypeBuilder<TypeHelperTest::Outer<int>::Inner>& type) {
        type.Name("", "Inner").NestedIn<TypeHelperTest::Outer<int>>();
    }
};
// An enum cannot have a static Reflect member, so its description has to come from outside.
template <>
struct Framework::TypeDescription<TypeHelperTest::Level> {
    static void Describe(TypeBuilder<TypeHelperTest::Level>& type) {
        type.Name("Framework", "Level").Value("Low", TypeHelperTest::Level::Low).Value("High", TypeHelperTest::Level::High);
    }
};

namespace TypeHelperTest {

TEST(TypeHelperFriendlyName, KeywordsGenericsArraysAndNesting) {
    struct Case {
        const Framework::TypeInfo* type;
        const char* name;
    };
    // The rows cover keywords, arrays, closed and open generics, and nesting. Brackets are added
    // from the inside out, so an array of float arrays is float[][]. An open definition shows its
    // parameter name, Pool<T>, and a type nested in a generic is written by its encloser alone,
    // Ns.Outer<int>.
    const Case cases[] = {
        {TypeOf<int>(), "int"},
        {TypeOf<std::string>(), "string"},
        {TypeOf<Any>(), "object"},
        {TypeOf<void>(), "void"},
        {TypeOf<Framework::VoidType>(), "void"},
        {TypeOf<Array<std::string>>(), "string[]"},
        {TypeOf<Array<Array<float>>>(), "float[][]"},
        {TypeOf<Pool<std::string>>(), "Framework.Pool<string>"},
        {TypeOf<Array<Pool<int>>>(), "Framework.Pool<int>[]"},
        {TypeOf<Pool<int>>()->GetGenericTypeDefinition(), "Framework.Pool<T>"},
        {TypeOf<Framework::Dictionary<std::string, std::vector<int>>>(),
         "System.Collections.Generic.Dictionary<string, System.Collections.Generic.List<int>>"},
        {TypeOf<PoolContextManager::CreateNewObjectDelegate>(), "Framework.PoolContextManager.CreateNewObjectDelegate"},
        {TypeOf<Outer<int>::Inner>(), "Ns.Outer<int>"},
        {TypeOf<std::optional<int>>(), "System.Nullable<int>"},
        {TypeOf<Level>(), "Framework.Level"},
    };
    // The full name is added to the message so that a failure shows which row it came from.
    for (const Case& c : cases) EXPECT_EQ(TypeHelper::GetFriendlyName(c.type), c.name) << c.type->FullName();
}

TEST(TypeHelperFriendlyName, PlatformFormsUnderneath) {
    // The platform's full name joins nested types with a plus sign, where the friendly name has a
    // dot.
    EXPECT_EQ(TypeOf<PoolContextManager::CreateNewObjectDelegate>()->FullName(),
              "Framework.PoolContextManager+CreateNewObjectDelegate");
    EXPECT_EQ(TypeOf<Pool<int>>()->GetGenericTypeDefinition()->FullName(), "Framework.Pool`1");
    // The open definition still has an argument, a placeholder named T, which is the source of the
    // T in Framework.Pool<T>.
    EXPECT_EQ(TypeOf<Pool<int>>()->GetGenericTypeDefinition()->GetGenericArguments()[0]->Name(), "T");
    EXPECT_EQ(TypeOf<Outer<int>::Inner>()->ToString(), "Ns.Outer`1+Inner[System.Int32]");
}

TEST(TypeHelperFriendlyConvert, ToInt) {
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any("42"), 0), 42);
    // Spaces around the number are accepted, but the text must be a whole number: a fraction or
    // empty text is a format error and does not give the fallback.
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(" -7 "), 0), -7);
    EXPECT_THROW(TypeHelper::FriendlyConvert<int>(Any("4.5"), 0), Base::FormatException);
    EXPECT_THROW(TypeHelper::FriendlyConvert<int>(Any(""), 0), Base::FormatException);
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(std::int64_t{5}), 0), 5);
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text such as
    // "4.5" is refused above, so rounding applies to numbers only.
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(2.5), 0), 2);
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(3.5), 0), 4);
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(-2.5), 0), -2);
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(true), 0), 1);
    // An empty Any is the case that returns the fallback, here 9.
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(), 9), 9);
    EXPECT_EQ(TypeHelper::FriendlyConvert<int>(Any(Level::High), 0), 5);
    // 1 << 40 is 1,099,511,627,776, far above the int maximum of 2,147,483,647. Integers, text and
    // doubles out of range all throw instead of wrapping.
    EXPECT_THROW(TypeHelper::FriendlyConvert<int>(Any(std::int64_t{1} << 40), 0), Base::OverflowException);
    EXPECT_THROW(TypeHelper::FriendlyConvert<int>(Any("99999999999"), 0), Base::OverflowException);
    EXPECT_THROW(TypeHelper::FriendlyConvert<int>(Any(1e10), 0), Base::OverflowException);
}

TEST(TypeHelperFriendlyConvert, ToOtherKinds) {
    EXPECT_EQ(TypeHelper::FriendlyConvert<float>(Any("1.5"), 0.f), 1.5f);
    EXPECT_EQ(TypeHelper::FriendlyConvert<float>(Any(std::int64_t{3}), 0.f), 3.0f);
    // Bool text is read without regard to case or surrounding spaces.
    EXPECT_TRUE(TypeHelper::FriendlyConvert<bool>(Any(" TRUE "), false));
    // Any number but zero is true, and 0.25 is not first rounded to 0.
    EXPECT_TRUE(TypeHelper::FriendlyConvert<bool>(Any(0.25), false));
    // A number becomes the character with that code, and 65 is A. Bool to character and character
    // to double, below, are refused as casts, whatever the value.
    EXPECT_EQ(TypeHelper::FriendlyConvert<char16_t>(Any(65), u'x'), u'A');
    EXPECT_THROW(TypeHelper::FriendlyConvert<char16_t>(Any(true), u'x'), Base::InvalidCastException);
    EXPECT_THROW(TypeHelper::FriendlyConvert<double>(Any(u'A'), 0.0), Base::InvalidCastException);
    // The kind of conversion is allowed but -1 lies outside 0 to 255, so this is an overflow and
    // not a cast error.
    EXPECT_THROW(TypeHelper::FriendlyConvert<std::uint8_t>(Any(-1), 0), Base::OverflowException);
    // The decimal keeps its scale, so the trailing zero survives the round trip.
    EXPECT_EQ(TypeHelper::FriendlyConvert<Base::Decimal>(Any("-1.50"), Base::Decimal()).ToString(), "-1.50");
    EXPECT_EQ(TypeHelper::FriendlyConvert<Base::Decimal>(Any(2.25), Base::Decimal()).ToString(), "2.25");
    // A number becomes an enum through its integer value; text never does.
    EXPECT_EQ(TypeHelper::FriendlyConvert<Level>(Any(std::int64_t{5}), Level::Low), Level::High);
    EXPECT_THROW(TypeHelper::FriendlyConvert<Level>(Any("High"), Level::Low), Base::InvalidCastException);
}

TEST(TypeHelperFriendlyConvert, ReferenceTargetsKeepTheValue) {
    EXPECT_EQ(TypeHelper::FriendlyConvert<std::string>(Any("abc"), std::string()), "abc");
    EXPECT_EQ(TypeHelper::FriendlyConvert<Any>(Any("abc"), Any()).As<std::string>(), "abc");
    // A string target takes only a value that already is a string; the 5 is not formatted into
    // "5".
    EXPECT_THROW(TypeHelper::FriendlyConvert<std::string>(Any(std::int64_t{5}), std::string()),
                 Base::InvalidCastException);
}

TEST(TypeHelperFriendlyConvert, MachineTextIgnoresTheDeviceCulture) {
    // In this culture the point groups digits and the comma marks decimals. Reading "1.5" by its
    // rules would not give 1.5, so the check fails if the conversion ever uses the current
    // culture.
    Base::Culture::NumberFormat comma;
    comma.decimalSeparator = ",";
    comma.groupSeparator = ".";
    Base::Culture::SetCurrent(Base::Culture("fr-FR", comma, {}));
    EXPECT_EQ(TypeHelper::FriendlyConvert<float>(Any("1.5"), 0.f), 1.5f);
    // The current culture outlives the test, so it is put back for those that follow.
    Base::Culture::SetCurrent(Base::Culture::Invariant());
}

TEST(TypeHelperQuestions, ImplementInterfaceByAssignability) {
    // The interfaces have no C++ type here, so they are looked up by name in the module that holds
    // the description of Any.
    const auto* idictionary = TypeOf<Any>()->GetModule()->GetType("System.Collections.IDictionary");
    const auto* ilist = TypeOf<Any>()->GetModule()->GetType("System.Collections.IList");
    const auto* ilistOpen = TypeOf<Any>()->GetModule()->GetType("System.Collections.Generic.IList`1");
    const auto* convertible = TypeOf<Any>()->GetModule()->GetType("System.IConvertible");
    // Stops the test if a name was not found, before a null pointer is passed on.
    ASSERT_TRUE(idictionary && ilist && ilistOpen && convertible);
    EXPECT_TRUE(TypeHelper::ImplementInterface(TypeOf<Framework::Dictionary<std::string, int>>(), idictionary));
    EXPECT_TRUE(TypeHelper::ImplementInterface(TypeOf<std::vector<int>>(), ilist));
    // The open IList`1 matches a list of int, so the caller need not name the element type.
    EXPECT_TRUE(TypeHelper::ImplementInterface(TypeOf<std::vector<int>>(), ilistOpen));
    EXPECT_FALSE(TypeHelper::ImplementInterface(TypeOf<Framework::Dictionary<std::string, int>>(), ilist));
    // Answered by assignability: a plain type that implements an interface says so.
    EXPECT_TRUE(TypeHelper::ImplementInterface(TypeOf<std::string>(), convertible));
}

TEST(TypeHelperQuestions, IsNullable) {
    EXPECT_TRUE(TypeHelper::IsNullable(TypeOf<std::optional<int>>()));
    EXPECT_FALSE(TypeHelper::IsNullable(TypeOf<int>()));
    // Only the optional counts as nullable; a string does not.
    EXPECT_FALSE(TypeHelper::IsNullable(TypeOf<std::string>()));
}

TEST(TypeHelperQuestions, MethodsByAttributeMatchParameterTypesExactly) {
    // With this list the parameter types must match in number and in exact type, so a method
    // taking DerivedResult is left out.
    const std::vector<const Framework::TypeInfo*> one{TypeOf<AssetLoadResult>()};
    auto found = TypeHelper::GetMethodByAtttribute<LoadCallback>(TypeOf<SceneObject>(), &one);
    // A fatal check, because the lines below read the first element.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first->Name(), "OnLoaded");
    // Each result pairs the method with the attribute found on it.
    EXPECT_NE(found[0].second, nullptr);
    // Without a parameter list the attribute alone decides, which gives the three marked methods
    // and leaves out Unmarked.
    EXPECT_EQ(TypeHelper::GetMethodByAtttribute<LoadCallback>(TypeOf<SceneObject>()).size(), 3u);
}

}  // namespace TypeHelperTest
