#pragma once
// The base of save objects: a property bag that is also a game-data property store, so a
// save object can serve as the store of a ProxyWrapper. Every change of the bag reaches the
// object's Changed handlers and, once the object is bound, its root storage.
//
// Binding: writing Storage with a name the save manager knows adds the object to that
// storage's list and records ItemAdded; writing null or "" (or another name) first removes
// it, recording ItemDeleted when it was listed. A name the manager does not know is logged
// as an error and leaves the object unbound. Nested save objects (held directly, in lists
// or in maps) get the root storage and FromSave of their holder, and follow it as they are
// added, removed or replaced.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/HandlerList.h"
#include "core/IInitializeObject.h"
#include "core/Log.h"
#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/IProxyData.h"
#include "framework/save/ObjectPropertiesStore.h"
#include "framework/save/SaveManager.h"

namespace Framework::Save {

class LocalStorage;
class SaveObject;

namespace Detail {
template <class T>
struct MapOf {
    using Type = T;
};
template <class T>
struct MapOf<std::shared_ptr<T>> {
    using Type = T;
};
// Maps (entries with first and second) written through typed writes get a walker, so the
// bag can reach the save objects among their keys and values.
template <class T>
void RegisterMapWalkerOf() {
    using M = typename MapOf<T>::Type;
    {
        if constexpr (requires(const M& m) {
                          (*m.begin()).first;
                          (*m.begin()).second;
                      }) {
            static const bool registered = [] {
                ObjectPropertiesStore::RegisterMapWalker(
                    TypeOf<M>(), [](const Any& map, const std::function<void(const Any&, const Any&)>& visit) {
                        const M* m = map.TryGet<M>();
                        if (!m) return;
                        for (const auto& entry : *m) visit(Any(entry.first), Any(entry.second));
                    });
                return true;
            }();
            (void)registered;
        }
    }
}
}  // namespace Detail

class SaveData : public Data::IProxyData, public IInitializeObject, public std::enable_shared_from_this<SaveData> {
public:
    // Provides the bag of a new object in place of a new ObjectPropertiesStore.
    using CreateStore = std::function<std::shared_ptr<ObjectPropertiesStore>(SaveData& owner)>;
    using ChangedList = HandlerList<SaveOperationType, const Any&>;

    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;
    ~SaveData() override;

    const std::optional<std::string>& Storage() const { return _storageName; }
    void SetStorage(const std::optional<std::string>& name);
    bool FromSave() const { return _fromSave; }
    void SetFromSave(bool value) { _fromSave = value; }

    // Untyped access of the bag (absent for an unknown key).
    void SetProperty(const std::string& key, const Any& value) override { SetPropertyImpl(key, value); }
    Any GetProperty(const std::string& key) override { return GetPropertyImpl(key); }
    bool HasProperty(const std::string& key) const { return _propertiesStore && _propertiesStore->HasProperty(key); }
    // The bag's entry under `key` as the bag keeps it, not copied: the in-place reader of a
    // reflected property whose getter reads GetProperty<std::optional<T>>(key). Absent for an
    // absent key; an entry that is not exactly a T is an InvalidCastException, as for the
    // getter.
    template <class T>
    Any PropertyInPlace(const std::string& key) {
        Any value = GetPropertyImpl(key);
        if (value.HasValue()) (void)value.As<const T*>();
        return value;
    }
    const std::map<std::string, Any>& PropertyDictionary() const;

    // The storage that receives this object's changes (its own, or its holder's); writing
    // it passes it, with FromSave, on to every nested save object.
    LocalStorage* RootStorage() const { return _rootStorage; }
    void SetRootStorage(LocalStorage* storage);

    // This object as a value: shared when it is owned by a shared pointer.
    Any Self();

    void NotifyChange(bool immediate) { (void)immediate; }

    // The load and save helpers, over the save manager's storage of T named storageName
    // (SaveManager::GetStorage<T>).
    // Empties the storage, adds this object (recording ItemAdded) and runs a save pass. A
    // storage that does not exist is logged as an error and nothing is done.
    template <class T>
    void SaveLocally(bool saveAsync, const std::string& storageName);
    // The storage's objects, after reloading its file when forceLoad; none when there is no
    // such storage.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadLocally(bool forceLoad, const std::string& storageName);
    // The storage's first object; null when there is none or it is not a T.
    template <class T>
    static std::shared_ptr<T> LoadSingleInstanceLocally(bool forceLoad, const std::string& storageName);
    // The storage's first object whose ObjectId is objectId; null when none has it.
    template <class T>
    static std::shared_ptr<T> LoadObjectWithId(const std::string& objectId, const std::string& storageName);

