/*
 * Keeps a property bag, a storage binding and nested save objects in step. Property writes go to
 * the bag, whose Changed event comes back through OnStoreChanged; from there the change goes to
 * the object's own handlers first and then to the root storage. SetStorage makes and undoes the
 * binding, and SetRootStorage carries it down to nested objects, which then report to the same
 * storage without being added to its list by that step. Initialize reaches nested objects before
 * it finishes with their holder.
 */
#include "framework/save/SaveData.h"

#include "core/Log.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveManager.h"

namespace Framework::Save {

SaveData::SaveData(std::optional<std::string> storage, const CreateStore& createStore) {
    _propertiesStore = createStore ? createStore(*this) : std::make_shared<ObjectPropertiesStore>();
    if (Store()) {
        _storeHandler = Store()->Changed().Add(
            [this](SaveOperationType operation, const Any& data) { OnStoreChanged(operation, data); });
    }
    // No shared pointer owns the object while it is being constructed, so a storage named here is
    // given a plain reference by Self, not a shared one.
    SetStorage(storage);
}

SaveData::~SaveData() {
    // The bag may be shared with others: it must not call back into a freed object; and a
    // storage must not keep listing an object that is gone.
    if (_propertiesStore) _propertiesStore->Changed().Remove(_storeHandler);
    // The weak pointer behind Self has expired by now, so a plain reference stands for the object.
    if (_storageName && _rootStorage) _rootStorage->RemoveData(Any::Ref(this));
}

const std::map<std::string, Any>& SaveData::PropertyDictionary() const {
    static const std::map<std::string, Any> empty;
    ObjectPropertiesStore* store = Store();
    return store ? store->PropertyDictionary() : empty;
}

Any SaveData::Self() {
    if (std::shared_ptr<SaveData> shared = weak_from_this().lock()) return Any(std::move(shared));
    return Any::Ref(this);
}

void SaveData::SetStorage(const std::optional<std::string>& name) {
    const std::optional<std::string> wanted = (name && !name->empty()) ? name : std::nullopt;
    if (wanted == _storageName) return;
    if (_storageName) {
        // The object must be taken off the list while _rootStorage still points at the old
        // storage; ItemDeleted is recorded only if it was really listed there.
        if (_rootStorage && _rootStorage->RemoveData(Self()))
            _rootStorage->NotifyChanges(SaveOperationType::ItemDeleted, Self());
        SetRootStorage(nullptr);
        _storageName.reset();
    }
    if (!wanted) return;
    LocalStorage* storage = SaveManager::Instance().GetStorage(wanted);
    if (!storage) {
        Log::ErrorCategory(LocalStorage::LogId, "Cannot bind a save object to the unknown storage {0}", *wanted);
        return;
    }
    _storageName = wanted;
    SetRootStorage(storage);
    storage->PushData(Self());
    storage->NotifyChanges(SaveOperationType::ItemAdded, Self());
}

void SaveData::SetRootStorage(LocalStorage* storage) {
    _rootStorage = storage;
    if (ObjectPropertiesStore* store = Store()) {
        store->ForEachSaveObject([&](SaveData* nested) {
            // Without the test for itself, an object held in its own bag would recurse for ever.
            if (!nested || nested == this) return;
            nested->SetFromSave(_fromSave);
            nested->SetRootStorage(storage);
        });
    }
}

void SaveData::OnStoreChanged(SaveOperationType operation, const Any& data) {
    _changed.Raise(operation, data);
    if (!_rootStorage) return;
    // The bag passes itself as the item when it reports its own update. Such an event gives the
    // storage one record, this object's ItemUpdated; an event about an item gives two, the item's
    // own and then this object's.
    const bool isBag = data.HasValue() && data.Data() == static_cast<void*>(Store());
    if (!isBag && data.HasValue()) {
        SaveData* nested = data.TryGet<SaveData>();
        if (nested && nested != this) {
            if (operation == SaveOperationType::ItemDeleted) {
                nested->SetRootStorage(nullptr);
            } else if (operation == SaveOperationType::ItemAdded) {
                nested->SetFromSave(_fromSave);
                nested->SetRootStorage(_rootStorage);
            }
        }
    }
    if (!isBag) _rootStorage->NotifyChanges(operation, data);
    _rootStorage->NotifyChanges(SaveOperationType::ItemUpdated, Self());
}

void SaveData::SetPropertyImpl(const std::string& key, const Any& value) {
    if (ObjectPropertiesStore* store = Store()) store->SetProperty(key, value);
}

Any SaveData::GetPropertyImpl(const std::string& key) {
    ObjectPropertiesStore* store = Store();
    return store ? store->GetProperty(key) : Any();
}

void SaveData::Initialize() {
    _isInitialized = true;
    if (ObjectPropertiesStore* store = Store()) {
        for (const auto& [key, value] : store->PropertyDictionary()) {
            if (!value.HasValue()) continue;
            if (SaveData* nested = value.TryGet<SaveData>()) {
                nested->Initialize();
                continue;
            }
            if (const auto* walker = ObjectPropertiesStore::FindMapWalker(value.Type())) {
                (*walker)(value, [](const Any&, const Any& v) {
                    if (SaveData* nested = v.HasValue() ? v.TryGet<SaveData>() : nullptr) nested->Initialize();
                });
                continue;
            }
            const TypeOps& ops = value.Type()->Ops();
            if (!ops.length || !ops.getItem) continue;
            const std::size_t n = ops.length(value.Data());
            for (std::size_t i = 0; i < n; ++i) {
                Any element = ops.getItem(value, value.Data(), i);
                if (SaveData* nested = element.TryGet<SaveData>()) nested->Initialize();
            }
        }
    }
    // Comes last, so an override finds the nested objects already initialised.
    OnInitialized(_fromSave);
}

}  // namespace Framework::Save
