#include "framework/save/SaveData.h"

namespace Framework::Save {

SaveData::SaveData(std::optional<std::string> storage, const CreateStore& createStore) {
    _propertiesStore = createStore ? createStore(*this) : std::make_shared<ObjectPropertiesStore>();
    if (_propertiesStore) {
        _storeHandler = _propertiesStore->Changed().Add(
            [this](SaveOperationType operation, const Any& data) { _changed.Raise(operation, data); });
    }
    if (storage && !storage->empty()) _storageName = std::move(storage);
}

void SaveData::SetPropertyImpl(const std::string& key, const Any& value) {
    if (_propertiesStore) _propertiesStore->SetProperty(key, value);
}

Any SaveData::GetPropertyImpl(const std::string& key) {
    return _propertiesStore ? _propertiesStore->GetProperty(key) : Any();
}

void SaveData::Initialize() {
    _isInitialized = true;
    if (_propertiesStore) {
        for (const auto& [key, value] : _propertiesStore->PropertyDictionary()) {
            if (!value.HasValue()) continue;
            if (SaveData* nested = value.TryGet<SaveData>()) {
                nested->Initialize();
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
    OnInitialized(_fromSave);
}

}  // namespace Framework::Save
