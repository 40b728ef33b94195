#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"

using namespace Framework;
using namespace Framework::QuorWin;

namespace {

std::shared_ptr<QRWContainerModel> Window(std::optional<std::string> id, std::string script = "") {
    auto w = std::make_shared<QRWContainerModel>();
    w->Id = std::move(id);
    w->Script = std::move(script);
    return w;
}

class QRWWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager = QRWWindowManager::Instantiate(); }
    void TearDown() override { QRWWindowManager::Release(); }
    QRWWindowManager* manager = nullptr;
};

}  // namespace

TEST_F(QRWWindowManagerTest, RegisteredWindowsTakeTheLayoutSizeAndTheAdapterFollowsTheRatio) {
    struct Case {
        float x, y;
        float width, height, adapter;
    };
    const float ref = 1.7786666f;
    const Case cases[] = {
        {1280.25f, 720, 1281, 720, 1},               // wider than the reference: adapter 1
        {1000, 1000, 1000, 1000, 1 / ref},           // narrower: width / height / reference
        {0, 0, 0, 0, 1},                              // no layout size yet
    };
    for (const Case& c : cases) {
        manager->SetLayoutSize({c.x, c.y});
        auto a = Window("a");
        auto b = std::make_shared<QRWLabelModel>();
        b->Id = "b";
        manager->RegisterWindow({a, b}, "UI/Main.protoqrw");
        for (const auto& w : {std::shared_ptr<QRWContainerModel>(a), std::shared_ptr<QRWContainerModel>(b)}) {
            EXPECT_EQ(w->Width, c.width) << c.x;
            EXPECT_EQ(w->Height, c.height) << c.y;
        }
        EXPECT_FLOAT_EQ(manager->LayoutAspectAdapter, c.adapter) << c.x;
        EXPECT_EQ(manager->GetModel("b"), b);
    }
}

TEST_F(QRWWindowManagerTest, ASecondRegistrationOfAnIdReplacesTheWindow) {
    auto first = Window("main", "1");
    auto other = Window("other");
    manager->RegisterWindow({first, other}, "UI/A.protoqrw");
    auto second = Window("main", "2");
    manager->RegisterWindow({second}, "UI/B.protoqrw");
    EXPECT_EQ(manager->GetModel("main"), second);
    EXPECT_EQ(manager->GetModel("other"), other);
    EXPECT_EQ(manager->WindowCount(), 2u);

    manager->UnregisterWindow(std::string("nothing"));
    manager->UnregisterWindow(*other);
    EXPECT_FALSE(manager->HasModel("other"));
    for (const std::optional<std::string>& name : {std::optional<std::string>(), std::optional<std::string>("")})
        EXPECT_FALSE(manager->HasModel(name));
    EXPECT_EQ(manager->GetModel("nothing"), nullptr);
}

