/*
 * Keeps one list of listeners for each operation kind. AddListener splits a combined value into
 * its kinds, while dispatching looks up the change's operation as it stands, so a change must
 * carry a single flag to reach its listeners.
 */
#include "framework/save/SaveChangesDispatcher.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace Framework::Save {

namespace {
constexpr SaveOperationType kKinds[] = {SaveOperationType::None,         SaveOperationType::ItemAdded,
                                        SaveOperationType::ItemDeleted,  SaveOperationType::ItemUpdated,
                                        SaveOperationType::StorageAdded, SaveOperationType::StorageDeleted,
                                        SaveOperationType::StorageUpdated};
}

void SaveChangesDispatcher::AddListener(IStorage* storage, SaveOperationType operations) {
    if (!storage) throw Base::ArgumentNullException("storage");
    const auto ops = static_cast<std::int32_t>(operations);
    if (ops == 0) return;
    for (SaveOperationType kind : kKinds) {
        const auto v = static_cast<std::int32_t>(kind);
        // ItemAdded | ItemDeleted puts the storage on two lists; None is passed over, since this
        // test would hold for every value.
        if (v != 0 && (ops & v) == v) _listenersMap[v].push_back(storage);
    }
}

bool SaveChangesDispatcher::RemoveListener(IStorage* storage) {
    if (!storage) return false;
    for (auto& [kind, list] : _listenersMap) {
        auto it = std::find(list.begin(), list.end(), storage);
        if (it != list.end()) list.erase(it);
    }
    return true;
}

// Count is read again on each turn, so changes that listeners add to the queue meanwhile are
// dispatched in the same call.
void SaveChangesDispatcher::DispatchChanges(IQueue<SaveChangesInfo>& queue) {
    while (queue.Count() > 0) DispatchChanges(queue.Dequeue());
}

void SaveChangesDispatcher::DispatchChanges(const SaveChangesInfo& change) {
    auto it = _listenersMap.find(static_cast<std::int32_t>(change.Operation()));
    if (it == _listenersMap.end()) return;
    for (IStorage* storage : it->second) storage->NotifyChanges(change);
}

}  // namespace Framework::Save
