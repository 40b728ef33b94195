/*
 * Turns a character reward into pop-up content: the section's key picks a character record, whose
 * name goes into both texts and whose render texture becomes the icon.
 */
#include "game/flow/hud/PopupUnlockReward.h"

#include <string>

#include "game/progression/CharacterData.h"

namespace Game {

void PopupUnlockReward::SetRewardPopup(const SectionsData& section) {
    if (section.rewardType != RewardType::CHARACTER) return;
    const CharacterData* characters = CharacterData::Instance();
    if (characters == nullptr) return;
    const CharacterStruct character = characters->GetCharacterStruct(section.rewardKey.value_or(""));
    const std::string name = character.charaName.value_or("");
    if (Engine::UI::Text* text = title.Get()) text->SetText("<color=orange>" + name + "</color> unlocked");
    if (Engine::UI::Text* text = description.Get())
        text->SetText("You can now choose to play with <color=orange>" + name + "</color>");
    // Set even when the handle yields null, so a reused pop-up does not keep the previous
    // character's picture.
    if (Engine::UI::RawImage* icon = rewardIcon.Get()) icon->SetTexture(character.renderTexture.Get());
}

}  // namespace Game
