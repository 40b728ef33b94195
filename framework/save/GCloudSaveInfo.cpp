/*
 * Builds the cloud-database mapping of a class from its attributes and shares the cached result.
 * GetSaveInfosForObject takes the class attribute from GetDBInfo, then walks the public instance
 * properties and pairs each field attribute with its property name. CanSave needs GetDBInfo alone,
 * so it builds no field list. Both caches are keyed by the type pointer and their entries are not
 * removed, so a mapping stays as first built.
 */
#include "framework/save/GCloudSaveInfo.h"

#include <map>

#include "core/util/MemberInfo.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

namespace {

struct Caches {
    std::map<const TypeInfo*, std::shared_ptr<const GCloudDBAttribute>> dbInfos;
    std::map<const TypeInfo*, std::shared_ptr<const GCloudSaveInfo>> saveInfos;
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

}  // namespace

void GCloudDBFieldNameAttribute::SetName(const std::string& value) {
    // Checked before the assignment, so a refused name leaves the old one in place. The
    // constructor comes through here as well, which makes Make fail on an empty name.
    if (value.empty()) throw Base::ArgumentNullException("value");
    _name = value;
}

Any GCloudDBFieldNameAttribute::Make(const std::string& name, std::string sharedTable, std::string sharedColumn) {
    auto attribute = std::make_shared<GCloudDBFieldNameAttribute>(name);
    attribute->SharedTable = std::move(sharedTable);
    attribute->SharedColumn = std::move(sharedColumn);
    return Any(std::move(attribute));
}

Any GCloudDBAttribute::Make(std::optional<std::string> resourceName, bool updatable, bool deletable, float sendDelay,
                            bool dependent) {
    auto attribute = std::make_shared<GCloudDBAttribute>();
    attribute->ResourceName = std::move(resourceName);
    attribute->Updatable = updatable;
    attribute->Deletable = deletable;
    attribute->SendDelay = sendDelay;
    attribute->Dependent = dependent;
    return Any(std::move(attribute));
}

std::shared_ptr<const GCloudDBAttribute> GCloudSaveInfo::GetDBInfo(const TypeInfo* type) {
    auto& cache = TheCaches().dbInfos;
    if (auto found = cache.find(type); found != cache.end()) return found->second;
    for (const Any& attribute : type->GetCustomAttributes(TypeOf<GCloudDBAttribute>(), true))
        if (attribute.TryGet<GCloudDBAttribute>()) {
            auto info = attribute.AsShared<GCloudDBAttribute>();
            cache.emplace(type, info);
            return info;
        }
    return nullptr;
}

std::shared_ptr<const GCloudSaveInfo> GCloudSaveInfo::GetSaveInfosForObject(const TypeInfo* type) {
    if (!type) return nullptr;
    auto& cache = TheCaches().saveInfos;
    if (auto found = cache.find(type); found != cache.end()) return found->second;
    // A class without the attribute still gets a mapping, with a null DBInfo, so callers must test
    // DBInfo before using it.
    auto info = std::make_shared<GCloudSaveInfo>(GetDBInfo(type));
    for (const MemberInfo* member : type->GetMembers(BindingFlags::Instance | BindingFlags::Public)) {
        if (member->MemberType() != MemberTypes::Property) continue;
        // A property with two field attributes gives two entries with the same property name.
        for (const Any& attribute : member->GetCustomAttributes(TypeOf<GCloudDBFieldNameAttribute>(), true))
            if (attribute.TryGet<GCloudDBFieldNameAttribute>())
                info->AddFieldInfo(attribute.AsShared<GCloudDBFieldNameAttribute>(), member->Name());
    }
    // Stored only once complete, so an exception during the walk leaves no half-filled mapping
    // behind.
    cache.emplace(type, info);
    return info;
}

bool GCloudSaveInfo::CanSave(const TypeInfo* type) {
    if (!type) return false;
    const std::shared_ptr<const GCloudDBAttribute> info = GetDBInfo(type);
    return info && !info->Dependent;
}

void GCloudSaveInfo::AddFieldInfo(std::shared_ptr<const GCloudDBFieldNameAttribute> field, std::string propertyName) {
    _fieldInfos.emplace_back(std::move(field), std::move(propertyName));
}

}  // namespace Framework::Save
