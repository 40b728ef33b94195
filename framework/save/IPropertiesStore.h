#pragma once
// The interface of a save object's property bag: a map from key to value that reports every
// change of itself and of the collections it watches.

#include <functional>
#include <map>
#include <string>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "framework/save/SaveOperationType.h"

namespace Framework::Save {

class SaveData;

using PropertyStoreChangedEventHandler = Handler<SaveOperationType, const Any&>;

class IPropertiesStore {
public:
    virtual ~IPropertiesStore() = default;

    virtual PropertyStoreChangedEventHandler AddChanged(PropertyStoreChangedEventHandler handler) = 0;
    virtual bool RemoveChanged(const PropertyStoreChangedEventHandler& handler) = 0;
    virtual void SetProperty(const std::string& key, const Any& item) = 0;
    // The entry, absent when the key is not there.
    virtual Any GetProperty(const std::string& key) const = 0;
    virtual bool HasProperty(const std::string& key) const = 0;
    virtual const std::map<std::string, Any>& PropertyDictionary() const = 0;
    // Runs the action on every save object the bag holds directly, in lists, or as map keys
    // and values (null elements included as null).
    virtual void ForEachSaveObject(const std::function<void(SaveData*)>& action) const = 0;
};

}  // namespace Framework::Save