TEST_F(QRWWindowManagerTest, AListWithAWindowWithoutIdIsRefusedWholeNamingTheFile) {
    auto before = Window("before");
    try {
        manager->RegisterWindow({before, Window(std::nullopt), Window("after")}, "UI/A.protoqrw");
        FAIL() << "no error";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_NE(e.Message().find("UI/A.protoqrw"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(manager->WindowCount(), 0u);
    EXPECT_THROW(manager->RegisterWindow({before, nullptr}, "UI/A.protoqrw"), Base::ArgumentNullException);
    EXPECT_EQ(manager->WindowCount(), 0u);
    // An empty id is stored like any other.
    manager->RegisterWindow({Window("")}, "UI/A.protoqrw");
    EXPECT_EQ(manager->WindowCount(), 1u);
}

TEST_F(QRWWindowManagerTest, AListWithAnAnchorThatNamesNoAnchorIsRefusedWholeNamingTheElementAndTheValue) {
    struct Case {
        std::string anchor;
        std::string message;  // empty: registered
    } cases[] = {
        {"Lefx", "In 'UI/A.protoqrw', the element 'main.panel.title' has an unknown anchor 'Lefx'."},
        {"Top, Lefx", "In 'UI/A.protoqrw', the element 'main.panel.title' has an unknown anchor 'Lefx' in 'Top, Lefx'."},
        {"top , LEFT", ""},
        {"5", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        manager->UnregisterWindows();
        auto leaf = std::make_shared<QRWLabelModel>();
        leaf->Id = "title", leaf->Anchor = c.anchor;
        auto inner = Window("panel");
        inner->Children = {leaf};
        auto main = Window("main");
        main->Children = {inner};
        try {
            manager->RegisterWindow({Window("before"), main}, "UI/A.protoqrw");
            EXPECT_EQ(c.message, "") << c.anchor;
            EXPECT_EQ(manager->WindowCount(), 2u) << c.anchor;
        } catch (const Base::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message) << c.anchor;
            EXPECT_EQ(manager->WindowCount(), 0u) << c.anchor;
        }
    }
}

TEST_F(QRWWindowManagerTest, RegistrationKeepsTheFileAndBakesHierarchyPaths) {
    auto leaf = std::make_shared<QRWLabelModel>();
    leaf->Id = "title";
    auto inner = Window("panel");
    inner->Children = {leaf};
    auto main = Window("main");
    main->Children = {inner};
    manager->RegisterWindow({main}, "UI/Main.protoqrw");
    EXPECT_EQ(manager->GetFileOrigin("main"), "UI/Main.protoqrw");
    EXPECT_EQ(manager->GetFileOrigin("nothing"), std::nullopt);
    EXPECT_EQ(inner->fileOrigin, "UI/Main.protoqrw");
    EXPECT_EQ(main->hierarchyPath, "main");
    EXPECT_EQ(inner->hierarchyPath, "main.panel");
    EXPECT_EQ(leaf->hierarchyPath, "main.panel.title");

    EXPECT_EQ(manager->Item("main"), main);
    EXPECT_EQ(manager->Item(std::nullopt), nullptr);
    try {
        manager->GetRegisteredWindow("nothing");
        FAIL() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Could not load window named 'nothing'");
        EXPECT_NE(e.Inner(), nullptr);
    }
    EXPECT_THROW(manager->GetRegisteredWindow(std::nullopt), Base::ArgumentException);
    EXPECT_EQ(manager->GetRegisteredWindow("main"), main);

    manager->UnregisterWindow(QRWWindowManager::WindowList{main});
    EXPECT_FALSE(manager->HasModel("main"));
    manager->TrackFile("b");
    manager->TrackFile("a");
    manager->TrackFile("a");
    EXPECT_EQ(manager->LoadedFiles(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(QRWWindowManagerTest, BuffersAreDecodedAndRegisteredOrRefusedWhole) {
    RegisterToolkitModule();
    auto list = std::make_shared<QRWWindowManager::WindowList>(QRWWindowManager::WindowList{Window("main"), Window("shop")});
    const std::vector<std::uint8_t> good = *Data::ProtobufSerializer().Write(Any::Shared(list));
    // A good window, then an element message whose first field is not a sub-type.
    const std::vector<std::uint8_t> bad = {0x0A, 0x06, 0xA2, 0x06, 0x00, 0x22, 0x01, 'g',
                                           0x0A, 0x03, 0x22, 0x01, 'w'};
    EXPECT_THROW(manager->RegisterWindow(std::span<const std::uint8_t>(bad), "UI/Bad.protoqrw"), Data::ProtoException);
    EXPECT_EQ(manager->WindowCount(), 0u);
    const std::vector<std::uint8_t> files[] = {good};
    manager->RegisterWindows(files, "UI/Main.protoqrw");
    EXPECT_TRUE(manager->HasModel("main") && manager->HasModel("shop"));
    EXPECT_EQ(manager->GetFileOrigin("shop"), "UI/Main.protoqrw");
}

namespace {

class EditStandIn : public QRWElement {
public:
    static void Reflect(TypeBuilder<EditStandIn>& t) { t.Name("Tests", "EditStandIn").Base<QRWElement>(); }
};
class ProgressStandIn : public QRWElement {
public:
    static void Reflect(TypeBuilder<ProgressStandIn>& t) { t.Name("Tests", "ProgressStandIn").Base<QRWElement>(); }
};

}  // namespace

TEST_F(QRWWindowManagerTest, WhenMadeItRegistersTheEventsOfTheFactorysElementClasses) {
    QRWWindowManager::Release();
    TypeOf<EditStandIn>();
    TypeOf<ProgressStandIn>();
    // The factory's table outlives the test: its two rows are given back at the end.
    std::vector<QRWFactory::Row> kept;
    for (const QRWFactory::Row& row : QRWFactory::Rows())
        if (*row.modelClass == typeid(QRWEditTextModel) || *row.modelClass == typeid(QRWProgressBarModel)) kept.push_back(row);
    struct Restore {
        std::vector<QRWFactory::Row>& rows;
        ~Restore() {
            for (const QRWFactory::Row& row : rows)
                if (row.create) QRWFactory::Register(*row.modelClass, row.create, *row.elementClass);
        }
    } restore{kept};
    QRWFactory::Register(
        typeid(QRWEditTextModel), [](const auto& m) { return QRWElement::Make<EditStandIn>(m); }, typeid(EditStandIn));
    QRWFactory::Register(
        typeid(QRWProgressBarModel), [](const auto& m) { return QRWElement::Make<ProgressStandIn>(m); },
        typeid(ProgressStandIn));
    EXPECT_EQ(EventMethodDispatcher::GetEventMethods(TypeOf<EditStandIn>()), nullptr);
    manager = QRWWindowManager::Instantiate();

    // Each class with its record class's own events; the window argument is a container.
    struct Case {
        const TypeInfo* element;
        const TypeInfo* model;
        std::vector<std::string> events;
    };
    const std::vector<std::string> common = {"OnActivated", "OnClick", "OnDataBind", "OnDeactivated", "OnDestroy", "OnInit"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), common.begin(), common.end());
        std::sort(more.begin(), more.end());
        return more;
    };
    const Case cases[] = {
        {TypeOf<QRWContainer>(), TypeOf<QRWContainerModel>(), common},
        {TypeOf<EditStandIn>(), TypeOf<QRWEditTextModel>(),
         with({"OnEditTextSelected", "OnEditTextUnselected", "OnEditTextValidated"})},
        {TypeOf<ProgressStandIn>(), TypeOf<QRWProgressBarModel>(), with({"OnProgressChange", "OnProgressThumbReleased"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element->FullName());
        const EventMethodDispatcher::EventMap* events = EventMethodDispatcher::GetEventMethods(c.element);
        ASSERT_NE(events, nullptr);
        std::vector<std::string> names;
        for (const auto& [name, description] : *events) names.push_back(name);
        EXPECT_EQ(names, c.events);
        EXPECT_EQ(events->at("OnInit")->ToString(), "void OnInit(" + c.element->Name() + " sender, QRWContainer window)");
        ASSERT_NE(EventMethodDispatcher::GetModelEventMethods(c.model), nullptr);
        EXPECT_EQ(EventMethodDispatcher::GetModelEventMethods(c.model)->size(), c.events.size());
    }
}
