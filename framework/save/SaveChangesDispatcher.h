#pragma once
// Passes recorded changes to the storages that listen for their kind, in the order the
// listeners were added. A listener added for several kinds is listed under each.

#include <cstdint>
#include <map>
#include <vector>

#include "core/IQueue.h"
#include "framework/save/IStorage.h"
#include "framework/save/SaveChangesInfo.h"

namespace Framework::Save {

class SaveChangesDispatcher {
public:
    // A null storage is an ArgumentNullException("storage"); adding twice lists twice.
    void AddListener(IStorage* storage, SaveOperationType operations);
    // Removes the first occurrence from every list; false for null.
    bool RemoveListener(IStorage* storage);
    // Takes every record out of the queue, in order, and dispatches it.
    void DispatchChanges(IQueue<SaveChangesInfo>& queue);
    // Passes the change to the listeners of exactly its operation; none: dropped.
    void DispatchChanges(const SaveChangesInfo& change);

private:
    std::map<std::int32_t, std::vector<IStorage*>> _listenersMap;
};

}  // namespace Framework::Save
