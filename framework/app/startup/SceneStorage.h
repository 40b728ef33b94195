#pragma once
// The assets a level scene loads before it starts, in batches by load priority, each with an
// optional callback. Load asks the asset manager for every batch, from the highest priority
// to the lowest; each batch's handler calls the batch's callback, then counts the batch, and
// AssetLoaded is raised when every batch has been counted (at once when there is none). The
// count is never reset. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "framework/assets/LoadAssetResult.h"
#include "framework/assets/LoadPriority.h"

namespace Framework::SceneManagement {

class SceneStorage {
public:
    struct AssetBatchInfo {
        AssetManagement::LoadPriority Priority = AssetManagement::LoadPriority::Normal;
        std::vector<std::string> Assets;
        std::function<void(const AssetManagement::LoadAssetResult&)> Callback;
    };
    using BatchMap = std::map<AssetManagement::LoadPriority, AssetBatchInfo, std::greater<>>;

    // Appends the asset to the batch of that priority, making the batch.
    void AddAsset(const std::string& asset, AssetManagement::LoadPriority priority);
    // The batch of that priority, made empty when there is none.
    AssetBatchInfo& Batch(AssetManagement::LoadPriority priority);
    const BatchMap& Batches() const { return _batchsMap; }

    // Without the asset manager nothing is asked for and the error is logged.
    void Load();

    HandlerList<> AssetLoaded;

private:
    void BatchFinished();

    BatchMap _batchsMap;
    int _processedBatch = 0;
};

}  // namespace Framework::SceneManagement
