// A renderer's first material set directly: the slot changes, the other slots stay, and the
// material given is drawn as it is without being changed through the renderer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Both tests compare material pointers, so the fixture has to supply nothing beyond distinct
// materials that can be told apart by name.
class RendererMaterialTest : public EngineTests::EngineTest {
protected:
    static Material* MakeMaterial(const std::string& name) {
        // The pass list is empty because nothing here draws. The material still needs a shader, as
        // its render queue is compared with the shader's geometry queue later on.
        auto* material = AssetObject::Create<Material>(AssetObject::Create<Shader>(name, std::vector<Shader::Pass>{}));
        material->SetName(name);
        return material;
    }
};

}  // namespace

TEST_F(RendererMaterialTest, SettingTheMaterialReplacesTheFirstSlotOnlyAndCanBeUndone) {
    Material* normal = MakeMaterial("Normal");
    Material* low = MakeMaterial("Low");
    Material* trim = MakeMaterial("Trim");
    auto* renderer = GameObject::Create("crate")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({normal, trim});

    // Slot 0 changes and slot 1 does not: {normal, trim} becomes {low, trim}, and setting normal
    // again brings back the first list exactly.
    renderer->SetMaterial(low);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Material*>{low, trim}));
    renderer->SetMaterial(normal);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Material*>{normal, trim}));

    auto* bare = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    // With no slots set beforehand there is nothing to replace, so the call has to make the first
    // slot itself.
    bare->SetMaterial(low);
    EXPECT_EQ(bare->sharedMaterials(), std::vector<Material*>{low});
}

TEST_F(RendererMaterialTest, AMaterialSetDirectlyIsCopiedBeforeTheRendererChangesIt) {
    Material* low = MakeMaterial("Low");
    auto* first = GameObject::Create("first")->AddComponent<MeshRenderer>();
    auto* second = GameObject::Create("second")->AddComponent<MeshRenderer>();
    first->SetMaterial(low);
    second->SetMaterial(low);

    // Asking through materials() gives this renderer a copy of its own, while sharedMaterial() on
    // the second renderer still returns low itself. The queue of 3100 therefore lands on the copy,
    // and low keeps the geometry queue.
    Material* own = first->materials().front();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, low);
    own->SetRenderQueue(3100);
    EXPECT_EQ(low->renderQueue(), Shader::geometryQueue);
    EXPECT_EQ(second->sharedMaterial(), low);
}
