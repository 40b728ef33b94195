#pragma once
// How a package's processing within one update ended, and why.

#include <cstdint>
#include <string>

namespace Framework::Patch {

enum class PatchOperationStatus : std::int32_t { Success = 0, Cancel = 1, Failed = 2 };

enum class PatchOperationDetail : std::int32_t {
    None = 0,
    SearchRestart = 1,
    NetworkOff = 2,
    DownloadError = 3,            // the manifest was not fetched or not usable, or a file failed
    DownloadCanceled = 4,         // the operation's download was cancelled
    NoUpdateRequired = 5,         // the package needed no update
    ManifestVersionMismatch = 6,  // the manifest is of another version than the one looked up
    ApplicationQuit = 7,          // the application quit during the operation
};

// "Success", "Cancel", "Failed".
std::string ToString(PatchOperationStatus status);
// "None", "SearchRestart", ... "ApplicationQuit".
std::string ToString(PatchOperationDetail detail);

}  // namespace Framework::Patch
