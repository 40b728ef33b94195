// Materials of renderers: the render queue and the shader tags a material reads, the
// renderer's own copies of its slots, and the primitive, light and animator components.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Checks how materials resolve their settings and how renderers own them, then how primitives,
// lights and animators start out and copy. Materials hold a pointer to a shader and ask it for
// whatever they have not set themselves, so later shader changes show through existing materials.
// Renderers start on shared materials and switch to private copies once their materials are read,
// while property blocks are copied in when set. Copies come either from the Material copy
// constructor or from Object::Instantiate, and each test changes one side afterwards to see that
// the other stays put.
class MaterialsTest : public EngineTests::EngineTest {
protected:
    // The pass list is empty because these tests read a shader's queue, tags and fallbacks and
    // draw nothing.
    static Shader* MakeShader(const std::string& name) { return AssetObject::Create<Shader>(name, std::vector<Shader::Pass>{}); }
};

}  // namespace

TEST_F(MaterialsTest, AMaterialDrawsInItsShadersQueueUntilItSetsItsOwn) {
    Shader* shader = MakeShader("Lit");
    auto* material = AssetObject::Create<Material>(shader);
    EXPECT_EQ(material->renderQueue(), Shader::geometryQueue);
    // The shader changes after the material was made, so the material has to look the queue up on
    // each read instead of storing it at creation.
    shader->SetRenderQueue(2450);
    EXPECT_EQ(material->renderQueue(), 2450);
    material->SetRenderQueue(3000);
    EXPECT_EQ(material->renderQueue(), 3000);
    // Copied while the material's own queue is 3000, so the copy takes that override along; the
    // shader is carried over as the same pointer, not duplicated.
    auto* copy = AssetObject::Create<Material>(*material);
    EXPECT_EQ(copy->renderQueue(), 3000);
    EXPECT_EQ(copy->shader(), shader);
    // A queue of -1 drops the override. The material goes back to its shader's present value,
    // 2450, and not to the geometry queue it began with.
    material->SetRenderQueue(-1);
    EXPECT_EQ(material->renderQueue(), 2450);
    EXPECT_EQ(AssetObject::Create<Material>(nullptr)->renderQueue(), Shader::geometryQueue);
}

TEST_F(MaterialsTest, TagsAreReadFromTheShaderAndOnRequestFromItsFallbacks) {
    Shader* base = MakeShader("Base");
    Shader* middle = MakeShader("Middle");
    Shader* top = MakeShader("Top");
    base->SetTag("RenderType", "Transparent");
    middle->SetTag("Queue", "Geometry");
    top->SetFallback(middle);
    middle->SetFallback(base);
    // The chain is now top, middle, base and top again. A search for "Missing" passes all three
    // shaders without a match, so it ends only if the walk notices the loop.
    base->SetFallback(top);  // a loop is walked once
    struct Case {
        const char* tag;
        bool search;
        const char* expected;
    } cases[] = {
        {"RenderType", true, "Transparent"}, {"RenderType", false, ""}, {"Queue", true, "Geometry"},
        {"Missing", true, ""},
    };
    // The material uses top, which has no tags of its own. "Queue" is found one fallback down and
    // "RenderType" two down, while the same "RenderType" lookup without search stops at top.
    auto* material = AssetObject::Create<Material>(top);
    for (const Case& c : cases)
        EXPECT_EQ(material->GetTag(c.tag, c.search), c.expected) << c.tag << " search " << c.search;
    // The tag changes on the furthest fallback after the material has already read it, so an
    // answer remembered from the loop above would fail here.
    base->SetTag("RenderType", "");
    EXPECT_EQ(material->GetTag("RenderType", true), "");
    EXPECT_EQ(AssetObject::Create<Material>(nullptr)->GetTag("RenderType", true), "");
}

TEST_F(MaterialsTest, ReadingARenderersMaterialsGivesItCopiesOnceAndLeavesTheSharedOnesAlone) {
    auto* shared = AssetObject::Create<Material>(MakeShader("Lit"));
    shared->SetName("Wall");
    GameObject* o = GameObject::Create("wall");
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({shared, nullptr});
    // The clone is made before materials() is called. Its slots still point at the shared
    // material, which the last check relies on.
    GameObject* other = Object::Instantiate(o);
    auto* otherRenderer = other->GetComponent<MeshRenderer>();

    // This read has a side effect: each filled slot is replaced by a copy that belongs to this
    // renderer.
    std::vector<Material*> own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    ASSERT_NE(own[0], nullptr);
    EXPECT_NE(own[0], shared);
    EXPECT_EQ(own[0]->name(), "Wall (Instance)");
    // An empty slot stays empty and keeps its place, so slot numbers still match those of the
    // shared list.
    EXPECT_EQ(own[1], nullptr);
    own[0]->SetRenderQueue(3000);
    // The vectors compare pointers, so a second read must return the very same copies and not make
    // new ones.
    EXPECT_EQ(renderer->materials(), own);
    // After the read even sharedMaterial() gives the private copy, because the slot itself was
    // replaced.
    EXPECT_EQ(renderer->sharedMaterial(), own[0]);
    EXPECT_EQ(shared->renderQueue(), Shader::geometryQueue);
    EXPECT_EQ(otherRenderer->sharedMaterial(), shared);
}

