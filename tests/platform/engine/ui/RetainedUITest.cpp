// The retained UI's surfaces, fade groups, texts, images, raw images and buttons keep what they are told,
// and copies of an object keep it too; the text box's fitter; the editor-bound event.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/EditorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Sets values on the retained UI components, reads them back, and instantiates the object to see
// what a copy takes along. Copies are made after the setters, so they must show the changed values
// and not the defaults. Clicks travel from PointerEvents through the button to its handlers, with
// the button's own switches and the fade groups above it able to hold them back. The event test at
// the end needs no engine objects and therefore runs without the fixture.
class RetainedUITest : public EngineTests::EngineTest {};

TEST_F(RetainedUITest, ASurfaceSwitchesOffAndOnAndItsCopyKeepsTheSwitch) {
    auto* surface = GameObject::Create("Root")->AddComponent<LayoutSurface>();
    EXPECT_TRUE(surface->isActiveAndEnabled());
    surface->SetEnabled(false);
    EXPECT_FALSE(surface->isActiveAndEnabled());
    EXPECT_TRUE(surface->gameObject()->activeSelf()) << "the object stays active";
    // The copy is made while the surface is off, before it is switched on again.
    EXPECT_FALSE(Object::Instantiate(surface->gameObject())->GetComponent<LayoutSurface>()->enabled());
    surface->SetEnabled(true);
    EXPECT_TRUE(surface->isActiveAndEnabled());
}

TEST_F(RetainedUITest, FadeGroupsClampTheirAlphaAndMultiplyAndGateInteractionDownwards) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel");
    GameObject* leaf = GameObject::Create("Leaf");
    panel->SetParent(root);
    leaf->SetParent(panel);
    auto* outer = root->AddComponent<FadeGroup>();
    auto* inner = panel->AddComponent<FadeGroup>();
    // A group at its defaults changes nothing: full alpha, and interaction allowed.
    EXPECT_EQ(FadeGroup::AlphaOf(leaf), 1.0f);
    EXPECT_TRUE(FadeGroup::AllowsInteraction(leaf));
    // Alpha is held to 0 to 1, so -1 is kept as 0 and 3 as 1.
    for (auto [set, kept] : std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {-1, 0}, {3, 1}}) {
        inner->SetAlpha(set);
        EXPECT_EQ(inner->alpha(), kept) << set;
    }
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // The leaf has no group of its own and gets the product of those above it, 0.5 * 0.5 = 0.25.
    // The root sees only its own 0.5, and a null object counts as fully opaque.
    EXPECT_EQ(FadeGroup::AlphaOf(leaf), 0.25f);
    EXPECT_EQ(FadeGroup::AlphaOf(root), 0.5f);
    EXPECT_EQ(FadeGroup::AlphaOf(nullptr), 1.0f);
    outer->SetInteractable(false);
    // One group that forbids interaction is enough, although the inner one still allows it.
    EXPECT_FALSE(FadeGroup::AllowsInteraction(leaf));
    // Blocking raycasts is a separate switch and does not follow the interactable one.
    EXPECT_TRUE(outer->blocksRaycasts());
    outer->SetBlocksRaycasts(false);
    const auto* copy = Object::Instantiate(root)->GetComponent<FadeGroup>();
    EXPECT_EQ(copy->alpha(), 0.5f);
    EXPECT_FALSE(copy->interactable());
    EXPECT_FALSE(copy->blocksRaycasts());
}

TEST_F(RetainedUITest, ATextShowsItsRunsRichOrPlainAndItsCopyKeepsItsLook) {
    auto* text = GameObject::Create("Label")->AddComponent<Text>();
    text->SetText("YOU KILLED <color=red>Bob</color>");
    text->SetFontSize(80);
    text->SetColor(Color::white());
    text->SetOutlineColor(Color{1, 0, 0, 1});
    EXPECT_EQ(text->displayedText(), "YOU KILLED Bob");
    // The tag splits the text into two runs: the part before it has the text's own colour, the
    // tagged part has red, and both keep the size of 80.
    EXPECT_EQ(text->runs(), (std::vector<TextRun>{{"YOU KILLED ", Color::white(), 80}, {"Bob", Color::red(), 80}}));
    const auto* copy = Object::Instantiate(text->gameObject())->GetComponent<Text>();
    EXPECT_EQ(copy->runs(), text->runs());
    EXPECT_EQ(copy->outlineColor(), Color::red());
    text->SetSupportRichText(false);
    // With rich text off, the same string is shown with its tags as plain characters.
    EXPECT_EQ(text->displayedText(), "YOU KILLED <color=red>Bob</color>");
    text->SetText("");
    EXPECT_TRUE(text->runs().empty());
}

TEST_F(RetainedUITest, AnImageKeepsItsSpriteColourAndClampedFill) {
    auto* image = GameObject::Create("Icon")->AddComponent<Image>();
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    auto* picture = AssetObject::Create<Texture2D>(2, 2);
    image->SetSprite(picture);
    image->SetColor(Color::red());
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    // 0.25 lies within the range and differs from the default of 1, so the copy's fill shows that
    // the value was really taken along.
    image->SetFillAmount(0.25f);
    image->SetEnabled(false);
    const auto* copy = Object::Instantiate(image->gameObject())->GetComponent<Image>();
    EXPECT_EQ(copy->sprite(), picture);
    EXPECT_EQ(copy->color(), Color::red());
    EXPECT_EQ(copy->fillAmount(), 0.25f);
    EXPECT_FALSE(copy->enabled());
    image->SetFillAmount(-1);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // It catches presses until told not to, and a copy keeps that.
    EXPECT_TRUE(image->raycastTarget());
    image->SetRaycastTarget(false);
    EXPECT_FALSE(Object::Instantiate(image->gameObject())->GetComponent<Image>()->raycastTarget());
}

