#pragma once
// The menus' character preview (one model per character, filmed into its picture); the
// views library registers the scene's preview.

#include <string>

#include "game/common/Hook.h"

namespace Game {

class ICharacterPreview {
public:
    virtual ~ICharacterPreview() = default;
    // Every model active (true) or inactive (false).
    virtual void ChangeCharacterVisual(bool enable) = 0;
    // Activates the model of the character key, after hiding the others when asked.
    virtual void ShowSpecificCharacter(const std::string& character, bool hideOthers) = 0;
    // Shows (true) or hides the preview's scene object: shown in the menu and at game over.
    virtual void SetActive(bool active) = 0;

    static inline Hook<ICharacterPreview*()> current;
};

}  // namespace Game
