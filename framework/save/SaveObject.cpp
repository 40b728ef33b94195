/*
 * Guards a save object's id and describes the class to the type registry. The id lives in the
 * property bag under "id", and writes through reflection pass the same check as direct calls to
 * SetObjectId.
 */
#include "framework/save/SaveObject.h"

#include "core/Log.h"

namespace Framework::Save {

std::string SaveObject::ToString() const {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
    // A class that is not in the registry gets the plain fallback name.
    return type ? type->FullName() : "SaveObject";
}

// Once "a1" is stored, setting "a1" again returns silently and "b2" only leaves a trace. Null or
// empty input is ignored, so this method cannot clear an id.
void SaveObject::SetObjectId(const std::optional<std::string>& id) {
    if (!id || id->empty()) return;
    const std::optional<std::string> current = ObjectId();
    if (current == id) return;
    if (!current || current->empty()) {
        SetProperty("id", *id);
        return;
    }
    Log::Trace("<color=yellow>" + ToString() +
               "</color>: Attempting to set id on existing item,this means we didn't update user entry but created a "
               "new one instead\nWas " +
               *current + " but tried save as " + *id);
}

}  // namespace Framework::Save

namespace Framework::Save {

void SaveObject::Reflect(TypeBuilder<SaveObject>& t) {
    t.Name("Framework.Save", "SaveObject")
        .Base<SaveData>()
        .Property("ObjectId", &SaveObject::ObjectId,
                  [](SaveObject& o, std::optional<std::string> id) { o.SetObjectId(id); })
        .ReadsInPlace([](SaveObject& o) {
            // Static, so the key string is built once and not on each read.
            static const std::string key = "id";
            return o.PropertyInPlace<std::string>(key);
        });
}

}  // namespace Framework::Save

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Save::SaveObject)
