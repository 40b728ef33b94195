/*
 * Records static batches in one process-wide list instead of merging geometry. Combine consults
 * that list through IsPartOfStaticBatch, so a renderer taken once is left out of later batches
 * until Clear.
 */
#include "platform/engine/StaticBatchingUtility.h"

#include "platform/engine/Debug.h"

namespace Engine {

namespace {

std::vector<StaticBatchingUtility::Batch>& BatchRecord() {
    static std::vector<StaticBatchingUtility::Batch> batches;
    return batches;
}

}  // namespace

void StaticBatchingUtility::Combine(GameObject* root) {
    if (root == nullptr) {
        Debug::LogError("StaticBatchingUtility.Combine: no root to combine");
        return;
    }
    Batch batch{Handle<GameObject>(root), {}};
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>())
        if (!IsPartOfStaticBatch(renderer)) batch.renderers.emplace_back(renderer);
    // Added only after the scan, so the scan checks earlier batches alone. A root with no
    // renderers left to take still adds an empty batch.
    BatchRecord().push_back(std::move(batch));
}

bool StaticBatchingUtility::IsPartOfStaticBatch(const Renderer* renderer) {
    if (renderer == nullptr) return false;
    // Wrapped once so that the loops compare handle with handle.
    const Handle<Renderer> wanted(renderer);
    for (const Batch& batch : BatchRecord())
        for (const Handle<Renderer>& taken : batch.renderers)
            if (taken == wanted) return true;
    return false;
}

const std::vector<StaticBatchingUtility::Batch>& StaticBatchingUtility::Batches() { return BatchRecord(); }

void StaticBatchingUtility::Clear() { BatchRecord().clear(); }

}  // namespace Engine
