#include "platform/base/FileSystem.h"

#include <cstdlib>
#include <mutex>

#include "platform/base/DiskFileSystem.h"

namespace Base {

namespace {

struct Installed {
    std::mutex lock;
    std::shared_ptr<DiskFileSystem> disk = std::make_shared<DiskFileSystem>();  // the last default one
    std::shared_ptr<IFileSystem> current = disk;
};

// Kept for the whole process; at its normal end the default disk removes the files it has
// kept aside for later writes, since it is never destroyed.
Installed& SharedInstalled() {
    static Installed* state = [] {
        auto* installed = new Installed();
        std::atexit([] {
            Installed& state = SharedInstalled();
            std::lock_guard guard(state.lock);
            state.disk->RemoveSpares();
        });
        return installed;
    }();
    return *state;
}

}  // namespace

std::string_view ToString(FileErrorKind kind) {
    switch (kind) {
        case FileErrorKind::AccessDenied: return "AccessDenied";
        case FileErrorKind::OutOfSpace: return "OutOfSpace";
        case FileErrorKind::Other: return "Other";
    }
    return "Other";
}

std::shared_ptr<IFileSystem> FileSystem::Current() {
    Installed& state = SharedInstalled();
    std::lock_guard guard(state.lock);
    return state.current;
}

void FileSystem::SetCurrent(std::shared_ptr<IFileSystem> fileSystem) {
    Installed& state = SharedInstalled();
    std::lock_guard guard(state.lock);
    if (!fileSystem) fileSystem = state.disk = std::make_shared<DiskFileSystem>();
    state.current = std::move(fileSystem);
}

}  // namespace Base
