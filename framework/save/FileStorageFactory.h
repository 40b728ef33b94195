#pragma once
// The file storages of a save class: the factory a storage declaration carries, the
// declaration itself for a class's registration, and SaveManager::AddStorage<T>.
//
//   static void Reflect(TypeBuilder<UserData>& t) {
//       t.Name("Game", "UserData").Base<SaveObject>().Constructor<>();
//       t.TypeAttribute(DeclareStorage<UserData>("UserData", "UserData.dat", SaveFrequency::Seconds, 0.8f));
//   }

#include <memory>
#include <optional>
#include <string>

#include "framework/save/FileStorage.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StorageAttribute.h"

namespace Framework::Save {

template <class T>
std::unique_ptr<LocalStorage> MakeFileStorage(const std::string& name, const std::string& file, bool protect) {
    return std::make_unique<FileStorage<T>>(name, file, protect);
}

// A storage declaration whose storage is a file storage of T.
template <class T>
Any DeclareStorage(const std::string& name, const std::string& file, SaveFrequency unit = SaveFrequency::Frame,
                   float frequency = 0, bool cloudSaved = true) {
    return StorageAttribute::Make(name, file, &MakeFileStorage<T>, unit, frequency, cloudSaved);
}

template <class T>
LocalStorage* SaveManager::AddStorage(const std::string& name, const std::string& file, bool protect, bool saveOnline,
                                      std::optional<SaveFrequency> unit, float frequency) {
    (void)saveOnline;
    return AddStorage(name, file, &MakeFileStorage<T>, protect, unit, frequency);
}

}  // namespace Framework::Save
