#pragma once
// The declaration of a storage on a save-object class, written in the class's registration:
//
//   t.TypeAttribute(StorageAttribute::Make<UserData>("UserData", "UserData.dat", SaveFrequency::Seconds, 0.8f));
//
// A class may carry several; subclasses inherit them, but the save manager and the
// game-logic registry read only those written on the class itself. Each declaration knows
// how to make the storage of its class (a file storage of the class, for Make<T>).
//
// Checks of the setters: an empty name or file is an ArgumentNullException naming "Name" or
// "File"; a negative frequency an ArgumentException "Frequency must be greater than zero"
// (parameter "value"); 0 is accepted.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/save/SaveFrequency.h"

namespace Framework::Save {

class LocalStorage;

class StorageAttribute final : public Attribute {
public:
    // Makes the storage of the declared class (name, file, protect).
    using StorageFactory =
        std::function<std::unique_ptr<LocalStorage>(const std::string& name, const std::string& file, bool protect)>;

    StorageAttribute(const std::string& name, const std::string& file, StorageFactory factory);

    const std::string& Name() const { return _name; }
    void SetName(const std::string& value);
    const std::string& File() const { return _file; }
    void SetFile(const std::string& value);
    float Frequency() const { return _frequency; }
    void SetFrequency(float value);
    Save::SaveFrequency GetSaveFrequency() const { return _saveFrequency; }
    void SetSaveFrequency(Save::SaveFrequency value) { _saveFrequency = value; }
    bool CloudSaved() const { return _cloudSaved; }
    void SetCloudSaved(bool value) { _cloudSaved = value; }

    // A new storage for this declaration.
    std::unique_ptr<LocalStorage> CreateStorage(const std::string& name, const std::string& file, bool protect) const;

    // The declaration as a registration attribute, with the given storage factory.
    static Any Make(const std::string& name, const std::string& file, StorageFactory factory,
                    Save::SaveFrequency unit = Save::SaveFrequency::Frame, float frequency = 0, bool cloudSaved = true);
    // The declarations written on the class itself, in order (none for null).
    static std::vector<std::shared_ptr<const StorageAttribute>> Of(const TypeInfo* type);

    static void Reflect(TypeBuilder<StorageAttribute>& t) {
        t.Name("Framework.Save", "StorageAttribute").Base<Attribute>().Sealed();
    }

private:
    std::string _name;
    std::string _file;
    float _frequency = 0;
    Save::SaveFrequency _saveFrequency = Save::SaveFrequency::Frame;
    bool _cloudSaved = true;
    StorageFactory _factory;
};

}  // namespace Framework::Save
