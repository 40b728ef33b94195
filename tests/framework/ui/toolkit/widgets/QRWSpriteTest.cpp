// Sprites and atlases: group scans and their lookups, the sprite widget set by each pass,
// pixel-perfect sizing, fit-aspect boxes, freeing atlases and copies.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AssetPath.h"
#include "framework/ui/toolkit/model/QRWSpriteModel.h"
#include "framework/ui/toolkit/widgets/QRWSprite.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/framework/ui/toolkit/widgets/WidgetFixture.h"

using namespace WidgetTesting;
using Widgets::Atlas;

namespace {

class QRWSpriteTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        assets->AddExtension(".prefab", Engine::ObjectKind::GameObject,
                             std::make_shared<Framework::AssetManagement::DefaultProcessor>());
    }
    void TearDown() override {
        QRWSprite::CleanAllPrefabs({});
        WidgetFixture::TearDown();
    }

    struct SpriteSize {
        std::string name;
        int width = 10, height = 10;
    };
    // An object template "<path>" carrying an atlas of those sprites, whose material's texture
    // is kept in `textures`.
    Atlas* AddAtlas(const std::string& path, const std::vector<SpriteSize>& sprites) {
        Engine::GameObject* holder = Engine::GameObject::CreateTemplate(path);
        auto* atlas = holder->AddComponent<Atlas>();
        for (const SpriteSize& s : sprites) atlas->AddSprite({.name = s.name, .width = s.width, .height = s.height});
        auto* material = Engine::AssetObject::Create<Engine::Material>(nullptr);
        auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
        material->SetMainTexture(texture);
        atlas->SetSpriteMaterial(material);
        Engine::Resources::Register(path, holder);
        textures[path] = Engine::MakeHandle(texture);
        return atlas;
    }
    bool TextureAlive(const std::string& path) { return textures[path].Get() != nullptr; }

    static std::shared_ptr<QRWSprite> Sprite(const std::string& atlas, const std::string& name, float w = 200,
                                             float h = 100) {
        auto m = std::make_shared<QRWSpriteModel>();
        m->Id = "sprite", m->Width = w, m->Height = h;
        m->AtlasName = atlas;
        m->spriteName = name;
        return std::dynamic_pointer_cast<QRWSprite>(QRWFactory::Create(m));
    }

    std::map<std::string, Engine::Handle<Engine::Texture2D>> textures;
};

TEST_F(QRWSpriteTest, AGroupIsScannedFromItsPathAndALaterMemberWins) {
    Atlas* first = AddAtlas("UI/Icons", {{"coin"}, {"star"}});
    Atlas* second = AddAtlas("UI/Icons 1", {{"key"}, {"star"}});
    AddAtlas("UI/Icons 3", {{"gem"}});  // after the gap: never reached

    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "key"), second);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "coin"), first);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "star"), second);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "gem"), nullptr);
    EXPECT_EQ(QRWSprite::GetAtlasGroup("UI/Icons.prefab"), (std::vector<Atlas*>{first, second}));
    // A member's own id holds only its own sprites.
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons 1.prefab", "coin"), nullptr);
    EXPECT_EQ(QRWSprite::GetAtlas("UI/Icons 1.prefab"), second);
    EXPECT_EQ(QRWSprite::GetAtlas("UI/Nothing.prefab"), nullptr);
}

TEST_F(QRWSpriteTest, APreIndexedPathScansUpwardFromItsNumber) {
    Atlas* zero = AddAtlas("UI/Icons0", {{"low"}});
    Atlas* two = AddAtlas("UI/Icons2", {{"coin"}});
    Atlas* three = AddAtlas("UI/Icons3", {{"key"}, {"coin"}});
    EXPECT_EQ(QRWSprite::GetAtlasGroup("UI/Icons2.prefab"), (std::vector<Atlas*>{two, three}));
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons2.prefab", "low"), nullptr);
    // The digit path sees its member's own sprites; the group lives under the bare path.
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons2.prefab", "coin"), two);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons2.prefab", "key"), nullptr);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "key"), three);
    EXPECT_NE(zero, nullptr);
}

TEST_F(QRWSpriteTest, EachPassSetsTheWidgetAndAMissingSpriteKeepsThePreviousOne) {
    Atlas* atlas = AddAtlas("UI/Icons", {{"coin", 30, 20}, {"key", 12, 40}});
    auto sprite = Sprite("UI/Icons.prefab", "coin");
    LoadAndResolve(*sprite);
    Widgets::Sprite* widget = sprite->spriteComponent();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->atlas(), atlas);
    EXPECT_EQ(widget->spriteName(), "coin");
    sprite->spriteName = "nowhere";
    sprite->Update();
    EXPECT_EQ(widget->spriteName(), "coin");
    EXPECT_EQ(sprite->GetRequiredAssets(), std::vector<std::string>{"UI/Icons.prefab"});

    // Pixel-perfect: the sprite's size, the scale's magnitude kept with the widget's sign.
    sprite->spriteName = "key";
    sprite->PixelPefect = true;
    sprite->Update();
    EXPECT_EQ(widget->spriteName(), "key");
    EXPECT_EQ(widget->width(), 12);
    EXPECT_EQ(widget->height(), 40);

    // The asset is released once.
    const int held = RefCount("UI/Icons.prefab");
    sprite->ReleaseAsset();
    EXPECT_EQ(RefCount("UI/Icons.prefab"), held - 1);
}

