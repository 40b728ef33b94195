/*
 * Turns changes to a storage's objects into records and queues them for the save pass. Push and
 * Remove change the data first and then notify; the notification goes to this storage's buffer or
 * to the manager's pending list. OnBeginSave switches the queues, and DispatchChanges then hands
 * over the previous one.
 */
#include "framework/save/LocalStorage.h"

#include "framework/save/SaveManager.h"

namespace Framework::Save {

LocalStorage::LocalStorage(std::string name, std::string file, const TypeInfo* dataType)
    : _name(std::move(name)), _file(std::move(file)), _dataType(dataType) {
    StartWatchdog();
}

std::string LocalStorage::SaveFolder() { return SaveManager::SaveFolder; }

void LocalStorage::Push(const Any& data) {
    PushData(data);
    NotifyChanges(SaveOperationType::ItemAdded, data);
}

bool LocalStorage::Remove(const Any& data, bool notify) {
    const bool removed = RemoveData(data);
    if (removed && notify) NotifyChanges(SaveOperationType::ItemDeleted, data);
    return removed;
}

void LocalStorage::NotifyChanges(SaveOperationType operation, const Any& value) {
    if (!CanSave()) return;
    SaveManager& manager = SaveManager::Instance();
    if (manager.CanSaveLocally()) {
        SetAsDirty();
        EnqueueChanges(operation, value);
    } else {
        // The storage is not marked dirty here; that happens when the record comes back through
        // the other NotifyChanges overload.
        manager.RegisterPendingChange(SaveChangesInfo(operation, this, value, true));
    }
}

// Neither CanSave nor the manager is asked here, and the record is queued as it was made.
void LocalStorage::NotifyChanges(const SaveChangesInfo& change) {
    SetAsDirty();
    _changesBuffer.Enqueue(change);
}

void LocalStorage::EnqueueChanges(SaveOperationType operation, const Any& value) {
    _changesBuffer.Enqueue(SaveChangesInfo(operation, this, value, true));
}

// Puts the record in the queue that DispatchChanges hands over, not in the one that collects new
// changes.
void LocalStorage::EnqueueChangesOnPrevious(SaveOperationType operation, const Any& value) {
    _changesBuffer.EnqueueOnPrevious(SaveChangesInfo(operation, this, value, true));
}

void LocalStorage::DispatchChanges() {
    if (!_parent) return;
    if (auto* previous = _changesBuffer.PreviousQueue()) _parent->ChangesDispatcher().DispatchChanges(*previous);
}

void LocalStorage::OnBeginSave() {
    BaseStorage::OnBeginSave();
    _changesBuffer.SwitchQueue();
}

}  // namespace Framework::Save
