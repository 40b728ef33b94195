#pragma once
// A local storage that keeps its objects in memory, for the save tests; its write ends the
// pass at once unless told to hang. Drain() takes the records of the current queue.

#include <string>
#include <vector>

#include "framework/save/LocalStorage.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"

namespace SaveTests {

using namespace Framework;
using namespace Framework::Save;

class MemoryStorage : public LocalStorage {
public:
    explicit MemoryStorage(std::string name, const TypeInfo* dataType = nullptr)
        : LocalStorage(name, name + ".dat", dataType) {}

    std::vector<Any> GetData() const override { return _objects; }
    void LoadAsync(const std::function<void()>& callback) override {
        if (callback) callback();
    }
    void LoadSync() override { ++loads; }
    void ClearData() override { _objects.clear(); }
    void PushData(const Any& data) override {
        if (Find(data) == _objects.end()) _objects.push_back(data);
    }
    bool RemoveData(const Any& data) override {
        auto it = Find(data);
        if (it == _objects.end()) return false;
        _objects.erase(it);
        return true;
    }
    bool Holds(const SaveData& data) const { return Find(Any::Ref(&data)) != _objects.end(); }

    // The records of the current queue, taken out.
    std::vector<SaveChangesInfo> Drain() {
        std::vector<SaveChangesInfo> out;
        auto& queue = Changes().CurrentQueue();
        while (queue.Count() > 0) out.push_back(queue.Dequeue());
        return out;
    }

    bool hang = false;
    int writes = 0;
    int loads = 0;
    using LocalStorage::EndSave;
    using LocalStorage::EnterLock;
    using LocalStorage::ExitLock;
    using LocalStorage::FileLock;
    using LocalStorage::DataLock;

protected:
    void SaveSync() override { Write(); }
    void SaveAsync() override { Write(); }

private:
    void Write() {
        ++writes;
        if (!hang) EndSave();
    }
    std::vector<Any>::const_iterator Find(const Any& data) const {
        SaveData* wanted = data.TryGet<SaveData>();
        for (auto it = _objects.begin(); it != _objects.end(); ++it)
            if (wanted ? it->TryGet<SaveData>() == wanted : it->ReferenceEquals(data)) return it;
        return _objects.end();
    }
    std::vector<Any> _objects;
};

// A storage registered with the manager under a name no other test uses, enabled; it keeps
// objects of dataType when one is given.
inline MemoryStorage* NewStorage(const TypeInfo* dataType = nullptr) {
    static int count = 0;
    auto* storage = static_cast<MemoryStorage*>(SaveManager::Instance().AddLocalStorage(
        std::make_unique<MemoryStorage>("test" + std::to_string(++count), dataType)));
    storage->Enable();
    return storage;
}

}  // namespace SaveTests
