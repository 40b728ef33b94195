// State and geometry: moves and resizes that keep the anchoring, the widget and collider
// sizes, the vector moves, rotations, the scale against the margins, depth, and the script
// calls by name.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

using namespace UIUtilsTesting;

namespace {

using UIUtilsGeometryTest = UIUtilsFixture;

// Drives the UIUtils setters on fresh elements and on bare scene objects, then reads the result
// back from the element's fields, its transform and its widget. Moves and resizes run through
// tables with one row per anchoring, since the anchored sides decide whether a margin or the
// centre has to give. Several tests depend on the order of their calls: an update first settles
// the element, so a later layout mark can be traced to the setter under test. The last test
// repeats a few of the calls from a script.
constexpr auto L = AnchorBitfield::Left, R = AnchorBitfield::Right, T = AnchorBitfield::Top,
               B = AnchorBitfield::Bottom, N = AnchorBitfield::None;
// Joins two sides by a bitwise or of their int values, so Both(L, R) carries the bits of both and
// ties the element to both edges of the axis.
AnchorBitfield Both(AnchorBitfield a, AnchorBitfield b) {
    return static_cast<AnchorBitfield>(static_cast<int>(a) | static_cast<int>(b));
}

struct MoveCase {
    AnchorBitfield anchor;
    float left, right, top, bottom;  // margins after a move of +10 on the axis
};

TEST_F(UIUtilsGeometryTest, SetXAndSetYMoveTheMarginsOfTheAnchoredSides) {
    // Moving from 20 to 30 widens the gap on the left and narrows it on the right: an anchored
    // left margin goes 5 + 10 = 15, an anchored right one 5 - 10 = -5. A side without its anchor
    // bit keeps 5, and so do the vertical margins.
    const std::vector<MoveCase> xCases = {
        {Both(L, R), 15, -5, 5, 5}, {L, 15, 5, 5, 5}, {R, 5, -5, 5, 5}, {N, 5, 5, 5, 5}};
    for (const MoveCase& c : xCases) {
        auto e = Area(c.anchor);
        e->LeftMargin = e->RightMargin = e->TopMargin = e->BottomMargin = 5;
        e->X = 20;
        // Applies the starting X of 20 and runs the pending pass, so that the mark checked at the
        // end of the loop comes from SetX.
        e->Update();
        UIUtils::SetX(e.get(), 30);
        EXPECT_FLOAT_EQ(e->LeftMargin, c.left) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->RightMargin, c.right) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->X, 30);
        // The transform already holds 30 while the element is still marked: the setter writes the
        // position through and leaves the layout pass for later.
        EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localPosition().x, 30);
        EXPECT_TRUE(e->NeedsLocalUpdate());
    }
    // The y axis points up, so rising from 0 to 10 takes 10 from the top margin (5 - 10 = -5) and
    // adds 10 to the bottom one (5 + 10 = 15).
    const std::vector<MoveCase> yCases = {
        {Both(T, B), 5, 5, -5, 15}, {B, 5, 5, 5, 15}, {T, 5, 5, -5, 5}, {N, 5, 5, 5, 5}};
    for (const MoveCase& c : yCases) {
        auto e = Area(c.anchor);
        e->LeftMargin = e->RightMargin = e->TopMargin = e->BottomMargin = 5;
        UIUtils::SetY(e.get(), 10);
        EXPECT_FLOAT_EQ(e->TopMargin, c.top) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->BottomMargin, c.bottom) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->Y, 10);
    }
    // Both axes at once, the local z kept.
    auto e = Area(Both(L, B));
    // The depth of 7 exists on the transform alone. SetPos with two numbers has to read it back
    // and keep it when it writes x and y.
    e->SceneObject()->transform()->SetLocalPosition({0, 0, 7});
    UIUtils::SetPos(e.get(), 4, 6);
    EXPECT_FLOAT_EQ(e->LeftMargin, 4);
    EXPECT_FLOAT_EQ(e->BottomMargin, 6);
    const Engine::Vector3 p = e->SceneObject()->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 4);
    EXPECT_FLOAT_EQ(p.y, 6);
    EXPECT_FLOAT_EQ(p.z, 7);
}

