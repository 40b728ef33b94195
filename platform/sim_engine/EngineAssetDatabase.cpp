/*
 * Turns a loaded simulation database into engine-side holder objects and answers lookups from an
 * id or an asset to its holder. Start picks a factory by each asset's class, records one slot per
 * id and then notifies the live holders; Dispose walks the same slots to undo this. All of it
 * works on one process-wide state. Factories must be registered before Start, since holders are
 * made only there.
 */
#include "platform/sim_engine/EngineAssetDatabase.h"

#include <map>
#include <utility>

#include "platform/base/Demangle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"
#include "platform/sim_engine/PackageAssets.h"

namespace Lockstep {

namespace {

struct WrapperClass {
    EngineAssetDatabase::WrapperFactory make;
    std::string resourcePrefix;
};

struct Holder {
    Engine::Handle<AssetBase> handle;
    std::string resource;  // the resource entry it became, or empty
};

// The classes and packageAdded outlast Dispose, so a later start reuses the registrations; only
// the database and the holders are dropped.
struct DatabaseState {
    std::map<std::type_index, WrapperClass> classes;
    // Whether the package's own holder classes were added (at the first start, so that a
    // replacement registered earlier stays).
    bool packageAdded = false;
    std::shared_ptr<AssetDatabase> database;
    std::vector<Holder> holders;  // index = id - 1
};

DatabaseState& State() {
    static DatabaseState state;
    return state;
}

// The package's registrations replace whatever is there, so the earlier ones are set aside and
// written back last to win. This runs once, so a class registered after the first start is not
// overwritten by the next one.
void AddPackageClasses(DatabaseState& state) {
    if (state.packageAdded) return;
    state.packageAdded = true;
    const std::map<std::type_index, WrapperClass> chosen = std::move(state.classes);
    state.classes.clear();
    Internal::RegisterPackageWrappers();
    for (const auto& [type, wrapper] : chosen) state.classes.insert_or_assign(type, wrapper);
}

}  // namespace

void EngineAssetDatabase::RegisterWrapper(std::type_index assetClass, WrapperFactory factory, std::string resourcePrefix) {
    State().classes.insert_or_assign(assetClass, WrapperClass{std::move(factory), std::move(resourcePrefix)});
}

AssetLoadResult EngineAssetDatabase::Start(const std::filesystem::path& folder, const ClassRegistration& registerClasses,
                                           const std::vector<std::string>& leaveOut) {
    if (IsStarted()) return {};
    auto database = std::make_shared<AssetDatabase>();
    if (registerClasses) registerClasses(*database);
    // Loading fills a local database, so errors leave the shared state untouched and Start can be
    // called again.
    AssetLoadResult loaded = database->LoadFolder(folder, leaveOut);
    if (loaded.Ok()) Start(std::move(database));
    return loaded;
}

bool EngineAssetDatabase::Start(std::shared_ptr<AssetDatabase> database) {
    DatabaseState& state = State();
    if (state.database || !database) return false;
    AddPackageClasses(state);
    state.database = std::move(database);
    for (size_t index = 0; index < state.database->Count(); ++index) {
        const Asset* asset = state.database->FindById(static_cast<int32_t>(index + 1));
        Holder holder;
        // The lookup goes by the object's exact dynamic class; a holder registered for a base
        // class does not match.
        const auto wrapper = asset != nullptr ? state.classes.find(typeid(*asset)) : state.classes.end();
        if (wrapper == state.classes.end()) {
            if (asset != nullptr)
                Engine::Debug::LogWarning("No engine-side holder for the simulation asset '" + asset->Path() + "' of class " +
                                          (asset->ClassName().empty() ? Base::DemangledName(typeid(*asset)) : asset->ClassName()));
            // The empty slot keeps the numbering: without it the asset with id 3 would no longer
            // sit at holders[2].
            state.holders.push_back(std::move(holder));
            continue;
        }
        // The database's assets are the holders' settings: one object, kept alive by either.
        std::shared_ptr<Asset> shared(state.database, const_cast<Asset*>(asset));
        // The pointer counts references to the whole database but points at one asset; no asset is
        // owned separately.
        AssetBase* made = wrapper->second.make(std::move(shared));
        made->SetName(asset->Path());
        holder.handle = Engine::Handle<AssetBase>(made);
        if (!wrapper->second.resourcePrefix.empty()) {
            holder.resource = wrapper->second.resourcePrefix + asset->Path();
            Engine::Resources::Register(holder.resource, made);
        }
        state.holders.push_back(std::move(holder));
    }
    // Runs after the loop, when every slot is filled, so Loaded can look up other holders by id.
    for (AssetBase* holder : Assets()) holder->Loaded();
    return true;
}

bool EngineAssetDatabase::IsStarted() { return State().database != nullptr; }

std::shared_ptr<const AssetDatabase> EngineAssetDatabase::Simulation() { return State().database; }

AssetBase* EngineAssetDatabase::FindAsset(std::int32_t id) {
    const std::vector<Holder>& holders = State().holders;
    // Id 0 would wrap to a huge index in the subtraction below, so it is refused first.
    if (id <= 0 || static_cast<size_t>(id) > holders.size()) return nullptr;
    return holders[static_cast<size_t>(id) - 1].handle.Get();
}

AssetBase* EngineAssetDatabase::FindAssetOf(const Asset* asset) {
    if (asset == nullptr) return nullptr;
    AssetBase* holder = FindAsset(asset->Id());
    return holder != nullptr && holder->AssetObject() == asset ? holder : nullptr;
}

std::vector<AssetBase*> EngineAssetDatabase::Assets() {
    std::vector<AssetBase*> live;
    for (const Holder& holder : State().holders)
        if (AssetBase* object = holder.handle.Get()) live.push_back(object);
    return live;
}

void EngineAssetDatabase::Dispose() {
    DatabaseState& state = State();
    // The live holders are all notified before the first is freed, so Disposed can still reach the
    // others through FindAsset.
    for (AssetBase* holder : Assets()) holder->Disposed();
    for (const Holder& holder : state.holders) {
        if (!holder.resource.empty()) Engine::Resources::Register(holder.resource, nullptr);
        Engine::AssetObject::DestroyImmediate(holder.handle.Get());
    }
    state.holders.clear();
    // The database is destroyed here only if no Settings pointer or Simulation() result still
    // shares it.
    state.database.reset();
}

}  // namespace Lockstep
