#pragma once
// The assets a level scene loads before it starts, in batches by load priority, each with an
// optional callback. Load asks the asset manager for every batch, in the order the batches
// were made, each with its own priority (the asset manager loads by that priority); each
// batch's handler calls the batch's callback, then counts the batch, and AssetLoaded is
// raised when every batch has been counted (at once when there is none). The count is never
// reset. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/util/Dictionary.h"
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
    // By priority, in the order the batches were made.
    using BatchMap = Dictionary<AssetManagement::LoadPriority, AssetBatchInfo>;

    // Appends the asset to the batch of that priority, making the batch.
    void AddAsset(const std::string& asset, AssetManagement::LoadPriority priority);
    // The batch of that priority, made empty when there is none (the reference lasts until
    // the next batch is made).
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
