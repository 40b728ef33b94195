// The host functions scripts call: types by name, blank texts, integers, dates, enumerations
// and component queries by type name.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/data/IntData.h"
#include "framework/script/host/AddableComponent.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "platform/engine/GameObject.h"
#include "tests/framework/script/host/HostFixture.h"

namespace HostFunctionsTest {

using Framework::Any;
using HostTests::ScriptUtils;

// The values start at 1, so neither 0 nor 99 is a declared member. The tests below rely on that.
enum class Mood : std::int32_t { Calm = 1, Angry = 2 };

// A component that scripts can name. It carries the AddableComponent attribute and is the type
// that GetOrAddComponent creates from a name below.
class Lantern : public Engine::Component {
public:
    static void Reflect(Framework::TypeBuilder<Lantern>& t) {
        t.Name("HostTests", "Lantern").Base<Engine::Component>().TypeAttribute(QuorScript::Host::AddableComponent::Of<Lantern>());
    }
};

}  // namespace HostFunctionsTest

namespace Framework {
template <>
struct TypeDescription<HostFunctionsTest::Mood> {
    // Supplies the module and type name behind the "HostTests.Mood" lookup. The specialization has
    // to be declared before AddType<Mood> is used, or the primary template would be chosen for it.
    static void Describe(TypeBuilder<HostFunctionsTest::Mood>& t) {
        t.Name("HostTests", "Mood").Value("Calm", HostFunctionsTest::Mood::Calm).Value("Angry", HostFunctionsTest::Mood::Angry);
    }
};
}  // namespace Framework

namespace HostFunctionsTest {
namespace {

class ScriptUtilsHostFunctionsTest : public HostTests::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // SetUp runs before each test, but the type registry is one shared instance, so the module
        // and its two types are added a single time.
        static std::once_flag once;
        std::call_once(once, [] {
            Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("HostTests");
            Framework::AddType<Mood>(m);
            Framework::AddType<Lantern>(m);
        });
    }
};

