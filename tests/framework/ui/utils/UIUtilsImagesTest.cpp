// Images, shaders and progress: the grey-level shaders found again while missing, progress
// ratios with a zero target, the kit's bars under a scene object, the progression colour.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "platform/engine/Material.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Sprite.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Texture.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

using namespace UIUtilsTesting;

namespace {

// Checks how UIUtils changes what an element or scene object shows: its shader, texture, material,
// fill and progress value. The tests create assets in memory, by name for shaders and by resource
// path for textures and materials, call the setter, and read the result from the widget kit
// component. Many start with the asset absent or the component in a different state, so that a
// change can be told from a leftover value. Elements of the wrong kind are passed too, to show
// which calls refuse them.
class UIUtilsImagesTest : public UIUtilsFixture {
protected:
    // Creating the shader is enough for a later lookup by name to find it, so a test controls when
    // a shader exists by when it calls this. The list of passes stays empty because the tests
    // compare pointers and draw nothing.
    static Engine::Shader* AddShader(std::string_view name) {
        return Engine::AssetObject::Create<Engine::Shader>(std::string(name), std::vector<Engine::Shader::Pass>{});
    }
};

TEST_F(UIUtilsImagesTest, TheGreyscaleShaderIsLookedForAgainUntilItExists) {
    // The first lookup must come before the shader is created: a null result that was remembered
    // would make the lookup below fail.
    EXPECT_EQ(UIUtils::UnlitTransparentGreyscale(), nullptr);
    auto* grey = Engine::AssetObject::Create<Engine::Shader>(std::string(UIUtils::greyscaleShaderName),
                                                             std::vector<Engine::Shader::Pass>{});
    auto* colored = Engine::AssetObject::Create<Engine::Shader>(std::string(UIUtils::coloredShaderName),
                                                                std::vector<Engine::Shader::Pass>{});
    EXPECT_EQ(UIUtils::UnlitTransparentGreyscale(), grey);
    EXPECT_EQ(UIUtils::UnlitTransparentColored(), colored);
    // Asks again after the coloured shader was looked up, to show that the two results are kept
    // apart.
    EXPECT_EQ(UIUtils::UnlitTransparentGreyscale(), grey);
}

TEST_F(UIUtilsImagesTest, SetProgressDividesByTheTargetAndAZeroTargetGivesZero) {
    auto bar = Bar();
    struct Case {
        float value, target, shown;
    };
    // 3 of 4 shows 0.75. 5 of 0 shows 0 instead of dividing, and the last row shows that the bar
    // takes a normal ratio again after that.
    for (const Case& c : std::vector<Case>{{3, 4, 0.75f}, {5, 0, 0}, {1, 2, 0.5f}}) {
        UIUtils::SetProgress(bar.get(), c.value, c.target);
        EXPECT_FLOAT_EQ(bar->Value(), c.shown) << c.value << "/" << c.target;
        // The ratio has to arrive in the element's value and in the kit's bar, which is what gets
        // displayed.
        EXPECT_FLOAT_EQ(bar->progressBar()->value(), c.shown);
    }
    UIUtils::SetProgressionColor(bar.get(), "#FF0000");
    EXPECT_EQ(bar->ProgressionColor, "#FF0000");
    // Other elements take neither.
    auto plain = Child(ElementTesting::Leaf("area"));
    // A plain leaf has no bar and no progression colour, so these two calls pass simply by
    // returning.
    UIUtils::SetProgressionColor(plain.get(), "#FF0000");
    UIUtils::SetProgress(plain.get(), 0.5f);
}

TEST_F(UIUtilsImagesTest, TheSceneObjectFormSetsEveryActiveBarBelowIt) {
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::GameObject* shown = Engine::GameObject::Create("shown");
    Engine::GameObject* hidden = Engine::GameObject::Create("hidden");
    shown->SetParent(root);
    hidden->SetParent(root);
    // The inactive branch is left out of the search, which is what separates this bar from the one
    // under the active sibling.
    hidden->SetActive(false);
    auto* own = root->AddComponent<Widgets::ProgressBar>();
    auto* child = shown->AddComponent<Widgets::ProgressBar>();
    auto* inactive = hidden->AddComponent<Widgets::ProgressBar>();
    // A value other than the expected 0.25 makes an untouched bar recognisable.
    inactive->SetValue(0.1f);
    // 1 of 4 gives 0.25, and the bar on the root itself counts as well as those below it.
    UIUtils::SetProgress(root, 1, 4);
    EXPECT_FLOAT_EQ(own->value(), 0.25f);
    EXPECT_FLOAT_EQ(child->value(), 0.25f);
    EXPECT_FLOAT_EQ(inactive->value(), 0.1f);
}

TEST_F(UIUtilsImagesTest, TheSceneObjectImageIsTheAssetsTextureAndAMissingOneEmptiesTheWidget) {
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
    // Registered without an extension but requested as star.png below: the path loses its
    // extension before the lookup.
    Engine::Resources::Register("UI/Icons/star", texture);
    Engine::GameObject* o = Engine::GameObject::Create("img");
    auto* widget = o->AddComponent<Widgets::Texture>();
    EXPECT_TRUE(UIUtils::SetImage(o->transform(), "UI/Icons/star.png"));
    EXPECT_EQ(widget->mainTexture(), texture);
    // A failed lookup still writes to the widget: the star from the call before is removed, not
    // left showing.
    EXPECT_FALSE(UIUtils::SetImage(o, "UI/Icons/none.png"));
    EXPECT_EQ(widget->mainTexture(), nullptr);
    EXPECT_FALSE(UIUtils::SetImage(o, ""));
    // The asset exists here, so the false comes from the object having no texture widget to put it
    // on.
    EXPECT_FALSE(UIUtils::SetImage(Engine::GameObject::Create("bare"), "UI/Icons/star.png"));
    // The widget was emptied above, so finding the texture again shows that the direct form sets
    // it without a path.
    UIUtils::SetTexture(o, texture);
    EXPECT_EQ(widget->mainTexture(), texture);
}

TEST_F(UIUtilsImagesTest, OnlyAWebAddressAtTheStartTakesTheDownloadPath) {
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(8, 8);
    Engine::Resources::Register("UI/httpIcons/a", texture);
    auto image = Image();
    // Plants an address as if a download were waiting, so that the check below can see SetImage
    // remove it.
    image->Set("externalUri", Framework::Any(std::string("https://example.invalid/old.png")));
    // "http" inside an asset id is an asset id: shown at once, the pending download dropped.
    EXPECT_TRUE(UIUtils::SetImage(image.get(), "UI/httpIcons/a.png"));
    EXPECT_EQ(image->Texture(), texture);
    EXPECT_EQ(image->Get("externalUri").ToString(), "");
    // A missing asset id still answers true; other elements and empty paths false.
    EXPECT_TRUE(UIUtils::SetImage(image.get(), "UI/none.png"));
    EXPECT_FALSE(UIUtils::SetImage(image.get(), ""));
    EXPECT_FALSE(UIUtils::SetImage(Child(ElementTesting::Leaf("area")).get(), "UI/httpIcons/a.png"));
    // Handing over a loaded texture directly does not help either: an element that is not an image
    // is refused.
    EXPECT_FALSE(UIUtils::SetTexture(Child(ElementTesting::Leaf("area")).get(), texture));
}

TEST_F(UIUtilsImagesTest, SetGrayscaleSwitchesShaderAndColourBothWays) {
    auto image = Image();
    // No shaders yet: logged, nothing changes.
    UIUtils::SetGrayscale(image.get(), true);
    // Color is optional, so the check accepts both no colour and a colour other than black.
    EXPECT_FALSE(image->Color.has_value() && *image->Color == "0x000000");
    // Created after the failed call above, so the next calls must look the shaders up again.
    auto* grey = AddShader(UIUtils::greyscaleShaderName);
    auto* colored = AddShader(UIUtils::coloredShaderName);
    struct Case {
        float level;
        Engine::Shader* shader;
        std::string color;
    };
    // Level 0 uses the coloured shader and white, a level above 0 the grey one. The tint darkens
    // as the level rises: 0.25 leaves 0.75 of 255, which is 191 or BF in each channel, and 1
    // leaves black.
    for (const Case& c : std::vector<Case>{{1, grey, "0x000000"}, {0, colored, "0xFFFFFF"}, {0.25f, grey, "0xBFBFBF"}}) {
        UIUtils::SetGrayscale(image.get(), c.level);
        EXPECT_EQ(image->textureComponent()->shader(), c.shader) << c.level;
        EXPECT_EQ(image->Color, c.color) << c.level;
    }
    UIUtils::SetGrayscale(image.get(), false);
    EXPECT_EQ(image->textureComponent()->shader(), colored);
    // The additive shader is the doubled one unless asked otherwise.
    auto* doubled = AddShader("Unlit/Transparent AdditiveX2");
    auto* single = AddShader("Unlit/Transparent Additive");
    UIUtils::SetAdditive(image.get(), true);
    EXPECT_EQ(image->textureComponent()->shader(), doubled);
    // The third argument selects the single additive shader, and switching additive off below
    // returns to the coloured one.
    UIUtils::SetAdditive(image.get(), true, false);
    EXPECT_EQ(image->textureComponent()->shader(), single);
    UIUtils::SetAdditive(image.get(), false);
    EXPECT_EQ(image->textureComponent()->shader(), colored);
    // A name that is not found leaves the current shader in place.
    UIUtils::SetShader(image.get(), "No/Such Shader");
    EXPECT_EQ(image->textureComponent()->shader(), colored);
}

TEST_F(UIUtilsImagesTest, FillsIgnoreTheirTextAndPixelPerfectRoundsOddSizesUp) {
    auto image = Image();
    // The sprite is added to the image's own scene object, where the fill and pixel-perfect calls
    // look for it.
    auto* sprite = image->SceneObject()->AddComponent<Widgets::Sprite>();
    for (const char* text : {"", "Horizontal", "anything"}) {
        // Resets the type on each round, so that Filled must come from the call just made and not
        // from an earlier text.
        sprite->SetType(Widgets::Sprite::Type::Simple);
        UIUtils::SetFilledType(image.get(), text);
        EXPECT_EQ(sprite->type(), Widgets::Sprite::Type::Filled);
        EXPECT_EQ(sprite->fillDirection(), Widgets::Sprite::FillDirection::Radial360);
    }
    UIUtils::SetFillAmount(image.get(), 0.4f);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.4f);

