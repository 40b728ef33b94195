/*
 * Holds at most one pending change for each storage, in the order the storages first came in. The
 * list keeps that order and the map finds a storage's entry; both share the same pooled entries
 * and must change together under the lock.
 */
#include "framework/save/S3ChangesPendingQueue.h"

#include <utility>

#include "platform/base/Exception.h"

namespace Framework::Save {

S3ChangesPendingQueue::S3ChangesPendingQueue() : _saveChangePool(PoolCapacity) {}

void S3ChangesPendingQueue::Clear() {
    // The mutex is recursive because Release locks it again while this method holds it.
    std::lock_guard<std::recursive_mutex> lock(_locker);
    for (const Entry& entry : _changesList) Release(entry);
    _changesList.clear();
    _changesMap.clear();
}

void S3ChangesPendingQueue::Enqueue(SaveChangesInfo change) {
    std::lock_guard<std::recursive_mutex> lock(_locker);
    const auto pending = _changesMap.find(change.Storage());
    if (pending == _changesMap.end()) {
        Entry entry = _saveChangePool.Get();
        entry->SaveChange = std::move(change);
        // The key is read from the entry because change has already been moved from.
        _changesMap.emplace(entry->SaveChange.Storage(), entry);
        _changesList.push_back(std::move(entry));
        return;
    }
    // A later change replaces the pending one without losing its place: with 2.0 pending, 3.5
    // replaces it, while 1.5 or another 2.0 is dropped.
    if (change.FrameTime() > pending->second->SaveChange.FrameTime()) pending->second->SaveChange = std::move(change);
}

void S3ChangesPendingQueue::Enqueue(LocalStorage* storage, Any data, float frameTime, SaveOperationType operation) {
    Enqueue(SaveChangesInfo(storage, std::move(data), frameTime, operation));
}

SaveChangesInfo S3ChangesPendingQueue::Dequeue() {
    std::lock_guard<std::recursive_mutex> lock(_locker);
    if (_changesList.empty()) throw Base::InvalidOperationException("Failed to dequeue an empty queue");
    const Entry entry = std::move(_changesList.front());
    _changesList.pop_front();
    // The map key comes from the record, so it is erased before the record is moved out, and the
    // move must precede the reset in Release.
    _changesMap.erase(entry->SaveChange.Storage());
    SaveChangesInfo change = std::move(entry->SaveChange);
    Release(entry);
    return change;
}

std::int32_t S3ChangesPendingQueue::Count() const {
    std::lock_guard<std::recursive_mutex> lock(_locker);
    return static_cast<std::int32_t>(_changesList.size());
}

void S3ChangesPendingQueue::Release(const Entry& entry) {
    std::lock_guard<std::recursive_mutex> lock(_locker);
    entry->Reset();
    _saveChangePool.Dispose(entry);
}

}  // namespace Framework::Save
