#pragma once
// The cloud-database field of a save object's property, written on the property in the
// class's registration:
//
//   t.Property("Level", &Profile::Level, &Profile::SetLevel)
//       .Attribute(GCloudDBFieldNameAttribute::Make("level"));
//
// A value shared with another table names that table and its column. An empty name (at
// construction or later) is an ArgumentNullException naming "value".

#include <string>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"

namespace Framework::Save {

class GCloudDBFieldNameAttribute final : public Attribute {
public:
    explicit GCloudDBFieldNameAttribute(const std::string& name) { SetName(name); }

    const std::string& Name() const { return _name; }
    void SetName(const std::string& value);
    std::string SharedTable;
    std::string SharedColumn;
    // Both the shared table and its column are named.
    bool isShared() const { return !SharedTable.empty() && !SharedColumn.empty(); }

    static Any Make(const std::string& name, std::string sharedTable = {}, std::string sharedColumn = {});

    static void Reflect(TypeBuilder<GCloudDBFieldNameAttribute>& t) {
        t.Name("Framework.Save", "GCloudDBFieldNameAttribute").Base<Attribute>().Sealed();
    }

private:
    std::string _name;
};

}  // namespace Framework::Save
