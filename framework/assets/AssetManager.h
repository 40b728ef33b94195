#pragma once
// The one object through which the game loads files by asset id. It resolves ids to path
// entries (kept in a path map), loads them at once or through a first-in first-out queue of
// batches that a routine on Loom works through, and keeps every loaded object in a cache
// with a reference count.
//
// Reference counts: one reference per request that hands an asset out. The first load
// counts 1, every later synchronous, callback or queued request that gets it (from the
// cache or from a batch ahead of it in the queue) counts 1, once per request; TryGetAsset
// of a cached id counts nothing. Release takes one away and destroys the asset at 0 (never
// going below); DestroyAsset and the release-all forms destroy whatever the count.
//
// Failures: a synchronous load throws what its reading or processing threw; TryGetAsset logs
// it ("An error occurred while loading <id>") and gives none. The queue never stalls: a
// failure inside a queued load is logged, the batch completes with those entries unloaded,
// its handler is called and the next batch starts.
//
// A request that hits the cache allocates nothing once warm: batches, entries and lists
// come from pools and the hit path builds no strings.
//
// Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Pool.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/AssetInfo.h"
#include "framework/assets/AssetLoadBatch.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/IAssetHandler.h"
#include "framework/assets/LoadPriority.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/engine/Routine.h"

namespace Framework {
class ITask;
}

namespace Framework::AssetManagement {

class AssetManager {
public:
    static constexpr int DefaultPoolCapacity = 2;
    using IdList = std::vector<std::string>;
    using Processors = AssetProcessorManager::Processors;

    // Makes the manager with these processors and makes it the Instance (replacing an
    // earlier one).
    static AssetManager* Instantiate(const Processors& processors);
    // nullptr before Instantiate.
    static AssetManager* Instance();

    explicit AssetManager(const Processors& processors);
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;
    ~AssetManager();

    void AddExtension(const std::string& extension, Engine::ObjectKind kind, std::shared_ptr<IAssetProcessor> processor) {
        _loader.AddExtension(extension, kind, std::move(processor));
    }
    bool EscapeUrl() const { return _loader.EscapeUrl(); }
    void SetEscapeUrl(bool value) { _loader.SetEscapeUrl(value); }

    // ---- Synchronous loading ----------------------------------------------------------
    void LoadAssets(const IdList& ids, bool process = true);
    // The cached object of the id after loading it, or none.
    Any GetAsset(const std::string& id, bool process = true);
    template <class T>
    T* GetAsset(const std::string& id, bool process = true) {
        return AssetData::As<T>(GetAsset(id, process));
    }
    void GetAsset(const IdList& ids, bool process = true) { LoadAssets(ids, process); }
    // A cached object at once (no batch, no count, no check of the path entry); otherwise
    // GetAsset. Failures are logged and give none.
    Any TryGetAsset(const std::string& id, bool process = true);
    // nullptr for none; another type is an invalid cast "Could not convert <type> to <T>.".
    template <class T>
    T* TryGetAsset(const std::string& id) {
        const Any data = TryGetAsset(id, true);
        if (!AssetData::IsAlive(data)) return nullptr;
        if (T* value = AssetData::As<T>(data)) return value;
        throw Base::InvalidCastException("Could not convert " + TypeNameOf(data) + " to " + Base::Demangle(typeid(T).name()) + ".");
    }

    // ---- Loading with a completion handler --------------------------------------------
    void GetAssetAsync(const IdList& ids, std::shared_ptr<IAssetHandler> handler, LoadPriority priority = LoadPriority::Normal);
    void GetAssetAsync(const std::string& id, std::shared_ptr<IAssetHandler> handler, LoadPriority priority = LoadPriority::Normal);
    // At once when the host may block its thread (then the handler is called with the
    // batch's ids), otherwise GetAssetAsync.
    void GetAssetWithCallback(const IdList& ids, std::shared_ptr<IAssetHandler> handler, LoadPriority priority = LoadPriority::Normal);
    void GetAssetWithCallback(const std::string& id, std::shared_ptr<IAssetHandler> handler, LoadPriority priority = LoadPriority::Normal);
    void GetAssetWithCallback(const std::string& id, std::function<void()> callback);
    void GetAssetWithCallback(const IdList& ids, std::function<void()> callback);
    // Starts TryGetAssetAsync on Loom.
    void GetAssetAsync(const std::string& id, std::function<void(const Any&)> callback);
    // Queues the id and calls the callback with its cached object once the batch is done
    // (checked at once and at the end of every frame).
    Engine::Routine TryGetAssetAsync(std::string id, std::function<void(const Any&)> callback);

