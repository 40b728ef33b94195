#pragma once
// The cloud-database mapping of one save-object class: its GCloudDBAttribute (the first on
// the class or its bases; none without one) and, for each public instance property that
// carries a GCloudDBFieldNameAttribute, that attribute with the property's name, in the
// order of the class's members.
//
// Mappings are made on the first request for a class and kept; a class without the
// attribute is looked up again on every request. Main thread only: the caches have no lock.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/TypeInfo.h"
#include "framework/save/GCloudDBAttribute.h"
#include "framework/save/GCloudDBFieldNameAttribute.h"

namespace Framework::Save {

class GCloudSaveInfo {
public:
    using FieldInfo = std::pair<std::shared_ptr<const GCloudDBFieldNameAttribute>, std::string>;

    explicit GCloudSaveInfo(std::shared_ptr<const GCloudDBAttribute> dbInfo) : _dbInfo(std::move(dbInfo)) {}

    // The mapping of the class, made on the first request; null for no type.
    static std::shared_ptr<const GCloudSaveInfo> GetSaveInfosForObject(const TypeInfo* type);
    // The class carries a GCloudDBAttribute that is not Dependent.
    static bool CanSave(const TypeInfo* type);

    void AddFieldInfo(std::shared_ptr<const GCloudDBFieldNameAttribute> field, std::string propertyName);
    const std::shared_ptr<const GCloudDBAttribute>& DBInfo() const { return _dbInfo; }
    const std::vector<FieldInfo>& FieldInfos() const { return _fieldInfos; }

private:
    static std::shared_ptr<const GCloudDBAttribute> GetDBInfo(const TypeInfo* type);

    std::shared_ptr<const GCloudDBAttribute> _dbInfo;
    std::vector<FieldInfo> _fieldInfos;
};

}  // namespace Framework::Save
