#pragma once
// The save system's own record, kept in the storage "SaveConfig": the save id (a new GUID on
// a first start) and whether that id is a local one (nothing sets it). Its JSON form holds
// the members "id" and "localId" (left out while false).

#include <optional>
#include <string>

#include "framework/save/SaveObject.h"

namespace Framework::Save {

class SaveConfiguration : public SaveObject {
public:
    SaveConfiguration() = default;

    std::optional<std::string> id;
    bool localId = false;

    static void Reflect(TypeBuilder<SaveConfiguration>& t) {
        t.Name("Framework.Save", "SaveConfiguration")
            .Base<SaveObject>()
            .Constructor<>()
            .Field("id", &SaveConfiguration::id)
            .Field("localId", &SaveConfiguration::localId);
    }
};

}  // namespace Framework::Save
