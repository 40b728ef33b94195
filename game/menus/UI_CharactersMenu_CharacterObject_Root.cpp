/*
 * Fills one character card from its CharacterStruct and the profile, looking up level, tokens and
 * lock state by the character's key; nothing is kept between binds, so a change in the profile
 * shows at the next bind.
 */
#include "game/menus/UI_CharactersMenu_CharacterObject_Root.h"

#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/CharacterProgress.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/UserData.h"
#include "platform/base/Exception.h"

namespace Game {

using Framework::Any;
using Framework::UI::UIUtils;

void UI_CharactersMenu_CharacterObject_Root::OnDataBind(QRWElement* card, QRWContainer*, const CharacterStruct& character) {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    // A missing key becomes an empty string for the lookups, while the two marks further down test
    // the original optional.
    const std::string key = character.key.value_or("");
    CharacterProgress::ShowPicture(MenuScreens::Child(card, "CharacterImage"), character.renderTexture.Get());
    // The lock gets its picture for unlocked characters too; only the visibility set below decides
    // whether it is seen.
    CharacterProgress::ShowPicture(MenuScreens::Child(card, "Lock"), character.renderTexture.Get());
    const Any name[] = {Any(character.charaName.value_or(""))};
    UIUtils::SetText(&MenuScreens::Child(card, "Name"), "{0}", name);
    CharacterProgress::ShowTokenBar(card, *characters, key);
    CharacterProgress::ShowLevel(card, characters->GetCharacterLevel(key));

    const bool unlocked = characters->IsCharacterUnlocked(key);
    // The key is tested first so that a character without one is not marked, whatever the profile
    // holds as its selection; "NewIcon" follows the same rule.
    UIUtils::SetVisible(&MenuScreens::Child(card, "SpotLight"), character.key && character.key == UserData::SelectedCharacter());
    UIUtils::SetVisible(&MenuScreens::Child(card, "Lock"), !unlocked);
    UIUtils::SetVisible(&MenuScreens::Child(card, "HeroLevel"), unlocked);
    UIUtils::SetVisible(&MenuScreens::Child(card, "NewIcon"), character.key && character.key == UserData::UnlockedCharacter());
}

void UI_CharactersMenu_CharacterObject_Root::OnClick(QRWElement*, QRWContainer*) {}

void UI_CharactersMenu_CharacterObject_Root::Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharacterObject_Root>& t) {
    t.Name("Game", "UI_CharactersMenu_CharacterObject_Root")
        .StaticMethod("OnDataBind", &OnDataBind, {"card", "window", "character"})
        .StaticMethod("OnClick", &OnClick, {"card", "window"});
}

}  // namespace Game
