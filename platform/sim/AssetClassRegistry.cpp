/*
 * Builds the field tables entry by entry and answers lookups in them by class name, C++ type and
 * field name. AddClass makes an empty table owned by the name map, with a plain pointer to the
 * same table in the type map; the builders in the header then fill it through AddEntry. Mistakes
 * in registration throw InvalidArgument, while a failed Find answers nullptr.
 */
#include "platform/sim/AssetClassRegistry.h"

namespace Lockstep {

std::vector<AssetFieldInfo> AssetClassInfo::Fields() const {
    std::vector<AssetFieldInfo> fields;
    fields.reserve(_entries.size());
    for (const auto& entry : _entries) {
        fields.push_back(entry.Info);
    }
    return fields;
}

// Scans in registration order. The pointer leads into the entry vector, so a later AddEntry to the
// same class may invalidate it.
const AssetFieldEntry* AssetClassInfo::FindField(const std::string& name) const {
    for (const auto& entry : _entries) {
        if (entry.Info.Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

void AssetClassInfo::AddEntry(AssetFieldEntry entry) {
    if (FindField(entry.Info.Name) != nullptr) {
        throw InvalidArgument("class " + _name + " has two fields named '" + entry.Info.Name + "'");
    }
    // Keeps field names apart from the loader's own keys such as "$class", which it skips at asset
    // level without looking for a field.
    if (!entry.Info.Name.empty() && entry.Info.Name[0] == '$') {
        throw InvalidArgument("field names beginning with '$' are reserved ('" + entry.Info.Name + "' of " + _name + ")");
    }
    _entries.push_back(std::move(entry));
}

AssetClassInfo& AssetClassRegistry::AddClass(std::string name, std::type_index type, bool isAsset) {
    if (name.empty()) {
        throw InvalidArgument("an asset class needs a name");
    }
    // Both duplicate checks come before either map changes, so a throw leaves the registry as it
    // was.
    if (_byName.count(name) != 0) {
        throw InvalidArgument("the asset class name '" + name + "' is registered twice");
    }
    if (_byType.count(type) != 0) {
        throw InvalidArgument("the type of asset class '" + name + "' is already registered as '" + _byType.at(type)->Name() + "'");
    }
    auto info = std::make_unique<AssetClassInfo>(name, type, isAsset);
    AssetClassInfo& result = *info;
    // Taken before ownership moves into _byName below; the table itself does not move, so the
    // pointer stays valid.
    _byType.emplace(type, info.get());
    _byName.emplace(std::move(name), std::move(info));
    return result;
}

const AssetClassInfo* AssetClassRegistry::FindByName(const std::string& name) const {
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const AssetClassInfo* AssetClassRegistry::FindByType(std::type_index type) const {
    const auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::string AssetClassRegistry::NameOf(std::type_index type) const {
    if (const AssetClassInfo* info = FindByType(type)) {
        return info->Name();
    }
    if (type == std::type_index(typeid(Asset))) {
        return "Asset";
    }
    return type.name();
}

}  // namespace Lockstep
