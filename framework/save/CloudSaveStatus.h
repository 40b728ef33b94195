#pragma once
// How the local save stands against the one kept on the backend.

#include <cstdint>

namespace Framework::Save {

enum class CloudSaveStatus : std::int32_t { NotSync = 0, NeedsUpload = 1, Sync = 2, NeedsDownload = 3 };

}  // namespace Framework::Save
