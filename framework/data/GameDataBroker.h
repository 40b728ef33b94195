#pragma once
// The one registry of data managers: by class, by record type, by data-file name and by
// name. Each map refuses a key it holds already (an ArgumentException "An item with the
// same key has already been added."); what the earlier steps of a failed registration
// entered stays. Other code reaches game data through the broker.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ISystem.h"
#include "core/Singleton.h"
#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/IGameDataManager.h"
#include "platform/base/Exception.h"

namespace Framework::Data {

class GameDataBroker : public ISystem, public Singleton<GameDataBroker> {
public:
    // The manager whose class is M; null when there is none.
    template <class M>
    M* GetManager() const {
        auto it = _dataManagerMap.find(TypeOf<M>());
        return it == _dataManagerMap.end() ? nullptr : dynamic_cast<M*>(_managers[it->second].get());
    }
    IGameDataManager<>* GetManagerByDataType(const TypeInfo* dataType) const;
    template <class T>
    IGameDataManager<>* GetManagerByDataType() const {
        return GetManagerByDataType(TypeOf<T>());
    }
    // The name without its extension: "Data/Sounds.protoqrd", "Data/Sounds.qrd" and
    // "Data/Sounds" find the same manager.
    IGameDataManager<>* GetManagerByFile(const std::string& file) const;
    IGameDataManager<>* GetManagerByName(const std::string& name) const;
    // The list type a file decodes to; null when the file has no manager.
    const TypeInfo* GetSerializedTypeByFile(const std::string& file) const;

    // The records of a type; a type without manager is an InvalidOperationException
    // "Failed to find manager for {0} type".
    Any GetDatas(const TypeInfo* dataType) const;
    template <class T>
    std::shared_ptr<std::vector<std::shared_ptr<T>>> GetDatas() const {
        Any data = GetDatas(TypeOf<T>());
        return data.HasValue() ? data.AsShared<std::vector<std::shared_ptr<T>>>() : nullptr;
    }

    void ResetData();
    void ResetData(const TypeInfo* dataType);
    template <class T>
    void ResetData() {
        ResetData(TypeOf<T>());
    }

    // The manager of T resolves the reference(s); no manager is the "Failed to find manager"
    // error.
    template <class T>
    std::shared_ptr<T> ResolveGameDataReference(GameDataReference<T>& reference) const {
        IGameDataManager<>* manager = RequireManager(TypeOf<T>());
        if (auto* typed = dynamic_cast<GameDataManager<T>*>(manager)) return typed->ResolveGameDataReference(reference);
        Any answer = manager->ResolveGameDataReference(static_cast<GameDataReference<>&>(reference));
        return answer.HasValue() ? answer.AsShared<T>() : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveGameDataReference(
        const std::vector<std::shared_ptr<GameDataReference<T>>>& references) const {
        IGameDataManager<>* manager = RequireManager(TypeOf<T>());
        if (auto* typed = dynamic_cast<GameDataManager<T>*>(manager)) return typed->ResolveGameDataReference(references);
        std::vector<std::shared_ptr<T>> out;
        for (const Any& a : manager->ResolveGameDataReference(Any(references)))
            out.push_back(a.HasValue() ? a.AsShared<T>() : nullptr);
        return out;
    }

    // Registers the manager (nothing when one of its class is registered already): appends
    // it, maps its class, record type and name, then each of its data files.
    void RegisterManager(std::shared_ptr<IGameDataManager<>> manager, const std::string& streamingAssetsDir);
    // Registers the manager when it is not in the list yet, then maps `file` (unchanged) to
    // it unless the file map holds that name already.
    void RegisterManagerForFile(std::shared_ptr<IGameDataManager<>> manager, const std::string& file,
                                const std::string& streamingAssetsDir);
    void UnregisterManagerForFile(const std::string& file);
    // A copy of the list, in registration order.
    std::vector<std::shared_ptr<IGameDataManager<>>> Managers() const { return _managers; }

    void Update() override {}
    void OnPause(bool) override {}
    // Empties every map and the list.
    void OnQuit() override;

    static void Reflect(TypeBuilder<GameDataBroker>& t) {
        t.Name("Framework.Data", "GameDataBroker").Implements<ISystem>();
    }

private:
    friend class Singleton<GameDataBroker>;
    GameDataBroker() = default;

    IGameDataManager<>* RequireManager(const TypeInfo* dataType) const;
    IGameDataManager<>* At(const std::unordered_map<std::string, int>& map, const std::string& key) const;
    template <class K>
    static void AddUnique(std::unordered_map<K, int>& map, const K& key, int number) {
        if (!map.emplace(key, number).second)
            throw Base::ArgumentException("An item with the same key has already been added. Key: " + KeyText(key));
    }
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(const TypeInfo* key) { return key ? key->FullName() : "null"; }

    std::vector<std::shared_ptr<IGameDataManager<>>> _managers;
    std::unordered_map<const TypeInfo*, int> _dataManagerMap;
    std::unordered_map<const TypeInfo*, int> _managersByDataTypeMap;
    std::unordered_map<std::string, int> _managersByFile;
    std::unordered_map<std::string, int> _managersByName;
};

}  // namespace Framework::Data
