/*
 * Sorts assets into one batch per priority, then turns the batches' separate answers into a single
 * event. Make all batches and set their callbacks before Load, because the finish test compares
 * the count with the map's size at that moment.
 */
#include "framework/app/startup/SceneStorage.h"

#include <memory>

#include "core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/IAssetHandler.h"

namespace Framework::SceneManagement {

using AssetManagement::AssetManager;
using AssetManagement::LoadAssetResult;
using AssetManagement::LoadPriority;

SceneStorage::AssetBatchInfo& SceneStorage::Batch(LoadPriority priority) {
    if (AssetBatchInfo* batch = _batchsMap.Find(priority)) return *batch;
    AssetBatchInfo& made = _batchsMap[priority];
    // A new map entry does not know its key, so the priority is copied into it here.
    made.Priority = priority;
    return made;
}

void SceneStorage::AddAsset(const std::string& asset, LoadPriority priority) { Batch(priority).Assets.push_back(asset); }

void SceneStorage::Load() {
    if (_batchsMap.Empty()) {
        AssetLoaded.Raise();
        return;
    }
    AssetManager* manager = AssetManager::Instance();
    if (manager == nullptr) {
        Log::ErrorCategory("SceneStorage", "Cannot load the scene's assets without the asset manager");
        return;
    }
    for (const auto& [priority, batch] : _batchsMap) {
        // The callback is copied but this storage is captured as a plain pointer, so the storage
        // must outlive its requests.
        auto handler = std::make_shared<AssetManagement::AssetHandler>([this, callback = batch.Callback](const LoadAssetResult& result) {
            if (callback) callback(result);
            BatchFinished();
        });
        manager->GetAssetAsync(batch.Assets, handler, priority);
    }
}

void SceneStorage::BatchFinished() {
    ++_processedBatch;
    // With three batches, the third answer raises the event, whatever order they arrive in.
    if (_processedBatch == static_cast<int>(_batchsMap.Count())) AssetLoaded.Raise();
}

}  // namespace Framework::SceneManagement
