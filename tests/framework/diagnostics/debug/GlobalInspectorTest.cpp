// The global inspector: its browsing state over a small fixture of registered classes, the
// entries of each level, their operations, the text form of the state with the members'
// editor annotations, and its window.

#include "framework/diagnostics/debug/GlobalInspectorGUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/util/EngineTypes.h"
#include "framework/diagnostics/debug/FieldInfoCustom.h"
#include "framework/diagnostics/debug/GlobalInspectorGUIImpl.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/diagnostics/debug/ScriptExecGUI.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/CanEditAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHelpBoxAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHideAttribute.h"
#include "framework/diagnostics/debug/attributes/EnumFlagAttribute.h"
#include "framework/diagnostics/debug/attributes/ExpandableAttribute.h"
#include "framework/diagnostics/debug/attributes/MinMaxSliderAttribute.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/diagnostics/debug/attributes/ResourcesValidatorAttribute.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptedGUI.h"
#include "tests/core/LogFixture.h"

namespace InspectorTest {

using Framework::Any;
using Framework::Array;
using Framework::Dictionary;
using Framework::TypeOf;
using Framework::Diagnostics::GlobalInspectorGUI;
using Inspector = Framework::Diagnostics::GlobalInspectorGUIImpl;
using Entry = Inspector::FieldInfoCustom;

enum class Mode : std::int32_t { Slow = 0, Fast = 1 };

}  // namespace InspectorTest

template <>
struct Framework::TypeDescription<InspectorTest::Mode> {
    static void Describe(TypeBuilder<InspectorTest::Mode>& t) {
        t.Name("InspectorTest", "Mode").Value("Slow", InspectorTest::Mode::Slow).Value("Fast", InspectorTest::Mode::Fast);
    }
};

namespace InspectorTest {

struct Pet {
    std::string name = "Rex";
    static void Reflect(Framework::TypeBuilder<Pet>& t) { t.Name("InspectorTest", "Pet").Field("name", &Pet::name); }
};

struct Tag {
    int id = 4;
    static void Reflect(Framework::TypeBuilder<Tag>& t) { t.Name("InspectorTest", "Tag").Field("id", &Tag::id); }
};

// A list that names no item type: seen through the untyped list view only.
struct Bag {
    std::vector<int> items{5, 6};
    static void Reflect(Framework::TypeBuilder<Bag>& t) {
        t.Name("InspectorTest", "Bag").Implements(Framework::TypeRegistry::Instance().BaseModule().GetType("System.Collections.IList"));
        auto& ops = Framework::Internal::BuilderAccess::Ops(t.Info());
        ops.length = [](const void* self) { return static_cast<const Bag*>(self)->items.size(); };
        ops.getItem = [](const Any&, const void* self, std::size_t i) -> Any { return Any(static_cast<const Bag*>(self)->items[i]); };
        ops.removeAt = [](void* self, std::size_t i) {
            auto& items = static_cast<Bag*>(self)->items;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        };
    }
};

struct Fixture {
    std::string name = "Bob";
    Array<int> numbers{1, 2, 3, 4};
    std::vector<std::string> words{"a", "b"};
    Dictionary<std::string, int> scores{{"x", 1}, {"y", 2}, {"z", 3}};
    std::shared_ptr<Bag> bag = std::make_shared<Bag>();
    bool flag = false;
    Mode mode = Mode::Fast;
    Engine::Color tint{1, 0, 0, 1};
    std::shared_ptr<Pet> pet = std::make_shared<Pet>();
    std::shared_ptr<Tag> tag = std::make_shared<Tag>();
    std::shared_ptr<Pet> none;
    int old = 9;
    int secret = 3;
    static inline int shared = 7;
    bool Stubborn() const { return true; }
    void IgnoreStubborn(bool) {}
    int Broken() const { throw std::runtime_error("no"); }
    void SetHidden(int v) { secret = v; }
    int Hidden() const { return secret; }

