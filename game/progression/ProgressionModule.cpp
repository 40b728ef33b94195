#include "game/progression/ProgressionModule.h"

#include <mutex>

#include "core/util/TypeRegistry.h"
#include "framework/data/DataModule.h"
#include "framework/save/SaveModule.h"
#include "game/flow/common/ClientData.h"
#include "game/flow/common/Options.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"

namespace Game {

void RegisterProgressionModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        Framework::Data::RegisterDataModule();
        Framework::Save::RegisterSaveModule();
        Framework::Module& module = Framework::TypeRegistry::Instance().AddModule("Game");
        Framework::AddType<CharacterSaveData>(module);
        Framework::AddType<UserData>(module);
        ClientData::RegisterReader(CharacterData::ResourcePath, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(CharacterData::Read(root, reader));
        });
        Options::setProfileTrophies.Register([](std::int32_t trophies) { UserData::SetTrophies(trophies); });
    });
}

}  // namespace Game
