#pragma once
// The platform's file services that the portable file functions do not cover.

#include <string>

namespace Framework {

class NativeFileManager {
public:
    // Marks a file or folder as kept out of the platform's cloud backup. The devices of this
    // system have no such backup: nothing happens and the answer is true.
    static bool ExcludeFromCloudBackup(const std::string& path);
};

}  // namespace Framework
