/*
 * Holds the declaration of a storage: its name, file, save frequency, cloud flag and the factory
 * that makes it. Make builds a declaration through the checking setters and wraps it for a class's
 * registration; Of reads the declarations back from a type.
 */
#include "framework/save/StorageAttribute.h"

#include "framework/save/LocalStorage.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

StorageAttribute::StorageAttribute(const std::string& name, const std::string& file, StorageFactory factory)
    : _factory(std::move(factory)) {
    // Going through the setters applies their checks, so construction fails on an empty name or
    // file.
    SetName(name);
    SetFile(file);
}

void StorageAttribute::SetName(const std::string& value) {
    // Thrown before the assignment, so a refused value leaves the old name in place.
    if (value.empty()) throw Base::ArgumentNullException("Name");
    _name = value;
}

void StorageAttribute::SetFile(const std::string& value) {
    if (value.empty()) throw Base::ArgumentNullException("File");
    _file = value;
}

void StorageAttribute::SetFrequency(float value) {
    if (value < 0) throw Base::ArgumentException("Frequency must be greater than zero", "value");
    _frequency = value;
}

std::unique_ptr<LocalStorage> StorageAttribute::CreateStorage(const std::string& name, const std::string& file,
                                                              bool protect) const {
    // Name and file are the caller's arguments, not this declaration's own fields. Without a
    // factory the result is null.
    return _factory ? _factory(name, file, protect) : nullptr;
}

Any StorageAttribute::Make(const std::string& name, const std::string& file, StorageFactory factory,
                           Save::SaveFrequency unit, float frequency, bool cloudSaved) {
    auto attribute = std::make_shared<StorageAttribute>(name, file, std::move(factory));
    attribute->SetSaveFrequency(unit);
    attribute->SetFrequency(frequency);
    attribute->SetCloudSaved(cloudSaved);
    return Any(std::move(attribute));
}

std::vector<std::shared_ptr<const StorageAttribute>> StorageAttribute::Of(const TypeInfo* type) {
    std::vector<std::shared_ptr<const StorageAttribute>> declarations;
    if (!type) return declarations;
    // The false argument leaves out attributes inherited from base classes.
    for (const Any& attribute : type->GetCustomAttributes(TypeOf<StorageAttribute>(), false))
        if (attribute.TryGet<StorageAttribute>()) declarations.push_back(attribute.AsShared<StorageAttribute>());
    return declarations;
}

}  // namespace Framework::Save
