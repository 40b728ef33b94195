// Render queues of an object's branch: transparent materials one queue later, the renderers'
// own copies changed and the shared materials kept, inactive parts left alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/render/RenderQueueExtensions.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "tests/platform/engine/EngineFixture.h"

using Framework::Diagnostics::RenderQueueExtensions;
using namespace Engine;

namespace {

// Builds small object branches, sets a queue on their root and reads back the queue of each
// renderer's materials. Shaders carry a render type tag, or none, and that tag decides between the
// given queue and the one after it. Reading goes through the renderer's current material list,
// which after the call holds its own copies, while the tests keep pointers to the originals to
// show that these did not change.
class RenderQueueExtensionsTest : public EngineTests::EngineTest {
protected:
    static Material* MakeMaterial(const std::string& renderType) {
        auto* shader = AssetObject::Create<Shader>("Shader " + renderType, std::vector<Shader::Pass>{});
        // An empty type leaves the tag unset, which is a different case from a tag with some other
        // value.
        if (!renderType.empty()) shader->SetTag("RenderType", renderType);
        return AssetObject::Create<Material>(shader);
    }
    static MeshRenderer* Drawn(GameObject* o, std::vector<Material*> materials) {
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(materials);
        return r;
    }
    // Reads the list as it stands, so the query itself changes nothing; a slot past the end
    // throws.
    static int Queue(Renderer* r, std::size_t slot) { return r->sharedMaterials().at(slot)->renderQueue(); }
};

}  // namespace

TEST_F(RenderQueueExtensionsTest, TransparentMaterialsGetTheNextQueueOnTheRenderersOwnCopies) {
    Material* opaque = MakeMaterial("Opaque");
    Material* transparent = MakeMaterial("Transparent");
    Material* untagged = MakeMaterial("");
    auto* inherited = AssetObject::Create<Shader>("Inherits", std::vector<Shader::Pass>{});
    // This shader has no tag of its own; the transparent type reaches it through its fallback, so
    // it too must end at 3001.
    inherited->SetFallback(transparent->shader());
    auto* viaFallback = AssetObject::Create<Material>(inherited);
    GameObject* o = GameObject::Create("model");
    // The empty fifth slot checks that a missing material is passed over and stays empty.
    MeshRenderer* r = Drawn(o, {opaque, transparent, untagged, viaFallback, nullptr});

    EXPECT_EQ(RenderQueueExtensions::SetRenderQueue(o, 3000), o);

    const int expected[] = {3000, 3001, 3000, 3001};
    // Stops before the fifth slot, which has no material to ask for a queue.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Queue(r, i), expected[i]) << "slot " << i;
    EXPECT_EQ(r->sharedMaterials()[4], nullptr);
    // The originals keep the queue they began with, so other users of the same materials are not
    // affected.
    for (Material* shared : {opaque, transparent, untagged, viaFallback})
        EXPECT_EQ(shared->renderQueue(), Shader::geometryQueue);
}

TEST_F(RenderQueueExtensionsTest, TheBranchesActiveRenderersAndParticleRenderersChangeButNotInactiveOnes) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    GameObject* hidden = GameObject::Create("hidden");
    GameObject* effect = GameObject::Create("effect");
    for (GameObject* o : {child, hidden, effect}) o->transform()->SetParent(root->transform(), false);
    // Deactivated before the call, so its renderer must keep the geometry queue although it
    // belongs to the branch.
    hidden->SetActive(false);
    MeshRenderer* own = Drawn(root, {MakeMaterial("Opaque")});
    MeshRenderer* childRenderer = Drawn(child, {MakeMaterial("Transparent")});
    MeshRenderer* hiddenRenderer = Drawn(hidden, {MakeMaterial("Opaque")});
    effect->AddComponent<ParticleSystem>();
    auto* particles = effect->AddComponent<ParticleSystemRenderer>();
    particles->SetSharedMaterials({MakeMaterial("Transparent")});

    RenderQueueExtensions::SetRenderQueue(root, 3000);
    EXPECT_EQ(Queue(own, 0), 3000);
    EXPECT_EQ(Queue(childRenderer, 0), 3001);
    EXPECT_EQ(Queue(particles, 0), 3001);
    EXPECT_EQ(Queue(hiddenRenderer, 0), Shader::geometryQueue);

    // The object's own renderer is taken even while the object is inactive.
    root->SetActive(false);
    // 100 differs from the earlier 3000, so the two results can be told apart. The child keeps
    // 3001 because an inactive root makes it inactive as well.
    RenderQueueExtensions::SetRenderQueue(root, 100);
    EXPECT_EQ(Queue(own, 0), 100);
    EXPECT_EQ(Queue(childRenderer, 0), 3001);
}

TEST_F(RenderQueueExtensionsTest, AnObjectWithoutRenderersIsReturnedUnchanged) {
    GameObject* empty = GameObject::Create("empty");
    EXPECT_EQ(RenderQueueExtensions::SetRenderQueue(empty, 3000), empty);
    // A null object is accepted and handed back, so callers can pass the result on without a
    // check.
    EXPECT_EQ(RenderQueueExtensions::SetRenderQueue(nullptr, 3000), nullptr);
}
