/*
 * Turns asset ids into path entries, groups them into pooled batches, has the loader read what the
 * cache lacks and stores the results under their ids. Synchronous requests and the queue share the
 * same preparation, saving and counting steps; they differ in who waits and in whether a failure
 * is thrown or logged. The queue runs a single batch at a time, and the current-batch pointer
 * doubles as its busy flag. The path map and the cache share path objects, so a change made to a
 * mapped path shows up when its cached asset is next requested. Batches and lists borrowed from
 * the pools must go back on the failure paths too.
 */
#include "framework/assets/AssetManager.h"

#include <chrono>
#include <thread>

#include "core/CoroutineTask.h"
#include "core/IOException.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/SystemCoreBase.h"
#include "framework/assets/PathHelper.h"
#include "framework/assets/internal/RawSource.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Waits.h"
#include "platform/engine/WebRequest.h"

namespace Framework::AssetManagement {

namespace {

// A function-local static is built on first use, so no other static initialiser can reach the slot
// too early. It holds null until Instantiate fills it.
std::unique_ptr<AssetManager>& InstanceSlot() {
    static std::unique_ptr<AssetManager> instance;
    return instance;
}

// Blocks the calling thread until the request is done. Completion says nothing about success, so
// the caller checks for an error afterwards.
void WaitDone(const Engine::WebRequest& request) {
    while (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

AssetManager* AssetManager::Instantiate(const Processors& processors) {
    // The new manager is fully constructed before the assignment destroys the earlier one.
    // Pointers obtained from an earlier Instantiate or Instance call dangle from then on.
    InstanceSlot() = std::make_unique<AssetManager>(processors);
    return InstanceSlot().get();
}

AssetManager* AssetManager::Instance() { return InstanceSlot().get(); }

AssetManager::AssetManager(const Processors& processors)
    : _loadBatchPool([] { return std::make_shared<AssetLoadBatch>(); }, DefaultPoolCapacity),
      _assetsListPool([] { return std::make_shared<IdList>(1); }, DefaultPoolCapacity),
      _pathListPool([] { return std::make_shared<AssetLoadBatch::PathList>(); }, DefaultPoolCapacity),
      _loader(processors) {
    // The dispose hooks strip a returned item of what it held for its last request. The id list
    // keeps its one element and just empties the string, and the path list is cleared without
    // giving up its capacity, so the next borrower can fill both without allocating.
    _loadBatchPool.onItemDispose = [](const std::shared_ptr<AssetLoadBatch>& batch) { batch->Reset(); };
    _assetsListPool.onItemDispose = [](const std::shared_ptr<IdList>& list) { (*list)[0].clear(); };
    _pathListPool.onItemDispose = [](const std::shared_ptr<AssetLoadBatch::PathList>& list) { list->clear(); };
    ResetAssetPath();
}

AssetManager::~AssetManager() = default;

// Names the stored value for the failed-cast message of TryGetAsset. For an engine object, typeid
// on the dereferenced pointer gives the most derived class rather than the static base type; an
// empty value reads "null".
std::string AssetManager::TypeNameOf(const Any& data) {
    if (Engine::Object* object = AssetData::EngineObject(data)) return Base::Demangle(typeid(*object).name());
    return data.Type() != nullptr ? data.Type()->FullName() : "null";
}

// ---- Batches ------------------------------------------------------------------------------

std::shared_ptr<AssetLoadBatch> AssetManager::PrepareBatch(const IdList& ids, std::shared_ptr<IAssetHandler> handler,
                                                           LoadPriority priority) {
    // The path list is scratch space: it carries the id and path pairs into the batch and returns
    // to its pool before the method ends.
    std::shared_ptr<AssetLoadBatch::PathList> paths = _pathListPool.Get();
    for (const std::string& id : ids) {
        // GetPathInfo gives nullptr for an empty id, and the path is dereferenced just below.
        if (id.empty()) continue;
        std::shared_ptr<AssetPath> path = GetPathInfo(id);
        // A bundle member never mapped has no link to its bundle's entry: link it the way
        // the mapping does.
        if (!path->Bundle()) LinkBundle(*path);
        paths->emplace_back(id, std::move(path));
    }
    std::shared_ptr<AssetLoadBatch> batch = _loadBatchPool.Get();
    batch->PrepareBatch(*paths, priority, std::move(handler));
    for (const auto& entry : batch->Assets()) {
        // Hands cached objects to the batch up front so that the load loops can pass over them. A
        // path that reports a change blocks this, which is how an updated path leads to a new read
        // although the old object is still cached.
        const auto cached = _loadedAssets.find(entry->Id());
        if (cached != _loadedAssets.end() && !cached->second.Path->HasChanged()) entry->SetData(cached->second.Data);
    }
    _pathListPool.Dispose(paths);
    return batch;
}

void AssetManager::LoadIntoCache(AssetLoadBatch& batch) {
    for (const auto& entry : batch.AssetsBatch()) {
        // An object can die while the cache still refers to it, so being loaded is not enough
        // here: a dead one is read again.
        if (entry->IsLoaded() && AssetData::IsAlive(entry->Data())) continue;
        // A bundle entry is skipped only if all its requested members are usable. With two members
        // of which one is dead, the bundle entry goes to the loader again.
        if (entry->IsBundled() && !entry->children.empty() && entry->IsLoaded() &&
            std::all_of(entry->children.begin(), entry->children.end(),
                        [](const auto& c) { return c->IsLoaded() && AssetData::IsAlive(c->Data()); }))
            continue;
        _loader.Load(*entry);
        SaveInCache(*entry);
    }
    // Counting waits until the whole batch has been loaded. If the second of two entries throws,
    // control never gets here: the first stays cached, but this request has taken no reference on
    // it.
    CountReferences(batch);
}

void AssetManager::SaveInCache(AssetLoadInfo& entry) {
    // A bundle read for its members is not cached itself; each member is stored under its own id
    // by the recursive call.
    if (entry.IsBundled() && !entry.children.empty()) {
        for (const auto& child : entry.children) SaveInCache(*child);
        return;
    }
    // An entry that ended up without data leaves the cache untouched, so a later request tries it
    // again.
    if (!entry.Data().HasValue()) return;
    auto it = _loadedAssets.find(entry.Id());
    // A new record starts at 0 and CountReferences raises it. An existing record keeps its count
    // when its data is replaced: an asset held twice and then reloaded goes from 2 to 3, not back
    // to 1.
    if (it == _loadedAssets.end()) it = _loadedAssets.emplace(entry.Id(), AssetInfo{entry.mainAsset, Any(), 0}).first;
    it->second.Data = entry.Data();
    // Mapping the path makes later requests find this same object. An entry resolved on the fly by
    // GetPathInfo is not mapped until this point.
    _assetsPathMap[entry.mainAsset->Id()] = entry.mainAsset;
    it->second.Path->SetHasChanged(false);
}

// Walks the requested entries, not the load units, so a bundle read on behalf of its members gains
// no count of its own.
void AssetManager::CountReferences(const AssetLoadBatch& batch) {
    for (const auto& entry : batch.Assets()) {
        const auto it = _loadedAssets.find(entry->Id());
        if (it != _loadedAssets.end() && entry->Data().HasValue()) ++it->second.RefCount;
    }
}

std::shared_ptr<AssetManager::IdList> AssetManager::SingleIdList(const std::string& id) {
    std::shared_ptr<IdList> list = _assetsListPool.Get();
    // The dispose hook indexes the first element, so the list must leave here with exactly one.
    // Assigning into the existing string reuses its buffer.
    if (list->size() != 1) list->resize(1);
    (*list)[0].assign(id);
    return list;
}

void AssetManager::ReturnSingleIdList(const std::shared_ptr<IdList>& list) { _assetsListPool.Dispose(list); }

// ---- Synchronous loading ----------------------------------------------------------------

void AssetManager::LoadAssets(const IdList& ids, bool process) {
    std::shared_ptr<AssetLoadBatch> batch = PrepareBatch(ids, nullptr, LoadPriority::Normal);
    // The flag matters just for entries that are actually read. Asking for an unprocessed asset
    // that is already cached and alive returns the object as it was cached.
    for (const auto& entry : batch->AssetsBatch()) entry->processData = process;
    try {
        LoadIntoCache(*batch);
    } catch (...) {
        // The batch goes back to its pool before the exception travels on to the caller.
        ReturnBatch(batch);
        throw;
    }
    ReturnBatch(batch);
}

Any AssetManager::GetAsset(const std::string& id, bool process) {
    std::shared_ptr<IdList> list = SingleIdList(id);
    try {
        LoadAssets(*list, process);
    } catch (...) {
        ReturnSingleIdList(list);
        throw;
    }
    ReturnSingleIdList(list);
    // The result is taken from the cache, not from the batch, which has already been returned. An
    // id that was skipped or produced no data yields an empty value.
    const auto it = _loadedAssets.find(id);
    return it != _loadedAssets.end() ? it->second.Data : Any();
}

Any AssetManager::TryGetAsset(const std::string& id, bool process) {
    try {
        const auto it = _loadedAssets.find(id);
        // Two calls for an uncached id count once: the first goes through GetAsset and counts 1,
        // the second stops here. A single Release then destroys the asset, so callers must not
        // pair each call with a Release.
        if (it != _loadedAssets.end()) return it->second.Data;
        return GetAsset(id, process);
    } catch (const std::exception& e) {
        Log::Exception(e, "An error occurred while loading {0}", id);
        return Any();
    }
}

// ---- Handlers and the queue ---------------------------------------------------------------

void AssetManager::GetAssetAsync(const IdList& ids, std::shared_ptr<IAssetHandler> handler, LoadPriority priority) {
    // The batch is prepared at queueing time, so it sees the cache as it is now; assets finished
    // later by batches ahead of it arrive through NotifyAssetProcessed. The priority is passed to
    // the batch and does not change its place in the queue.
    _batchQueue.push_back(PrepareBatch(ids, std::move(handler), priority));
    StartLoadIntoCacheAsync();
}

void AssetManager::GetAssetAsync(const std::string& id, std::shared_ptr<IAssetHandler> handler, LoadPriority priority) {
    std::shared_ptr<IdList> list = SingleIdList(id);
    _batchQueue.push_back(PrepareBatch(*list, std::move(handler), priority));
    // PrepareBatch has finished reading the list, so it can be reused while the batch is still
    // waiting.
    ReturnSingleIdList(list);
    StartLoadIntoCacheAsync();
}

void AssetManager::GetAssetWithCallback(const IdList& ids, std::shared_ptr<IAssetHandler> handler, LoadPriority priority) {
    if (!SystemCoreBase::Instance()->AllowThreadBlock()) {
        GetAssetAsync(ids, std::move(handler), priority);
        return;
    }
    std::shared_ptr<AssetLoadBatch> batch = PrepareBatch(ids, nullptr, LoadPriority::Normal);
    try {
        LoadIntoCache(*batch);
        // The handler runs before the batch is returned, because the dispose hook resets the batch
        // whose ids the result is built from. Unlike in the queue, an exception from the handler
        // reaches the caller.
        if (handler) handler->InvokeLoadCallback(LoadAssetResult(batch->AssetsId()));
    } catch (...) {
        ReturnBatch(batch);
        throw;
    }
    ReturnBatch(batch);
}

void AssetManager::GetAssetWithCallback(const std::string& id, std::shared_ptr<IAssetHandler> handler, LoadPriority priority) {
    GetAssetWithCallback(IdList{id}, std::move(handler), priority);
}

void AssetManager::GetAssetWithCallback(const std::string& id, std::function<void()> callback) {
    // Adapts a plain callback to the handler interface; the handler carries the id along, and the
    // callback ignores both arguments.
    auto handler = std::make_shared<ReferencingAssetHandler<std::string>>(
        [callback = std::move(callback)](const LoadAssetResult&, const std::string&) {
            if (callback) callback();
        },
        id);
    GetAssetWithCallback(IdList{id}, std::move(handler), LoadPriority::Normal);
}

void AssetManager::GetAssetWithCallback(const IdList& ids, std::function<void()> callback) {
    auto handler = std::make_shared<ReferencingAssetHandler<IdList>>(
        [callback = std::move(callback)](const LoadAssetResult&, const IdList&) {
            if (callback) callback();
        },
        ids);
    GetAssetWithCallback(ids, std::move(handler), LoadPriority::Normal);
}

void AssetManager::GetAssetAsync(const std::string& id, std::function<void(const Any&)> callback) {
    Loom* host = Loom::Current();
    if (host == nullptr) {
        // Outside play mode, or once the dispatcher is gone, nothing would run the routine.
        Log::Error("{0} cannot be loaded without the main-thread dispatcher (Loom)", id);
        if (callback) callback(Any());
        return;
    }
    host->StartCoroutine(TryGetAssetAsync(id, std::move(callback)));
}

// The id and callback are taken by value because the routine is suspended across frames, long
// after the caller's arguments are gone.
Engine::Routine AssetManager::TryGetAssetAsync(std::string id, std::function<void(const Any&)> callback) {
    // Shared with the handler, which may outlive a routine that is stopped.
    struct Outcome {
        bool done = false;
        Any result;
    };
    auto outcome = std::make_shared<Outcome>();
    GetAssetAsync(id, std::make_shared<AssetHandler>([outcome, id](const LoadAssetResult& r) {
                      outcome->result = r.Get(id);
                      // This ends the waiting loop. The queue calls the handler even when loading
                      // failed, so a failed load does not leave the routine waiting.
                      outcome->done = true;
                  }),
                  LoadPriority::Normal);
    while (!outcome->done) co_await Engine::EndOfFrame{};
    if (callback) callback(outcome->result);
}

void AssetManager::StartLoadIntoCacheAsync() {
    // Called after every queueing and at the end of every batch; while a batch is in progress it
    // does nothing, which keeps batches strictly one after another.
    if (_currentBatch || _batchQueue.empty()) return;
    Loom* host = Loom::Current();
    if (host == nullptr) {
        // The batches wait in the queue; the next one queued starts them once a dispatcher runs.
        Log::Error("The load queue cannot start without the main-thread dispatcher (Loom)");
        return;
    }
    // Must be set before the coroutine starts: the routine reads its batch from this field, and a
    // request made meanwhile has to find the queue busy.
    _currentBatch = _batchQueue.front();
    _batchQueue.pop_front();
    host->StartCoroutine(LoadIntoCacheAsync());
}

Engine::Routine AssetManager::LoadIntoCacheAsync() {
    // The local pointer keeps the batch alive across the suspensions below.
    const std::shared_ptr<AssetLoadBatch> batch = _currentBatch;
    for (const auto& entry : batch->AssetsBatch()) {
        if (entry->IsLoaded()) continue;
        // The try block surrounds a single entry, so one failure is logged and the remaining
        // entries still load.
        try {
            co_await _loader.LoadAsync(entry);
            SaveInCache(*entry);
        } catch (const std::exception& e) {
            Log::Exception(e, "An error occurred while loading {0}", entry->Id());
        }
    }
    CountReferences(*batch);
    // Passes the results to waiting batches before the handler runs. If the next batch wants the
    // same id, it receives this entry and need not start from the stale view it took when queued.
    for (const auto& entry : batch->Assets()) NotifyAssetProcessed(*entry);
    if (const std::shared_ptr<IAssetHandler>& handler = batch->Handler()) {
        try {
            // The busy flag is still set here, so a handler that requests more assets only appends
            // to the queue. The restart at the end of the routine picks those batches up.
            handler->InvokeLoadCallback(LoadAssetResult(batch->AssetsId()));
        } catch (const std::exception& e) {
            Log::Exception(e, "An error occurred in the handler of a load batch");
        }
    }
    ReturnBatch(batch);
    // Has to be cleared before the restart, which returns at once while a current batch is set.
    _currentBatch.reset();
    StartLoadIntoCacheAsync();
}

void AssetManager::NotifyAssetProcessed(const AssetLoadInfo& entry) {
    for (const auto& waiting : _batchQueue)
        if (waiting->Contains(entry.Id())) waiting->SetProcessed(entry);
}

// ---- Cache ------------------------------------------------------------------------------

const AssetInfo* AssetManager::GetAssetInfo(std::string_view id) const {
    // The returned pointer refers into the map. Elements of an unordered_map do not move on
    // insertion, so it stays valid until that asset is erased.
    const auto it = _loadedAssets.find(id);
    return it == _loadedAssets.end() ? nullptr : &it->second;
}

bool AssetManager::Release(const std::string& id) {
    if (id.empty()) return false;
    const auto it = _loadedAssets.find(id);
    if (it == _loadedAssets.end()) return false;
    // A count of 1 drops to 0 and the asset is destroyed. A record already at 0, such as one whose
    // batch failed before counting, is not lowered further but is destroyed as well.
    if (it->second.RefCount > 0) --it->second.RefCount;
    if (it->second.RefCount == 0) DestroyAsset(id);
    return true;
}

void AssetManager::Release(const IdList& ids) {
    for (const std::string& id : ids) Release(id);
}

bool AssetManager::Release() {
    // The ids are copied first because DestroyAsset erases from the map, which would invalidate
    // the iterator of a direct loop.
    std::vector<std::string> ids;
    for (const auto& [id, info] : _loadedAssets) ids.push_back(id);
    for (const std::string& id : ids) DestroyAsset(id);
    _loadedAssets.clear();
    return true;
}

bool AssetManager::ReleaseExcept(const std::vector<std::string>& keptExtensions) { return ReleaseExcept(keptExtensions, {}); }

bool AssetManager::ReleaseExcept(const std::vector<std::string>& keptExtensions, const std::vector<std::string>& keptNameParts) {
    std::vector<std::string> ids;
    for (const auto& [id, info] : _loadedAssets) {
        const std::string extension = Base::Path::GetExtension(id);
        const bool keptByExtension = std::find(keptExtensions.begin(), keptExtensions.end(), extension) != keptExtensions.end();
        // A name part matches anywhere in the id, folders included: "ui" keeps "menu/ui/back.png"
        // and also "build/a.png".
        const bool keptByName = std::any_of(keptNameParts.begin(), keptNameParts.end(),
                                            [&](const std::string& part) { return id.find(part) != std::string::npos; });
        if (!keptByExtension && !keptByName) ids.push_back(id);
    }
    for (const std::string& id : ids) DestroyAsset(id);
    return true;
}

bool AssetManager::DestroyAsset(const std::string& id) {
    if (id.empty()) return false;
    const auto it = _loadedAssets.find(id);
    if (it == _loadedAssets.end()) return false;
    // The copy keeps the path and data usable after the erase. Erasing first means the cache no
    // longer lists the asset by the time it is destroyed.
    const AssetInfo info = it->second;
    _loadedAssets.erase(it);
    DestroyData(info);
    return true;
}

void AssetManager::DestroyData(const AssetInfo& info) {
    // The way to destroy depends on where the object came from: resource assets are unloaded
    // through the engine's resource system, asset objects are destroyed immediately, other engine
    // objects take the ordinary destroy call. Data that is still a raw web request is disposed of
    // instead.
    if (Engine::Object* object = AssetData::EngineObject(info.Data)) {
        if (info.Path->Origin() == AssetOrigin::Resources) {
            Engine::Resources::UnloadAsset(object);
        } else if (auto* asset = dynamic_cast<Engine::AssetObject*>(object)) {
            Engine::AssetObject::DestroyImmediate(asset);
        } else {
            Engine::Object::Destroy(object);
        }
    } else if (Engine::WebRequest* request = Internal::RawSource::Request(info.Data)) {
        request->Dispose();
    }
}

// ---- Path map -----------------------------------------------------------------------------

std::shared_ptr<AssetPath> AssetManager::GetPathInfo(std::string_view id) const {
    if (id.empty()) return nullptr;
    // The mapped entry wins, so paths set through AddAssetPath override the default resolution.
    if (std::shared_ptr<AssetPath> mapped = GetMappingPath(id)) return mapped;
    return PathHelper::GetPathInfo(std::string(id));
}

std::shared_ptr<AssetPath> AssetManager::GetMappingPath(std::string_view id) const {
    const auto it = _assetsPathMap.find(id);
    return it == _assetsPathMap.end() ? nullptr : it->second;
}

std::shared_ptr<AssetPath> AssetManager::AddAssetPath(const std::string& id, const std::string& path, AssetOrigin origin) {
    // An existing entry is updated in place rather than replaced, because the cache may hold the
    // same object and PrepareBatch asks that object whether it has changed.
    std::shared_ptr<AssetPath> entry = GetMappingPath(id);
    if (entry) {
        entry->Invalidate();
    } else {
        entry = std::make_shared<AssetPath>(id);
    }
    PathHelper::UpdatePathInfo(path, origin, *entry);
    LinkBundle(*entry);
    _assetsPathMap[id] = entry;
    return entry;
}

void AssetManager::LinkBundle(AssetPath& entry) {
    if (entry.Origin() != AssetOrigin::AssetBundle || !entry.BundleName()) return;
    const std::string& bundleId = *entry.BundleName();
    std::shared_ptr<AssetPath> bundle = GetMappingPath(bundleId);
    if (!bundle) {
        bundle = PathHelper::GetPathInfo(bundleId);
        // Mapping the new bundle entry lets members share it: the first member of a bundle creates
        // it, the second finds it in the map and links to the same object.
        _assetsPathMap[bundleId] = bundle;
    }
    entry.SetBundle(std::move(bundle));
}

void AssetManager::Invalidate(std::string_view id) {
    if (std::shared_ptr<AssetPath> entry = GetMappingPath(id)) entry->Invalidate();
}

// ---- Streaming folder ---------------------------------------------------------------------

std::shared_ptr<ITask> AssetManager::GetStreamingAssetLookUpTask() {
    // The task captures the bare manager pointer, so the manager must still exist when the task
    // runs.
    return std::make_shared<CoroutineTask>("StreamingAssetLookUp", [this] { return RegisterStreamingAssetContent(); });
}

Engine::Routine AssetManager::RegisterStreamingAssetContent() {
    std::shared_ptr<Engine::WebRequest> request =
        Engine::WebRequest::Get(Base::Path::Combine(Engine::Application::streamingAssetsPath(), "fileList.txt"));
    request->SendWebRequest();
    co_await Engine::WaitUntil([&request] { return request->isDone(); });
    if (request->HasError()) Engine::Debug::LogError(request->error());
    std::vector<std::string> list;
    const std::string text = request->text();
    std::size_t start = 0;
    // Splits on line feeds and trims trailing whitespace, which also removes carriage returns. For
    // "a\r\nb" (4 characters) the first pass ends at 2 and stores "a", the second runs from 3 to 4
    // and stores "b", and start becomes 5, which ends the loop. Blank lines are dropped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!line.empty()) list.push_back(std::move(line));
        start = end + 1;
    }
    // Assigned in one step at the end, so until the list has been read every lookup answers false,
    // and a repeated run replaces the old list as a whole.
    _streamingAssetContent = std::move(list);
}

bool AssetManager::FileExistsInStreamingAssets(std::string_view relativePath) const {
    if (!_streamingAssetContent) return false;
    // An exact, case-sensitive comparison: the path must be spelled as in the list file.
    return std::find(_streamingAssetContent->begin(), _streamingAssetContent->end(), relativePath) !=
           _streamingAssetContent->end();
}

std::optional<std::string> AssetManager::ReadFastStreamingAsset(const std::string& relativePath) {
    const std::string path = Base::Path::Combine(Engine::Application::streamingAssetsPath(), relativePath);
    // A scheme separator marks a folder that the file system cannot open, so such a path goes
    // through a web request that blocks this thread until it is done.
    if (path.find("://") == std::string::npos) {
        std::optional<std::string> text = Base::File::ReadAllText(path);
        if (!text) throw IOException("Could not find file '" + path + "'.");
        return text;
    }
    auto request = Engine::WebRequest::Get(path);
    request->SendWebRequest();
    WaitDone(*request);
    if (!request->HasError()) return request->text();
    Engine::Debug::LogError(Base::Format("Could not load streaming asset {0}", {relativePath}));
    return std::nullopt;
}

}  // namespace Framework::AssetManagement