// The low side is the left for widths and the bottom for heights, the high side the right or the
// top.
struct ResizeCase {
    AnchorBitfield anchor;
    float centre, lowMargin, highMargin;  // after growing by 20 from centre 0, margins 5
};

TEST_F(UIUtilsGeometryTest, SetWidthAndSetHeightKeepTheAnchoredEdges) {
    // Going from 100 to 120 adds 10 on each side of the centre. Tied to both sides, the centre
    // stays and each margin loses 10. Tied to the left, the edge at -50 must hold, so the centre
    // moves to 10 (10 - 60 = -50) and the margins stay at 5. The right mirrors this, and with no
    // anchor the centre and margins are kept.
    const std::vector<ResizeCase> cases = {{Both(L, R), 0, -5, -5}, {L, 10, 5, 5}, {R, -10, 5, 5}, {N, 0, 5, 5}};
    for (const ResizeCase& c : cases) {
        auto e = Area(c.anchor, 100, 40);
        e->LeftMargin = e->RightMargin = 5;
        UIUtils::SetWidth(e.get(), 120);
        EXPECT_FLOAT_EQ(e->X, c.centre) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->LeftMargin, c.lowMargin) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->RightMargin, c.highMargin) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->Width, 120);
        EXPECT_TRUE(e->NeedsLocalUpdate());
    }
    // Along y the bottom is the low side: anchored Bottom the centre rises.
    const std::vector<ResizeCase> yCases = {{Both(T, B), 0, -5, -5}, {B, 10, 5, 5}, {T, -10, 5, 5}, {N, 0, 5, 5}};
    // Heights go from 40 to 60, again 10 a side. Anchored Top, the edge at 20 must hold, so the
    // centre drops to -10 (-10 + 30 = 20).
    for (const ResizeCase& c : yCases) {
        auto e = Area(c.anchor, 100, 40);
        e->BottomMargin = e->TopMargin = 5;
        UIUtils::SetHeight(e.get(), 60);
        EXPECT_FLOAT_EQ(e->Y, c.centre) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->BottomMargin, c.lowMargin) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->TopMargin, c.highMargin) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(e->Height, 60);
    }
}

TEST_F(UIUtilsGeometryTest, AWidgetTakesTheTruncatedSizeAndItsColliderTheExactOne) {
    Engine::GameObject* o = Engine::GameObject::Create("w");
    auto* widget = o->AddComponent<Widgets::Widget>();
    auto* collider = o->AddComponent<Engine::BoxCollider>();
    // Three different values show what a width change does to each axis: x takes the new width, y
    // keeps 30 and z is flattened from 5 to 0.
    collider->SetSize({1, 30, 5});
    UIUtils::SetWidth(widget, 100.7f);
    EXPECT_EQ(widget->width(), 100);
    EXPECT_FLOAT_EQ(collider->size().x, 100.7f);
    EXPECT_FLOAT_EQ(collider->size().y, 30);
    EXPECT_FLOAT_EQ(collider->size().z, 0);
    // The cut goes toward zero, so -0.5 becomes 0, where rounding down would give -1.
    UIUtils::SetWidth(o, -0.5f);
    EXPECT_EQ(widget->width(), 0);
    UIUtils::SetSize(o->transform(), 10.9f, 20.2f);
    EXPECT_EQ(widget->width(), 10);
    EXPECT_EQ(widget->height(), 20);
    EXPECT_FLOAT_EQ(collider->size().y, 20.2f);
    // An object without a widget is left alone.
    Engine::GameObject* bare = Engine::GameObject::Create("bare");
    auto* bareCollider = bare->AddComponent<Engine::BoxCollider>();
    // With no widget to size, the collider is not resized either and keeps its x of 1.
    UIUtils::SetWidth(bare, 50);
    EXPECT_FLOAT_EQ(bareCollider->size().x, 1);
}

