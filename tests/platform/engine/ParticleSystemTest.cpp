// Particle effects as recorded: plays and stops with and without children, emissions, the
// main and shape modules, and what copies take along.

#include "platform/engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Checks the bookkeeping of particle effects: what was played, stopped and emitted, and what a
// clone inherits. The fixture builds a small tree of effects before each test, and calls on the
// root either stay there or spread down to the active effects below. Settings in the main and
// shape modules travel with a copy, while the play state and the counters start afresh.
class ParticleSystemTest : public EngineTests::EngineTest {
protected:
    // root effect with a child effect, a grandchild effect and an inactive child effect.
    void SetUp() override {
        // The base set-up runs first, so the engine fixture is ready before any object is made.
        EngineTest::SetUp();
        root = Make<ParticleSystem>("root");
        child = Make<ParticleSystem>("child");
        grandchild = Make<ParticleSystem>("grandchild");
        inactive = Make<ParticleSystem>("inactive");
        child->gameObject()->SetParent(root->gameObject());
        grandchild->gameObject()->SetParent(child->gameObject());
        inactive->gameObject()->SetParent(root->gameObject());
        inactive->gameObject()->SetActive(false);
    }
    ParticleSystem* root = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* grandchild = nullptr;
    ParticleSystem* inactive = nullptr;
};

}  // namespace

TEST_F(ParticleSystemTest, PlayAndStopReachTheActiveEffectsBelowOnlyWithChildren) {
    root->Play(false);
    EXPECT_EQ(root->playCount(), 1);
    EXPECT_FALSE(child->isPlaying());

    // Without an argument Play includes the children, down to the grandchild. The root was already
    // playing, yet its count rises to 2, so calls are counted and not starts.
    root->Play();
    EXPECT_EQ(root->playCount(), 2);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    // The inactive child was passed over by the spreading call, not played and then hidden.
    EXPECT_EQ(inactive->playCount(), 0);

    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(grandchild->isPlaying());
}

TEST_F(ParticleSystemTest, EmitCountsParticlesAndIgnoresCountsBelowOne) {
    root->Emit(3);
    root->Emit(0);
    root->Emit(-2);
    root->Emit(5);
    // Emissions of 3 and 5 add up to 8 in two calls. The 0 and -2 in between leave the total, the
    // call count and the last count alone.
    EXPECT_EQ(root->emittedCount(), 8);
    EXPECT_EQ(root->emitCalls(), 2);
    EXPECT_EQ(root->lastEmitCount(), 5);
    EXPECT_EQ(child->emittedCount(), 0);
}

TEST_F(ParticleSystemTest, ACopyKeepsTheModulesButStartsStoppedWithNothingRecorded) {
    auto* mesh = Make<SkinnedMeshRenderer>("mesh");
    root->main().loop = false;
    root->main().startSize3D = true;
    root->main().startSizeY = MinMaxCurve(2.0f);
    root->shape().shapeType = ParticleSystemShapeType::SkinnedMeshRenderer;
    root->shape().SetSkinnedMeshRenderer(mesh);
    root->shape().position = {1, 2, 3};
    root->SetShapeScale({2, 2, 2});
    // The original is playing and has emitted before it is cloned, so the zeros expected of the
    // copy cannot come from an idle source.
    root->Play();
    root->Emit(4);

    auto* copy = Object::Instantiate(root->gameObject())->GetComponent<ParticleSystem>();
    EXPECT_FALSE(copy->main().loop);
    EXPECT_TRUE(copy->main().startSize3D);
    EXPECT_EQ(copy->main().startSizeY.constantMax, 2.0f);
    // Only the y size was set to 2; x keeps its default of 1, which shows that the axes are copied
    // separately.
    EXPECT_EQ(copy->main().startSizeX.constantMax, 1.0f);
    EXPECT_EQ(copy->shape().shapeType, ParticleSystemShapeType::SkinnedMeshRenderer);
    // The mesh lies outside the cloned tree, so the copy refers to the same renderer and not to a
    // duplicate.
    EXPECT_EQ(copy->shape().skinnedMeshRenderer(), mesh);
    EXPECT_EQ(copy->shape().position, Vector3(1, 2, 3));
    EXPECT_EQ(copy->shapeScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->playCount(), 0);
    EXPECT_EQ(copy->emittedCount(), 0);

    Object::Destroy(mesh->gameObject());
    // The destroy takes effect when the frame ends, and from then on the shape module answers null
    // instead of a dangling pointer.
    Step();
    EXPECT_EQ(root->shape().skinnedMeshRenderer(), nullptr);
}
