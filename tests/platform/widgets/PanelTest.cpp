// Panels batching their widgets into draw calls, the render queues of the draw calls, and the
// parent-widget chain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/DrawCall.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Widgets;
using Engine::GameObject;

namespace {

// Builds small trees of widgets and panels and checks what a panel's refresh makes of them. A
// refresh gathers the panel's widgets, sorts them by depth, joins neighbours of the same material
// into draw calls and gives each call a render queue; each batched widget then points back at its
// draw call. The helpers create the trees and turn the draw calls into strings, so that one
// comparison covers material, depth range, queue and widget order. The last test leaves batching
// aside and looks at how a widget finds its parent widget.
class PanelTest : public EngineTests::EngineTest {
protected:
    static GameObject* Object(const char* name, GameObject* parent) {
        GameObject* o = GameObject::Create(name);
        if (parent != nullptr) o->SetParent(parent);
        return o;
    }
    // An empty material means that the widget has nothing to draw, which keeps it out of the
    // batches.
    static Widget* MakeWidget(const char* name, GameObject* parent, int depth, std::string material) {
        auto* w = Object(name, parent)->AddComponent<Widget>();
        w->SetDepth(depth);
        w->SetMaterial(std::move(material));
        return w;
    }
    // Each draw call as "material depthStart-depthEnd @queue: names".
    static std::vector<std::string> Batches(const Panel& panel) {
        std::vector<std::string> out;
        for (const auto& call : panel.drawCalls()) {
            std::string line = call->material() + " " + std::to_string(call->depthStart()) + "-" +
                               std::to_string(call->depthEnd()) + " @" + std::to_string(call->renderQueue()) + ":";
            for (const auto& w : call->widgets()) line += " " + w->gameObject()->name();
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(PanelTest, APanelBatchesItsActiveWidgetsWithSomethingToDrawByDepthAndMaterial) {
    GameObject* root = Object("root", nullptr);
    auto* panel = root->AddComponent<Panel>();
    Widget* a = MakeWidget("a", root, 2, "atlas");
    // Depth counts before hierarchy: b is a child of a, yet its lower depth puts it first.
    Widget* b = MakeWidget("b", a->gameObject(), 1, "atlas");
    Widget* c = MakeWidget("c", root, 3, "font");
    // The material matches that of a and b, but c lies between them in depth with another one, so
    // a new draw call has to begin here to keep the drawing order.
    Widget* d = MakeWidget("d", root, 4, "atlas");
    MakeWidget("same", root, 4, "atlas");  // equal depth: hierarchy order
    Widget* area = MakeWidget("area", root, 0, "");
    Widget* inactive = MakeWidget("inactive", root, 0, "atlas");
    inactive->gameObject()->SetActive(false);
    GameObject* nested = Object("nested", root);
    // A panel takes over the widgets below it, so inner belongs to this one and not to the outer
    // panel.
    auto* nestedPanel = nested->AddComponent<Panel>();
    Widget* inner = MakeWidget("inner", nested, 0, "atlas");

    panel->Refresh();
    EXPECT_EQ(Batches(*panel), (std::vector<std::string>{"atlas 1-2 @3000: b a", "font 3-3 @3001: c",
                                                         "atlas 4-4 @3002: d same"}));
    EXPECT_EQ(a->drawCall(), panel->drawCalls()[0].get());
    EXPECT_EQ(b->drawCall(), panel->drawCalls()[0].get());
    EXPECT_EQ(c->drawCall(), panel->drawCalls()[1].get());
    EXPECT_EQ(d->drawCall(), panel->drawCalls()[2].get());
    for (const Widget* outside : {area, inactive, inner})
        EXPECT_EQ(outside->drawCall(), nullptr) << outside->gameObject()->name();

    // Each panel counts its queues from 3000 on its own.
    nestedPanel->Refresh();
    EXPECT_EQ(Batches(*nestedPanel), (std::vector<std::string>{"atlas 0-0 @3000: inner"}));

    // Batches stand until the next refresh; one that leaves a widget out ends its membership,
    // and a widget another panel has batched since keeps that batch.
    a->gameObject()->SetActive(false);
    inner->gameObject()->SetParent(root);
    EXPECT_EQ(a->drawCall(), panel->drawCalls()[0].get());
    panel->Refresh();
    // Switching a off also takes out its child b, and inner, now under root with depth 0, forms
    // the first batch.
    EXPECT_EQ(Batches(*panel), (std::vector<std::string>{"atlas 0-0 @3000: inner", "font 3-3 @3001: c",
                                                         "atlas 4-4 @3002: d same"}));
    EXPECT_EQ(a->drawCall(), nullptr);
    EXPECT_EQ(b->drawCall(), nullptr);
    inner->gameObject()->SetParent(nested);
    // The order matters here: the nested panel batches inner first, and only then does the outer
    // panel drop its old batch that held inner. That cleanup must not wipe the newer membership.
    nestedPanel->Refresh();
    panel->Refresh();
    EXPECT_EQ(inner->drawCall(), nestedPanel->drawCalls()[0].get());

    // A destroyed panel takes its draw calls along.
    Engine::Object::Destroy(panel);
    Step();
    EXPECT_EQ(c->drawCall(), nullptr);
}

TEST_F(PanelTest, DrawCallsTakeTheirRenderQueuesFromThePanelsMode) {
    GameObject* root = Object("root", nullptr);
    auto* panel = root->AddComponent<Panel>();
    // The materials alternate along the depth, so the three widgets give three draw calls and the
    // queues can be seen to count up.
    MakeWidget("a", root, 0, "atlas");
    MakeWidget("b", root, 1, "font");
    MakeWidget("c", root, 2, "atlas");
    struct Case {
        RenderQueue mode;
        int start;
        std::vector<int> queues;
    };
    // Automatic ignores the start and counts from 3000 even with 5000 set. StartAt counts up from
    // the start, and Explicit gives the same number to each draw call.
    for (const Case& c : {Case{RenderQueue::Automatic, 5000, {3000, 3001, 3002}},
                          Case{RenderQueue::StartAt, 4000, {4000, 4001, 4002}},
                          Case{RenderQueue::Explicit, 6000, {6000, 6000, 6000}}}) {
        panel->SetRenderQueue(c.mode);
        panel->SetStartingRenderQueue(c.start);
        // The one panel serves all three cases, so it is refreshed after both settings change and
        // before the queues are read.
        panel->Refresh();
        std::vector<int> queues;
        for (const auto& call : panel->drawCalls()) queues.push_back(call->renderQueue());
        EXPECT_EQ(queues, c.queues) << static_cast<int>(c.mode);
    }
}

TEST_F(PanelTest, TheParentWidgetIsTheNearestWidgetAboveUnlessAPanelAloneComesFirst) {
    Widget* top = MakeWidget("top", nullptr, 0, "");
    // This object has no widget of its own, so the search passes over it and underPlain finds top.
    GameObject* plain = Object("plain", top->gameObject());
    Widget* underPlain = MakeWidget("underPlain", plain, 0, "");
    // A panel without a widget ends the search: underPanel has no parent widget although
    // underPlain stands higher up.
    GameObject* panelOnly = Object("panelOnly", underPlain->gameObject());
    panelOnly->AddComponent<Panel>();
    Widget* underPanel = MakeWidget("underPanel", panelOnly, 0, "");
    Widget* withPanel = MakeWidget("withPanel", underPlain->gameObject(), 0, "");
    // An object with both counts as a widget, so underBoth finds it. Its own panel does not cut
    // withPanel off from underPlain either.
    withPanel->gameObject()->AddComponent<Panel>();
    Widget* underBoth = MakeWidget("underBoth", withPanel->gameObject(), 0, "");
    Widget* hidden = MakeWidget("hidden", underBoth->gameObject(), 0, "");
    // Inactive objects still count in the chain, so hidden finds underBoth.
    underBoth->gameObject()->SetActive(false);
    struct Case {
        const Widget* widget;
        const Widget* parent;
    };
    for (const Case c : {Case{top, nullptr}, Case{underPlain, top}, Case{underPanel, nullptr},
                         Case{withPanel, underPlain}, Case{underBoth, withPanel}, Case{hidden, underBoth}})
        EXPECT_EQ(c.widget->parentWidget(), c.parent) << c.widget->gameObject()->name();
}

}  // namespace