    static void Reflect(Framework::TypeBuilder<Fixture>& t) {
        t.Name("InspectorTest", "Fixture")
            .Field("name", &Fixture::name)
            .Field("numbers", &Fixture::numbers)
            .Field("words", &Fixture::words)
            .Field("scores", &Fixture::scores)
            .Field("bag", &Fixture::bag)
            .Field("flag", &Fixture::flag)
            .Field("mode", &Fixture::mode)
            .Field("tint", &Fixture::tint)
            .Field("pet", &Fixture::pet)
            .Field("tag", &Fixture::tag)
            .Field("none", &Fixture::none)
            .Field("old", &Fixture::old)
            .Obsolete()
            .StaticField("shared", &Fixture::shared)
            .Property("stubborn", &Fixture::Stubborn, &Fixture::IgnoreStubborn)
            .Property("broken", &Fixture::Broken)
            .Property("writeOnly", nullptr, &Fixture::SetHidden)
            .Private()
            .Field("secret", &Fixture::secret)
            .Property("hiddenGetter", &Fixture::Hidden);
    }
};

// One field per editor annotation, and one that a library above attaches afterwards.
struct Annotated {
    int hp = 5;
    bool open = false;
    bool damages = true;
    float power = 2;
    bool usePercentage = false;
    float amount = 3;
    Engine::Vector2 range{1, 50};
    Mode modes = Mode::Slow;
    std::string path = "UI/Icon";
    std::shared_ptr<Pet> pet = std::make_shared<Pet>();
    int later = 1;

    static void Reflect(Framework::TypeBuilder<Annotated>& t) {
        using namespace Framework::Diagnostics;
        t.Name("InspectorTest", "Annotated")
            .Field("hp", &Annotated::hp)
            .Attribute(ReadOnlyAttribute::Make())
            .Field("open", &Annotated::open)
            .Attribute(Annotation<ButtonAttribute>("OpenDoor", false))
            .Field("damages", &Annotated::damages)
            .Field("power", &Annotated::power)
            .Attribute(Annotation<ConditionalHideAttribute>("damages", true))
            .Attribute(Annotation<CanEditAttribute>())
            .Field("usePercentage", &Annotated::usePercentage)
            .Field("amount", &Annotated::amount)
            .Attribute(Annotation<ConditionalHideAttribute>("usePercentage", true, true))
            .Attribute(Annotation<ConditionalHelpBoxAttribute>("usePercentage", "flat amount",
                                                               ConditionalHelpBoxAttribute::MessageType::Info, false))
            .Field("range", &Annotated::range)
            .Attribute(Annotation<MinMaxSliderAttribute>(0.5f, 50.0f, true))
            .Field("modes", &Annotated::modes)
            .Attribute(Annotation<EnumFlagAttribute>())
            .Field("path", &Annotated::path)
            .Attribute(Annotation<ResourcesValidatorAttribute>("UI/"))
            .Field("pet", &Annotated::pet)
            .Attribute(Annotation<ExpandableAttribute>(false, true))
            .Field("later", &Annotated::later);
    }
};

class GlobalInspectorTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        InitializeWithRecorder();
        fixture = std::make_shared<Fixture>();
        Inspector::InspectObject(Any(fixture));
    }
    // The entry of that name in the top level.
    static Inspector::Field Top(const std::string& name) {
        for (const auto& f : Inspector::fieldList().back())
            if (f->name() == name) return f;
        ADD_FAILURE() << "no entry " << name;
        return nullptr;
    }
    static std::vector<std::string> TopNames() {
        std::vector<std::string> names;
        for (const auto& f : Inspector::fieldList().back()) names.push_back(f->name());
        return names;
    }
    static std::vector<std::size_t> Sizes() {
        return {Inspector::fieldList().size(), Inspector::memberValues().size(), Inspector::scrollList().size(),
                Inspector::currentPath().size()};
    }
    std::shared_ptr<Fixture> fixture;
};

