#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "framework/ui/toolkit/ToolkitModule.h"

using namespace Framework;
using namespace Framework::QuorWin;

namespace {

// Element types of this test only (the tables are made once per element type for the run).
class EditElement : public QRWElement {
public:
    static void Reflect(TypeBuilder<EditElement>& t) { t.Name("DispatcherTests", "EditElement").Base<QRWElement>(); }
};
class ProgressElement : public QRWElement {
public:
    static void Reflect(TypeBuilder<ProgressElement>& t) { t.Name("DispatcherTests", "ProgressElement").Base<QRWElement>(); }
};
// A record type no element type is registered with.
class UnusedModel : public QRWElementModel {
public:
    static void Reflect(TypeBuilder<UnusedModel>& t) { t.Name("DispatcherTests", "UnusedModel").Base<QRWElementModel>(); }
};
class BoxElement : public QRWContainer {
public:
    static void Reflect(TypeBuilder<BoxElement>& t) { t.Name("DispatcherTests", "BoxElement").Base<QRWContainer>(); }
};

std::vector<std::string> Signatures(const EventMethodDispatcher::EventMap& events) {
    std::vector<std::string> texts;
    for (const auto& [name, description] : events) {
        EXPECT_EQ(name, description->EventName());
        texts.push_back(description->ToString());
    }
    return texts;
}

}  // namespace

TEST(EventMethodDispatcherTest, EveryElementTypeHasTheSixCommonEventsAndItsModelsOwn) {
    RegisterToolkitModule();
    const TypeInfo* window = TypeOf<QRWContainer>();
    EventMethodDispatcher::RegisterEvents(TypeOf<BoxElement>(), TypeOf<QRWContainerModel>(), window);
    EventMethodDispatcher::RegisterEvents(TypeOf<EditElement>(), TypeOf<QRWEditTextModel>(), window);
    EventMethodDispatcher::RegisterEvents(TypeOf<ProgressElement>(), TypeOf<QRWProgressBarModel>(), window);

    const std::vector<std::string> common = {
        "void OnActivated(BoxElement sender, QRWContainer window)",
        "void OnClick(BoxElement sender, QRWContainer window)",
        "void OnDataBind(BoxElement sender, QRWContainer window, Object data)",
        "void OnDeactivated(BoxElement sender, QRWContainer window)",
        "void OnDestroy(BoxElement sender, QRWContainer window)",
        "void OnInit(BoxElement sender, QRWContainer window)"};
    ASSERT_NE(EventMethodDispatcher::GetEventMethods(TypeOf<BoxElement>()), nullptr);
    EXPECT_EQ(Signatures(*EventMethodDispatcher::GetEventMethods(TypeOf<BoxElement>())), common);

    const auto* edit = EventMethodDispatcher::GetEventMethods(TypeOf<EditElement>());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->size(), 9u);
    EXPECT_EQ(EventMethodDispatcher::GetEventMethod(TypeOf<EditElement>(), "OnEditTextValidated")->ToString(),
              "void OnEditTextValidated(EditElement sender)");
    const EventDescription* progress = EventMethodDispatcher::GetEventMethod(TypeOf<ProgressElement>(), "OnProgressChange");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->ToString(), "void OnProgressChange(ProgressElement sender, Single value)");
    ASSERT_EQ(progress->ParametersType().size(), 2u);
    EXPECT_EQ(progress->ParametersType()[0], TypeOf<ProgressElement>());
    EXPECT_EQ(progress->ParametersType()[1], TypeOf<float>());
    EXPECT_EQ(EventMethodDispatcher::GetEventMethods(TypeOf<ProgressElement>())->size(), 8u);

    // The record-type table holds the same descriptions.
    const auto* byModel = EventMethodDispatcher::GetModelEventMethods(TypeOf<QRWEditTextModel>());
    ASSERT_NE(byModel, nullptr);
    EXPECT_EQ(byModel->at("OnInit").get(), edit->at("OnInit").get());

    EXPECT_EQ(EventMethodDispatcher::GetEventMethod(TypeOf<EditElement>(), "OnProgressChange"), nullptr);
    EXPECT_EQ(EventMethodDispatcher::GetEventMethod(TypeOf<UnusedModel>(), "OnInit"), nullptr);
    EXPECT_EQ(EventMethodDispatcher::GetModelEventMethods(TypeOf<UnusedModel>()), nullptr);

    // A second registration of an element type changes nothing, even with another record type.
    const EventDescription* onInit = EventMethodDispatcher::GetEventMethod(TypeOf<BoxElement>(), "OnInit");
    EventMethodDispatcher::RegisterEvents(TypeOf<BoxElement>(), TypeOf<UnusedModel>(), window);
    EXPECT_EQ(EventMethodDispatcher::GetEventMethod(TypeOf<BoxElement>(), "OnInit"), onInit);
    EXPECT_EQ(EventMethodDispatcher::GetModelEventMethods(TypeOf<UnusedModel>()), nullptr);
    EXPECT_EQ(EventMethodDispatcher::GetEventMethods(TypeOf<BoxElement>())->size(), 6u);
}

TEST(EventMethodDispatcherTest, ADescriptionWithoutParametersHasEmptyBrackets) {
    EXPECT_EQ(EventDescription("OnSwipe", {}).ToString(), "void OnSwipe()");
    const EventDescription two("OnPick", {{"a", TypeOf<int>()}, {"b", TypeOf<std::string>()}});
    EXPECT_EQ(two.ToString(), "void OnPick(Int32 a, String b)");
    EXPECT_EQ(two.Parameters()[1].Name, "b");
}
