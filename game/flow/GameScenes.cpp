#include "game/flow/GameScenes.h"

#include "game/flow/GameManager.h"
#include "game/flow/Main.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Game {

const std::vector<GameScene>& GameScenes::Table() {
    static const std::vector<GameScene> table{
        {"Game", [] { Engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }},
        {Main::InitSceneName, [] { Engine::GameObject::Create("Main")->AddComponent<Main>(); }},
        {"Level_Prison", [] { Engine::GameObject::Create("Level"); }},
    };
    return table;
}

void GameScenes::Register() {
    if (Engine::SceneManager::sceneCountInBuildSettings() != 0)
        throw Base::InvalidOperationException("The game's scenes go first in the build list.");
    for (const GameScene& scene : Table()) Engine::SceneManager::AddToBuild(scene.name, scene.build);
}

}  // namespace Game