TEST_F(ScriptUtilsHostFunctionsTest, IsNullOrBlankCountsSpacesControlsAndDeleteAsBlank) {
    // The blank cases cover no text, empty text, white space, the delete character and control
    // characters. One visible character is enough to make a text non-blank, and the two bytes of a
    // UTF-8 letter above ASCII count as visible. The literal "\x7f" "b" is split because a hex
    // escape would otherwise take the b as another digit.
    const struct {
        std::optional<std::string> text;
        bool blank;
    } cases[] = {
        {std::nullopt, true}, {"", true}, {"  \t", true}, {std::string(1, '\x7f'), true},
        {std::string("\x01\x1f \n", 4), true}, {" a", false}, {"\x7f" "b", false}, {"\xc3\xa9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptUtils::IsNullOrBlank(c.text), c.blank) << c.text.value_or("none");
}

TEST_F(ScriptUtilsHostFunctionsTest, ParseIntReadsOnly32BitDecimalIntegers) {
    // Blanks around the number and one leading sign are accepted. Both ends of the 32-bit range
    // parse, while 2147483648, one past the top, gives null like any other unreadable text. So do
    // a fraction, two signs, two numbers and a missing text.
    const struct {
        std::optional<std::string> text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {" 42 ", 42}, {"-7", -7}, {"+7", 7}, {"2147483647", 2147483647}, {"-2147483648", -2147483648LL},
        {"2147483648", std::nullopt}, {"4.2", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt},
        {"+-1", std::nullopt}, {"1 2", std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ScriptUtils::ParseInt(c.text);
        // Stops the test on a mismatch, so the block below dereferences parsed knowing that the
        // case also holds a value.
        ASSERT_EQ(parsed != nullptr, c.value.has_value()) << c.text.value_or("none");
        if (parsed) {
            EXPECT_EQ(parsed->value, *c.value);
        }
    }
}

TEST_F(ScriptUtilsHostFunctionsTest, GetTypeFindsFullNamesAndUndottedNamesIgnoringCase) {
    const Framework::TypeInfo* program = Framework::TypeOf<QuorScript::QuorScriptBaseProgram>();
    EXPECT_EQ(ScriptUtils::GetType("QuorScript.QuorScriptBaseProgram"), program);
    // A name without a dot is matched against the short type name in any case.
    EXPECT_EQ(ScriptUtils::GetType("quorscriptbaseprogram"), program);
    // With a dot the whole name has to match: a known short name does not make up for a wrong
    // module.
    EXPECT_EQ(ScriptUtils::GetType("NoSuchModule.QuorScriptBaseProgram"), nullptr);
    EXPECT_EQ(ScriptUtils::GetType("NoSuchType"), nullptr);
    // The name comes from the object inside the Any, and it is the full name with its module.
    EXPECT_EQ(ScriptUtils::GetTypeName(Any(std::make_shared<Lantern>())), "HostTests.Lantern");
}

TEST_F(ScriptUtilsHostFunctionsTest, EnumerationsDatesAndDefaults) {
    // The number is cast without a check against the declared members.
    EXPECT_EQ(ScriptUtils::ToEnum<Mood>(99), static_cast<Mood>(99));
    // The draws are random, so the loop checks membership and not the distribution. A pick of 0,
    // which is no member, would fail here.
    for (int i = 0; i < 20; ++i) {
        const Mood m = ScriptUtils::PickRandom<Mood>();
        EXPECT_TRUE(m == Mood::Calm || m == Mood::Angry);
    }
    // Converts by number: 2 is the declared value of Angry. The result is typed as Mood and not as
    // a plain integer.
    const Any converted = ScriptUtils::Convert(Any(2), "HostTests.Mood");
    EXPECT_EQ(converted.Type(), Framework::TypeOf<Mood>());
    EXPECT_EQ(converted.As<Mood>(), Mood::Angry);
    // An unsupported target gives an empty Any and a log line instead of an exception.
    EXPECT_FALSE(ScriptUtils::Convert(Any(2), Framework::TypeOf<std::string>()).HasValue());
    EXPECT_EQ(LoggedWith("Convert 2 to System.String - Not implemented yet"), 1);

    // Day 1000 and day 1001, one day apart. The comparison is strict, so a date does not precede
    // itself.
    const Base::DateTime a(Base::DateTime::kTicksPerDay * 1000), b(Base::DateTime::kTicksPerDay * 1001);
    EXPECT_TRUE(ScriptUtils::IsFirstDatePreviousSecond(a, b));
    EXPECT_FALSE(ScriptUtils::IsFirstDatePreviousSecond(a, a));
    // A value type defaults to its zero, a class type to an empty Any.
    EXPECT_EQ(ScriptUtils::GetDefault(Framework::TypeOf<std::int32_t>()).As<std::int32_t>(), 0);
    EXPECT_FALSE(ScriptUtils::GetDefault(Framework::TypeOf<QuorScript::QuorScriptBaseProgram>()).HasValue());
}

TEST_F(ScriptUtilsHostFunctionsTest, ComponentsByTypeName) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    Engine::GameObject* child = Engine::GameObject::Create("child");
    child->SetParent(parent);
    // The type is known but the object has no such component, which gives null. The unknown type
    // name at the end of this test throws instead.
    EXPECT_EQ(ScriptUtils::GetComponent(Any(parent), "HostTests.Lantern"), nullptr);
    // The short name in lower case is enough to find the type, and the child has no Lantern yet,
    // so one is created.
    Engine::Component* added = ScriptUtils::GetOrAddComponent(Any(child), "lantern");
    ASSERT_NE(added, nullptr);
    // The second call finds the first component and returns the same pointer, so nothing is added
    // twice.
    EXPECT_EQ(ScriptUtils::GetOrAddComponent(Any(child), "HostTests.Lantern"), added);
    // Asked of the parent, which has no Lantern itself, so the search has to go down to the child.
    EXPECT_EQ(ScriptUtils::GetComponentInChildren(Any(parent), "HostTests.Lantern"), added);
    // The target may be a component as well as a game object. The search begins at the component's
    // own object, which is why it finds itself.
    EXPECT_EQ(ScriptUtils::GetComponentInParent(Any(added), "HostTests.Lantern"), added);
    EXPECT_EQ(ScriptUtils::GetComponentsInChildren(Any(parent), "HostTests.Lantern").size(), 1u);
    EXPECT_THROW(ScriptUtils::GetComponent(Any(parent), "NoSuchType"), Base::ArgumentNullException);
}

TEST_F(ScriptUtilsHostFunctionsTest, ScriptsReachTheHostFunctions) {
    // The same functions as above, now resolved by the script compiler through the name
    // ScriptUtils. Parse reads the value member of the result, so its text has to be a valid
    // integer.
    auto program = Program("int Parse(string s) { return ScriptUtils.ParseInt(s).value; }\n"
                           "bool Blank(string s) { return ScriptUtils.IsNullOrBlank(s); }\n"
                           "bool Refused(long id) { return id == ScriptUtils.InvalidCall; }");
    const Any text[] = {Any(std::string(" 42 "))};
    EXPECT_EQ(program->CallMethod("Parse", text).As<int>(), 42);
    EXPECT_EQ(program->CallMethod("Blank", text).As<bool>(), false);
    // InvalidCall has to arrive as a 64-bit value, since the script compares it with a long
    // parameter.
    const Any id[] = {Any(ScriptUtils::InvalidCall)};
    EXPECT_TRUE(program->CallMethod("Refused", id).As<bool>());
}

}  // namespace
}  // namespace HostFunctionsTest
