/*
 * Fills the hero panel from the selected character's data and sends a click on to character
 * selection. OnInit stores the selected character's record in CharacterData::currentChara, takes
 * the picture from that record, then sets up the cop views, the token bar and the level. OnClick
 * passes the name of OpenCharacterSelection to the screen switch, and that method opens the menu.
 */
#include "game/menus/UI_MainMenu_MainMenu_Root_HeroMenu.h"

#include "framework/ui/toolkit/widgets/QRWPrefab.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/common/CharacterPreview.h"
#include "game/menus/internal/CharacterProgress.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"

namespace Game {

using Framework::QuorWin::QRWPrefab;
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
    // With no character selected the key is empty, and the preview and the lookups below all
    // receive that empty key.
    const std::string key = UserData::SelectedCharacter().value_or("");
    // The preview is optional: without one the panel still shows the render texture held by the
    // character's record.
    if (ICharacterPreview* preview = ICharacterPreview::current()) preview->ShowSpecificCharacter(key, true);
    characters->currentChara = characters->GetCharacterStruct(key);
    HeroMenuShowPicture(MenuScreens::ChildAs<QRWPrefab>(panel, "Hero"), characters->currentChara.renderTexture.Get());

    std::shared_ptr<UserData> profile = UserData::Instance();
    // One flag drives both the cop and its shadow, so they appear and vanish together, and the
    // cop's picture is looked up only when a cop is selected.
    const bool hasCop = profile && profile->selectedCop().has_value();
    UIUtils::SetVisible(&MenuScreens::Child(panel, "Cop"), hasCop);
    UIUtils::SetVisible(&MenuScreens::Child(panel, "ShadowCop"), hasCop);
    if (hasCop) HeroMenuShowPicture(MenuScreens::ChildAs<QRWPrefab>(panel, "Cop"), characters->GetCopStruct(0).renderTexture.Get());

    CharacterProgress::ShowTokenBar(panel, *characters, key);
    CharacterProgress::ShowLevel(panel, characters->GetCharacterLevel(key));
}

void UI_MainMenu_MainMenu_Root_HeroMenu::OnClick(QRWElement* panel, QRWContainer*) {
    // The target is passed by name, so the string must match the name registered in Reflect.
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
