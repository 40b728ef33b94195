// Tint flashes: a preset's steps (tint and black in turn, each its duration), the block
// removed after; a new flash on the same renderer restarts the sequence; a renderer
// destroyed during a flash; an unknown preset; a renderer made ready beforehand flashes
// the same and allocates nothing for it.

#include "game/views/TintModifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "testing/CountingAllocator.h"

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
    Color Tint(const Engine::Renderer* rend = nullptr) const {
        return (rend != nullptr ? rend : model)->propertyBlock().GetColor(TintModifier::TintProperty);
    }
    // The "default" preset on the renderer, step by step: red, black, red, then no block.
    void ExpectTheDefaultFlash(Engine::Renderer* rend) {
        tints->Flash(rend, "default");
        EXPECT_EQ(Tint(rend), Color(1, 0, 0, 1));
        Frame(0.125);
        EXPECT_EQ(Tint(rend), Color::black());
        Frame(0.125);
        EXPECT_EQ(Tint(rend), Color(1, 0, 0, 1));
        EXPECT_TRUE(tints->IsFlashing(rend));
        Frame(0.125);
        EXPECT_FALSE(rend->HasPropertyBlock());
        EXPECT_FALSE(tints->IsFlashing(rend));
    }

    std::shared_ptr<Engine::ManualClock> clock;
    TintModifier* tints = nullptr;
    Engine::SkinnedMeshRenderer* model = nullptr;
};

}  // namespace

TEST_F(TintModifierTest, APresetShowsItsStepsInTurnThenRemovesTheBlock) {
    ExpectTheDefaultFlash(model);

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

TEST_F(TintModifierTest, ARendererMadeReadyFlashesTheSameWithoutAllocating) {
    // Two flashes in turn warm the routines' frames and wait lists (which trade buffers from
    // frame to frame) and the shared block.
    for (int flash = 0; flash < 2; ++flash) {
        tints->Flash(model, "default");
        for (int i = 0; i < 3; ++i) Frame(0.125);
        ASSERT_FALSE(tints->IsFlashing(model));
    }
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::MeshRenderer>();
    tints->Prepare(other);
    tints->Prepare(other);
    EXPECT_FALSE(other->HasPropertyBlock());
    EXPECT_FALSE(tints->IsFlashing(other));
    EXPECT_EQ(tints->TrackedRenderers(), 2u);
    Frame(0.125);

    const uint64_t before = Testing::CountingAllocator::Allocations();
    ExpectTheDefaultFlash(other);
    EXPECT_EQ(Testing::CountingAllocator::Allocations(), before);
    EXPECT_EQ(tints->TrackedRenderers(), 2u);
}

TEST_F(TintModifierTest, RenderersMadeReadyAndGoneAreForgottenWhenTheNextIsMadeReady) {
    tints->Prepare(model);
    for (int i = 0; i < 3; ++i) {
        auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Engine::MeshRenderer>();
        tints->Prepare(gone);
        Engine::Object::Destroy(gone->gameObject());
        Frame(0.125);
    }
    auto* next = Engine::GameObject::Create("Next")->AddComponent<Engine::MeshRenderer>();
    tints->Prepare(next);
    EXPECT_EQ(tints->TrackedRenderers(), 2u);  // the model and the last one
    ExpectTheDefaultFlash(next);
}
