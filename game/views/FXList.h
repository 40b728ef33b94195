#pragma once
// FXList: the client data asset that lists the effects of the named effects pool (the file
// client/FXList.json, the resource "FXList"): the camera range and resource folder the pool
// uses, and each effect with its distance and keeping switches. MakeManager puts a pool made
// from the list on an object.
//
// RegisterViewsModule (once per run, at the game's start): the file's reader and the sound
// bank's (SoundBank, with its record-only clips), the entity views' walk and factories
// (EntityViewSetup), the level's presentation (LevelPresentation, through
// GameScenes::levelPresentation), the first scene's character preview, sound engine and music
// (CharacterRendererSelector, SoundBank::Build and BGMController, through
// GameScenes::firstScenePresentation) and the exit views' settings for the level manager
// (LevelExits::settings).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"
#include "game/views/FXResource.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"

namespace Game {

class FXManager;

class FXList final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "FXList";
    static constexpr const char* LogId = "FXList";

    Engine::Vector2 spawnRange{2, 25};
    std::string pathRelative = "FXs/";
    std::vector<FXResource> availableFXs;

    // The registered list, or null (logged) without one.
    static FXList* Instance();
    static FXList* Read(const nlohmann::json& root, ClientJsonReader& reader);
    // A pool with this list's effects and settings, on the object.
    FXManager* MakeManager(Engine::GameObject& object) const;
};

void RegisterViewsModule();

}  // namespace Game
