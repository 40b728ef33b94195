// The sound manager's start-up and its game-data access, which need the UI layer's camera
// follower, the default engine and the game data.

#include <memory>

#include "framework/app/SoundManager.h"
#include "framework/app/sound/SoundManagerDefault.h"
#include "framework/data/SoundDataManager.h"
#include "framework/ui/animation/MainCamFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Framework {

SoundManager* SoundManager::Instantiate(std::int32_t soundInterfaces, const ISoundManagerInterface::BankList& availableBanks,
                                        const ISoundManagerInterface::PackageMap& packages) {
    Engine::GameObject* follower = Engine::GameObject::Create("MainCameraFollower");
    follower->AddComponent<UI::MainCamFollower>();
    SetMainCameraFollower(follower->transform());
    Engine::Object::DontDestroyOnLoad(follower);
    if ((soundInterfaces & SoundInterface_Default) != 0) AddSoundInterface(std::make_shared<SoundManagerDefault>(), 10);
    ForEachEngine([&](ISoundManagerInterface& engine) { engine.Init(availableBanks, packages); });
    return Instance();
}

::Framework::Data::SoundDataManager* SoundManager::Data() { return ::Framework::Data::SoundDataManager::Instance(); }

}  // namespace Framework
