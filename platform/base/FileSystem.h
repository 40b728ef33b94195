#pragma once
// The file system the program works on: the disk (DiskFileSystem) unless a test installs
// another one, such as a FaultyFileSystem. Callers take it for one operation or one short
// sequence and do not keep it.

#include <memory>

#include "platform/base/IFileSystem.h"

namespace Base {

class FileSystem {
public:
    static std::shared_ptr<IFileSystem> Current();
    // Installs a file system; null puts the disk back.
    static void SetCurrent(std::shared_ptr<IFileSystem> fileSystem);
};

}  // namespace Base
