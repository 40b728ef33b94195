// Images, shaders and progress: the grey-level shaders found again while missing, progress
// ratios with a zero target, the kit's bars under a scene object, the progression colour.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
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

class UIUtilsImagesTest : public UIUtilsFixture {
protected:
    void SetUp() override {
        UIUtilsFixture::SetUp();
        using Framework::TypeOf;
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWProgressBar>(), TypeOf<QRWProgressBarModel>(),
                                              TypeOf<QRWContainer>());
    }
    std::shared_ptr<QRWProgressBar> Bar() {
        auto m = std::make_shared<QRWProgressBarModel>();
        m->Id = "bar", m->Width = 300, m->Height = 20;
        return std::dynamic_pointer_cast<QRWProgressBar>(Child(m));
    }
};

TEST_F(UIUtilsImagesTest, TheGreyscaleShaderIsLookedForAgainUntilItExists) {
    EXPECT_EQ(UIUtils::UnlitTransparentGreyscale(), nullptr);
    auto* grey = Engine::AssetObject::Create<Engine::Shader>(std::string(UIUtils::greyscaleShaderName),
                                                             std::vector<Engine::Shader::Pass>{});
    auto* colored = Engine::AssetObject::Create<Engine::Shader>(std::string(UIUtils::coloredShaderName),
                                                                std::vector<Engine::Shader::Pass>{});
    EXPECT_EQ(UIUtils::UnlitTransparentGreyscale(), grey);
    EXPECT_EQ(UIUtils::UnlitTransparentColored(), colored);
    EXPECT_EQ(UIUtils::UnlitTransparentGreyscale(), grey);
}

TEST_F(UIUtilsImagesTest, SetProgressDividesByTheTargetAndAZeroTargetGivesZero) {
    auto bar = Bar();
    struct Case {
        float value, target, shown;
    };
    for (const Case& c : std::vector<Case>{{3, 4, 0.75f}, {5, 0, 0}, {1, 2, 0.5f}}) {
        UIUtils::SetProgress(bar.get(), c.value, c.target);
        EXPECT_FLOAT_EQ(bar->Value(), c.shown) << c.value << "/" << c.target;
        EXPECT_FLOAT_EQ(bar->progressBar()->value(), c.shown);
    }
    UIUtils::SetProgressionColor(bar.get(), "#FF0000");
    EXPECT_EQ(bar->ProgressionColor, "#FF0000");
    // Other elements take neither.
    auto plain = Child(ElementTesting::Leaf("area"));
    UIUtils::SetProgressionColor(plain.get(), "#FF0000");
    UIUtils::SetProgress(plain.get(), 0.5f);
}

TEST_F(UIUtilsImagesTest, TheSceneObjectFormSetsEveryActiveBarBelowIt) {
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::GameObject* shown = Engine::GameObject::Create("shown");
    Engine::GameObject* hidden = Engine::GameObject::Create("hidden");
    shown->SetParent(root);
    hidden->SetParent(root);
    hidden->SetActive(false);
    auto* own = root->AddComponent<Widgets::ProgressBar>();
    auto* child = shown->AddComponent<Widgets::ProgressBar>();
    auto* inactive = hidden->AddComponent<Widgets::ProgressBar>();
    inactive->SetValue(0.1f);
    UIUtils::SetProgress(root, 1, 4);
    EXPECT_FLOAT_EQ(own->value(), 0.25f);
    EXPECT_FLOAT_EQ(child->value(), 0.25f);
    EXPECT_FLOAT_EQ(inactive->value(), 0.1f);
}

TEST_F(UIUtilsImagesTest, TheSceneObjectImageIsTheAssetsTextureAndAMissingOneEmptiesTheWidget) {
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
    Engine::Resources::Register("UI/Icons/star", texture);
    Engine::GameObject* o = Engine::GameObject::Create("img");
    auto* widget = o->AddComponent<Widgets::Texture>();
    EXPECT_TRUE(UIUtils::SetImage(o->transform(), "UI/Icons/star.png"));
    EXPECT_EQ(widget->mainTexture(), texture);
    EXPECT_FALSE(UIUtils::SetImage(o, "UI/Icons/none.png"));
    EXPECT_EQ(widget->mainTexture(), nullptr);
    EXPECT_FALSE(UIUtils::SetImage(o, ""));
    EXPECT_FALSE(UIUtils::SetImage(Engine::GameObject::Create("bare"), "UI/Icons/star.png"));
    UIUtils::SetTexture(o, texture);
    EXPECT_EQ(widget->mainTexture(), texture);
}

}  // namespace