TEST_F(RetainedUITest, ARawImageKeepsItsTargetUntilTheTargetIsDestroyed) {
    auto* image = GameObject::Create("Hero")->AddComponent<RawImage>();
    EXPECT_EQ(image->texture(), nullptr);
    auto* picture = AssetObject::Create<RenderTexture>(4, 4, 0);
    image->SetTexture(picture);
    image->SetColor(Color::red());
    const auto* copy = Object::Instantiate(image->gameObject())->GetComponent<RawImage>();
    EXPECT_EQ(copy->texture(), picture);
    EXPECT_EQ(copy->color(), Color::red());
    // The destruction is carried out in the next frame. After it both the original and the copy,
    // which share one target, answer null instead of pointing to a dead object.
    Object::Destroy(picture);
    Runtime::RunFrame();
    EXPECT_EQ(image->texture(), nullptr);
    EXPECT_EQ(copy->texture(), nullptr);
}

TEST_F(RetainedUITest, AClickCallsTheHandlersOnlyWhileTheButtonAndItsGroupsAreInteractable) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* object = GameObject::Create("Play");
    object->SetParent(panel);
    auto* button = object->AddComponent<Button>();
    std::vector<std::string> calls;
    // The handlers refer to the test's local list, so nothing may raise this button's click once
    // the test body has ended.
    button->AddClickHandler([&] {
        calls.push_back("first");
        throw std::runtime_error("handler failed");
    });
    button->AddClickHandler([&] { calls.push_back("second"); });
    // A null handler is ignored, which leaves the count at 2.
    button->AddClickHandler(nullptr);
    EXPECT_EQ(button->clickHandlerCount(), 2);
    const PointerEventData click{0, {0, 0}, nullptr};
    // The result counts the components that took the click, here the one button, not the handlers
    // it called.
    EXPECT_EQ(PointerEvents::Click(object, click), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "a failing handler stops no other";

    calls.clear();
    // Three clicks are held back, each for a different reason: the button is not interactable, a
    // group above it is not, the button is disabled. The earlier switch is turned back on each
    // time, so only one reason holds per click.
    button->SetInteractable(false);
    PointerEvents::Click(object, click);
    button->SetInteractable(true);
    auto* group = panel->AddComponent<FadeGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    PointerEvents::Click(object, click);
    button->SetEnabled(false);
    group->SetInteractable(true);
    PointerEvents::Click(object, click);
    EXPECT_TRUE(calls.empty());
    // Code raises the click whatever the button's state; removed handlers are not called.
    button->InvokeClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    button->RemoveAllClickHandlers();
    button->InvokeClick();
    // The list still has the two entries from the call before; nothing was added.
    EXPECT_EQ(calls.size(), 2u);

    button->SetEnabled(true);
    button->SetInteractable(false);
    const auto* copy = Object::Instantiate(object)->GetComponent<Button>();
    EXPECT_FALSE(copy->interactable());
    EXPECT_EQ(copy->clickHandlerCount(), 0);
}

TEST_F(RetainedUITest, AFitterSizesItsTextBoxToTheLongestLineAndTheLineCountOneAxisAtATime) {
    GameObject* box = GameObject::Create("Box");
    auto* layout = box->AddComponent<RectLayout>();
    layout->SetSizeDelta({10, 10});
    auto* text = box->AddComponent<Text>();
    text->SetFontSize(20);
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    text->SetText("Move\n<color=red>the stick</color>");
    fitter->SetLayoutHorizontal();
    // The longest shown line is "the stick" with 9 characters, each counted as half the font size:
    // 9 * 0.5 * 20 = 90. The horizontal pass leaves the height at 10.
    EXPECT_EQ(layout->sizeDelta(), (Vector2{9 * 0.5f * 20, 10})) << "the markup is not measured";
    fitter->SetLayoutVertical();
    EXPECT_EQ(layout->sizeDelta(), (Vector2{9 * 0.5f * 20, 2 * 1.2f * 20}));
    text->SetText("");
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
    EXPECT_EQ(layout->sizeDelta(), (Vector2{0, 0}));
}

TEST(EditorEventTest, RaisingMakesTheCallsInOrderAndAFailingOneStopsNoOther) {
    EditorEvent event;
    EXPECT_TRUE(event.empty());
    std::vector<int> calls;
    event.AddPersistentListener([&] {
        calls.push_back(1);
        throw std::runtime_error("binding failed");
    });
    // A null listener is not stored, so the count below is 2.
    event.AddPersistentListener(nullptr);
    event.AddPersistentListener([&] { calls.push_back(2); });
    EXPECT_EQ(event.persistentListenerCount(), 2);
    // The copy has listeners of its own that write to the same list, so raising the event and then
    // the copy gives 1, 2 twice. A failing listener does not stop the second one either time.
    const EditorEvent copy = event;
    event.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
