// The actor views tell the prediction culling of the local view as they start: the runner's
// prediction area follows the local actor's view, never a remote one.

#include <gtest/gtest.h>

#include "game/flow/hud/PredictionCullingManager.h"
#include "platform/sim/FPVector3.h"
#include "tests/game/views/ActorViewFixture.h"

namespace ViewsTesting {

class PredictionCullingTest : public ActorViewTest {};

TEST_F(PredictionCullingTest, TheAreaFollowsTheLocalViewOnceItHasStarted) {
    auto* culling = Engine::GameObject::Create("PredictionCulling")->AddComponent<Game::PredictionCullingManager>();
    Start();
    Game::ActorView* local = Local();
    Game::ActorView* remote = Remote();
    ASSERT_NE(local, nullptr);
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(culling->localActor.Get(), local->gameObject());
    remote->transform()->SetPosition({30, 0, 30});
    local->transform()->SetPosition({2, 0, -4.5f});
    Engine::Runtime::RunFrame();
    const Lockstep::FrameContext& area = *match->Runner().VerifiedFrame()->Context();
    using Lockstep::FP;
    EXPECT_EQ(area.PredictionAreaCenter, (Lockstep::FPVector3{FP::FromInt(2), FP::Zero, FP::FromRaw(-294912)}));
    EXPECT_EQ(area.PredictionAreaRadius, FP::FromInt(25));
}

}  // namespace ViewsTesting
