#pragma once
// The level's exit information panel (price, gather bar, helicopter and ladders) as the game
// flow drives it; the views library registers the level's panel.

#include <cstdint>
#include <optional>
#include <string>

#include "game/common/Hook.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Game {

class IExitPanel {
public:
    virtual ~IExitPanel() = default;
    // Activates the panel's scene object (the helicopter was called).
    virtual void Show() = 0;
    // The panel's height above its exit: the tutorial's, or the match's.
    virtual void MoveToTutorialHeight() = 0;
    virtual void MoveToMatchHeight() = 0;
    // The panel's animation at the end of a match.
    virtual void StartEndAnimation() = 0;
    // Where the escape animation goes (the first ladder); null when the panel has none.
    virtual Engine::Transform* ExitPlace() = 0;
    // The name of the room of the active exit.
    virtual std::string CurrentRoomName() const = 0;
    // The escape places the active exit has left; none when the panel does not count them.
    virtual std::optional<std::int32_t> ExitPlacesLeft() const { return std::nullopt; }
    // The panel's scene object, which the level manager deactivates at the start of a
    // level; null for a panel without one.
    virtual Engine::GameObject* PanelObject() { return nullptr; }

    // The level's panel for the length of one call; null without one.
    static inline Hook<IExitPanel*()> current;
};

}  // namespace Game
