#pragma once
// One card of the characters carousel: the character's picture (also behind the lock), its
// name, the token bar towards the next level and the level; "SpotLight" marks the selected
// character, "Lock" a locked one, "HeroLevel" an unlocked one and "NewIcon" the character
// unlocked last and not yet seen.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/progression/CharacterData.h"

namespace Game {

class UI_CharactersMenu_CharacterObject_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static void OnDataBind(QRWElement* card, QRWContainer* window, const CharacterStruct& character);
    // The carousel's buttons act on the focused card; a click on the card itself does nothing.
    static void OnClick(QRWElement* card, QRWContainer* window);

    static void Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharacterObject_Root>& t);
};

}  // namespace Game
