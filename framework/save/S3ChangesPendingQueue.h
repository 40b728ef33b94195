#pragma once
// The pending changes of an object-storage back end: at most one change per storage, always
// the newest. A change of a storage that has none pending joins the end of the queue; a
// newer one (a greater frame time) replaces the pending one in its place; an older or
// equally old one is dropped. Dequeue gives the oldest pending entry and frees it, so the
// storage's next change is queued again as a new entry at the end.
//
// Entries come from a pool of eight (more are made when all are in use) and go back to it,
// reset, when dequeued or cleared. A storage has a pending entry exactly when that entry is
// in the queue. Safe from any thread: every change happens under one re-entrant lock.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "core/IQueue.h"
#include "core/util/Pool.h"
#include "framework/save/S3SaveChangesInfo.h"
#include "framework/save/SaveChangesInfo.h"

namespace Framework::Save {

class S3ChangesPendingQueue final : public IQueue<SaveChangesInfo> {
public:
    static constexpr std::int32_t PoolCapacity = 8;

    S3ChangesPendingQueue();

    void Clear() override;
    void Enqueue(SaveChangesInfo change) override;
    void Enqueue(LocalStorage* storage, Any data, float frameTime, SaveOperationType operation);
    // The oldest pending change; an empty queue is an InvalidOperationException "Failed to
    // dequeue an empty queue".
    SaveChangesInfo Dequeue() override;
    std::int32_t Count() const override;

private:
    using Entry = std::shared_ptr<S3SaveChangesInfo>;
    void Release(const Entry& entry);

    mutable std::recursive_mutex _locker;
    Pool<S3SaveChangesInfo> _saveChangePool;
    std::deque<Entry> _changesList;
    std::map<const LocalStorage*, Entry> _changesMap;
};

}  // namespace Framework::Save
