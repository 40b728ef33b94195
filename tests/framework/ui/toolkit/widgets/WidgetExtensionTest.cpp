// Widget searches: the panel and the draw call above a widget, and the breadth-first search
// for a draw call around it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/ui/toolkit/widgets/WidgetExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Framework::QuorWin;
using Engine::GameObject;
using Widgets::Widget;

namespace {

// root (panel)
//  ├─ parent
//  │   ├─ start ── startChild
//  │   ├─ sibling1 ── cousin
//  │   └─ sibling2
//  └─ uncle
//      ├─ uncle1 ── uncle1a
//      └─ uncle2
class WidgetExtensionTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Add("root", nullptr);
        panel = widgets["root"]->gameObject()->AddComponent<Widgets::Panel>();
        Add("parent", "root");
        Add("start", "parent");
        Add("startChild", "start");
        Add("sibling1", "parent");
        Add("cousin", "sibling1");
        Add("sibling2", "parent");
        Add("uncle", "root");
        Add("uncle1", "uncle");
        Add("uncle1a", "uncle1");
        Add("uncle2", "uncle");
    }
    void Add(const std::string& name, const char* parent) {
        GameObject* o = GameObject::Create(name);
        if (parent != nullptr) o->SetParent(widgets.at(parent)->gameObject());
        widgets[name] = o->AddComponent<Widget>();
    }
    // Gives the named widgets something to draw and batches them.
    void Batch(const std::vector<std::string>& names) {
        for (auto& [name, widget] : widgets) widget->SetMaterial("");
        for (const std::string& name : names) widgets.at(name)->SetMaterial("atlas");
        panel->Refresh();
    }
    std::string Name(const Widget* widget) const { return widget ? widget->gameObject()->name() : "none"; }

    std::map<std::string, Widget*> widgets;
    Widgets::Panel* panel = nullptr;
};

TEST_F(WidgetExtensionTest, TheNeighbourSearchGoesBreadthFirstFromTheParentWidget) {
    struct Case {
        std::vector<std::string> batched;
        const char* found;
    };
    const Case cases[] = {
        {{}, "none"},
        // The parent's other children come before anything below them.
        {{"cousin", "sibling2"}, "sibling2"},
        {{"cousin", "uncle2"}, "cousin"},
        // Everything under the parent is outside draw calls: the parent's sibling's nearest
        // batched descendant, a child before a grandchild.
        {{"uncle1a", "uncle2"}, "uncle2"},
        {{"uncle1a"}, "uncle1a"},
        // The widget itself and what lies under it are never searched.
        {{"start", "startChild"}, "none"},
    };
    for (const Case& c : cases) {
        Batch(c.batched);
        EXPECT_EQ(Name(WidgetExtension::FindNeighborsDrawCall(widgets["start"])), c.found)
            << ::testing::PrintToString(c.batched);
    }
    Batch({"uncle2"});
    EXPECT_EQ(WidgetExtension::FindNeighborsDrawCall(widgets["root"]), nullptr);  // no parent widget
    EXPECT_EQ(WidgetExtension::FindNeighborsDrawCall(nullptr), nullptr);
}

TEST_F(WidgetExtensionTest, TheUpwardSearchesStartWithTheWidgetAndFollowItsParentWidgets) {
    Batch({"parent"});
    EXPECT_EQ(Name(WidgetExtension::FindParentDrawCall(widgets["startChild"])), "parent");
    EXPECT_EQ(Name(WidgetExtension::FindParentDrawCall(widgets["parent"])), "parent");
    EXPECT_EQ(WidgetExtension::FindParentDrawCall(widgets["uncle2"]), nullptr);
    EXPECT_EQ(Name(WidgetExtension::FindParentPanel(widgets["startChild"])), "root");
    EXPECT_EQ(Name(WidgetExtension::FindParentPanel(widgets["root"])), "root");

    // A panel on an object without widget ends the chain.
    GameObject* panelOnly = GameObject::Create("panelOnly");
    panelOnly->AddComponent<Widgets::Panel>();
    GameObject* below = GameObject::Create("below");
    below->SetParent(panelOnly);
    auto* widget = below->AddComponent<Widget>();
    widget->SetMaterial("atlas");
    EXPECT_EQ(WidgetExtension::FindParentPanel(widget), nullptr);
    EXPECT_EQ(WidgetExtension::FindParentDrawCall(widget), nullptr);  // not refreshed yet
    panelOnly->GetComponent<Widgets::Panel>()->Refresh();
    EXPECT_EQ(WidgetExtension::FindParentDrawCall(widget), widget);
    EXPECT_EQ(WidgetExtension::FindParentPanel(nullptr), nullptr);
}

}  // namespace