TEST_F(UIUtilsGeometryTest, VectorMovesLeaveTheMarginsAndTheThreeDimensionalOneWritesZ) {
    auto e = Area(Both(L, R));
    e->LeftMargin = e->RightMargin = 5;
    // Unlike SetPos with two numbers, the vector form changes X and Y without shifting the
    // margins, even though both horizontal sides are anchored.
    UIUtils::SetPos(e.get(), Engine::Vector3{30, 40, 9});
    EXPECT_FLOAT_EQ(e->LeftMargin, 5);
    EXPECT_FLOAT_EQ(e->RightMargin, 5);
    EXPECT_FLOAT_EQ(e->X, 30);
    EXPECT_FLOAT_EQ(e->Y, 40);
    EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localPosition().z, 9);
    // Runs after the three-dimensional move on purpose: the 9 written there must survive a move
    // that carries no z.
    UIUtils::SetPos(e.get(), Engine::Vector2{1, 2});
    EXPECT_FLOAT_EQ(e->LeftMargin, 5);
    EXPECT_FLOAT_EQ(e->X, 1);
    EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localPosition().z, 9);
}

TEST_F(UIUtilsGeometryTest, SetRotationClearsXAndYWhileOneAxisKeepsTheOthers) {
    auto e = Area();
    // Gives x and y non-zero angles first, so it shows whether a later call keeps them
    // (SetRotationZ) or clears them (SetRotation).
    UIUtils::SetRotationXYZ(e.get(), 10, 20, 30);
    UIUtils::SetRotationZ(e.get(), 45);
    EXPECT_FLOAT_EQ(e->XRotation, 10);
    EXPECT_FLOAT_EQ(e->YRotation, 20);
    EXPECT_FLOAT_EQ(e->ZRotation, 45);
    UIUtils::SetRotation(e.get(), 45);
    EXPECT_FLOAT_EQ(e->XRotation, 0);
    EXPECT_FLOAT_EQ(e->YRotation, 0);
    EXPECT_FLOAT_EQ(e->ZRotation, 45);
    EXPECT_NEAR(e->SceneObject()->transform()->localEulerAngles().z, 45, 1e-3);
    // A transform keeps its current angles.
    Engine::GameObject* o = Engine::GameObject::Create("o");
    // Here there is no element to remember the angles. The second call has to start from what the
    // transform holds, or the 30 on x would be lost.
    UIUtils::SetRotationX(o, 30);
    UIUtils::SetRotationZ(o->transform(), 60);
    EXPECT_NEAR(o->transform()->localEulerAngles().x, 30, 1e-3);
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 60, 1e-3);
}

TEST_F(UIUtilsGeometryTest, SetScaleWritesAtOnceWithoutMarkingWhileAMarginIsLaidOutAtOnce) {
    auto e = Area();
    // Clears the mark left by creation. Without this the check after SetScale could not tell
    // whether SetScale had set it.
    e->Update();
    ASSERT_FALSE(e->NeedsLocalUpdate());
    UIUtils::SetScale(e.get(), 2);
    EXPECT_FALSE(e->NeedsLocalUpdate());
    EXPECT_FLOAT_EQ(e->XScale, 2);
    EXPECT_FLOAT_EQ(e->YScale, 2);
    // One number scales the element on x and y, and the transform on z as well.
    EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localScale().z, 2);
    // Sets the mark again, so that the margin call below has something to clear.
    UIUtils::SetX(e.get(), 5);
    EXPECT_TRUE(e->NeedsLocalUpdate());
    UIUtils::SetLeftMargin(e.get(), 12);
    EXPECT_FLOAT_EQ(e->LeftMargin, 12);
    EXPECT_FALSE(e->NeedsLocalUpdate());  // the pass ran
    // The scene-object forms of the margins change nothing.
    const Engine::Vector3 before = e->SceneObject()->transform()->localPosition();
    // These overloads accept a scene object but leave both its position and the element's margin
    // of 12 as they were.
    UIUtils::SetLeftMargin(e->SceneObject(), 40);
    UIUtils::SetBottomMargin(e->SceneObject(), 40);
    EXPECT_FLOAT_EQ(e->SceneObject()->transform()->localPosition().x, before.x);
    EXPECT_FLOAT_EQ(e->LeftMargin, 12);
}

