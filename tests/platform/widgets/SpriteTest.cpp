// The kit's sprite widget, atlas and texture widget: sprite data by name, pixel-perfect
// sizing with the scale's sign, fill amounts and copies.

#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

using SpriteTest = EngineTests::EngineTest;

// Checks how a sprite gets its size from the atlas entry it names, and how sprites and texture
// widgets keep their settings when cloned. The sprite holds an atlas and a name and looks the
// entry up through both, so sizing does nothing until an atlas is set. Atlases, materials and
// textures are compared by pointer, since a clone shares them with its original.
TEST_F(SpriteTest, PixelPerfectTakesTheSpritesPaddedPixelSizeAndKeepsEachAxisSign) {
    auto* atlas = Engine::GameObject::Create("Atlas")->AddComponent<Widgets::Atlas>();
    // The expected size is the entry plus its padding, times the pixel size: (20 + 1 + 3) * 2 = 48
    // wide and (10 + 2) * 2 = 24 high. The bottom padding is not given and adds nothing.
    atlas->AddSprite({.name = "coin", .width = 20, .height = 10, .paddingLeft = 1, .paddingRight = 3, .paddingTop = 2});
    atlas->SetPixelSize(2);
    auto* sprite = Engine::GameObject::Create("Sprite")->AddComponent<Widgets::Sprite>();
    sprite->MakePixelPerfect();  // no atlas: nothing
    // A freshly built sprite supplies the default width, so the check does not depend on its
    // number.
    EXPECT_EQ(sprite->width(), Widgets::Sprite().width());

    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("coin");
    ASSERT_NE(sprite->GetAtlasSprite(), nullptr);
    // Sizing resets each axis to a length of 1 and keeps its sign: -3 becomes -1 and 0.5 becomes
    // 1.
    sprite->gameObject()->transform()->SetLocalScale({-3, 0.5f, 1});
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 48);
    EXPECT_EQ(sprite->height(), 24);
    const Engine::Vector3 scale = sprite->gameObject()->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, -1);
    EXPECT_FLOAT_EQ(scale.y, 1);

    // The atlas is still set, but a name it does not hold gives a null entry.
    sprite->SetSpriteName("none");
    EXPECT_EQ(sprite->GetAtlasSprite(), nullptr);
}

TEST_F(SpriteTest, FillAmountsClampAndCopiesKeepEverySetting) {
    auto* atlas = Engine::GameObject::Create("Atlas")->AddComponent<Widgets::Atlas>();
    auto* material = Engine::AssetObject::Create<Engine::Material>(nullptr);
    auto* pixels = Engine::AssetObject::Create<Engine::Texture2D>(2, 2);
    // The atlas is never given a texture directly; it reports the main texture of its material.
    material->SetMainTexture(pixels);
    atlas->SetSpriteMaterial(material);
    EXPECT_EQ(atlas->texture(), pixels);

    auto* sprite = Engine::GameObject::Create("Sprite")->AddComponent<Widgets::Sprite>();
    // The last case leaves the fill amount at 1, the value expected of the clone further down.
    for (auto [given, kept] : {std::pair{-0.5f, 0.f}, {0.25f, 0.25f}, {3.f, 1.f}}) {
        sprite->SetFillAmount(given);
        EXPECT_FLOAT_EQ(sprite->fillAmount(), kept) << given;
    }
    sprite->SetAtlas(atlas);
    // This atlas has no entry called "coin"; the sprite keeps the name all the same, and so does
    // its clone.
    sprite->SetSpriteName("coin");
    sprite->SetType(Widgets::Sprite::Type::Filled);
    sprite->SetFillDirection(Widgets::Sprite::FillDirection::Horizontal);
    auto copy = sprite->Clone();
    // The dynamic cast shows that cloning keeps the concrete type. The result points into copy,
    // which owns the clone.
    auto* same = dynamic_cast<Widgets::Sprite*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->atlas(), atlas);
    EXPECT_EQ(same->spriteName(), "coin");
    EXPECT_EQ(same->type(), Widgets::Sprite::Type::Filled);
    EXPECT_EQ(same->fillDirection(), Widgets::Sprite::FillDirection::Horizontal);
    EXPECT_FLOAT_EQ(same->fillAmount(), 1);

    auto* texture = Engine::GameObject::Create("Texture")->AddComponent<Widgets::Texture>();
    EXPECT_EQ(texture->uvRect(), (Engine::Rect{0, 0, 1, 1}));
    texture->SetMainTexture(pixels);
    // The rectangle starts at half the width and is half as wide, so it covers the right half of
    // the texture and differs from the default checked above.
    texture->SetUvRect({0.5f, 0, 0.5f, 1});
    texture->SetMaterialObject(material);
    auto textureCopy = texture->Clone();
    auto* t = dynamic_cast<Widgets::Texture*>(textureCopy.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mainTexture(), pixels);
    EXPECT_EQ(t->uvRect(), (Engine::Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(t->materialObject(), material);
}

}  // namespace
