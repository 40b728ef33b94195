// Render targets: temporaries handed out and back, a camera's render through its image
// effects into its target, blits, and reading a target into a texture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

using RenderTargetTest = EngineTests::EngineTest;

// Notes what it is given and adds `add` to the red of every pixel.
class Brighten final : public ImageEffect {
public:
    explicit Brighten(float add, std::vector<std::string>* log) : _add(add), _log(log) {}
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        // Logs the size and kind of both ends: \"3x2 temporary -> target\" means the source was a
        // temporary and the destination was not.
        _log->push_back(std::to_string(source->width()) + "x" + std::to_string(source->height()) +
                        (source->isTemporary() ? " temporary" : "") + (destination->isTemporary() ? " -> temporary" : " -> target"));
        // The loop runs over the source's size and writes at the same coordinates, so the
        // destination should be at least as large.
        for (int y = 0; y < source->height(); ++y)
            for (int x = 0; x < source->width(); ++x) {
                Color c = source->GetPixel(x, y);
                c.r += _add;
                destination->SetPixel(x, y, c);
            }
    }

private:
    float _add;
    std::vector<std::string>* _log;
};

TEST_F(RenderTargetTest, TemporariesOfOneDescriptionAreReusedOnceHandedBack) {
    RenderTexture* a = RenderTexture::GetTemporary(4, 2, 16);
    RenderTexture* b = RenderTexture::GetTemporary(4, 2, 16);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 2);
    RenderTexture::ReleaseTemporary(a);
    // The released target stays free through this call and the next, since size, depth and format
    // all have to match before it is handed out again.
    EXPECT_NE(RenderTexture::GetTemporary(4, 2, 0), a);  // another depth: a new one
    EXPECT_NE(RenderTexture::GetTemporary(4, 2, 16, RenderTextureFormat::Default), a);  // another format
    // Two taken, one returned, two more taken: 2 - 1 + 2 = 3.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 3);
    EXPECT_EQ(RenderTexture::GetTemporary(4, 2, 16), a);
    RenderTexture* plain = AssetObject::Create<RenderTexture>(4, 2, 16);
    RenderTexture::ReleaseTemporary(plain);  // no temporary: ignored
    EXPECT_FALSE(plain->isTemporary());
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(a->depth(), 16);
    // Taking the first target again made it 4; releasing the plain target and null changed
    // nothing.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 4);
}

TEST_F(RenderTargetTest, ACameraClearsItsTargetAndRunsItsEffectsInOrder) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor({0.25f, 0.5f, 0.75f, 1});
    RenderTexture* target = AssetObject::Create<RenderTexture>(3, 2, 16);
    camera->SetTargetTexture(target);
    camera->Render();
    EXPECT_EQ(target->GetPixel(2, 1), (Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(camera->renderCount(), 1);

    std::vector<std::string> log;
    camera->gameObject()->AddComponent<Brighten>(0.25f, &log);
    // It sits between the two running effects and would add 10 to the red, so running it by
    // mistake could not go unnoticed.
    auto* off = camera->gameObject()->AddComponent<Brighten>(10.0f, &log);
    off->SetEnabled(false);
    camera->gameObject()->AddComponent<Brighten>(0.25f, &log);
    camera->Render();
    // The effects form a chain: the first reads the camera's picture and writes to a temporary,
    // and the last running one writes to the camera's target.
    EXPECT_EQ(log, (std::vector<std::string>{"3x2 temporary -> temporary", "3x2 temporary -> target"}));
    // The cleared red of 0.25 plus 0.25 from each of the two running effects.
    EXPECT_FLOAT_EQ(target->GetPixel(0, 0).r, 0.75f);
    // The temporaries between the effects have to be handed back by the end of the render, or each
    // frame would hold on to more.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);

    // Without a target the picture goes to the screen and is not kept.
    Screen::SetSize(8, 4);
    camera->SetTargetTexture(nullptr);
    log.clear();
    camera->Render();
    // Both running effects still work when there is no target, and the disabled one stays out.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(RenderTargetTest, ABlitResamplesOrRunsTheShadersPass) {
    RenderTexture* source = AssetObject::Create<RenderTexture>(2, 1, 0);
    source->SetPixel(0, 0, {0, 0, 0, 1});
    source->SetPixel(1, 0, {1, 1, 1, 1});
    RenderTexture* wide = AssetObject::Create<RenderTexture>(4, 1, 0);
    // Red is blended between the nearest source centres. The second pixel's centre is at 0.375,
    // which gives (0.375 - 0.25) / 0.5 = 0.25; the outer pixels lie beyond the source centres and
    // take the edge values.
    Graphics::Blit(source, wide);
    // Destination centres 0.125 .. 0.875 of the way; source centres at 0.25 and 0.75.
    const std::vector<float> expected = {0, 0.25f, 0.75f, 1};
    for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(wide->GetPixel(x, 0).r, expected[static_cast<std::size_t>(x)]) << x;

    // The pass ignores its source and fills the destination from a material value, so its result
    // cannot be mistaken for a copy.
    auto* shader = AssetObject::Create<Shader>(
        "Test/Fill", std::vector<Shader::Pass>{[](const RenderTexture&, RenderTexture& d, const Material& m) {
            const Vector4 v = m.GetVector("_Value");
            d.Fill({v.x, v.y, v.z, v.w});
        }});
    // Creating a shader is enough to make it known by name; an unknown name gives null.
    EXPECT_EQ(Shader::Find("Test/Fill"), shader);
    EXPECT_EQ(Shader::Find("Test/None"), nullptr);
    auto* material = AssetObject::Create<Material>(shader);
    material->SetVector("_Value", {0.5f, 0, 0, 1});
    Graphics::Blit(source, wide, material, 0);
    EXPECT_EQ(wide->GetPixel(3, 0), (Color{0.5f, 0, 0, 1}));
    Graphics::Blit(source, wide, material, 1);  // no such pass: a copy
    // The fill left 0.5 here, so a red of 1 proves that the source was copied over it.
    EXPECT_FLOAT_EQ(wide->GetPixel(3, 0).r, 1);
}

TEST_F(RenderTargetTest, ReadPixelsCopiesARectangleOfTheActiveTargetFromTheBottomLeft) {
    RenderTexture* target = AssetObject::Create<RenderTexture>(4, 4, 0);
    target->Fill({0, 0, 1, 0.5f});
    target->SetPixel(1, 0, {1, 0, 0, 0.5f});  // bottom row
    Texture2D* picture = AssetObject::Create<Texture2D>(2, 2, TextureFormat::RGB24, false);
    // Reading needs an active target; without one the call reports false.
    EXPECT_FALSE(picture->ReadPixels(Rect(0, 0, 2, 2), 0, 0));  // nothing active

    RenderTexture::SetActive(target);
    EXPECT_EQ(RenderTexture::active(), target);
    // The rectangle starts at the target's lower-left corner, so it takes in the red pixel at (1,
    // 0), which becomes the last four bytes of the picture.
    EXPECT_TRUE(picture->ReadPixels(Rect(0, 0, 2, 2), 0, 0));
    picture->Apply();
    const std::vector<std::uint8_t>& p = picture->GetPixels32();
    // Rows are kept from the top: the target's bottom row is the picture's second row.
    const std::vector<std::uint8_t> expected = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255};
    EXPECT_EQ(p, expected);
    EXPECT_EQ(picture->applyCount(), 1);
    EXPECT_FALSE(picture->mipChain());
    // The active target is shared by the whole engine, so it is cleared before the test ends.
    RenderTexture::SetActive(nullptr);
}

}  // namespace