TEST_F(GlobalInspectorTest, InspectingAnObjectMakesOneRootLevelShownAsText) {
    ASSERT_EQ(Inspector::memberValues().size(), 1u);
    const Inspector::Field& root = Inspector::memberValues()[0];
    EXPECT_EQ(root->name(), "Fixture");
    EXPECT_TRUE(root->isStatic());
    EXPECT_EQ(root->displayName(), "Bob (Fixture)");
    EXPECT_EQ(root->parentField(), nullptr);
    EXPECT_EQ(Inspector::currentPath(), std::vector<std::string>{"Fixture"});
    EXPECT_EQ(Inspector::currentListIndex(), 0);
    EXPECT_EQ(Inspector::classPath(), "Fixture");
    EXPECT_EQ(Inspector::baseClassType(), TypeOf<Fixture>());
    ASSERT_EQ(Inspector::fieldList().size(), 1u);
    // Obsolete members and properties without a public getter are left out; a throwing
    // getter reads as the text "null".
    EXPECT_EQ(Inspector::StateText(),
              "Fixture\n"
              "name : System.String = Bob\n"
              "numbers : System.Int32[] = Int32[4] [navigable]\n"
              "words : System.Collections.Generic.List`1[System.String] = IList<System.String>[2] [navigable]\n"
              "scores : System.Collections.Generic.Dictionary`2[System.String,System.Int32] = "
              "IDictionary<System.String, System.Int32>[3] [navigable]\n"
              "bag : InspectorTest.Bag = InspectorTest.Bag [navigable]\n"
              "flag : System.Boolean = False\n"
              "mode : InspectorTest.Mode = Fast\n"
              "tint : Engine.Color = (1, 0, 0, 1)\n"
              "pet : InspectorTest.Pet = Rex (Pet) [navigable]\n"
              "tag : InspectorTest.Tag = 4 (Tag) [navigable]\n"
              "none : InspectorTest.Pet = null [navigable]\n"
              "shared : System.Int32 = 7 [static]\n"
              "stubborn : System.Boolean = True\n"
              "broken : System.String = null\n"
              "secret : System.Int32 = 3\n");
}

TEST_F(GlobalInspectorTest, TheTextFormShowsEachMembersEditorAnnotations) {
    Framework::TypeRegistry::Instance().AddMemberAttribute(TypeOf<Annotated>(), "later",
                                                           Framework::Diagnostics::Annotation<Framework::Diagnostics::ButtonAttribute>("Later", true));
    EXPECT_THROW(Framework::TypeRegistry::Instance().AddMemberAttribute(TypeOf<Annotated>(), "missing",
                                                                        Framework::Diagnostics::ReadOnlyAttribute::Make()),
                 Base::ArgumentException);
    Inspector::InspectObject(Any(std::make_shared<Annotated>()));
    EXPECT_EQ(Inspector::StateText(),
              "Annotated\n"
              "hp : System.Int32 = 5 [read-only]\n"
              "open : System.Boolean = False [button OpenDoor]\n"
              "damages : System.Boolean = True\n"
              "power : System.Single = 2 [hidden unless damages, editable]\n"
              "usePercentage : System.Boolean = False\n"
              "amount : System.Single = 3 [hidden while usePercentage, Info box unless usePercentage: flat amount]\n"
              "range : Engine.Vector2 = (1, 50) [range 0.5 to 50, slider]\n"
              "modes : InspectorTest.Mode = Slow [flags]\n"
              "path : System.String = UI/Icon [resource under UI/]\n"
              "pet : InspectorTest.Pet = Rex (Pet) [navigable, expandable]\n"
              "later : System.Int32 = 1 [button Later, mini]\n");
}

TEST_F(GlobalInspectorTest, TheQualityManagersReadOnlyFieldsShowAsSuch) {
    Framework::Diagnostics::RegisterDiagnosticsModule();
    Engine::GameObject* holder = Engine::GameObject::Create("Quality");
    auto* quality = holder->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    Inspector::InspectObject(Any(quality));
    const std::string text = Inspector::StateText();
    EXPECT_NE(text.find("defaultQualityIndex : System.Int32 = "), std::string::npos) << text;
    for (const char* field : {"defaultQualityIndex", "currentQualityName"}) {
        const std::size_t line = text.find(std::string("\n") + field + " : ");
        ASSERT_NE(line, std::string::npos) << field << "\n" << text;
        const std::size_t end = text.find('\n', line + 1);
        EXPECT_EQ(text.substr(end - std::string(" [read-only]").size(), std::string(" [read-only]").size()), " [read-only]")
            << field;
    }
    Engine::Object::Destroy(holder);
}

