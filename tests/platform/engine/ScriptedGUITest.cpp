/*
 * Drives immediate-mode GUI code without a screen: a test queues typed texts and button presses,
 * runs a frame with Step, and compares what the form did with the controls recorded for the last
 * pass. Behaviours draw in OnGUI, where a matching control consumes a queued action and returns
 * the new text or true; what no control takes stays pending for later frames. Actions must
 * therefore be queued before the Step that should use them. The later tests check recorded gizmo
 * draws in the same way, and the mobile platform switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GUISkin.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ScriptedGUI.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

using Engine::GUILayout;
using Engine::ScriptedGUI;
using Control = ScriptedGUI::Control;
using ControlType = ScriptedGUI::ControlType;

// A field, two buttons and a label showing the last checked text.
class Form : public Engine::Behaviour {
public:
    std::string field = "start";
    std::string shown = "nothing";
    // Counts presses, so a press served twice would show even when the shown text is the same.
    int checks = 0;

protected:
    void OnGUI() override {
        // Drawn before the buttons, so a text typed in this pass is already in the field when
        // Check reads it.
        field = GUILayout::TextField(field);
        if (GUILayout::Button("Check")) {
            ++checks;
            shown = "checked:" + field;
        }
        // Empties the field after it was drawn and leaves shown alone: typing x and pressing Clear
        // ends with an empty field and "nothing" shown.
        if (GUILayout::Button("Clear")) field.clear();
        // Drawn last, so the label already shows the result of a press in the same pass.
        GUILayout::Label(shown);
    }
};

class ScriptedGUITest : public EngineTests::EngineTest {};

// One table row: the actions queued before a single frame, and the state expected after it.
struct Script {
    const char* name;
    std::vector<Control> actions;  // a text field to type into, or a button to press
    std::string field;             // after one frame
    std::string shown;
    // Actions that no control took during the frame.
    std::size_t pending;
};

TEST_F(ScriptedGUITest, ActionsAreUsedByTheFirstControlThatFitsThem) {
    const auto type = [](std::string text) { return Control{ControlType::TextField, std::move(text)}; };
    const auto press = [](std::string label) { return Control{ControlType::Button, std::move(label)}; };
    // An action goes to the first drawn control of its type that fits, and the drawing order
    // decides, not the queue order. With Check queued before x, the field still takes x first and
    // the button then shows "checked:x". A control takes one action per pass, so a second text or
    // press stays pending.
    const std::vector<Script> scripts = {
        {"nothing scripted", {}, "start", "nothing", 0},
        {"typing only", {type("x")}, "x", "nothing", 0},
        {"pressing only", {press("Check")}, "start", "checked:start", 0},
        {"typing, then pressing", {type("x"), press("Check")}, "x", "checked:x", 0},
        {"pressing, then typing: the field comes first", {press("Check"), type("x")}, "x", "checked:x", 0},
        {"typing the empty text", {type(""), press("Check")}, "", "checked:", 0},
        {"a label nobody draws waits", {press("Nope")}, "start", "nothing", 1},
        {"one field takes one text", {type("a"), type("b")}, "a", "nothing", 1},
        {"one button takes one press", {press("Check"), press("Check")}, "start", "checked:start", 1},
        {"the other button", {type("x"), press("Clear")}, "", "nothing", 0},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // Each row needs a fresh runtime: the "Nope" press, for one, stays pending and would
        // otherwise be counted in the next row, and the old form would draw too.
        Engine::Runtime::Reset();
        Form* form = Make<Form>("form");
        for (const Control& action : script.actions) {
            // The type picks the queue call; the text is what to type for a field, but the label
            // to look for on a button.
            if (action.type == ControlType::TextField) ScriptedGUI::Type(action.text);
            else ScriptedGUI::Press(action.text);
        }
        Step();
        EXPECT_EQ(form->field, script.field);
        EXPECT_EQ(form->shown, script.shown);
        EXPECT_EQ(ScriptedGUI::PendingActions(), script.pending);
        // The form draws its one label in every pass, so the list holds exactly the shown text.
        EXPECT_EQ(ScriptedGUI::Labels(), std::vector<std::string>{script.shown});
    }
}

TEST_F(ScriptedGUITest, EachPassRecordsItsControlsAndAnActionServesOnePass) {
    Form* form = Make<Form>("form");
    // Two passes in one frame draw the form twice, which tells an action used once from one that
    // lasts the whole frame.
    Engine::Runtime::SetGuiPasses(2);
    ScriptedGUI::Type("typed");
    ScriptedGUI::Press("Check");
    Step();
    // The first pass used both actions; the second drew the same controls unpressed.
    EXPECT_EQ(form->checks, 1);
    EXPECT_EQ(ScriptedGUI::PassCount(), 2);
    // The text stays "typed" in the second pass because the form stored it in the first, not
    // because the action was served again.
    const std::vector<Control> unpressed = {{ControlType::TextField, "typed", false},
                                            {ControlType::Button, "Check", false},
                                            {ControlType::Button, "Clear", false},
                                            {ControlType::Label, "checked:typed", false}};
    EXPECT_EQ(ScriptedGUI::LastPass(), unpressed);

    // A press waits over frames until its button is drawn.
    Engine::Runtime::SetGuiPasses(1);
    // A disabled form draws nothing, so the pass is empty and the press finds no button to take
    // it.
    form->SetEnabled(false);
    ScriptedGUI::Press("Check");
    Step();
    EXPECT_TRUE(ScriptedGUI::LastPass().empty());
    EXPECT_EQ(ScriptedGUI::PendingActions(), 1u);
    form->SetEnabled(true);
    Step();
    EXPECT_EQ(form->checks, 2);
    // Index 1 is Check, after the text field. This relies on the single pass set above; with two,
    // the last pass would record the button unpressed.
    EXPECT_TRUE(ScriptedGUI::LastPass()[1].pressed);

    Engine::Runtime::Reset();
    EXPECT_EQ(ScriptedGUI::PassCount(), 0);
    EXPECT_TRUE(ScriptedGUI::LastPass().empty());
}

TEST_F(ScriptedGUITest, ControlsOutsideAGuiPassAreRefused) {
    EXPECT_THROW(GUILayout::Label("x"), Base::InvalidOperationException);
    EXPECT_THROW(GUILayout::TextField("x"), Base::InvalidOperationException);
    // Update runs outside the GUI pass of the same frame, so the button call is refused there as
    // well.
    Make<EngineTests::Probe>("probe")->onUpdate = [](EngineTests::Probe&) { GUILayout::Button("x"); };
    Step();  // the refusal inside Update is logged and the frame goes on
    // The pass itself still ran, hence a count of 1, but the refused button left no record in it.
    EXPECT_TRUE(ScriptedGUI::LastPass().empty());
    EXPECT_EQ(ScriptedGUI::PassCount(), 1);
}

// A row of sized buttons behind a flexible space, one disabled, then a scroll view of labels.
class GroupedForm : public Engine::Behaviour {
public:
    int pressedA = 0;
    int pressedB = 0;
    bool allowB = false;
    // Starts away from zero, so the test can tell that the scroll view hands back the position it
    // was given.
    Engine::Vector2 scroll{0, 40};

protected:
    void OnGUI() override {
        GUILayout::BeginHorizontal();
        GUILayout::FlexibleSpace();
        if (GUILayout::Button("A", 20, 10)) ++pressedA;
        // The switch holds for the controls drawn after it, so it is set back to true below;
        // otherwise the scroll view and its label would be drawn disabled too.
        GUILayout::SetEnabled(allowB);
        if (GUILayout::Button("B")) ++pressedB;
        GUILayout::SetEnabled(true);
        GUILayout::EndHorizontal();
        scroll = GUILayout::BeginScrollView(scroll);
        // Groups are closed in the reverse order of their opening, here the vertical group before
        // the scroll view around it.
        GUILayout::BeginVertical();
        GUILayout::Label("row", 50, 6);
        GUILayout::EndVertical();
        GUILayout::EndScrollView();
    }
};

TEST_F(ScriptedGUITest, GroupsSizesAndTheEnabledSwitchAreRecordedAndADisabledButtonWaits) {
    auto* form = Make<GroupedForm>("grouped");
    // B is queued first although it is disabled, to show that a press that has to wait does not
    // hold up the press for A behind it.
    ScriptedGUI::Press("B");
    ScriptedGUI::Press("A");
    Step();
    // After type and text come pressed, width, height and enabled. B was drawn without a size, so
    // it records 0 by 0, and only B is marked disabled.
    const std::vector<Control> drawn = {
        {ControlType::BeginHorizontal, ""},
        {ControlType::FlexibleSpace, ""},
        {ControlType::Button, "A", true, 20, 10},
        {ControlType::Button, "B", false, 0, 0, false},
        {ControlType::EndHorizontal, ""},
        {ControlType::BeginScrollView, ""},
        {ControlType::BeginVertical, ""},
        {ControlType::Label, "row", false, 50, 6},
        {ControlType::EndVertical, ""},
        {ControlType::EndScrollView, ""},
    };
    EXPECT_EQ(ScriptedGUI::LastPass(), drawn);
    // A disabled button is still drawn and is listed like the others.
    EXPECT_EQ(ScriptedGUI::Buttons(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->pressedA, 1);
    EXPECT_EQ(form->pressedB, 0);
    EXPECT_EQ(ScriptedGUI::PendingActions(), 1u);
    EXPECT_EQ(form->scroll.y, 40);
    // Once B is enabled, the press left from the first frame is used without being queued again.
    form->allowB = true;
    Step();
    EXPECT_EQ(form->pressedB, 1);
    EXPECT_EQ(ScriptedGUI::PendingActions(), 0u);
}

// A styled window: a button and a label in copies of the skin's styles, a text area, a
// styled group and a scroll view with the skin's bars, made wide for the pass.
class StyledForm : public Engine::Behaviour {
public:
    // Filled in by the test before the frame, since the form only draws with it.
    Engine::GUIStyle big;
    Engine::Texture2D* texture = nullptr;
    int presses = 0;
    std::string typed = "area";

protected:
    void OnGUI() override {
        // A reference to the shared skin, not a copy, so a change made through it reaches later
        // drawing as well.
        Engine::GUISkin& skin = Engine::GUI::skin();
        // The window's content is drawn by this callback, and its controls are recorded between
        // the Window and EndWindow entries.
        GUILayout::Window(7, Engine::Rect(1, 2, 30, 40), [this, &skin](int) {
            const Engine::GUILayoutOption sized[] = {GUILayout::Width(100), GUILayout::Height(20)};
            if (GUILayout::Button("Go", big, sized)) ++presses;
            const Engine::GUILayoutOption wide[] = {GUILayout::ExpandWidth(true)};
            GUILayout::Label("text", skin.label, wide);
            typed = GUILayout::TextArea(typed);
            GUILayout::BeginHorizontal(skin.box);
            GUILayout::EndHorizontal();
            // The width is read when the scroll view begins, so it has to be set before that call.
            // It is put back afterwards because other drawing uses the same skin.
            skin.verticalScrollbar.fixedWidth = 80;
            GUILayout::BeginScrollView({0, 0}, skin.horizontalScrollbar, skin.verticalScrollbar);
            GUILayout::EndScrollView();
            skin.verticalScrollbar.fixedWidth = Engine::GUISkin::DefaultScrollbarWidth;
        }, "Title");
    }
};

TEST_F(ScriptedGUITest, StyledControlsRecordTheirStyleOptionsAndWindow) {
    auto* form = Make<StyledForm>("styled");
    form->texture = Engine::AssetObject::Create<Engine::Texture2D>(1, 1);
    // Assigning to the member copies the style, so the changes below stay out of the skin; the end
    // of the test checks that its font size is still 0.
    form->big = Engine::GUI::skin().GetStyle("minibutton");
    form->big.fontSize = 30;
    form->big.normal.textColor = Engine::Color::red();
    form->big.normal.background = Engine::Handle<Engine::Texture2D>(form->texture);
    ScriptedGUI::Press("Go");
    ScriptedGUI::Type("typed");
    Step();
    const std::vector<Control>& drawn = ScriptedGUI::LastPass();
    // Window, button, label, text area, two entries for the horizontal group, two for the scroll
    // view, and EndWindow make nine; the indexes below follow that order.
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_EQ(drawn[0].type, ControlType::Window);
    EXPECT_EQ((std::tuple(drawn[0].text, drawn[0].windowId, drawn[0].x, drawn[0].y, drawn[0].width, drawn[0].height)),
              std::tuple(std::string("Title"), 7, 1.0f, 2.0f, 30.0f, 40.0f));
    EXPECT_EQ((std::tuple(drawn[1].style, drawn[1].fontSize, drawn[1].textColor, drawn[1].width, drawn[1].height)),
              std::tuple(std::string("minibutton"), 30, Engine::Color::red(), 100.0f, 20.0f));
    EXPECT_TRUE(drawn[1].pressed);
    EXPECT_EQ(drawn[1].background, form->texture);
    EXPECT_EQ(form->presses, 1);
    EXPECT_EQ(drawn[2].style, "label");
    EXPECT_TRUE(drawn[2].expandWidth);
    // A text area takes a typed action as a text field does, and records the new text instead of
    // "area".
    EXPECT_EQ((std::tuple(drawn[3].type, drawn[3].text, drawn[3].style)),
              std::tuple(ControlType::TextArea, std::string("typed"), std::string("textarea")));
    EXPECT_EQ(form->typed, "typed");
    EXPECT_EQ(drawn[4].style, "box");
    // Only the bar was widened to 80; the thumb keeps the default width.
    EXPECT_EQ((std::tuple(drawn[6].type, drawn[6].scrollbarWidth, drawn[6].thumbWidth)),
              std::tuple(ControlType::BeginScrollView, 80.0f, Engine::GUISkin::DefaultScrollbarWidth));
    EXPECT_EQ(drawn[8].type, ControlType::EndWindow);
    // The copy changed apart from the skin; an unknown style is an empty one of that name.
    EXPECT_EQ(Engine::GUI::skin().GetStyle("minibutton").fontSize, 0);
    EXPECT_EQ(Engine::GUI::skin().GetStyle("nothing").name, "nothing");
}

TEST_F(ScriptedGUITest, GizmoMeshDrawsAreRecordedWithTheColourOfTheMoment) {
    const auto* mesh = Engine::AssetObject::Create<Engine::Mesh>();
    // A draw without a mesh is recorded too, in white because no colour has been set yet.
    Engine::Gizmos::DrawMesh(nullptr, {1, 2, 3}, Engine::Quaternion::identity(), {1, 1, 1});
    Engine::Gizmos::SetColor(Engine::Color::red());
    Engine::Gizmos::DrawMesh(mesh, {0, 0, 5}, Engine::Quaternion::LookRotation({0, 0, 1}), {0.2f, 1, 1.3f});
    const auto& draws = Engine::Gizmos::MeshDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ((std::tuple(draws[0].mesh, draws[0].position, draws[0].color)),
              std::tuple(nullptr, Engine::Vector3(1, 2, 3), Engine::Color::white()));
    // The colour is stored with each draw, so setting red between the two calls leaves the first
    // one white.
    EXPECT_EQ((std::tuple(draws[1].mesh, draws[1].scale, draws[1].color)),
              std::tuple(mesh, Engine::Vector3(0.2f, 1, 1.3f), Engine::Color::red()));
    Engine::Runtime::Reset();
    EXPECT_TRUE(Engine::Gizmos::MeshDraws().empty());
    EXPECT_EQ(Engine::Gizmos::color(), Engine::Color::white());
}

namespace {

// Draws a line from its object's position upwards when its object is drawn selected.
class SelectedGizmoProbe : public Engine::Behaviour {
protected:
    void OnDrawGizmosSelected() override {
        // For an object at (1, 0, 2) the line ends at (1, 1, 2).
        Engine::Gizmos::DrawLine(transform()->position(), transform()->position() + Engine::Vector3(0, 1, 0));
        Engine::Gizmos::DrawWireCube(transform()->position(), {2, 2, 2});
    }
};

}  // namespace

// Lines and wire boxes are recorded like meshes; drawing a selected object runs the level
// editor's drawing of its own behaviours only, and of none while it is inactive.
TEST_F(ScriptedGUITest, GizmoLinesAndBoxesOfTheSelectedObjectAreRecordedWithTheirColour) {
    Engine::GameObject* picked = Engine::GameObject::Create("picked");
    picked->transform()->SetPosition({1, 0, 2});
    picked->AddComponent<SelectedGizmoProbe>();
    // Carries the same behaviour as the picked object, so a single recorded line proves that this
    // one was not drawn.
    Engine::GameObject::Create("other")->AddComponent<SelectedGizmoProbe>();
    Engine::Gizmos::SetColor(Engine::Color::cyan());
    Engine::Gizmos::DrawSelected(*picked);
    const auto& lines = Engine::Gizmos::LineDraws();
    const auto& boxes = Engine::Gizmos::WireCubeDraws();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ((std::tuple(lines[0].from, lines[0].to, lines[0].color)),
              std::tuple(Engine::Vector3(1, 0, 2), Engine::Vector3(1, 1, 2), Engine::Color::cyan()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ((std::tuple(boxes[0].center, boxes[0].size, boxes[0].color)),
              std::tuple(Engine::Vector3(1, 0, 2), Engine::Vector3(2, 2, 2), Engine::Color::cyan()));
    picked->SetActive(false);
    Engine::Gizmos::DrawSelected(*picked);
    // The reference taken earlier still shows the recorder's list, so a line added for the
    // inactive object would make this 2.
    EXPECT_EQ(lines.size(), 1u);
    Engine::Runtime::Reset();
    EXPECT_TRUE(Engine::Gizmos::LineDraws().empty());
    EXPECT_TRUE(Engine::Gizmos::WireCubeDraws().empty());
}

TEST_F(ScriptedGUITest, OnlyPhonePlatformsAreMobile) {
    using Engine::RuntimePlatform;
    const std::vector<std::pair<RuntimePlatform, bool>> cases = {
        {RuntimePlatform::Android, true},       {RuntimePlatform::IPhonePlayer, true},
        {RuntimePlatform::WindowsPlayer, false}, {RuntimePlatform::LinuxPlayer, false},
        {RuntimePlatform::WebPlayer, false},     {RuntimePlatform::OtherPlayer, false},
    };
    for (const auto& [platform, mobile] : cases) {
        Engine::Application::SetPlatform(platform);
        // On failure the platform's number is printed, since the loop would not otherwise tell
        // which case it was.
        EXPECT_EQ(Engine::Application::isMobilePlatform(), mobile) << static_cast<int>(platform);
    }
}

}  // namespace