    // ---- Cache --------------------------------------------------------------------------
    bool IsLoaded(std::string_view id) const { return _loadedAssets.find(id) != _loadedAssets.end(); }
    const AssetInfo* GetAssetInfo(std::string_view id) const;
    // False for an empty or uncached id.
    bool Release(const std::string& id);
    void Release(const IdList& ids);
    // Destroys every cached asset.
    bool Release();
    // Destroys the cached assets whose id's extension is none of `keptExtensions` (and
    // whose id contains none of `keptNameParts`). (Named apart from Release of a list of
    // ids, which has the same argument type.)
    bool ReleaseExcept(const std::vector<std::string>& keptExtensions);
    bool ReleaseExcept(const std::vector<std::string>& keptExtensions, const std::vector<std::string>& keptNameParts);
    bool DestroyAsset(const std::string& id);

    // ---- Path map -----------------------------------------------------------------------
    // The mapped entry, or a new resolved one (not mapped); nullptr for an empty id.
    std::shared_ptr<AssetPath> GetPathInfo(std::string_view id) const;
    std::shared_ptr<AssetPath> AddAssetPath(const std::string& id, const std::string& path, AssetOrigin origin);
    void ResetAssetPath() { _assetsPathMap.clear(); }
    bool IsMapped(std::string_view id) const { return _assetsPathMap.find(id) != _assetsPathMap.end(); }
    std::shared_ptr<AssetPath> GetMappingPath(std::string_view id) const;
    void Invalidate(std::string_view id);

    // ---- Streaming folder -----------------------------------------------------------------
    // A start-up task that runs RegisterStreamingAssetContent.
    std::shared_ptr<ITask> GetStreamingAssetLookUpTask();
    // Reads "fileList.txt" of the streaming folder: one path per line.
    Engine::Routine RegisterStreamingAssetContent();
    bool FileExistsInStreamingAssets(std::string_view relativePath) const;
    // The streaming file's text: read from the file system (a missing file is an
    // IOException) unless the streaming folder is a URL, then by web request (an error is
    // logged and gives none).
    static std::optional<std::string> ReadFastStreamingAsset(const std::string& relativePath);

    // The batch the queue is loading, and the batches waiting (for tests and tools).
    bool IsQueueIdle() const { return _currentBatch == nullptr && _batchQueue.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    template <class V>
    using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    static std::string TypeNameOf(const Any& data);
    std::shared_ptr<AssetLoadBatch> PrepareBatch(const IdList& ids, std::shared_ptr<IAssetHandler> handler, LoadPriority priority);
    // Loads the batch into the cache, counts its references; the batch stays out of its pool.
    void LoadIntoCache(AssetLoadBatch& batch);
    void SaveInCache(AssetLoadInfo& entry);
    // One reference for each requested id the batch hands out (cached).
    void CountReferences(const AssetLoadBatch& batch);
    void ReturnBatch(const std::shared_ptr<AssetLoadBatch>& batch) { _loadBatchPool.Dispose(batch); }
    std::shared_ptr<IdList> SingleIdList(const std::string& id);
    void ReturnSingleIdList(const std::shared_ptr<IdList>& list);
    void StartLoadIntoCacheAsync();
    Engine::Routine LoadIntoCacheAsync();
    void NotifyAssetProcessed(const AssetLoadInfo& entry);
    // A bundle member's link to its bundle's entry: the mapped entry of the bundle id, or a
    // new resolved one, mapped first. Nothing for other entries.
    void LinkBundle(AssetPath& entry);
    void DestroyData(const AssetInfo& info);

    Pool<AssetLoadBatch> _loadBatchPool;
    Pool<IdList> _assetsListPool;
    Pool<AssetLoadBatch::PathList> _pathListPool;
    std::shared_ptr<AssetLoadBatch> _currentBatch;
    std::deque<std::shared_ptr<AssetLoadBatch>> _batchQueue;
    AssetLoader _loader;
    Map<std::shared_ptr<AssetPath>> _assetsPathMap;
    Map<AssetInfo> _loadedAssets;
    std::optional<std::vector<std::string>> _streamingAssetContent;
};

}  // namespace Framework::AssetManagement
