#include "game/menus/UI_MainMenu_MainMenu_Root_HeroMenu.h"

#include "framework/ui/toolkit/widgets/QRWPrefab.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/common/CharacterPreview.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWPrefab;
using Framework::QuorWin::QRWProgressBar;
using Framework::UI::UIUtils;

namespace {

// The object view shows a picture filmed elsewhere: it keeps no model (so it starts no
// rendering of its own) and its texture widget shows the picture.
void HeroMenuShowPicture(QRWPrefab& view, const Engine::RenderTexture* picture) {
    view.KeepObject = true;
    Widgets::Texture* texture = view.TextureComponent();
    if (!texture) throw Base::NullReferenceException("No texture widget on " + view.ToString());
    texture->SetMainRenderTexture(picture);
}

}  // namespace

void UI_MainMenu_MainMenu_Root_HeroMenu::OnInit(QRWElement* panel, QRWContainer*) {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    const std::string key = UserData::SelectedCharacter().value_or("");
    if (ICharacterPreview* preview = ICharacterPreview::current()) preview->ShowSpecificCharacter(key, true);
    characters->currentChara = characters->GetCharacterStruct(key);
    HeroMenuShowPicture(MenuScreens::ChildAs<QRWPrefab>(panel, "Hero"), characters->currentChara.renderTexture.Get());

    std::shared_ptr<UserData> profile = UserData::Instance();
    const bool hasCop = profile && profile->selectedCop().has_value();
    UIUtils::SetVisible(&MenuScreens::Child(panel, "Cop"), hasCop);
    UIUtils::SetVisible(&MenuScreens::Child(panel, "ShadowCop"), hasCop);
    if (hasCop) HeroMenuShowPicture(MenuScreens::ChildAs<QRWPrefab>(panel, "Cop"), characters->GetCopStruct(0).renderTexture.Get());

    const std::int32_t tokens = characters->GetCharacterTokens(key);
    const std::int32_t level = characters->GetCharacterLevel(key);
    if (level < 0 || static_cast<std::size_t>(level) >= characters->tokensCostByLevel.size())
        throw Base::ArgumentOutOfRangeException("level", "No token cost for level " + std::to_string(level));
    const std::int32_t cost = characters->tokensCostByLevel[static_cast<std::size_t>(level)];
    const float ratio = static_cast<float>(tokens) / static_cast<float>(cost);
    auto& bar = MenuScreens::ChildAs<QRWProgressBar>(panel, "ProgressBarTokens");
    bar.SetValue(ratio);
    bar.ProgressionColor = ratio < 1 ? TokensMissingColor : TokensFullColor;
    bar.UpdateWidgets();
    const Any tokenArgs[] = {Any(tokens), Any(cost)};
    UIUtils::SetText(&MenuScreens::Child(panel, "TokensText"), "{0}/{1}", tokenArgs);
    const Any levelArgs[] = {Any(level + 1)};
    UIUtils::SetText(&MenuScreens::Child(panel, "LevelText"), "{0}", levelArgs);
}

void UI_MainMenu_MainMenu_Root_HeroMenu::OnClick(QRWElement* panel, QRWContainer*) {
    MenuScreens::SwitchWithTransition(panel, "OpenCharacterSelection", "MenuOpenHeroSelection");
}

void UI_MainMenu_MainMenu_Root_HeroMenu::OpenCharacterSelection(QRWElement*) { MenuScreens::Open("CharactersMenu"); }

void UI_MainMenu_MainMenu_Root_HeroMenu::Reflect(Framework::TypeBuilder<UI_MainMenu_MainMenu_Root_HeroMenu>& t) {
    t.Name("Game", "UI_MainMenu_MainMenu_Root_HeroMenu")
        .StaticMethod("OnInit", &OnInit, {"panel", "window"})
        .StaticMethod("OnClick", &OnClick, {"panel", "window"})
        .StaticMethod("OpenCharacterSelection", &OpenCharacterSelection, {"panel"});
}

}  // namespace Game
