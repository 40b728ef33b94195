#pragma once
// Labels and buttons over the element fixture, with an asset service (fonts and font
// templates from the resource folder), a recording log and the localisation table reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/QRWButton.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/engine/Font.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/BitmapFont.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

namespace WidgetTesting {

using namespace Framework::QuorWin;
using Framework::AssetManagement::AssetManager;
using Framework::Localization::LocalizationManager;

class WidgetFixture : public ElementTesting::ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        logger = LogTests::RecordLog();
        assets = AssetManager::Instantiate({std::make_shared<Framework::AssetManagement::DefaultProcessor>()});
        using Framework::TypeOf;
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWLabel>(), TypeOf<QRWLabelModel>(), TypeOf<QRWContainer>());
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWButton>(), TypeOf<QRWButtonModel>(), TypeOf<QRWContainer>());
        QRWLabel::DefaultFontPath.reset();
        QRWLabel::noShadow = false;
    }
    void TearDown() override {
        QRWLabel::DefaultFontPath.reset();
        LocalizationManager::Instance()->SetTable(Framework::Localization::Language::ENGLISH, {});
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    // A true-type font in the resource folder, loaded by the asset service as "<path>.ttf".
    static Engine::Font* AddFont(const std::string& path) {
        auto* font = Engine::AssetObject::Create<Engine::Font>(path);
        Engine::Resources::Register(path, font);
        return font;
    }
    // An object template with a bitmap font, loaded as "<path>.plamod".
    static Widgets::BitmapFont* AddBitmapFontTemplate(const std::string& path) {
        Engine::GameObject* atlas = Engine::GameObject::CreateTemplate(path);
        auto* font = atlas->AddComponent<Widgets::BitmapFont>();
        Engine::Resources::Register(path, atlas);
        return font;
    }
    // The asset pass of an element as the factory runs it: load the required assets, resolve.
    void LoadAndResolve(QRWElement& element) {
        const std::vector<std::string> required = element.GetRequiredAssets();
        if (!required.empty()) assets->LoadAssets(required, true);
        element.ResolveAsset();
    }
    int RefCount(const std::string& id) const {
        const auto* info = assets->GetAssetInfo(id);
        return info ? info->RefCount : 0;
    }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    AssetManager* assets = nullptr;
};

}  // namespace WidgetTesting
