/*
 * Ignores the path; callers can treat the exclusion as done.
 */
#include "framework/app/NativeFileManager.h"

namespace Framework {

bool NativeFileManager::ExcludeFromCloudBackup(const std::string&) { return true; }

}  // namespace Framework
