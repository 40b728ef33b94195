#pragma once
// The property bag of a save object: a map from key to value with a change event.
//
// A write stores the item, then, for an item that is not a number, flag or date: moves the
// bag's collection handler from the old entry to the item (for collections that announce
// their changes); when the old entry and the item differ, raises Changed(ItemDeleted, old
// entry) when there was one and Changed(ItemAdded, item) when the item is present; and
// always Changed(ItemUpdated, the bag). Numbers, flags and dates raise only ItemUpdated.
//
// A watched collection that holds save objects (by its exact type's classification) raises,
// for each removed item, ItemDeleted, then for each added item ItemAdded (map entries: the
// key when keys are save objects, then the value when values are); every change of a
// watched collection then raises ItemUpdated(the bag).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/INotifyCollectionChanged.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/save/IPropertiesStore.h"
#include "framework/save/SaveOperationType.h"

namespace Framework::Save {

class ObjectPropertiesStore : public IPropertiesStore {
public:
    using ChangedList = HandlerList<SaveOperationType, const Any&>;
    // Visits the keys and the values of a map value, as Any.
    using MapWalker = std::function<void(const Any& map, const std::function<void(const Any&, const Any&)>& visit)>;

    // What a stored type is to the save system: a save object, a list or a map of them.
    class SaveObjectContainerInfo {
    public:
        SaveObjectContainerInfo(const TypeInfo* type, std::optional<std::vector<bool>> arguments)
            : _type(type), _saveObjectArguments(std::move(arguments)) {}
        const TypeInfo* Type() const { return _type; }
        bool IsProperty() const { return !_saveObjectArguments; }
        bool IsList() const { return _saveObjectArguments && _saveObjectArguments->size() == 1; }
        bool IsDictionary() const { return _saveObjectArguments && _saveObjectArguments->size() == 2; }
        bool IsFirstArgsSaveObject() const { return _saveObjectArguments && !_saveObjectArguments->empty() && (*_saveObjectArguments)[0]; }
        bool IsSecondArgsSaveObject() const { return _saveObjectArguments && _saveObjectArguments->size() >= 2 && (*_saveObjectArguments)[1]; }
        bool IsSaveObjectContainer() const { return IsFirstArgsSaveObject() || IsSecondArgsSaveObject(); }

    private:
        const TypeInfo* _type;
        std::optional<std::vector<bool>> _saveObjectArguments;
    };

    ObjectPropertiesStore();
    ~ObjectPropertiesStore() override;
    ObjectPropertiesStore(const ObjectPropertiesStore&) = delete;
    ObjectPropertiesStore& operator=(const ObjectPropertiesStore&) = delete;

    EventAccess<SaveOperationType, const Any&> Changed() {
        return {_changed, EventAccess<SaveOperationType, const Any&>::Adding::Combine};
    }
    PropertyStoreChangedEventHandler AddChanged(PropertyStoreChangedEventHandler handler) override {
        return _changed.Add(std::move(handler));
    }
    bool RemoveChanged(const PropertyStoreChangedEventHandler& handler) override { return _changed.Remove(handler); }

    void SetProperty(const std::string& key, const Any& item) override;
    Any GetProperty(const std::string& key) const override;
    bool HasProperty(const std::string& key) const override { return _propertiesMap.contains(key); }
    const std::map<std::string, Any>& PropertyDictionary() const override { return _propertiesMap; }
    void ForEachSaveObject(const std::function<void(SaveData*)>& action) const override;

    // The classification of a type (classified first when it has no entry yet); null when the
    // type is neither a save object nor a list or map of them.
    static const SaveObjectContainerInfo* Classify(const TypeInfo* type);
    // Whether a type is a save object: a strict subclass of SaveData or of ProxyWrapper.
    static bool IsSaveObjectType(const TypeInfo* type);
    // The save object of an element: null for null, a ProxyWrapper's proxy data when that is
    // exactly a SaveObjectProxy (else null), a SaveData itself; anything else is an
    // InvalidCastException.
    static SaveData* AsSaveObject(const Any& element);
    // Lets the bag walk the entries of a map type (registered by the typed writes of save
    // objects; a map type never written through them is not walked).
    static void RegisterMapWalker(const TypeInfo* mapType, MapWalker walker);
    static const MapWalker* FindMapWalker(const TypeInfo* mapType);

    static void Reflect(TypeBuilder<ObjectPropertiesStore>& t);

private:
    void OnCollectionChanged(const Any& sender, const Collections::NotifyCollectionChangedEventArgs& e);
    void RaiseItem(SaveOperationType operation, const Any& item, const SaveObjectContainerInfo& info);

    std::map<std::string, Any> _propertiesMap;
    ChangedList _changed;
    Collections::NotifyCollectionChangedEventHandler _collectionHandler;
};

}  // namespace Framework::Save

CELLBLOCK_EXTERN_TYPE(::Framework::Save::ObjectPropertiesStore)
