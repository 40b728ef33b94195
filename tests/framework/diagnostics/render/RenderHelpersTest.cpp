// The small render components: the screen-size watch, rendering at a scaled resolution,
// shader detail limits by group, static batching of a branch and the immediate-mode quad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/render/GLHelper.h"
#include "framework/diagnostics/render/RenderUpsample.h"
#include "framework/diagnostics/render/ScreenResizeDetector.h"
#include "framework/diagnostics/render/ShaderLODManager.h"
#include "framework/diagnostics/render/StaticBatching.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GL.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/StaticBatchingUtility.h"
#include "tests/platform/engine/EngineFixture.h"

namespace Framework::Diagnostics {
namespace {

using namespace Engine;

// Notes the camera's target as the render begins (after the components added before it).
class RenderHelpersTargetProbe : public Behaviour {
public:
    std::vector<RenderTexture*> targets;

protected:
    void OnPreRender() override { targets.push_back(gameObject()->GetComponent<Camera>()->targetTexture()); }
};

// Fixture for the components below. Static batches are recorded in static state, so they are
// cleared after each test, before the engine itself is torn down.
class RenderHelpersTest : public EngineTests::EngineTest {
protected:
    void TearDown() override {
        StaticBatchingUtility::Clear();
        EngineTests::EngineTest::TearDown();
    }
    // A shader without passes is enough here: the tests read its identity and its detail limit and
    // draw nothing with it.
    static Shader* MakeShader(const std::string& name) { return AssetObject::Create<Shader>(name, std::vector<Shader::Pass>{}); }
};

TEST_F(RenderHelpersTest, TheResizeEventIsRaisedOncePerChangeOfEitherSide) {
    // The size is set before the detector exists, so the first row, with the same 1080x1920,
    // counts as no change.
    Screen::SetSize(1080, 1920);
    GameObject::Create("Resize")->AddComponent<ScreenResizeDetector>();
    int raised = 0;
    // The delegate is static and the handler refers to a local counter, so the handler has to be
    // removed before the test returns.
    const auto counted = ScreenResizeDetector::screenDidResizeDelegate.Add([&] { ++raised; });
    // The third number is the events expected in that frame alone: 1920x1080 changes both sides
    // yet gives one, 1000x1080 changes the width only, 1000x900 the height only, and each repeated
    // size gives none.
    const struct {
        int width, height;
        int raised;
    } frames[] = {{1080, 1920, 0}, {1920, 1080, 1}, {1920, 1080, 0}, {1000, 1080, 1}, {1000, 1080, 0}, {1000, 900, 1}, {1000, 900, 0}};
    for (const auto& f : frames) {
        Screen::SetSize(f.width, f.height);
        raised = 0;
        Runtime::RunFrame();
        EXPECT_EQ(raised, f.raised) << f.width << "x" << f.height;
    }
    ScreenResizeDetector::screenDidResizeDelegate.Remove(counted);
}

TEST_F(RenderHelpersTest, TheUpsampledCameraRendersAtTheScaledSizeAndCopiesItsPictureToTheScreen) {
    Screen::SetSize(1080, 2340);
    // Made under the name the component holds for its shader; the check of the material's shader
    // further down shows that it is found that way.
    Shader* upscale = MakeShader(RenderUpsample::upscaleShaderName);
    for (const bool useUpscale : {true, false}) {
        SCOPED_TRACE(useUpscale);
        // Copies pile up in static state, so they are cleared for the count of two below to belong
        // to this pass of the loop.
        Graphics::ClearScreenCopies();
        GameObject* o = GameObject::Create("Upsampled");
        auto* camera = o->AddComponent<Camera>();
        auto* upsample = o->AddComponent<RenderUpsample>();
        upsample->Downsample = 0.5f;
        upsample->UseUpscale = useUpscale;
        upsample->FilterMode = FilterMode::Point;
        // Added last on purpose: its pre-render call comes after the upsampler's and so sees the
        // target already set.
        auto* probe = o->AddComponent<RenderHelpersTargetProbe>();
        Runtime::RunFrame();
        Runtime::RunFrame();
        const std::vector<RenderTexture*>& targets = probe->targets;

        // Two frames give one render each. The count is asserted because the first element is read
        // next.
        ASSERT_EQ(targets.size(), 2u);
        ASSERT_NE(targets[0], nullptr);
        // Half of 1080x2340 is 540x1170.
        EXPECT_EQ(targets[0]->width(), 540);
        EXPECT_EQ(targets[0]->height(), 1170);
        EXPECT_EQ(targets[0]->depth(), 24);
        EXPECT_EQ(camera->targetTexture(), nullptr);  // set again before each render
        RenderTexture* picture = upsample->_rt.Get();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 540);
        EXPECT_EQ(picture->filterMode(), FilterMode::Point);
        // One copy a frame; the last one belongs to the second frame and must come from the
        // texture the component holds now.
        ASSERT_EQ(Graphics::ScreenCopies().size(), 2u);
        const Graphics::ScreenCopy& copy = Graphics::ScreenCopies().back();
        EXPECT_EQ(copy.source.Get(), picture);
        EXPECT_EQ(copy.pass, Graphics::AllPasses);
        Material* mat = copy.material.Get();
        // One comparison covers both passes: a material is expected with the upscale on, and a
        // plain copy without one when it is off.
        EXPECT_EQ(mat != nullptr, useUpscale);
        if (mat != nullptr) {
            EXPECT_EQ(mat->shader(), upscale);
            // The shader is given the scaled size, not the screen's, in the first two components.
            EXPECT_EQ(mat->GetVector(RenderUpsample::textureSizeProperty), Vector4(540, 1170, 0, 0));
        }
        Object::Destroy(o);
        // Runs a frame after the destroy so that the first camera is gone before the second pass
        // counts its copies.
        Runtime::RunFrame();
    }
}

TEST_F(RenderHelpersTest, TheShaderGroupsTakeTheGeneralLimitAtStartAndChangeLODReappliesIt) {
    Shader* a = MakeShader("A");
    Shader* b = MakeShader("B");
    Shader* c = MakeShader("C");
    Shader* gone = MakeShader("Gone");
    auto* manager = GameObject::Create("LOD")->AddComponent<ShaderLODManager>();
    // The groups' own limits, 200 and 400, both differ from 300, so the start can be seen to
    // overwrite them.
    manager->generalLOD = 300;
    ShaderGroup first;
    first.lod = 200;
    // One live shader, one empty handle and one whose shader is destroyed below: a group has to
    // pass over the last two.
    first.shaders = {Handle<Shader>(a), Handle<Shader>(), Handle<Shader>(gone)};
    ShaderGroup second;
    second.lod = 400;
    second.shaders = {Handle<Shader>(b), Handle<Shader>(c)};
    manager->shaderGroups = {first, second};
    AssetObject::DestroyImmediate(gone);
    EXPECT_EQ(a->maximumLOD(), -1);  // nothing before the start

    Runtime::RunFrame();
    for (const ShaderGroup& group : manager->shaderGroups) EXPECT_EQ(group.lod, 300);
    for (const Shader* s : {a, b, c}) EXPECT_EQ(s->maximumLOD(), 300);

    // Stands for a limit changed behind the manager's back; the call without an argument writes
    // the current general limit, 300, again.
    b->SetMaximumLOD(100);
    manager->ChangeLOD();
    EXPECT_EQ(b->maximumLOD(), 300);
    // Updating one group leaves the other alone: the first shader drops to 50 while the second
    // group stays at 300.
    manager->shaderGroups[0].Update(50);
    EXPECT_EQ(a->maximumLOD(), 50);
    EXPECT_EQ(b->maximumLOD(), 300);
    // With an argument the general limit itself is replaced and reaches both groups, the first
    // one's 50 included.
    manager->ChangeLOD(150);
    EXPECT_EQ(manager->generalLOD, 150);
    for (const Shader* s : {a, b, c}) EXPECT_EQ(s->maximumLOD(), 150);
    Runtime::RunFrame();  // the start does not come again
    EXPECT_EQ(a->maximumLOD(), 150);
}

TEST_F(RenderHelpersTest, StaticBatchingCombinesItsBranchOnceWithItsObjectAsRoot) {
    GameObject* root = GameObject::Create("Statics");
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetParent(root->transform());
    auto* drawn = wall->AddComponent<MeshRenderer>();
    root->AddComponent<StaticBatching>();
    EXPECT_TRUE(StaticBatchingUtility::Batches().empty());  // at its start, not its creation
    Runtime::RunFrame();
    // A second frame shows that the batching is done once: the list still holds a single batch.
    Runtime::RunFrame();
    ASSERT_EQ(StaticBatchingUtility::Batches().size(), 1u);
    EXPECT_EQ(StaticBatchingUtility::Batches()[0].root.Get(), root);
    EXPECT_TRUE(StaticBatchingUtility::IsPartOfStaticBatch(drawn));
}

TEST_F(RenderHelpersTest, TheQuadEmitsItsCornersInOrderWithItsColour) {
    const Color red{1, 0, 0, 1};
    GLHelper::DrawQuad(Rect(10, 20, 30, 40), nullptr, red);
    ASSERT_EQ(GL::Batches().size(), 1u);
    const GL::Batch& batch = GL::Batches()[0];
    EXPECT_EQ(batch.mode, GL::QUADS);
    // The rectangle is x, y, width, height, so the far corner is 10 + 30 = 40 and 20 + 40 = 60.
    // The order goes up the left side first, then across, at depth 0.
    const std::vector<Vector3> corners = {{10, 20, 0}, {10, 60, 0}, {40, 60, 0}, {40, 20, 0}};
    // Asserted because the loop indexes the batch by the number of expected corners.
    ASSERT_EQ(batch.vertices.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(batch.vertices[i].position, corners[i]) << i;
        EXPECT_EQ(batch.vertices[i].color, red) << i;
    }
}

}  // namespace
}  // namespace Framework::Diagnostics
