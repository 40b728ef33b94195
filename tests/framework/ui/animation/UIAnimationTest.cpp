// Element animations: the tween target of every form, start values taken at the call or put
// first, whole-pixel widget sizes, the shake that ignores its end, grey level from 0, the spin
// with its sounds, scaling, misuse, and scripts calling the library by name.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shader.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Widget.h"
#include "tests/framework/ui/animation/AnimationFixture.h"

using namespace AnimationTesting;
using namespace Framework::QuorWin;
using Framework::UI::UIAnimation;
using Framework::UI::UIUtils;
using Engine::Vector3;
using Tween::TweenerPtr;
using Tween::Tweens;

namespace {

// Adds two shorthands to the shared animation fixture: a widget on an object of its own, and the
// transform behind an element, where positions, rotations and scales are checked. Step and Steps
// move time by 0.25 s per frame unless told otherwise, so four frames complete a tween of 1 s.
class UIAnimationTest : public AnimationFixture {
protected:
    static Widgets::Widget* NewWidget() { return Engine::GameObject::Create("widget")->AddComponent<Widgets::Widget>(); }
    static Engine::Transform* T(const std::shared_ptr<QRWElement>& e) { return e->SceneObject()->transform(); }
};

TEST_F(UIAnimationTest, EveryTweenHasItsStatedTargetAndIsPausedThroughIt) {
    auto e = Area();
    auto image = Image();
    auto bar = Bar();
    Widgets::Widget* w = NewWidget();
    Engine::GameObject* obj = Engine::GameObject::Create("obj");
    Engine::Transform* t = Engine::GameObject::Create("t")->transform();
    // An element's tweens are registered under its scene object, but its rotations under that
    // object's transform. Code that pauses or kills by target has to use the matching one.
    const void* scene = e->SceneObject();
    const void* own = T(e);
    using U = UIAnimation;
    struct Case {
        const char* what;
        // A function and not a finished tween: the tweens must come into being one at a time,
        // because many cases share a target and the count below would otherwise cover them all.
        std::function<TweenerPtr()> make;
        const void* target;
    };
    const Case cases[] = {
        {"alpha", [&] { return U::TweenAlpha(e.get(), 0.5f, 1); }, scene},
        {"alpha from", [&] { return U::TweenAlpha(e.get(), 0, 0.5f, 1, true); }, scene},
        {"widget alpha", [&] { return U::TweenAlpha(w, 0.5f, 1); }, w->gameObject()},
        {"widget alpha from", [&] { return U::TweenAlpha(w, 0, 0.5f, 1); }, w->gameObject()},
        {"grey level", [&] { return U::TweenGrayscale(image.get(), 1, 1); }, image->SceneObject()},
        {"local move", [&] { return U::TweenLocalPosition(e.get(), Vector3{1, 2, 3}, 1); }, scene},
        {"flat local move", [&] { return U::TweenLocalPosition(e.get(), Engine::Vector2{1, 2}, 1); }, scene},
        {"world move", [&] { return U::TweenPosition(e.get(), Vector3{1, 2, 3}, 1); }, scene},
        {"shake", [&] { return U::TweenShake(e.get(), Vector3{}, 1); }, scene},
        {"x of an element", [&] { return U::TweenX(e.get(), 5, 1); }, scene},
        {"x of an object", [&] { return U::TweenX(obj, 5, 1); }, obj},
        {"x of a transform", [&] { return U::TweenX(t, 5, 1); }, t},
        {"x from of an element", [&] { return U::TweenX(e.get(), 0, 5, 1); }, scene},
        {"x from of an object", [&] { return U::TweenX(obj, 0, 5, 1); }, obj},
        {"x from of a transform", [&] { return U::TweenX(t, 0, 5, 1); }, t},
        {"y of an element", [&] { return U::TweenY(e.get(), 5, 1); }, scene},
        {"y of an object", [&] { return U::TweenY(obj, 5, 1); }, obj},
        {"y of a transform", [&] { return U::TweenY(t, 5, 1); }, t},
        {"y from of an element", [&] { return U::TweenY(e.get(), 0, 5, 1); }, scene},
        {"y from of an object", [&] { return U::TweenY(obj, 0, 5, 1); }, obj},
        {"y from of a transform", [&] { return U::TweenY(t, 0, 5, 1); }, t},
        {"width", [&] { return U::TweenWidth(w, 50, 1); }, w},
        {"width from", [&] { return U::TweenWidth(w, 10, 50, 1); }, w},
        {"height", [&] { return U::TweenHeight(w, 50, 1); }, w},
        {"height from", [&] { return U::TweenHeight(w, 10, 50, 1); }, w},
        {"progress", [&] { return U::TweenProgress(bar.get(), 1, 1); }, bar->SceneObject()},
        {"progress from", [&] { return U::TweenProgress(e.get(), 0, 1, 1); }, scene},
        {"spin", [&] { return U::Spin(e.get(), 1, 1); }, own},
        {"local rotation", [&] { return U::LocalRotate(e.get(), 1, {}, {0, 0, 90}); }, own},
        {"rotation from", [&] { return U::Rotate(e.get(), 1, 0, 90); }, own},
        {"rotation", [&] { return U::Rotate(e.get(), 1, 90); }, own},
        {"scale", [&] { return U::TweenScale(e.get(), 1, 2, 1); }, scene},
        {"scale by a ratio", [&] { return U::TweenScale(e.get(), Vector3{1, 2, 1}, 1, 2, 1); }, scene},
        {"punch of the scale", [&] { return U::TweenPunchScale(e.get(), 1, 0.2f, 1); }, scene},
    };
    for (const Case& c : cases) {
        TweenerPtr tween = c.make();
        ASSERT_NE(tween, nullptr) << c.what;
        EXPECT_EQ(tween->Target(), c.target) << c.what;
        // Exactly one tween is paused, so the form registers a single tween under its target and
        // no helper beside it.
        EXPECT_EQ(Tweens::Pause(c.target), 1u) << c.what;
        EXPECT_FALSE(tween->IsPlaying()) << c.what;
        // Clears the target for the next case, which may use the same one.
        tween->Kill();
    }
}

TEST_F(UIAnimationTest, StartsAreTakenAtTheCallOrPutFirstWhenAsked) {
    auto e = Area();
    // A z other than 0, so that the flat move at the end has something to change.
    T(e)->SetLocalPosition({0, 0, 5});
    // The last argument asks for the start value to be written during the call. Without it, as for
    // y below, the element keeps its value until the first step.
    UIAnimation::TweenX(e.get(), 10, 50, 1, true)->SetEase(Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(e->X, 10);
    UIAnimation::TweenY(e.get(), 20, 60, 1, false)->SetEase(Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(e->Y, 0);  // not moved until the first step
    UIAnimation::TweenAlpha(e.get(), 0.2f, 1, 1, true)->SetEase(Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(e->Opacity(), 0.2f);
    // A quarter of the second has passed: x = 10 + 40 / 4 = 20, y = 20 + 40 / 4 = 30 and the
    // opacity is 0.2 + 0.8 / 4 = 0.4.
    Step();
    EXPECT_FLOAT_EQ(e->X, 20);
    EXPECT_FLOAT_EQ(e->Y, 30);
    EXPECT_FLOAT_EQ(e->Opacity(), 0.4f);

    // Forms without `from` start from the value at the call, even if it changes meanwhile.
    auto other = Area();
    other->X = 8;
    UIAnimation::TweenX(other.get(), 16, 1)->SetEase(Tween::Ease::Linear);
    // Changed after the call and before the first step. Halfway from the 8 taken at the call to 16
    // is 12; starting from 100 would give 58.
    other->X = 100;
    Step(0.5);
    EXPECT_FLOAT_EQ(other->X, 12);
    // The flat local move sends z to 0.
    UIAnimation::TweenLocalPosition(e.get(), Engine::Vector2{3, 4}, 1);
    // 1.25 s, past the end of the move of 1 s.
    Steps(5);
    EXPECT_EQ(T(e)->localPosition(), (Vector3{3, 4, 0}));
}

TEST_F(UIAnimationTest, WidgetSizesStepInWholePixelsTruncatedTowardZero) {
    struct Case {
        bool width;
        float from, to;
        // The sizes found after each frame. A set is enough, since the question is which whole
        // numbers appear and not when.
        std::set<int> seen;
    };
    const Case cases[] = {
        {true, 100, 101.5f, {100, 101}},
        {true, 100, 99.9f, {99}},
        {false, 100, 101.5f, {100, 101}},
        {false, 100, 99.9f, {99}},
    };
    // On the way to 101.5 the size shows 100 and then 101, and ends there; rounding would have
    // given 102. On the way to 99.9 each value after the start lies just below 100, so truncation
    // gives 99 from the first frame, where rounding would stay at 100.
    for (const Case& c : cases) {
        Widgets::Widget* w = NewWidget();
        if (c.width) {
            UIAnimation::TweenWidth(w, c.from, c.to, 1);
        } else {
            UIAnimation::TweenHeight(w, c.from, c.to, 1);
        }
        std::set<int> seen;
        // Ten frames of an eighth of a second run past the end, so the final size is among those
        // seen.
        for (int i = 0; i < 10; ++i) {
            Step(0.125);
            seen.insert(c.width ? w->width() : w->height());
        }
        EXPECT_EQ(seen, c.seen) << c.width << " " << c.to;
    }
}

TEST_F(UIAnimationTest, AShakeIgnoresItsEndAndLeavesZAlone) {
    // Runs one whole shake on a fresh element and returns its position after each frame, so that
    // two runs differ only in the end value given.
    auto shaken = [&](const Vector3& to) {
        auto e = Area();
        T(e)->SetLocalPosition({0, 0, 5});
        // The same seed just before each shake gives both runs the same random course; without it
        // the two paths could not be compared.
        Engine::Random::InitState(11);
        UIAnimation::TweenShake(e.get(), to, 1);
        std::vector<Vector3> path;
        // 20 frames of 0.05 s cover the full second, so the last entry of the path is the resting
        // place.
        for (int i = 0; i < 20; ++i) {
            Step(0.05);
            path.push_back(T(e)->localPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = shaken({0, 0, 0});
    // Very different ends give the same path, so the argument has no influence on the shake.
    EXPECT_EQ(shaken({500, -20, 7}), first);
    float farthest = 0;
    for (const Vector3& p : first) {
        // The ends passed had z = 0 and z = 7, and neither shows: z keeps its 5.
        EXPECT_EQ(p.z, 5);
        farthest = std::max(farthest, std::max(std::abs(p.x), std::abs(p.y)));
    }
    // Strength 3 on each axis.
    EXPECT_LE(farthest, 3.0001f);
    // A lower bound as well, since a shake that hardly moved would pass the upper one.
    EXPECT_GT(farthest, 1.5f);
    // The element ends where it began, so a shake leaves no lasting shift.
    EXPECT_EQ(first.back(), (Vector3{0, 0, 5}));
}

TEST_F(UIAnimationTest, TheGreyLevelAlwaysStartsAtZero) {
    // Both shaders are made under the names UIUtils knows them by, before the image is turned
    // grey. They need no passes here, as only the image's colour is checked.
    for (std::string_view name : {UIUtils::greyscaleShaderName, UIUtils::coloredShaderName}) {
        Engine::AssetObject::Create<Engine::Shader>(std::string(name), std::vector<Engine::Shader::Pass>{});
    }
    auto image = Image();
    UIUtils::SetGrayscale(image.get(), 1.0f);  // fully grey already
    UIAnimation::TweenGrayscale(image.get(), 1, 1)->SetEase(Tween::Ease::Linear);
    // The colour carries the level as one minus its value, so a quarter of the way from 0 gives
    // 0.75. A tween starting at the level of 1 set above would show 0.
    Step();
    EXPECT_EQ(image->Color, QRWUtils::ColorToString(Engine::Color{0.75f, 0.75f, 0.75f, 1}));
    Steps(3);
    EXPECT_EQ(image->Color, QRWUtils::ColorToString(Engine::Color{0, 0, 0, 1}));
}

TEST_F(UIAnimationTest, SpinTurnsBeyondFullTurnsWithASoundForEachStartedTurn) {
    auto e = Area();
    // One second for two and a half turns, that is 900 degrees about y.
    TweenerPtr spin = UIAnimation::Spin(e.get(), 1, 2.5f);
    // The call itself tilts the element by 1 degree about z, before any frame has run; the tilt
    // fades to 0 over the spin.
    EXPECT_LT(Engine::Quaternion::Angle(T(e)->localRotation(), Engine::Quaternion::Euler(0, 0, 1)), 0.1f);
    spin->SetEase(Tween::Ease::Linear);
    Step();
    // A quarter of 900 degrees, the tilt a quarter of the way back.
    EXPECT_LT(Engine::Quaternion::Angle(T(e)->localRotation(), Engine::Quaternion::Euler(0, 225, 0.75f)), 0.1f);
    EXPECT_EQ(PlaysOf(UIAnimation::spinSound), 0u);
    // 0.75 s in all. Turns of 360 degrees are complete at 0.4 s and 0.8 s, so one sound has
    // played.
    Steps(2);
    EXPECT_EQ(PlaysOf(UIAnimation::spinSound), 1u);  // at 0.4 s
    Steps(2);
    // The half turn at the end gets a sound of its own, so 2.5 turns make three.
    EXPECT_EQ(PlaysOf(UIAnimation::spinSound), 3u);  // at 0.8 s and at the end
    EXPECT_TRUE(spin->IsComplete());
    // 900 degrees are two full turns and 180 more, and the tilt is gone.
    EXPECT_LT(Engine::Quaternion::Angle(T(e)->localRotation(), Engine::Quaternion::Euler(0, 180, 0)), 0.1f);

    // No turns make no sound: the count stays at the three from before.
    UIAnimation::Spin(e.get(), 1, 0);
    Steps(6);
    EXPECT_EQ(PlaysOf(UIAnimation::spinSound), 3u);
}

TEST_F(UIAnimationTest, ScalingStartsAtOnceFromItsStartAndEndsOnItsEnd) {
    auto e = Area();
    UIAnimation::TweenScale(e.get(), Vector3{1, 2, 1}, 0.5f, 2, 1);
    // The ratio multiplies the base scale on each axis, and the start is applied during the call:
    // (1, 2, 1) × 0.5. The end is the same base × 2.
    EXPECT_EQ(T(e)->localScale(), (Vector3{0.5f, 1, 0.5f}));
    Steps(4);
    EXPECT_EQ(T(e)->localScale(), (Vector3{2, 4, 2}));
    TweenerPtr punch = UIAnimation::TweenPunchScale(e.get(), 1, 0.5f, 1);
    // The punch puts its own base scale in place at once, dropping the (2, 4, 2) left by the tween
    // before.
    EXPECT_EQ(T(e)->localScale(), Vector3::one());
    Step(0.02);
    EXPECT_GT(T(e)->localScale().x, 1);
    // With the 0.02 s already run these 50 frames go past the full second, after which the scale
    // has to be back at the base exactly.
    Steps(50, 0.02);
    EXPECT_EQ(T(e)->localScale(), Vector3::one());
    EXPECT_TRUE(punch->IsComplete());
}

TEST_F(UIAnimationTest, MissingTargetsMakeNothingAndProgressWithoutStartNeedsABar) {
    // A typed null, as TweenAlpha and Spin are meant to get an element here. The cast in the next
    // check is needed because TweenX takes several pointer types and a bare nullptr would be
    // ambiguous.
    QRWElement* none = nullptr;
    EXPECT_EQ(UIAnimation::TweenAlpha(none, 1, 1), nullptr);
    EXPECT_EQ(UIAnimation::TweenX(static_cast<Engine::Transform*>(nullptr), 1, 1), nullptr);
    EXPECT_EQ(UIAnimation::TweenWidth(nullptr, 1, 1), nullptr);
    EXPECT_EQ(UIAnimation::Spin(none, 1, 2), nullptr);
    // A missing target leaves no tween behind and, for the spin, no sound.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(PlaysOf(UIAnimation::spinSound), 0u);

    auto e = Area();
    // This form starts from the current value, which only a progress bar has, so another element
    // is an invalid cast. With the start given, as in the next line, no value is read and the
    // plain element is accepted.
    EXPECT_THROW(UIAnimation::TweenProgress(e.get(), 1, 1), Base::InvalidCastException);
    EXPECT_NE(UIAnimation::TweenProgress(e.get(), 0, 1, 1), nullptr);
    auto bar = Bar();
    bar->SetValue(0.25f);
    UIAnimation::TweenProgress(bar.get(), 0.75f, 1);
    // Half of the way from 0.25 to 0.75.
    Step(0.5);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);  // linear

    // A tween outliving its element changes nothing.
    UIAnimation::TweenX(e.get(), 300, 1);
    // The tween is still in its first half when the element goes. The frames after it run beyond
    // the tween's end, and the test passes if they do so without an error.
    e->Destroy();
    Steps(5);
}

TEST_F(UIAnimationTest, ScriptsCallTheLibraryByName) {
    auto e = Area();
    // The two calls differ in their arguments, so the script has to choose between the form with a
    // start value and the one without.
    QuorScript::QuorScriptProgram p("void Go(QRWElement e) { UIAnimation.TweenX(e, 10, 50, 1, true); "
                                    "UIAnimation.TweenY(e, 30, 1); }");
    const Framework::Any args[] = {e->AsScriptValue()};
    p.Exec("Go", args);
    // The start value is in place before any frame, as with a call from C++.
    EXPECT_FLOAT_EQ(e->X, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 2u);
    // Four frames make up the full second, so both tweens stand on their end values.
    Steps(4);
    EXPECT_FLOAT_EQ(e->X, 50);
    EXPECT_FLOAT_EQ(e->Y, 30);
}

}  // namespace