    Engine::GameObject* atlasObject = Engine::GameObject::CreateTemplate("atlas");
    auto* atlas = atlasObject->AddComponent<Widgets::Atlas>();
    auto* material = Engine::AssetObject::Create<Engine::Material>(nullptr);
    material->SetMainTexture(Engine::AssetObject::Create<Engine::Texture2D>(64, 64));
    atlas->SetSpriteMaterial(material);
    atlas->AddSprite({"odd", 0, 0, 33, 20});
    Widgets::AtlasSprite padded{"padded", 0, 0, 30, 10};
    padded.paddingLeft = 1, padded.paddingRight = 2, padded.paddingTop = 3;
    atlas->AddSprite(padded);
    sprite->SetAtlas(atlas);
    struct Case {
        const char* name;
        float ratio;
        int width, height;
    };
    // Padding is added first, then an odd size is raised by one, and the ratio comes last. 33
    // becomes 34, giving 68 at 2 and 17 at 0.5, so the result itself may be odd. The padded sprite
    // is 30 + 1 + 2 = 33, raised to 34, by 10 + 3 = 13, raised to 14.
    for (const Case& c : std::vector<Case>{{"odd", 2, 68, 40}, {"padded", 1, 34, 14}, {"odd", 0.5f, 17, 10}}) {
        sprite->SetSpriteName(c.name);
        UIUtils::MakePixelPerfectWithRatio(image.get(), c.ratio);
        EXPECT_EQ(sprite->width(), c.width) << c.name << " " << c.ratio;
        EXPECT_EQ(sprite->height(), c.height) << c.name << " " << c.ratio;
    }
}

TEST_F(UIUtilsImagesTest, AMaterialReachesImagesAndLabelsOnly) {
    auto* mat = Engine::AssetObject::Create<Engine::Material>(nullptr);
    Engine::Resources::Register("Materials/glow", mat);
    auto image = Image();
    UIUtils::SetMaterial(image.get(), mat);
    EXPECT_EQ(image->textureComponent()->materialObject(), mat) << "direct";
    // The cast makes this the material form and not the one that takes a path.
    UIUtils::SetMaterial(image.get(), static_cast<Engine::Material*>(nullptr));
    // As with images, the extension is dropped: the material is registered as Materials/glow.
    UIUtils::SetMaterial(image.get(), "Materials/glow.mat");
    EXPECT_EQ(image->textureComponent()->materialObject(), mat);
    UIUtils::SetMaterial(image.get(), "Materials/none.mat");  // missing: unchanged
    EXPECT_EQ(image->textureComponent()->materialObject(), mat);
    Engine::GameObject* plainObject = Engine::GameObject::Create("p");
    auto* texture = plainObject->AddComponent<Widgets::Texture>();
    UIUtils::SetMaterial(plainObject, mat);
    EXPECT_EQ(texture->materialObject(), mat);
}

}  // namespace
