#pragma once
// A save object with an object id, kept in the bag under "id". The id is set once: a
// second, different id is refused with a trace.

#include "framework/save/SaveData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Save {

class SaveObject : public SaveData {
public:
    std::optional<std::string> ObjectId() { return GetProperty<std::optional<std::string>>("id"); }
    void SetObjectId(const std::optional<std::string>& id);

    // The object's class name.
    std::string ToString() const;

    static void Reflect(TypeBuilder<SaveObject>& t);

protected:
    SaveObject() = default;
    explicit SaveObject(std::optional<std::string> storage) : SaveData(std::move(storage)) {}
    SaveObject(std::optional<std::string> storage, const CreateStore& createStore)
        : SaveData(std::move(storage), createStore) {}
};

}  // namespace Framework::Save

CELLBLOCK_EXTERN_TYPE(::Framework::Save::SaveObject)
