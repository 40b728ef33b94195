// The blur image effect: a picture through the blur shader, and through unchanged when the
// shader is missing or unsupported.

#include <gtest/gtest.h>

#include <string>

#include "framework/util/ui/BlurOptimized.h"
#include "framework/util/ui/FastBlurShader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"

using namespace Framework;
using Engine::Color;
using Engine::RenderTexture;

namespace {

class BlurOptimizedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        blur = Engine::GameObject::Create("Camera")->AddComponent<BlurOptimized>();
        source = Engine::AssetObject::Create<RenderTexture>(16, 16, 0);
        source->Fill(Color::black());
        source->SetPixel(8, 8, Color::white());
        output = Engine::AssetObject::Create<RenderTexture>(16, 16, 0);
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    BlurOptimized* blur = nullptr;
    RenderTexture* source = nullptr;
    RenderTexture* output = nullptr;
};

TEST_F(BlurOptimizedTest, WithoutAUsableShaderThePictureGoesThroughUnchanged) {
    for (const bool supported : {false, true}) {
        Engine::Shader* shader = FastBlurShader::Find();
        shader->SetSupported(supported);
        blur->blurShader = supported ? Engine::Handle<Engine::Shader>() : Engine::Handle<Engine::Shader>(shader);
        output->Fill(Color::red());
        blur->OnRenderImage(source, output);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(output->GetPixel(x, y), source->GetPixel(x, y)) << x << "," << y;
        EXPECT_EQ(blur->material(), nullptr);
    }
}

TEST_F(BlurOptimizedTest, ThePictureIsSpreadOverItsNeighboursAndEveryTemporaryIsHandedBack) {
    // A white square of 8 x 8 pixels in the middle of 64 x 64 black ones.
    source = Engine::AssetObject::Create<RenderTexture>(64, 64, 0);
    output = Engine::AssetObject::Create<RenderTexture>(64, 64, 0);
    source->Fill(Color::black());
    for (int y = 28; y < 36; ++y)
        for (int x = 28; x < 36; ++x) source->SetPixel(x, y, Color::white());
    blur->blurShader = Engine::Handle<Engine::Shader>(FastBlurShader::Find());
    blur->downsample = 1;
    blur->blurSize = 2;
    blur->blurIterations = 2;
    blur->OnRenderImage(source, output);

    // Spread out evenly on both sides and both axes, fading with the distance.
    const auto at = [&](int x, int y) { return output->GetPixel(x, y).r; };
    for (int x = 0; x < 32; ++x) {
        ASSERT_NEAR(at(x, 32), at(63 - x, 32), 1e-4f) << x;
        ASSERT_NEAR(at(x, 32), at(32, x), 1e-4f) << x;
    }
    EXPECT_GT(at(32, 32), 0.2f);
    EXPECT_LT(at(32, 32), 0.5f);
    EXPECT_GT(at(40, 32), 0.05f);  // four pixels beyond the square's edge
    EXPECT_GT(at(36, 32), at(40, 32));
    EXPECT_LT(at(60, 32), 0.001f);
    EXPECT_LT(at(60, 60), 0.001f);
    // The last iteration's spread: blurSize / 2^downsample + (iterations - 1).
    EXPECT_EQ(blur->material()->GetVector("_Parameter"), (Engine::Vector4{2, -2, 0, 0}));
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);

    // A flat picture, as a camera's clear colour gives, stays flat through the freeze's
    // settings.
    blur->downsample = 3;
    blur->blurSize = 0;
    blur->blurIterations = 3;
    source->Fill({0.2f, 0.4f, 0.6f, 1});
    blur->OnRenderImage(source, output);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color c = output->GetPixel(x, y);
            ASSERT_NEAR(c.r, 0.2f, 1e-5f);
            ASSERT_NEAR(c.g, 0.4f, 1e-5f);
            ASSERT_NEAR(c.b, 0.6f, 1e-5f);
        }
}

}  // namespace
