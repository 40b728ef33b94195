#pragma once
// The base of save objects: a property bag that is also a game-data property store, so a
// save object can serve as the store of a ProxyWrapper. Every change of the bag reaches the
// object's Changed handlers (the save system's storages subscribe there).
//
// Binding to storages, saving and loading belong to the save manager and come with it;
// here a save object keeps the name of its storage only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/IProxyData.h"
#include "framework/save/ObjectPropertiesStore.h"

namespace Framework::Save {

class SaveData : public Data::IProxyData {
public:
    // Provides the bag of a new object in place of a new ObjectPropertiesStore.
    using CreateStore = std::function<std::shared_ptr<ObjectPropertiesStore>(SaveData& owner)>;
    using ChangedList = HandlerList<SaveOperationType, const Any&>;

    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;
    ~SaveData() override = default;

    const std::optional<std::string>& Storage() const { return _storageName; }
    bool FromSave() const { return _fromSave; }
    void SetFromSave(bool value) { _fromSave = value; }

    // Untyped access of the bag (absent for an unknown key).
    void SetProperty(const std::string& key, const Any& value) override { SetPropertyImpl(key, value); }
    Any GetProperty(const std::string& key) override { return GetPropertyImpl(key); }
    bool HasProperty(const std::string& key) const { return _propertiesStore && _propertiesStore->HasProperty(key); }

    // Marks the object initialised and initialises every save object it holds directly or
    // in a list; then OnInitialized(FromSave()). Overrides call this first.
    virtual void Initialize();
    virtual bool IsInitialized() const { return _isInitialized; }

    // The changes of the bag, with the operation and its item (the bag itself for
    // ItemUpdated).
    EventAccess<SaveOperationType, const Any&> Changed() {
        return {_changed, EventAccess<SaveOperationType, const Any&>::Adding::Combine};
    }

    static void Reflect(TypeBuilder<SaveData>& t) {
        t.Name("Framework.Save", "SaveData").Implements<Data::IProxyData>().Abstract();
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
        SetPropertyImpl(key, Any(value));
    }

    virtual void OnInitialized(bool fromSave) { (void)fromSave; }
    virtual void SetPropertyImpl(const std::string& key, const Any& value);
    virtual Any GetPropertyImpl(const std::string& key);
    virtual ObjectPropertiesStore* Store() const { return _propertiesStore.get(); }

private:
    std::optional<std::string> _storageName;
    std::shared_ptr<ObjectPropertiesStore> _propertiesStore;
    bool _isInitialized = false;
    bool _fromSave = false;
    ChangedList _changed;
    ObjectPropertiesStore::ChangedList::HandlerType _storeHandler;
};

}  // namespace Framework::Save
