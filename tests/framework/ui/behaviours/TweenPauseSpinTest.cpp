// A spin of an element that is hidden for a while: paused where it was, resumed from there.

#include <gtest/gtest.h>

#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/behaviours/TweenPauseWhenHidden.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "tests/framework/ui/animation/AnimationFixture.h"

namespace {

using Framework::UI::TweenPauseWhenHidden;
using Framework::UI::UIAnimation;

class TweenPauseSpinTest : public AnimationTesting::AnimationFixture {};

TEST_F(TweenPauseSpinTest, HidingPausesASpinAndShowingResumesItWhereItStopped) {
    auto e = Area();
    auto* pause = e->SceneObject()->AddComponent<TweenPauseWhenHidden>();
    pause->SetElement(e);
    Engine::Transform* t = e->SceneObject()->transform();
    auto spin = UIAnimation::Spin(e.get(), 1, 2.5f);
    spin->SetEase(Tween::Ease::Linear);
    Step();  // a quarter of the way
    const Engine::Quaternion stopped = t->localRotation();

    pause->SetEnabled(false);
    Steps(3);
    EXPECT_FALSE(spin->IsComplete());
    EXPECT_LT(Engine::Quaternion::Angle(t->localRotation(), stopped), 0.1f);  // the angle of two equal rotations reads up to about 0.04

    pause->SetEnabled(true);
    Step();  // half way now: 450 degrees and the tilt halved
    EXPECT_LT(Engine::Quaternion::Angle(t->localRotation(), Engine::Quaternion::Euler(0, 90, 0.5f)), 0.1f);
    Steps(2);
    EXPECT_TRUE(spin->IsComplete());
}

}  // namespace
