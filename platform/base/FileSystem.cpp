#include "platform/base/FileSystem.h"

#include <mutex>

#include "platform/base/DiskFileSystem.h"

namespace Base {

namespace {

struct Installed {
    std::mutex lock;
    std::shared_ptr<IFileSystem> current = std::make_shared<DiskFileSystem>();
};

Installed& SharedInstalled() {
    static Installed* state = new Installed();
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
    state.current = fileSystem ? std::move(fileSystem) : std::make_shared<DiskFileSystem>();
}

}  // namespace Base
