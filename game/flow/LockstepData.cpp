/*
 * Registers four client data readers, each of which turns a parsed JSON root into an engine
 * object. The configuration list is keyed by its class name, the other three, HUD style and
 * tutorial steps included, by their resource paths.
 */
#include "game/flow/LockstepData.h"

#include <mutex>

#include "game/flow/GameConfigAsset.h"
#include "game/flow/LockstepVersion.h"
#include "game/common/ClientData.h"
#include "game/flow/hud/HUDStyle.h"
#include "game/flow/hud/TutorialSteps.h"

namespace Game {

void RegisterLockstepDataReaders() {
    // One flag serves all calls, so a second call, even from another thread, registers nothing and
    // returns only after the first has finished.
    static std::once_flag once;
    std::call_once(once, [] {
        ClientData::RegisterReader(GameConfigList::ClassName, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(GameConfigList::Read(root, reader));
        });
        ClientData::RegisterReader(LockstepVersion::ResourcePath, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(LockstepVersion::Read(root, reader));
        });
        ClientData::RegisterReader(HUDStyle::ResourcePath, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(HUDStyle::Read(root, reader));
        });
        ClientData::RegisterReader(TutorialSteps::ResourcePath, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(TutorialSteps::Read(root, reader));
        });
    });
}

}  // namespace Game