TEST_F(GlobalInspectorTest, TypesAreNavigableUnlessSystemValuesEngineValuesOrEnumerations) {
    const std::vector<std::tuple<const Framework::TypeInfo*, bool>> cases = {
        {TypeOf<int>(), false},
        {TypeOf<std::string>(), false},
        {TypeOf<bool>(), false},
        {TypeOf<Any>(), false},
        {TypeOf<Mode>(), false},
        {TypeOf<Engine::Vector2>(), false},
        {TypeOf<Engine::Vector3>(), false},
        {TypeOf<Engine::Vector4>(), false},
        {TypeOf<Engine::Quaternion>(), false},
        {TypeOf<Engine::Color>(), false},
        {TypeOf<Engine::Matrix4x4>(), false},
        {TypeOf<Array<int>>(), true},
        {TypeOf<std::vector<int>>(), true},
        {TypeOf<Dictionary<std::string, int>>(), true},
        {TypeOf<Pet>(), true},
        {TypeOf<Bag>(), true},
        {TypeOf<Engine::GameObject>(), true},
        {TypeOf<Engine::Transform>(), true},
    };
    for (const auto& [type, navigable] : cases) EXPECT_EQ(Entry::TypeIsNavigable(type), navigable) << type->FullName();
}

TEST_F(GlobalInspectorTest, CollectionsOpenAsLevelsOfRemovableElements) {
    struct Case {
        const char* member;
        std::vector<std::string> names;
        std::vector<std::string> keys;  // text of each element's removal key
        const char* firstType;
    };
    const std::vector<Case> cases = {
        {"numbers", {"0", "1", "2", "3"}, {"0", "1", "2", "3"}, "System.Int32"},
        {"words", {"0", "1"}, {"0", "1"}, "System.String"},
        {"scores", {"x", "y", "z"}, {"x", "y", "z"}, "System.Int32"},
        {"bag", {"0", "1"}, {"0", "1"}, "System.Int32"},
    };
    for (const Case& c : cases) {
        Inspector::AddField(Top(c.member));
        EXPECT_EQ(Inspector::currentPath().back(), c.member);
        EXPECT_EQ(TopNames(), c.names) << c.member;
        std::vector<std::string> keys;
        for (const auto& f : Inspector::fieldList().back()) {
            keys.push_back(f->parentArrayId().ToString());
            EXPECT_TRUE(f->isRemovable()) << c.member;
            EXPECT_FALSE(f->isStatic()) << c.member;
        }
        EXPECT_EQ(keys, c.keys) << c.member;
        EXPECT_EQ(Inspector::fieldList().back()[0]->type()->FullName(), c.firstType) << c.member;
        Inspector::RemoveField();
    }
    // An absent collection has no elements to list.
    EXPECT_EQ(Entry::GetAllFieldsFromType(TypeOf<Bag>(), Any(), nullptr).size(), 0u);
    Inspector::AddField(Top("pet"));
    EXPECT_EQ(Inspector::StateText(), "Fixture > pet\nname : System.String = Rex\n");
}

TEST_F(GlobalInspectorTest, OpeningThenClosingALevelRestoresEveryListAndTheIndex) {
    const auto before = Sizes();
    Inspector::AddField(Top("words"));
    EXPECT_EQ(Sizes(), (std::vector<std::size_t>{2, 2, 2, 2}));
    EXPECT_EQ(Inspector::currentListIndex(), 1);
    EXPECT_EQ(Inspector::scrollList().back(), (Engine::Vector2{0, 0}));
    Inspector::AddField(Top("0"));  // a text: its level lists the text's members
    EXPECT_EQ(Inspector::currentListIndex(), 2);
    Inspector::RemoveField();
    Inspector::RemoveField();
    EXPECT_EQ(Sizes(), before);
    EXPECT_EQ(Inspector::currentListIndex(), 0);
    EXPECT_EQ(Inspector::filterText(), "");
    EXPECT_EQ(Inspector::filterTextLower(), "");
    EXPECT_EQ(Inspector::currentPath(), std::vector<std::string>{"Fixture"});
}

