#pragma once
// How a save-object class maps to a resource of a cloud database, written in the class's
// registration (a class may carry several; subclasses inherit them):
//
//   t.TypeAttribute(GCloudDBAttribute::Make("players", /*updatable*/ true, /*deletable*/ false));
//
// Only Dependent is read here (a dependent class is not saved on its own); the other values
// are carried for the back end.

#include <optional>
#include <string>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"

namespace Framework::Save {

class GCloudDBAttribute final : public Attribute {
public:
    std::optional<std::string> ResourceName;
    bool Updatable = true;
    bool Deletable = false;
    float SendDelay = 0;
    bool Dependent = false;

    static Any Make(std::optional<std::string> resourceName = std::nullopt, bool updatable = true,
                    bool deletable = false, float sendDelay = 0, bool dependent = false);

    static void Reflect(TypeBuilder<GCloudDBAttribute>& t) {
        t.Name("Framework.Save", "GCloudDBAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Save
