#pragma once
// A save object with an object id, kept in the bag under "id". The id is set once: a
// second, different id is refused with a trace.

#include "framework/save/SaveData.h"

namespace Framework::Save {

class SaveObject : public SaveData {
public:
    std::optional<std::string> ObjectId() { return GetProperty<std::optional<std::string>>("id"); }
    void SetObjectId(const std::optional<std::string>& id);

    // The object's class name.
    std::string ToString() const;

    static void Reflect(TypeBuilder<SaveObject>& t) {
        t.Name("Framework.Save", "SaveObject")
            .Base<SaveData>()
            .Property("ObjectId", &SaveObject::ObjectId, &SaveObject::SetObjectId);
    }

protected:
    SaveObject() = default;
    explicit SaveObject(std::optional<std::string> storage) : SaveData(std::move(storage)) {}
    SaveObject(std::optional<std::string> storage, const CreateStore& createStore)
        : SaveData(std::move(storage), createStore) {}
};

}  // namespace Framework::Save
