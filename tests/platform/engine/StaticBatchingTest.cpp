// Static batching: what a combine takes under its root, and what it leaves to later ones.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StaticBatchingUtility.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

class StaticBatchingTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTests::EngineTest::SetUp();
        // Batches are kept in static state shared by the tests, so they are cleared before and
        // after each one; leftovers would upset the batch counts below.
        StaticBatchingUtility::Clear();
    }
    void TearDown() override {
        StaticBatchingUtility::Clear();
        EngineTests::EngineTest::TearDown();
    }
    // Makes an object with a renderer under the parent; a null parent leaves it at the top level.
    static MeshRenderer* Mesh(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(parent);
        return object->AddComponent<MeshRenderer>();
    }
};

}  // namespace

TEST_F(StaticBatchingTest, ACombineTakesTheActiveRenderersUnderItsRootOnce) {
    GameObject* root = GameObject::Create("Root");
    MeshRenderer* own = root->AddComponent<MeshRenderer>();
    MeshRenderer* wall = Mesh("Wall", root);
    // Placed under Wall, two levels below the root, to show that the combine goes deeper than
    // direct children.
    MeshRenderer* floor = Mesh("Floor", wall->gameObject());
    MeshRenderer* hidden = Mesh("Hidden", root);
    hidden->gameObject()->SetActive(false);
    MeshRenderer* outside = Mesh("Outside", nullptr);

    StaticBatchingUtility::Combine(root);
    // The second combine finds nothing new, because the renderers already belong to the first
    // batch. It still adds a batch, an empty one, hence two in the list.
    StaticBatchingUtility::Combine(root);

    ASSERT_EQ(StaticBatchingUtility::Batches().size(), 2u);
    const auto& first = StaticBatchingUtility::Batches()[0];
    EXPECT_EQ(first.root.Get(), root);
    ASSERT_EQ(first.renderers.size(), 3u);
    // The root's own renderer comes first, then each parent before its child.
    EXPECT_EQ(first.renderers[0].Get(), own);
    EXPECT_EQ(first.renderers[1].Get(), wall);
    EXPECT_EQ(first.renderers[2].Get(), floor);
    EXPECT_TRUE(StaticBatchingUtility::Batches()[1].renderers.empty());
    EXPECT_TRUE(StaticBatchingUtility::IsPartOfStaticBatch(floor));
    EXPECT_FALSE(StaticBatchingUtility::IsPartOfStaticBatch(hidden));
    EXPECT_FALSE(StaticBatchingUtility::IsPartOfStaticBatch(outside));
}

TEST_F(StaticBatchingTest, ANullRootCombinesNothing) {
    StaticBatchingUtility::Combine(nullptr);
    // A null root adds no batch at all, unlike a repeated combine, which adds an empty one.
    EXPECT_TRUE(StaticBatchingUtility::Batches().empty());
    EXPECT_FALSE(StaticBatchingUtility::IsPartOfStaticBatch(nullptr));
}
