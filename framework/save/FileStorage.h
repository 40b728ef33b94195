#pragma once
// The storage of one save file whose objects are all of the save class T (see
// FileStorageBase for the file, its backups and its recovery). T must be registered; the
// storage tells it as its data type, so SaveManager::GetStorage<T> and the load and save
// helpers of SaveData find it.
//
//   FileStorage<Profile> storage("Profile", "Profile.dat", true);
//   storage.Initialize();
//   storage.LoadSync();

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/save/FileStorageBase.h"
#include "framework/save/SaveData.h"

namespace Framework::Save {

template <class T>
class FileStorage final : public FileStorageBase {
    static_assert(std::is_base_of_v<SaveData, T>, "a file storage keeps save objects");

public:
    FileStorage(std::string name, std::string file) : FileStorage(std::move(name), std::move(file), false) {}
    FileStorage(std::string name, std::string file, bool protect)
        : FileStorageBase(std::move(name), std::move(file), protect, TypeOf<T>()) {}

    // The objects as T, in order.
    std::vector<std::shared_ptr<T>> Objects() const {
        std::vector<std::shared_ptr<T>> objects;
        objects.reserve(Data().size());
        for (const Any& data : Data()) objects.push_back(data.AsShared<T>());
        return objects;
    }
};

}  // namespace Framework::Save