TEST_F(UIUtilsGeometryTest, BringToFrontKeepsDepth3000ThroughDepthPasses) {
    auto e = Area();
    UIUtils::BringToFront(e.get());
    EXPECT_TRUE(e->IgnoreDepth);
    EXPECT_EQ(e->SceneObject()->GetComponent<Widgets::Widget>()->depth(), 3000);
    // A depth pass over the whole window and then an update of the element itself both follow, and
    // neither may replace the 3000.
    UIUtils::RecalculateDepthRec(window.get());
    e->Update();
    EXPECT_EQ(e->SceneObject()->GetComponent<Widgets::Widget>()->depth(), 3000);
}

TEST_F(UIUtilsGeometryTest, OpacityEnabledStateAndNameReachTheWidgetKit) {
    auto e = Area();
    UIUtils::SetOpacity(e.get(), 0.25f);
    EXPECT_FLOAT_EQ(e->Opacity(), 0.25f);
    EXPECT_FLOAT_EQ(e->Widget()->alpha(), 0.25f);
    UIUtils::SetName(e.get(), "renamed");
    EXPECT_EQ(e->Id(), "renamed");
    EXPECT_EQ(e->SceneObject()->name(), "renamed");
    Engine::GameObject* o = Engine::GameObject::Create("b");
    auto* button = o->AddComponent<Widgets::Button>();
    // The transform form reaches the button on the same object, while SetVisible below switches
    // the object's own active flag.
    UIUtils::SetEnabled(o->transform(), false);
    EXPECT_FALSE(button->isEnabled());
    UIUtils::SetVisible(o, false);
    EXPECT_FALSE(o->activeSelf());
    // Null targets do nothing.
    UIUtils::SetX(static_cast<QRWElement*>(nullptr), 1);
    // The casts choose the overload, because a bare nullptr would fit several pointer types.
    UIUtils::SetWidth(static_cast<Widgets::Widget*>(nullptr), 1);
    UIUtils::SetOpacity(static_cast<Engine::GameObject*>(nullptr), 1);
}

TEST_F(UIUtilsGeometryTest, ScriptsCallTheLibraryByNameAndTheBinderPicksTheOverload) {
    auto e = Area(L);
    QuorScript::QuorScriptProgram p(
        "void Go(QRWElement e) { UIUtils.SetX(e, 30); UIUtils.SetWidth(e, 64); UIUtils.SetScale(e, 3); }");
    const Framework::Any args[] = {e->AsScriptValue()};
    p.Exec("Go", args);
    EXPECT_FLOAT_EQ(e->LeftMargin, 30);
    // SetX moves the left margin and X from 0 to 30, which puts the left edge at 30 - 50 = -20.
    // Shrinking to 64 must hold that edge, so the centre becomes 12 (12 - 32 = -20) and the margin
    // stays 30.
    EXPECT_FLOAT_EQ(e->X, 30 - 18);  // the left edge stays while the width shrinks by 36
    EXPECT_EQ(e->SceneObject()->GetComponent<Widgets::Widget>()->width(), 64);
    EXPECT_FLOAT_EQ(e->Width, 64);
    EXPECT_FLOAT_EQ(e->XScale, 3);
}

}  // namespace
