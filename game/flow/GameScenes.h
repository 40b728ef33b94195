#pragma once
// The game's scenes, in build-index order: the first scene with the managers (the render
// quality with the default levels, the game flow's object, the connection-state machine with the configuration lists of the client
// data and the chest list with the chest kinds of the client data, the heads-up display,
// and the tutorial overlay over it with the steps of the client data) and the presentation
// the views library registers for it (firstScenePresentation: the menus' character
// preview), "Init" with the game's entry
// object, and the level (build index 2, its name holding "Level") with its map-data object
// (the simulation's "Map"), the match presentation the views library registers
// (levelPresentation: its views' scene components, its exit views and escape panel), then
// its level manager, which takes the presentation's child named
// LevelManagerLockstep::FirstLootBoxName as its first loot box to catch, and the prediction
// culling. Register adds them to the engine's build list; a program loads the
// first one to start the game (Engine::SceneManager::LoadScene(GameScenes::First)).

#include <functional>
#include <vector>

#include "game/common/Hook.h"

namespace Engine {
class GameObject;
}

namespace Game {

struct GameScene {
    const char* name;
    // Makes the scene's objects.
    std::function<void()> build;
};

class GameScenes {
public:
    static constexpr int First = 0;
    static constexpr int Init = 1;
    static constexpr int Level = 2;

    static const std::vector<GameScene>& Table();
    // Appends the table to the engine's build list, which must be empty.
    static void Register();

    // Adds the match presentation's components to the level's object (registered by the
    // views library; nothing without it).
    static inline Hook<void(Engine::GameObject& level)> levelPresentation;
    // Adds the views library's objects of the first scene (nothing without it).
    static inline Hook<void()> firstScenePresentation;
};

}  // namespace Game
