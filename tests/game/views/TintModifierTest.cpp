// Tint flashes: a preset's steps (tint and black in turn, each its duration), the block
// removed after; a new flash on the same renderer restarts the sequence; a renderer
// destroyed during a flash; an unknown preset.

#include "game/views/TintModifier.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"

using Engine::Color;
using Game::TintModifier;

namespace {

class TintModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        tints = Engine::GameObject::Create("Tints")->AddComponent<TintModifier>(std::vector<Game::FlashData>{
            {"default", 0.125f, 3, Color(1, 0, 0, 1)}, {"none", 0.125f, 0, Color(0, 1, 0, 1)},
            {"spawnProtection", 0.25f, 4, Color(1, 1, 1, 1)}});
        model = Engine::GameObject::Create("Model")->AddComponent<Engine::SkinnedMeshRenderer>();
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    void Frame(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    Color Tint() const { return model->propertyBlock().GetColor(TintModifier::TintProperty); }

    std::shared_ptr<Engine::ManualClock> clock;
    TintModifier* tints = nullptr;
    Engine::SkinnedMeshRenderer* model = nullptr;
};

}  // namespace

TEST_F(TintModifierTest, APresetShowsItsStepsInTurnThenRemovesTheBlock) {
    tints->Flash(model, "default");
    EXPECT_EQ(Tint(), Color(1, 0, 0, 1));
    Frame(0.125);
    EXPECT_EQ(Tint(), Color::black());
    Frame(0.125);
    EXPECT_EQ(Tint(), Color(1, 0, 0, 1));
    EXPECT_TRUE(tints->IsFlashing(model));
    Frame(0.125);
    EXPECT_FALSE(model->HasPropertyBlock());
    EXPECT_FALSE(tints->IsFlashing(model));

    tints->Flash(model, "none");  // no steps: the block goes at once
    EXPECT_FALSE(model->HasPropertyBlock());
    EXPECT_FALSE(tints->IsFlashing(model));
}

TEST_F(TintModifierTest, ANewFlashReplacesTheRunningOneFromItsFirstStep) {
    tints->Flash(model, "default");
    Frame(0.125);
    EXPECT_EQ(Tint(), Color::black());
    tints->Flash(model, "spawnProtection");
    EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
    Frame(0.125);  // the replaced flash's step is gone
    EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
    Frame(0.125);
    EXPECT_EQ(Tint(), Color::black());
    EXPECT_EQ(tints->TrackedRenderers(), 1u);
}

TEST_F(TintModifierTest, ADestroyedRendererEndsItsFlashAndIsForgotten) {
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::MeshRenderer>();
    tints->Flash(model, "default");
    tints->Flash(other, "spawnProtection");
    Engine::Object::Destroy(model->gameObject());
    Frame(0.125);
    Frame(0.125);
    EXPECT_EQ(tints->TrackedRenderers(), 1u);
    EXPECT_TRUE(tints->IsFlashing(other));
    EXPECT_EQ(other->propertyBlock().GetColor(TintModifier::TintProperty), Color::black());
}

TEST_F(TintModifierTest, AnUnknownPresetStartsNothing) {
    tints->Flash(model, "default");
    tints->Flash(model, "nope");
    EXPECT_FALSE(tints->IsFlashing(model));
    tints->Flash(nullptr, "default");
    EXPECT_EQ(tints->TrackedRenderers(), 1u);
}