TEST_F(MaterialsTest, ACubeHasARendererWithItsOwnMaterialAndABoxCollider) {
    GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    EXPECT_EQ(cube->name(), "Cube");
    EXPECT_TRUE(cube->activeSelf());
    auto* renderer = cube->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Default-Material");
    ASSERT_NE(cube->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(cube->GetComponent<BoxCollider>()->size(), Vector3::one());
    // A second cube must not get the same material object, or changing one primitive's material
    // would recolour the others.
    EXPECT_NE(GameObject::CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>()->sharedMaterial(),
              renderer->sharedMaterial());
}

TEST_F(MaterialsTest, AQuadIsFlatAndItsColliderGoesAtTheEndOfTheFrame) {
    GameObject* quad = GameObject::CreatePrimitive(PrimitiveType::Quad);
    EXPECT_EQ(quad->name(), "Quad");
    ASSERT_NE(quad->GetComponent<MeshRenderer>(), nullptr);
    auto* collider = quad->GetComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The flat side is z: the quad's collider has no depth, where the cube's measures one on every
    // axis.
    EXPECT_EQ(collider->size(), (Vector3{1, 1, 0}));
    Object::Destroy(collider);
    EXPECT_NE(quad->GetComponent<BoxCollider>(), nullptr);  // still there until the frame ends
    Engine::Runtime::RunFrame();
    EXPECT_EQ(quad->GetComponent<BoxCollider>(), nullptr);
}

TEST_F(MaterialsTest, CopiesKeepTheLightTypeAndTheAnimatorCullingMode) {
    GameObject* o = GameObject::Create("rig");
    // The defaults are checked first. The values set below differ from them, so a copy that merely
    // built fresh components would be caught.
    EXPECT_EQ(o->AddComponent<Light>()->type(), LightType::Point);
    EXPECT_EQ(o->AddComponent<Animator>()->cullingMode(), AnimatorCullingMode::AlwaysAnimate);
    o->GetComponent<Light>()->SetType(LightType::Directional);
    o->GetComponent<Animator>()->SetCullingMode(AnimatorCullingMode::CullCompletely);
    GameObject* copy = Object::Instantiate(o);
    EXPECT_EQ(copy->GetComponent<Light>()->type(), LightType::Directional);
    EXPECT_EQ(copy->GetComponent<Animator>()->cullingMode(), AnimatorCullingMode::CullCompletely);
}

TEST_F(MaterialsTest, ARendererKeepsACopyOfItsPropertyBlockUntilItIsRemoved) {
    auto* renderer = GameObject::Create("model")->AddComponent<SkinnedMeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Tint", Color::red());
    renderer->SetPropertyBlock(&block);
    block.SetColor("_Tint", Color::black());  // the renderer holds its own copy
    block.SetFloat("_Glow", 2);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Tint"), Color::red());
    EXPECT_FALSE(renderer->propertyBlock().HasProperty("_Glow"));

    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Tint"), Color::red());
    // A null block removes the renderer's copy, and reading afterwards empties the caller's block,
    // which still held the red tint.
    renderer->SetPropertyBlock(nullptr);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
    // One set and one removal make two changes; the reads in between do not count.
    EXPECT_EQ(renderer->propertyBlockChanges(), 2);
    EXPECT_EQ(read.GetColor("_Tint"), Color::clear());

    auto* copy = Object::Instantiate(renderer->gameObject())->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(copy, nullptr);  // skinned renderers are renderers of their own kind
    // Asking for a MeshRenderer does not find a skinned one, so code that handles both kinds has
    // to ask for both.
    EXPECT_EQ(copy->gameObject()->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(MaterialsTest, AFloatParameterIsKeptPerMaterialAndCopiedWithIt) {
    auto* material = AssetObject::Create<Material>(MakeShader("Lit"));
    EXPECT_FALSE(material->HasProperty("_Saturation"));
    EXPECT_EQ(material->GetFloat("_Saturation"), 0);
    // The second write replaces the first, so 0.6 is read back and not 0.2 or their sum.
    material->SetFloat("_Saturation", 0.2f);
    material->SetFloat("_Saturation", 0.6f);
    EXPECT_TRUE(material->HasProperty("_Saturation"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), 0.6f);
    // A float can also be read as a vector, where it appears in x.
    EXPECT_FLOAT_EQ(material->GetVector("_Saturation").x, 0.6f);

    auto* copy = AssetObject::Create<Material>(*material);
    copy->SetFloat("_Saturation", 1);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Saturation"), 1);
    EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), 0.6f);
}
