// Prediction culling: the local view's position and the radius become the default runner's
// prediction area every frame; remote views, a destroyed local view and the time before the
// runner starts send nothing; a destroyed manager hears no more announcements.

#include "game/flow/hud/PredictionCullingManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/sim/FPVector3.h"
#include "platform/sim/Runner.h"
#include "tests/platform/sim/TallyFrame.h"

using Game::PredictionCullingManager;
using Lockstep::FP;
using Lockstep::FPVector3;

namespace {

class PredictionCullingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        manager = Engine::GameObject::Create("PredictionCulling")->AddComponent<PredictionCullingManager>();
        local = Engine::GameObject::Create("LocalActor");
        local->transform()->SetPosition({3.5f, 0.0f, -2.25f});
        remote = Engine::GameObject::Create("RemoteActor");
        remote->transform()->SetPosition({40.0f, 0.0f, 12.0f});
    }
    void TearDown() override {
        if (runner != nullptr) runner->Shutdown();
        Engine::Runtime::Reset();
    }
    void StartRunner() {
        runner = std::make_unique<Lockstep::Runner>(Lockstep::Testing::TallySetup());
        Lockstep::StartParams params;
        params.Mode = Lockstep::GameMode::Local;
        params.PlayerCount = 1;
        params.LocalPlayerCount = 1;
        params.Input = &input;
        runner->Start("local", std::move(params));
    }
    const Lockstep::FrameContext& Area() const { return *runner->VerifiedFrame()->Context(); }

    PredictionCullingManager* manager = nullptr;
    Engine::GameObject* local = nullptr;
    Engine::GameObject* remote = nullptr;
    Lockstep::Testing::ScriptedInput input;
    std::unique_ptr<Lockstep::Runner> runner;
};

const FPVector3 LocalCentre{FP::FromRaw(229376), FP::Zero, FP::FromRaw(-147456)};  // (3.5, 0, -2.25)

}  // namespace

TEST_F(PredictionCullingManagerTest, TheLocalViewAndTheRadiusBecomeThePredictionAreaEveryFrame) {
    EXPECT_EQ(manager->cullingRadius, FP::FromInt(25));
    StartRunner();
    PredictionCullingManager::ActorViewSpawned(false, *remote);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Area().PredictionAreaCenter, FPVector3::Zero);  // a remote view is no centre
    EXPECT_EQ(Area().PredictionAreaRadius, FP::Zero);

    PredictionCullingManager::ActorViewSpawned(true, *local);
    PredictionCullingManager::ActorViewSpawned(false, *remote);  // nor after the local one
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Area().PredictionAreaCenter, LocalCentre);
    EXPECT_EQ(Area().PredictionAreaRadius, FP::FromInt(25));

    local->transform()->SetPosition({-1.0f, 2.0f, 0.5f});
    manager->cullingRadius = FP::FromInt(10);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Area().PredictionAreaCenter, (FPVector3{FP::FromInt(-1), FP::FromInt(2), FP::Half}));
    EXPECT_EQ(Area().PredictionAreaRadius, FP::FromInt(10));

    // Once the local view is gone the last area stays.
    Engine::Object::Destroy(local);
    Engine::Runtime::RunFrame();
    manager->cullingRadius = FP::FromInt(5);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Area().PredictionAreaRadius, FP::FromInt(10));
}

TEST_F(PredictionCullingManagerTest, NothingIsSentBeforeTheRunnerStartsAndADestroyedManagerHearsNothing) {
    PredictionCullingManager::ActorViewSpawned(true, *local);
    Engine::Runtime::RunFrame();  // no runner: nothing to tell, and nothing breaks
    StartRunner();
    EXPECT_EQ(Area().PredictionAreaRadius, FP::Zero);
    Engine::Runtime::RunFrame();
    EXPECT_EQ(Area().PredictionAreaCenter, LocalCentre);

    Engine::Object::Destroy(manager->gameObject());
    Engine::Runtime::RunFrame();
    auto* later = Engine::GameObject::Create("PredictionCulling")->AddComponent<PredictionCullingManager>();
    PredictionCullingManager::ActorViewSpawned(true, *remote);
    EXPECT_EQ(later->localActor.Get(), remote);  // the live manager hears it, the destroyed one is gone
}
