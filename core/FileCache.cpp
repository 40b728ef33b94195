#include "core/FileCache.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/IOException.h"
#include "core/internal/FileCacheState.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"

namespace Framework::IO {

namespace fs = std::filesystem;

namespace {

struct CacheState {
    std::mutex lock;
    std::optional<std::string> path;
};

CacheState& SharedCacheState() {
    static CacheState state;
    return state;
}

// `path` is `root` or lies below it (both lexically normal).
bool IsWithin(const fs::path& path, const fs::path& root) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator of the root
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// The full path of a cache name, or nothing when it leads outside the cache folder: through
// parent steps, or through a symbolic link (at any level) whose target lies outside or is
// missing.
std::optional<fs::path> FullPath(std::string_view name) {
    while (!name.empty() && (name.front() == '/' || name.front() == '\\')) name.remove_prefix(1);
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(FileCache::CachePath()), ec).lexically_normal();
    if (ec) return std::nullopt;
    const fs::path candidate = (root / fs::path(name)).lexically_normal();
    if (!IsWithin(candidate, root)) return std::nullopt;

    fs::path walk = root;
    for (const fs::path& part : candidate.lexically_relative(root)) {
        if (part.empty() || part == ".") continue;
        walk /= part;
        const fs::file_status status = fs::symlink_status(walk, ec);
        if (ec || !fs::exists(status)) break;  // nothing further exists to lead anywhere
        if (fs::is_symlink(status)) {
            const fs::path target = fs::canonical(walk, ec);
            if (ec || !IsWithin(target.lexically_normal(), root)) return std::nullopt;
        }
    }
    return candidate;
}

std::string Text(const fs::path& path) { return path.generic_string(); }

}  // namespace

namespace Internal {

void ResetFileCacheForTests() {
    CacheState& state = SharedCacheState();
    std::lock_guard guard(state.lock);
    state.path.reset();
}

}  // namespace Internal

std::string FileCache::CachePath() {
    CacheState& state = SharedCacheState();
    std::lock_guard guard(state.lock);
    if (!state.path) {
        state.path = Base::Path::Combine(Engine::Application::persistentDataPath(), "cache");
        Base::Directory::Create(*state.path);
    }
    return *state.path;
}

bool FileCache::Contains(std::string_view file) {
    const std::optional<fs::path> full = FullPath(file);
    return full && Base::File::Exists(Text(*full));
}

void FileCache::Write(std::string_view file, std::span<const std::uint8_t> bytes) {
    const std::optional<fs::path> full = FullPath(file);
    if (!full) return;
    const std::string folder = Text(full->parent_path());
    if (!Base::Directory::Exists(folder) && !Base::Directory::Create(folder)) {
        throw IOException("Could not create the folder " + folder);
    }
    if (!Base::File::WriteAllBytes(Text(*full), bytes)) throw IOException("Could not write the file " + Text(*full));
}

std::optional<std::vector<std::uint8_t>> FileCache::Read(std::string_view file) {
    const std::optional<fs::path> full = FullPath(file);
    if (!full || !Base::File::Exists(Text(*full))) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(Text(*full));
    if (!bytes) throw IOException("Could not read the file " + Text(*full));
    return bytes;
}

void FileCache::Delete() {
    for (const std::string& file : Base::Directory::ListFiles(CachePath())) {
        if (!Base::File::Delete(file)) throw IOException("Could not delete the file " + file);
    }
}

void FileCache::Delete(std::string_view path) {
    const std::optional<fs::path> full = FullPath(path);
    if (!full) return;
    const std::string text = Text(*full);
    if (Base::File::Exists(text)) {
        if (!Base::File::Delete(text)) throw IOException("Could not delete the file " + text);
    } else if (Base::Directory::Exists(text)) {
        if (!Base::Directory::DeleteEmpty(text)) throw IOException("Could not delete the folder " + text + " (is it empty?)");
    }
}

double FileCache::GetSize() { return GetSize(""); }

double FileCache::GetSize(std::string_view path) {
    const std::optional<fs::path> full = FullPath(path);
    if (!full) return 0;
    const std::string folder = Text(*full);
    if (!Base::Directory::Exists(folder)) throw IOException("Could not find the folder " + folder);
    double total = 0;
    for (const std::string& file : Base::Directory::ListFiles(folder)) {
        total += static_cast<double>(Base::File::Size(file).value_or(0)) * 9.5367431640625e-07;
    }
    return total;
}

}  // namespace Framework::IO
