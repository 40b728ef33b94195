#pragma once
// The match presentation of the level scene: what RegisterViewsModule has the level carry
// (GameScenes::levelPresentation). On the level's object: the tint flashes with the presets
// "default" (a red flash of two steps of 0.1 s) and "spawnProtection" (ten white blinks of
// 0.2 s), the named effects pool of the effects list (a default resource for every listed
// effect that has none), the area effects' casts, the camera manager and the entity views'
// updater; the default weapon models of the simulation's database are registered. When
// the level carries a map-data object, the map's exit views and the escape panel
// (ExitSetup) are made under the level's object.

#include "platform/engine/GameObject.h"

namespace Game {

class LevelPresentation {
public:
    static void Build(Engine::GameObject& level);
};

}  // namespace Game
