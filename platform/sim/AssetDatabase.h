#pragma once
// AssetDatabase: the simulation's data assets, found by id (the frame's records), by
// identifier text (the fixed assets the rules name, such as "Timers") and by GUID (links).
//
// Assets come from JSON asset files (the format is described in data/README.md) read with
// the field tables of the class registry, or are added by code. A load is all or nothing:
// when any file of it has an error, nothing of it is added and every error is reported
// (and logged), each naming the file, the asset and the field. Ids are handed out in
// ascending order of identifier within each load, after the ids already in use, so the
// same data gives the same ids on every peer.
//
// Lookups report absence with null. Asking for an asset as a class it does not have is
// misuse and throws InvalidCast, with both class names in the message. Loading and adding
// must not run while another thread looks assets up.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetClassRegistry.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/Errors.h"

namespace Lockstep {

struct AssetLoadResult {
    std::vector<std::string> Errors;
    size_t AssetsAdded = 0;
    bool Ok() const { return Errors.empty(); }
};

class AssetDatabase {
public:
    // Registers the package's own classes and records: "SimulationConfig",
    // "PhysicsSettings", "NavMeshAgentSettings", "Transform2D", "FPAnimationCurveKey".
    AssetDatabase();
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    AssetClassRegistry& Classes() { return _classes; }
    const AssetClassRegistry& Classes() const { return _classes; }
    template <class T>
    AssetClassBuilder<T> RegisterClass(std::string name) {
        return _classes.RegisterClass<T>(std::move(name));
    }
    template <class R>
    AssetClassBuilder<R> RegisterRecord(std::string name) {
        return _classes.RegisterRecord<R>(std::move(name));
    }

    // Every *.json file below the folder, in order of their relative paths (which also name
    // them in messages), except those under the top-level folders named in `leaveOut` (the
    // data of other readers kept beside the simulation's).
    AssetLoadResult LoadFolder(const std::filesystem::path& folder, const std::vector<std::string>& leaveOut = {});
    AssetLoadResult LoadFile(const std::filesystem::path& file);
    // The text of one asset file; `fileName` names it in messages.
    AssetLoadResult LoadText(std::string_view text, std::string_view fileName);

    // Adds an asset made by code under the identifier (and GUID, the identifier when
    // empty); returns its id. A used identifier or GUID throws InvalidArgument.
    int32_t Add(std::unique_ptr<Asset> asset, std::string path, std::string guid = {});

    size_t Count() const { return _assets.size(); }

    // Null for 0 or an unknown id.
    const Asset* FindById(int32_t id) const;
    const Asset* Find(std::string_view path) const;
    const Asset* FindByGuid(std::string_view guid) const;

    template <class T>
    const T* FindById(int32_t id) const {
        return Cast<T>(FindById(id));
    }
    template <class T>
    const T* Find(std::string_view path) const {
        return Cast<T>(Find(path));
    }
    template <class T>
    const T* FindByGuid(std::string_view guid) const {
        return Cast<T>(FindByGuid(guid));
    }

private:
    struct PendingAsset;
    struct PendingLink;
    class Loader;

    template <class T>
    const T* Cast(const Asset* asset) const {
        if (asset == nullptr) {
            return nullptr;
        }
        // The asset's own class first (a type comparison), the general cast for a base.
        if constexpr (requires { static_cast<const T*>(asset); }) {
            if (typeid(*asset) == typeid(T)) {
                return static_cast<const T*>(asset);
            }
        }
        if (const T* typed = dynamic_cast<const T*>(asset)) {
            return typed;
        }
        ThrowWrongClass(*asset, typeid(T));
    }
    [[noreturn]] void ThrowWrongClass(const Asset& asset, std::type_index wanted) const;
    AssetLoadResult Commit(Loader& loader);
    void Insert(std::unique_ptr<Asset> asset, std::string path, std::string guid);

    AssetClassRegistry _classes;
    std::vector<std::unique_ptr<Asset>> _assets;  // index = id - 1
    std::map<std::string, Asset*, std::less<>> _byPath;
    std::map<std::string, Asset*, std::less<>> _byGuid;
};

template <class T>
const T* AssetRefT<T>::Resolve(const AssetDatabase& database) const {
    return database.FindById<T>(_id);
}

template <class T>
const T* AssetLinkT<T>::Instance(const AssetDatabase& database) const {
    return Guid.empty() ? nullptr : database.FindByGuid<T>(Guid);
}

}  // namespace Lockstep