TEST_F(GlobalInspectorTest, WithNoLevelRefreshAndCloseAreErrorsThatChangeNothing) {
    Inspector::RemoveField();
    EXPECT_EQ(Inspector::currentListIndex(), -1);
    EXPECT_THROW(Inspector::RemoveField(), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Sizes(), (std::vector<std::size_t>{0, 0, 0, 0}));
    EXPECT_EQ(Inspector::currentListIndex(), -1);
    EXPECT_THROW(Inspector::RefreshCurrentField(), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Sizes(), (std::vector<std::size_t>{0, 0, 0, 0}));
    EXPECT_TRUE(Inspector::StateText().empty());
}

TEST_F(GlobalInspectorTest, ToggleFlipsBooleanFieldsAndPropertiesAndRefusesOtherMembers) {
    struct Case {
        const char* member;
        bool throws;
        std::string valueAfter;
    };
    const std::vector<Case> cases = {
        {"flag", false, "True"},
        {"stubborn", false, "True"},  // its setter ignores the value: the getter's answer stays
        {"name", true, "Bob"},
        {"secret", true, "3"},
    };
    for (const Case& c : cases) {
        const Inspector::Field f = Top(c.member);
        if (c.throws) {
            EXPECT_THROW(f->ToggleBoolean(), Base::InvalidCastException) << c.member;
        } else {
            f->ToggleBoolean();
        }
        EXPECT_EQ(f->value().ToString(), c.valueAfter) << c.member;
    }
    EXPECT_TRUE(fixture->flag);
    EXPECT_EQ(fixture->name, "Bob");
    EXPECT_EQ(fixture->secret, 3);
    Top("flag")->ToggleBoolean();  // read again from the object each time
    EXPECT_FALSE(fixture->flag);
    EXPECT_EQ(Top("flag")->value().ToString(), "False");
    // An element has no parent object: nothing happens.
    Inspector::AddField(Top("numbers"));
    Top("0")->ToggleBoolean();
    EXPECT_EQ(fixture->numbers[0], 1);
}

TEST_F(GlobalInspectorTest, ElementsLeaveListsAndDictionariesButArraysRefuse) {
    Inspector::AddField(Top("words"));
    Top("0")->RemoveFromParentArray();
    EXPECT_EQ(fixture->words, std::vector<std::string>{"b"});
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"0", "1"}));  // not rebuilt until refreshed
    Inspector::RefreshCurrentField();
    EXPECT_EQ(TopNames(), std::vector<std::string>{"0"});
    Inspector::RemoveField();

    Inspector::AddField(Top("scores"));
    Top("y")->RemoveFromParentArray();
    Inspector::RefreshCurrentField();
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"x", "z"}));
    EXPECT_FALSE(fixture->scores.ContainsKey("y"));
    Inspector::RemoveField();

    Inspector::AddField(Top("numbers"));
    EXPECT_THROW(Top("2")->RemoveFromParentArray(), Base::NotSupportedException);
    EXPECT_EQ(fixture->numbers.Length(), 4u);
    Inspector::RemoveField();

    // A member entry has no removal key: nothing happens.
    Top("name")->RemoveFromParentArray();
    EXPECT_EQ(fixture->name, "Bob");
}