TEST_F(QRWSpriteTest, FitAspectShrinksTheBoxToTheSpritesShape) {
    AddAtlas("UI/Icons", {{"square", 50, 50}, {"wide", 100, 25}});
    struct Case {
        const char* name;
        float width, height;
    };
    for (const Case& c : {Case{"square", 100, 100}, Case{"wide", 200, 50}}) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite("UI/Icons.prefab", c.name, 200, 100);
        sprite->fitImageAspect = true;
        LoadAndResolve(*sprite);
        sprite->Update();
        EXPECT_FLOAT_EQ(sprite->LocalWidth(), c.width);
        EXPECT_FLOAT_EQ(sprite->LocalHeight(), c.height);
    }
}

TEST_F(QRWSpriteTest, CleanAllPrefabsFreesEveryAtlasButTheExceptions) {
    AddAtlas("UI/Icons", {{"coin"}});
    AddAtlas("UI/Icons 1", {{"key"}});
    AddAtlas("UI/KeepMe", {{"heart"}});
    AddAtlas("Shop/Items", {{"sword"}});
    for (const char* path : {"UI/Icons.prefab", "UI/KeepMe.prefab", "Shop/Items.prefab"}) QRWSprite::GetAtlasGroup(path);

    QRWSprite::CleanAllPrefabs({"Keep"});
    // The exception matches anywhere in the id.
    EXPECT_TRUE(TextureAlive("UI/KeepMe"));
    for (const char* freed : {"UI/Icons", "UI/Icons 1", "Shop/Items"}) EXPECT_FALSE(TextureAlive(freed)) << freed;
    EXPECT_NE(QRWSprite::GetSpriteAtlas("UI/KeepMe.prefab", "heart"), nullptr);

    // A freed atlas is looked up afresh (the template is still there), not handed out from a map.
    Atlas* again = QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "key");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture(), nullptr);  // its texture is gone
}

TEST_F(QRWSpriteTest, NoLookupReturnsAFreedAtlasGroupMapsIncluded) {
    // The group map "UI/Icons.prefab" is also the first member's id; "UI/Icons 1.prefab" is only
    // in the group map and its own.
    AddAtlas("UI/Icons", {{"coin"}});
    Atlas* member = AddAtlas("UI/Icons 1", {{"key"}});
    ASSERT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "key"), member);
    // Pre-indexed: the group map under the bare path is no member id.
    Atlas* indexed = AddAtlas("UI/Bars2", {{"bar"}});
    ASSERT_EQ(QRWSprite::GetSpriteAtlas("UI/Bars2.prefab", "bar"), indexed);
    ASSERT_EQ(QRWSprite::GetSpriteAtlas("UI/Bars.prefab", "bar"), indexed);  // its group map

    QRWSprite::CleanAllPrefabs({"UI/Icons.prefab"});
    // The freed members leave the asset service and the resource folder too, so a lookup that
    // scans again cannot find them: only a sprite map could still hand them out.
    for (const char* path : {"UI/Icons 1", "UI/Bars2"}) {
        const std::string id = std::string(path) + ".prefab";
        while (assets->IsLoaded(id) && assets->Release(id)) {
        }
        ASSERT_FALSE(assets->IsLoaded(id)) << id;
        Engine::Resources::Register(path, nullptr);
    }
    // The kept first member stays; the freed second one is gone from the group map.
    EXPECT_NE(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "coin"), nullptr);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons.prefab", "key"), nullptr);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Icons 1.prefab", "key"), nullptr);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Bars2.prefab", "bar"), nullptr);
    EXPECT_EQ(QRWSprite::GetSpriteAtlas("UI/Bars.prefab", "bar"), nullptr);
}

TEST_F(QRWSpriteTest, CopiesAndOtherElements) {
    Atlas* atlas = AddAtlas("UI/Icons", {{"coin"}});
    auto sprite = Sprite("UI/Icons.prefab", "coin");
    sprite->PixelPefect = true;
    auto copy = std::dynamic_pointer_cast<QRWSprite>(sprite->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AtlasName, "UI/Icons.prefab");
    EXPECT_EQ(copy->spriteName, "coin");
    EXPECT_TRUE(copy->PixelPefect);
    ASSERT_NE(copy->spriteComponent(), nullptr);
    EXPECT_NE(copy->spriteComponent(), sprite->spriteComponent());
    EXPECT_EQ(copy->spriteComponent()->atlas(), atlas);  // resolved by the copy

    auto label = QRWElement::Make<QRWLabel>(std::make_shared<QRWLabelModel>());
    try {
        QRWElement::Make<QRWSprite>(nullptr, nullptr, label.get());
        ADD_FAILURE() << "a label was copied into a sprite";
    } catch (const Base::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid argument, element is not a QRWSprite");
    }
}

}  // namespace
