#pragma once
// One request: one load entry per distinct requested id, the members of one bundle grouped
// under one entry for that bundle. Entries come from a shared pool of load entries (12
// made up front, more on demand) and go back to it when the batch is reset. The lists keep
// their storage, so a batch filled again from the pool allocates nothing once warm.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ListNotReleased.h"
#include "core/util/Pool.h"
#include "framework/assets/AssetLoadInfo.h"
#include "framework/assets/IAssetHandler.h"
#include "framework/assets/LoadPriority.h"

namespace Framework::AssetManagement {

class AssetLoadBatch {
public:
    static constexpr int DefaultLoadInfoPoolCapacity = 12;
    // The (id, path entry) pairs a batch is prepared from.
    using PathList = std::vector<std::pair<std::string_view, std::shared_ptr<AssetPath>>>;
    using EntryList = std::vector<std::shared_ptr<AssetLoadInfo>>;

    static Pool<AssetLoadInfo>& loadInfoPool();

    AssetLoadBatch();
    AssetLoadBatch(const AssetLoadBatch&) = delete;
    AssetLoadBatch& operator=(const AssetLoadBatch&) = delete;
    ~AssetLoadBatch() { Reset(); }

    // One entry per new id, in order; a member (origin AssetBundle) becomes a child of its
    // bundle's entry, which is the top-level entry (the one already in the batch under the
    // bundle's id, else a new one for the member's Bundle link).
    void PrepareBatch(const PathList& paths, LoadPriority priority, std::shared_ptr<IAssetHandler> handler);
    // Every entry back to the pool once, the lists emptied, no handler.
    void Reset();
    // When the batch holds an entry for the same id, it takes the given entry's object and
    // is marked loaded.
    void SetProcessed(const AssetLoadInfo& entry);
    bool Contains(std::string_view id) const { return Find(_loadedAssets, id) != nullptr; }
    int Count() const { return static_cast<int>(_loadedAssets.size()); }

    std::span<const std::string> AssetsId() const { return {_assetsIds.buffer.data(), static_cast<std::size_t>(_assetsIds.size)}; }
    // One entry per requested id (bundle members included).
    const EntryList& Assets() const { return _loadedAssets; }
    // The top-level entries: plain entries and bundle entries.
    const EntryList& AssetsBatch() const { return _batchAssets; }
    const std::shared_ptr<IAssetHandler>& Handler() const { return _handler; }
    LoadPriority Priority() const { return _priority; }
    void SetPriority(LoadPriority priority) { _priority = priority; }

private:
    static AssetLoadInfo* Find(const EntryList& list, std::string_view id);
    std::shared_ptr<IAssetHandler> _handler;
    ListNotReleased<std::string> _assetsIds;
    EntryList _loadedAssets;
    EntryList _batchAssets;
    LoadPriority _priority = LoadPriority::Normal;
};

}  // namespace Framework::AssetManagement