TEST_F(GlobalInspectorTest, ASceneObjectListsItsChildrenLast) {
    Engine::Runtime::Reset();
    Engine::GameObject* root = Engine::GameObject::Create("Cell");
    for (const char* name : {"Bunk", "Door"}) Engine::GameObject::Create(name)->transform()->SetParent(root->transform());
    Inspector::InspectObject(Any::Ref(root));
    EXPECT_EQ(Inspector::memberValues()[0]->displayName(), "Cell (GameObject)");
    const Inspector::Field children = Inspector::fieldList().back().back();
    EXPECT_EQ(children->name(), "Children");
    EXPECT_EQ(children->type()->FullName(), "Engine.Transform[]");
    EXPECT_EQ(children->displayName(), "Transform[2]");
    EXPECT_EQ(children->parentArrayId().HasValue(), false);
    Inspector::AddField(children);
    EXPECT_EQ(Inspector::StateText(),
              "GameObject > Children\n"
              "0 : Engine.Transform = Bunk (Transform) [navigable, removable]\n"
              "1 : Engine.Transform = Door (Transform) [navigable, removable]\n");
    Inspector::AddField(Top("0"));
    EXPECT_EQ(TopNames().back(), "Children");
    EXPECT_EQ(Top("Children")->displayName(), "Transform[0]");
    Engine::Runtime::Reset();
}

class GlobalInspectorWindowTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        InitializeWithRecorder();
        Framework::QuorWin::DefaultElementTemplates::Register();
        Framework::QuorWin::PrefabCacheManager::Initialize("");
        Framework::QuorWin::QRWWindowManager::Instantiate();
        Framework::QuorWin::QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        Engine::Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        Framework::QuorWin::QRWWindowManager::Release();
        LogTest::TearDown();
    }
};

TEST_F(GlobalInspectorWindowTest, ShowOpensOneBackdropAndTheCloseBarHidesTheWindow) {
    auto model = std::make_shared<Framework::QuorWin::QRWContainerModel>();
    model->Id = "Debug-EmptyBlackScreen", model->Width = 1000, model->Height = 600;
    Framework::QuorWin::QRWWindowManager::Instance()->RegisterWindow({model}, "Test.protoqrw");
    // The script editor's window names its own object the same: each keeps its own instance.
    Framework::Diagnostics::ScriptExecGUI* editor = Framework::Diagnostics::ScriptExecGUI::Instance();
    GlobalInspectorGUI* window = GlobalInspectorGUI::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->gameObject(), editor->gameObject());
    EXPECT_EQ(window->gameObject()->name(), "GlobalInspectorGUI");
    EXPECT_EQ(GlobalInspectorGUI::Instance(), window);

    Framework::UI::UIManager* ui = Framework::UI::UIManager::Instance();
    const std::size_t open = ui->stackWindows().size();
    GlobalInspectorGUI::Show();
    GlobalInspectorGUI::Show();  // already visible: no second backdrop
    EXPECT_EQ(ui->stackWindows().size(), open + 1);
    ASSERT_NE(window->currentScreen(), nullptr);
    EXPECT_EQ(ui->GetTopScreen(1000), window->currentScreen());

    Engine::Runtime::RunFrame();
    ASSERT_EQ(Engine::ScriptedGUI::LastPass().size(), 1u);  // the content draws nothing
    const auto& bar = Engine::ScriptedGUI::LastPass()[0];
    EXPECT_EQ(std::tuple(bar.text, bar.width, bar.height), std::tuple(std::string("Close"), 1920.0f, 0.05f * 1080));

    Engine::ScriptedGUI::Press("Close");
    Engine::Runtime::RunFrame();
    EXPECT_FALSE(window->visible());
    EXPECT_EQ(window->currentScreen(), nullptr);
    EXPECT_EQ(ui->GetTopScreen(1000), nullptr);
    Engine::Runtime::RunFrame();
    EXPECT_TRUE(Engine::ScriptedGUI::LastPass().empty());

    GlobalInspectorGUI::Show();
    EXPECT_EQ(GlobalInspectorGUI::Instance(), window);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(ui->GetTopScreen(1000), window->currentScreen());
    Engine::ScriptedGUI::Press("Close");
    Engine::Runtime::RunFrame();
    EXPECT_EQ(ui->stackWindows().size(), open);
}

}  // namespace InspectorTest
