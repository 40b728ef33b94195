#pragma once
// The base of the storages that keep save objects on the device. Every change a bound save
// object reports becomes a stamped record in the change buffer (two queues that switch at
// the start of each save pass), and marks the storage dirty; while the save manager does
// not allow local saving, records wait in its pending list instead. A disabled storage
// drops changes.

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/save/BaseStorage.h"
#include "framework/save/BasicQueue.h"
#include "framework/save/SaveChangesBuffer.h"
#include "framework/save/SaveChangesInfo.h"

namespace Framework::Save {

class SaveManager;

class LocalStorage : public BaseStorage {
public:
    static constexpr std::string_view LogId = "Save";
    static constexpr std::int32_t BackupCount = 5;
    static constexpr std::string_view BackupPrefix = "_backup";
    using ChangesBuffer = SaveChangesBuffer<BasicQueue<SaveChangesInfo>, SaveChangesInfo>;

    static std::string SaveFolder();

    std::string ToString() const { return _name.empty() ? "Unknown" : _name; }
    std::string Name() const override { return _name; }
    const std::string& Filename() const { return _file; }
    // The exact class of the objects the storage keeps (null when it does not say).
    const TypeInfo* DataType() const { return _dataType; }

    // Empties the objects; records nothing.
    virtual void Clear() { ClearData(); }
    virtual void Delete() {}
    // The objects, in order.
    virtual std::vector<Any> GetData() const = 0;
    virtual void LoadAsync(const std::function<void()>& callback) = 0;
    virtual void LoadSync() = 0;
    virtual void SaveConfigChange(const std::string& field) { (void)field; }
    virtual void ReplaceData(const std::string& content) { (void)content; }
    virtual bool Protect() const { return _protect; }
    virtual void SetProtect(bool value) { _protect = value; }

    // Adds the object (never twice) and records ItemAdded.
    void Push(const Any& data);
    // Removes the object; records ItemDeleted when it was there and notify is set.
    bool Remove(const Any& data, bool notify);

    // Records a change made now (see the header comment).
    void NotifyChanges(SaveOperationType operation, const Any& value);
    // Marks the storage dirty and appends the record to the current queue (pending changes
    // arrive this way).
    void NotifyChanges(const SaveChangesInfo& change) override;
    void NotifyChanges() {}

    SaveManager* Parent() const { return _parent; }
    void SetParent(SaveManager* parent) { _parent = parent; }
    ChangesBuffer& Changes() { return _changesBuffer; }

    // PushData must not add an object already present; RemoveData gives whether it removed.
    virtual void ClearData() = 0;
    virtual void PushData(const Any& data) = 0;
    virtual bool RemoveData(const Any& data) = 0;

protected:
    LocalStorage(std::string name, std::string file, const TypeInfo* dataType = nullptr);

    void EnqueueChanges(SaveOperationType operation, const Any& value);
    void EnqueueChangesOnPrevious(SaveOperationType operation, const Any& value);
    // Hands the previous queue to the manager's dispatcher (nothing without a parent).
    void DispatchChanges();
    void OnBeginSave() override;

private:
    std::string _name;
    std::string _file;
    const TypeInfo* _dataType;
    ChangesBuffer _changesBuffer;
    bool _protect = false;
    SaveManager* _parent = nullptr;
};

}  // namespace Framework::Save
