#pragma once
// EngineAssetDatabase: the engine side of the simulation's asset database. Started once per
// run, it loads the simulation's data (a folder of asset files, or a database made by code)
// and makes, for each of its assets, the holder registered for the asset's class (an
// AssetBase), named after the asset's identifier and found by the asset's id. The holders
// share the assets with the simulation's database (AssetWrapper::Settings points into it),
// so the database lives as long as any holder keeps its settings.
//
// Holder classes are registered by the class of the simulation asset they hold
// (RegisterWrapper), before the start; the package registers its own classes' holders (the
// bot toolkit's graph and blackboards, the navigation's and the 2D physics' assets) itself.
// A holder class may name a resource prefix: each of its holders then also becomes the
// engine resource of that prefix followed by the asset's identifier. An asset whose class
// has no holder class gets none (a warning names it).
//
// The holders are engine asset objects: Runtime::Reset frees them with everything else, and
// a lookup then finds none. Dispose gives each its dispose notification, frees it and its
// resource entry, and lets the database go; a later Start loads again. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim_engine/AssetBase.h"

namespace Lockstep {

class EngineAssetDatabase {
public:
    // Makes the holder of an asset of the registered class (the asset is shared with the
    // database).
    using WrapperFactory = std::function<AssetBase*(std::shared_ptr<Asset> asset)>;
    // Registers the simulation's asset classes with a new database before it loads.
    using ClassRegistration = std::function<void(AssetDatabase& database)>;

    // Registers (or replaces) the holder class of a simulation class.
    static void RegisterWrapper(std::type_index assetClass, WrapperFactory factory, std::string resourcePrefix = {});
    // The same for a holder class W made with AssetWrapper (W::SettingsType is the class).
    template <class W>
    static void RegisterWrapper(std::string resourcePrefix = {}) {
        using T = typename W::SettingsType;
        static_assert(std::is_base_of_v<Asset, T>, "only assets are in a database");
        RegisterWrapper(
            typeid(T),
            [](std::shared_ptr<Asset> asset) -> AssetBase* {
                W* holder = Engine::AssetObject::Create<W>();
                holder->Settings = std::static_pointer_cast<T>(std::move(asset));
                return holder;
            },
            std::move(resourcePrefix));
    }

    // Loads every asset file below the folder (but those under the top-level folders left
    // out) into a new database with the classes `registerClasses` registers, then makes the
    // holders. The load's errors, when any, are answered and nothing starts. Once started,
    // a call loads nothing and answers an empty result.
    static AssetLoadResult Start(const std::filesystem::path& folder, const ClassRegistration& registerClasses,
                                 const std::vector<std::string>& leaveOut = {});
    // The same over a database already filled (by code); false when started already.
    static bool Start(std::shared_ptr<AssetDatabase> database);
    static bool IsStarted();
    // The simulation's database of the start; null before.
    static std::shared_ptr<const AssetDatabase> Simulation();

    // The holder of the asset with this id; null for 0, an unknown id, an asset without a
    // holder, or a holder the runtime has freed.
    static AssetBase* FindAsset(std::int32_t id);
    template <class W>
    static W* FindAsset(std::int32_t id) {
        return dynamic_cast<W*>(FindAsset(id));
    }
    // The holder of this very asset: null for null, or when the database's asset of that id
    // is another one (an asset of another database, or one made by code).
    static AssetBase* FindAssetOf(const Asset* asset);
    // The live holders, in id order.
    static std::vector<AssetBase*> Assets();

    static void Dispose();
};

// The static lookup of the holder class W from a simulation asset (the "...AssetExts"
// classes): null for null and for an asset whose holder is not a W.
template <class W, class T = typename W::SettingsType>
struct AssetExts {
    static W* GetEngineAsset(const T* asset) { return dynamic_cast<W*>(EngineAssetDatabase::FindAssetOf(asset)); }
};

}  // namespace Lockstep
