#pragma once
// The provider of a user's online files and support saves, given to the save system at
// start-up; the save manager forwards its requests to it. A bucket names a bucket of the
// provider's service (none: its default).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/OnlineFile.h"

namespace Framework::Save {

// Receives the files found; none when there is nothing.
using RequestFilesCallback = std::function<void(const std::optional<std::vector<OnlineFile>>& files)>;

class IOnlineSupportProvider {
public:
    virtual ~IOnlineSupportProvider() = default;

    virtual void ListFiles(const std::string& userId, RequestFilesCallback callback) = 0;
    virtual void GetUserSave(const std::string& userId, RequestFilesCallback callback,
                             const std::optional<std::string>& bucket) = 0;
    virtual void GetUserFile(const std::string& userId, const std::string& file, RequestFilesCallback callback,
                             const std::optional<std::string>& bucket) = 0;
    virtual void GetUserFile(const std::string& userId, const std::vector<std::string>& files,
                             RequestFilesCallback callback, const std::optional<std::string>& bucket) = 0;
    virtual void HasOnlineSave(const std::string& userId, std::function<void(bool)> callback) = 0;
    virtual void HasSupportSaveAsync(const std::string& userId, std::function<void(bool)> callback) = 0;
    virtual void GetSupportSaveAsync(const std::string& userId, RequestFilesCallback callback) = 0;
    virtual void DeleteSupportSaveAsync(const std::string& userId, std::function<void()> callback) = 0;
};

}  // namespace Framework::Save
