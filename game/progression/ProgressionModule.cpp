/*
 * Wires the progression code into the type registry, the client data readers and the developer
 * switches, in one guarded pass. The data and save modules are registered first, then the types
 * join the module "Game", then asset classes hand over their static Read, and last the trophy
 * switch gets its setter.
 */
#include "game/progression/ProgressionModule.h"

#include <mutex>

#include "core/util/TypeRegistry.h"
#include "framework/data/DataModule.h"
#include "framework/save/SaveModule.h"
#include "game/common/ClientData.h"
#include "game/common/Options.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestsData.h"
#include "game/progression/MissionsData.h"
#include "game/progression/SampleManager.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/TrophyRoadData.h"
#include "game/progression/UserData.h"

namespace Game {

namespace {
// The client data file reader of an asset class with a Read; the class name is the asset's
// resource path for the assets there is one of.
template <class T>
void RegisterReader(const char* className = T::ResourcePath) {
    // The lambda captures nothing, as T is fixed when the template is compiled. The cast gives the
    // readers one return type; a null from a failed Read stays null.
    ClientData::RegisterReader(className, [](const nlohmann::json& root, ClientJsonReader& reader) {
        return static_cast<Engine::Object*>(T::Read(root, reader));
    });
}
}  // namespace

void RegisterProgressionModule() {
    static std::once_flag once;
    // A second thread waits here until the first has finished, so it can't return with half the
    // types listed.
    std::call_once(once, [] {
        Framework::Data::RegisterDataModule();
        Framework::Save::RegisterSaveModule();
        Framework::Module& module = Framework::TypeRegistry::Instance().AddModule("Game");
        Framework::AddType<CharacterSaveData>(module);
        Framework::AddType<UserData>(module);
        Framework::AddType<SampleManager>(module);
        Framework::AddType<RewardType>(module);
        Framework::AddType<SectionsData>(module);
        Framework::AddType<ChestsData>(module);
        RegisterReader<CharacterData>();
        RegisterReader<TrophiesData>();
        RegisterReader<TrophyRoadData>();
        // With the name passed in, the default argument T::ResourcePath is not instantiated, so
        // the class needs no such member here.
        RegisterReader<ChestsData>(ChestsData::ClassName);
        RegisterReader<MissionsData>();
        Options::setProfileTrophies.Register([](std::int32_t trophies) { UserData::SetTrophies(trophies); });
    });
}

}  // namespace Game
