/*
 * Builds two lists over the same pooled entries: one with an entry per requested id, and one with
 * the top-level entries to load, where bundle members appear only as children. PrepareBatch adds
 * to what the batch already holds; Reset empties both lists and gives the entries back.
 */
#include "framework/assets/AssetLoadBatch.h"

#include <algorithm>

namespace Framework::AssetManagement {

Pool<AssetLoadInfo>& AssetLoadBatch::loadInfoPool() {
    static Pool<AssetLoadInfo> pool(
        [] { return std::make_shared<AssetLoadInfo>(); }, DefaultLoadInfoPoolCapacity);
    // The static initializer installs the hook once. Resetting a disposed entry drops its path,
    // data and children, so nothing carries over to its next use.
    static const bool hooked = [] {
        pool.onItemDispose = [](const std::shared_ptr<AssetLoadInfo>& entry) { entry->Reset(); };
        return true;
    }();
    (void)hooked;
    return pool;
}

AssetLoadBatch::AssetLoadBatch() : _assetsIds(4) {
    _loadedAssets.reserve(4);
    _batchAssets.reserve(4);
}

AssetLoadInfo* AssetLoadBatch::Find(const EntryList& list, std::string_view id) {
    for (const auto& entry : list)
        if (entry->Id() == id) return entry.get();
    return nullptr;
}

void AssetLoadBatch::PrepareBatch(const PathList& paths, LoadPriority priority, std::shared_ptr<IAssetHandler> handler) {
    Pool<AssetLoadInfo>& pool = loadInfoPool();
    for (const auto& [id, path] : paths) {
        // Skips a repeated id within the list as well as one left from an earlier call.
        if (Find(_loadedAssets, id) != nullptr) continue;
        _assetsIds.Add(std::string());
        _assetsIds.buffer[_assetsIds.size - 1].assign(id);
        std::shared_ptr<AssetLoadInfo> entry = pool.Get();
        entry->PrepareLoad(path);
        _loadedAssets.push_back(entry);

        std::shared_ptr<AssetLoadInfo> top = entry;
        if (path->Origin() == AssetOrigin::AssetBundle) {
            const std::string& bundleId = path->BundleName().value_or(std::string());
            auto it = std::find_if(_batchAssets.begin(), _batchAssets.end(),
                                   [&](const auto& e) { return e->Id() == bundleId; });
            // With two members of one bundle, the first creates the bundle's entry and the second
            // finds it and joins as another child. A bundle requested by itself earlier is found
            // the same way.
            if (it != _batchAssets.end()) {
                top = *it;
            } else {
                top = pool.Get();
                top->PrepareLoad(path->Bundle() ? path->Bundle() : std::make_shared<AssetPath>(bundleId));
                _batchAssets.push_back(top);
            }
            top->AddChild(entry);
            // A member stays out of the top-level list because its bundle's entry loads it.
            continue;
        }
        // A bundle asked for as itself after its members were grouped under a pooled entry:
        // that entry becomes this one, and the members move over.
        auto it = std::find_if(_batchAssets.begin(), _batchAssets.end(), [&](const auto& e) { return e->Id() == id; });
        if (it != _batchAssets.end()) {
            // The children are copied before the old entry is disposed, since its reset clears the
            // list.
            for (auto& child : (*it)->children) entry->AddChild(child);
            if (Find(_loadedAssets, (*it)->Id()) != it->get()) pool.Dispose(*it);
            *it = entry;
        } else {
            _batchAssets.push_back(entry);
        }
    }
    _handler = std::move(handler);
    _priority = priority;
}

void AssetLoadBatch::Reset() {
    Pool<AssetLoadInfo>& pool = loadInfoPool();
    // An entry in both lists goes back once: the pool ignores an entry already free.
    for (const auto& entry : _batchAssets) pool.Dispose(entry);
    for (const auto& entry : _loadedAssets) pool.Dispose(entry);
    _loadedAssets.clear();
    _batchAssets.clear();
    _assetsIds.Clear();
    _handler.reset();
}

void AssetLoadBatch::SetProcessed(const AssetLoadInfo& entry) {
    // Entries are matched by id, so the given one may come from another batch. An id not in this
    // batch is ignored.
    if (AssetLoadInfo* mine = Find(_loadedAssets, entry.Id())) mine->SetData(entry.Data());
}

}  // namespace Framework::AssetManagement
