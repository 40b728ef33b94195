#pragma once
// The property bag of a save object: a map from key to value with a change event.
//
// A write stores the item, then, for an item that is not a number, flag or date: when the
// old entry and the item differ, raises Changed(ItemDeleted, old entry) when there was one
// and Changed(ItemAdded, item) when the item is present; and always Changed(ItemUpdated,
// the bag). Numbers, flags and dates raise only ItemUpdated.

#include <map>
#include <string>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/save/SaveOperationType.h"

namespace Framework::Save {

class ObjectPropertiesStore {
public:
    using ChangedList = HandlerList<SaveOperationType, const Any&>;

    EventAccess<SaveOperationType, const Any&> Changed() {
        return {_changed, EventAccess<SaveOperationType, const Any&>::Adding::Combine};
    }

    void SetProperty(const std::string& key, const Any& item);
    // The entry, absent when the key is not there.
    Any GetProperty(const std::string& key) const;
    bool HasProperty(const std::string& key) const { return _propertiesMap.contains(key); }
    const std::map<std::string, Any>& PropertyDictionary() const { return _propertiesMap; }

    static void Reflect(TypeBuilder<ObjectPropertiesStore>& t);

private:
    std::map<std::string, Any> _propertiesMap;
    ChangedList _changed;
};

}  // namespace Framework::Save

CELLBLOCK_EXTERN_TYPE(::Framework::Save::ObjectPropertiesStore)