    // Marks the object initialised and initialises every save object it holds directly, in
    // a list or as a map value (not map keys); then OnInitialized(FromSave()). Overrides
    // call this first.
    void Initialize() override;
    virtual bool IsInitialized() const { return _isInitialized; }

    // The changes of the bag, with the operation and its item (the bag itself for
    // ItemUpdated).
    EventAccess<SaveOperationType, const Any&> Changed() {
        return {_changed, EventAccess<SaveOperationType, const Any&>::Adding::Combine};
    }

    // The members a storage's owner reads are left out of the JSON form.
    static void Reflect(TypeBuilder<SaveData>& t) {
        t.Name("Framework.Save", "SaveData").Implements<Data::IProxyData>().Abstract();
        t.Property("Storage", &SaveData::Storage,
                   [](SaveData& s, std::optional<std::string> name) { s.SetStorage(name); })
            .JsonIgnore();
        t.Property("FromSave", &SaveData::FromSave, &SaveData::SetFromSave).JsonIgnore();
    }

protected:
    SaveData() : SaveData(std::nullopt, nullptr) {}
    explicit SaveData(std::optional<std::string> storage) : SaveData(std::move(storage), nullptr) {}
    SaveData(std::optional<std::string> storage, const CreateStore& createStore);

    // Typed access for the accessors of subclasses: zero, false or null for an absent key;
    // an entry that is not exactly a T is an InvalidCastException.
    template <class T>
    T GetProperty(const std::string& key) {
        Any value = GetPropertyImpl(key);
        if (!value.HasValue()) return T{};
        return value.As<T>();
    }
    template <class T>
    void SetProperty(const std::string& key, const T& value) {
        Detail::RegisterMapWalkerOf<T>();
        SetPropertyImpl(key, Any(value));
    }

    virtual void OnInitialized(bool fromSave) { (void)fromSave; }
    virtual void SetPropertyImpl(const std::string& key, const Any& value);
    virtual Any GetPropertyImpl(const std::string& key);
    virtual ObjectPropertiesStore* Store() const { return _propertiesStore.get(); }

private:
    void OnStoreChanged(SaveOperationType operation, const Any& data);

    std::optional<std::string> _storageName;
    LocalStorage* _rootStorage = nullptr;
    std::shared_ptr<ObjectPropertiesStore> _propertiesStore;
    bool _isInitialized = false;
    bool _fromSave = false;
    ChangedList _changed;
    ObjectPropertiesStore::ChangedList::HandlerType _storeHandler;
};

template <class T>
void SaveData::SaveLocally(bool saveAsync, const std::string& storageName) {
    LocalStorage* storage = SaveManager::Instance().GetStorage<T>(storageName);
    if (!storage) {
        Log::ErrorCategory(LocalStorage::LogId, "Cannot save locally: no storage {0} of {1}", storageName,
                           TypeOf<T>()->ToString());
        return;
    }
    storage->Clear();
    storage->Push(Self());
    storage->Save(saveAsync);
}

template <class T>
std::optional<std::vector<std::shared_ptr<T>>> SaveData::LoadLocally(bool forceLoad, const std::string& storageName) {
    LocalStorage* storage = SaveManager::Instance().GetStorage<T>(storageName);
    if (!storage) return std::nullopt;
    if (forceLoad) storage->LoadSync();
    std::vector<std::shared_ptr<T>> objects;
    for (const Any& data : storage->GetData())
        if (data.HasValue() && data.TryGet<T>()) objects.push_back(data.AsShared<T>());
    return objects;
}

template <class T>
std::shared_ptr<T> SaveData::LoadSingleInstanceLocally(bool forceLoad, const std::string& storageName) {
    LocalStorage* storage = SaveManager::Instance().GetStorage<T>(storageName);
    if (!storage) return nullptr;
    if (forceLoad) storage->LoadSync();
    const std::vector<Any> data = storage->GetData();
    if (data.empty() || !data.front().HasValue() || !data.front().TryGet<T>()) return nullptr;
    return data.front().AsShared<T>();
}

template <class T>
std::shared_ptr<T> SaveData::LoadObjectWithId(const std::string& objectId, const std::string& storageName) {
    static_assert(std::is_base_of_v<SaveObject, T>, "objects with an id are SaveObjects");
    std::optional<std::vector<std::shared_ptr<T>>> objects = LoadLocally<T>(false, storageName);
    if (!objects) return nullptr;
    for (const std::shared_ptr<T>& object : *objects)
        if (object && object->ObjectId() == objectId) return object;
    return nullptr;
}

}  // namespace Framework::Save
