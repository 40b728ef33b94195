#include "framework/save/ObjectPropertiesStore.h"

namespace Framework::Save {

void ObjectPropertiesStore::SetProperty(const std::string& key, const Any& item) {
    Any old;
    if (auto it = _propertiesMap.find(key); it != _propertiesMap.end()) old = it->second;
    _propertiesMap[key] = item;
    const bool valueType = item.HasValue() ? item.Type()->IsValueType() : (old.HasValue() && old.Type()->IsValueType());
    if (!valueType && !old.Equals(item)) {
        if (old.HasValue()) _changed.Raise(SaveOperationType::ItemDeleted, old);
        if (item.HasValue()) _changed.Raise(SaveOperationType::ItemAdded, item);
    }
    _changed.Raise(SaveOperationType::ItemUpdated, Any::Ref(this));
}

Any ObjectPropertiesStore::GetProperty(const std::string& key) const {
    auto it = _propertiesMap.find(key);
    return it == _propertiesMap.end() ? Any() : it->second;
}

}  // namespace Framework::Save

namespace Framework::Save {

void ObjectPropertiesStore::Reflect(TypeBuilder<ObjectPropertiesStore>& t) {
    t.Name("Framework.Save", "ObjectPropertiesStore").Constructor<>();
}

}  // namespace Framework::Save

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Save::ObjectPropertiesStore)
