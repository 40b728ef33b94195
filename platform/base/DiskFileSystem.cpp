#include "platform/base/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>

#include "platform/base/File.h"
#include "platform/base/internal/FolderOf.h"

namespace Base {

namespace {

FileErrorKind KindOf(int code) {
    switch (code) {
        case EACCES:
        case EPERM:
        case EROFS: return FileErrorKind::AccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileErrorKind::OutOfSpace;
        default: return FileErrorKind::Other;
    }
}

// Fills the error (when asked for) from an errno value; always false.
bool Fail(FileError* error, int code, std::string_view what, std::string_view path) {
    if (error) {
        error->Kind = KindOf(code);
        error->Message = std::string(what) + " " + std::string(path) + ": " + std::strerror(code);
    }
    return false;
}

using Internal::FolderOf;

// Closes the descriptor, keeping the first error.
int CloseKeeping(int fd, int code) {
    if (::close(fd) != 0 && code == 0) return errno;
    return code;
}

// Writes all the bytes at the descriptor's place, then flushes them to the disk; 0 or the
// errno value of the step that failed.
int WriteAndFlush(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) != 0 ? errno : 0;
}

// The rename is durable only once its folder is; a failure here leaves the new file in
// place, so it is not a failure of the write. True when the folder was flushed.
bool SyncFolderNamed(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    (void)::close(fd);
    return flushed;
}

// The file type bits of what the path names (following links); 0 when nothing can be found.
mode_t TypeOf(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The whole file into `bytes` (its capacity reused); `shown` names it in the error.
bool ReadInto(const char* path, std::string_view shown, std::vector<std::uint8_t>& bytes, FileError* error) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno, "Cannot open", shown);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int code = errno ? errno : EISDIR;
        (void)::close(fd);
        return Fail(error, code, "Cannot read", shown);
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) bytes.resize(bytes.size() + 4096);  // the file grew meanwhile
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            (void)::close(fd);
            return Fail(error, code, "Cannot read", shown);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    (void)::close(fd);
    bytes.resize(done);
    return true;
}

// The temporary files of the writes running in this process, by path. A finished write's
// slot is emptied, not freed, and taken by a later one: once as many writes have run at the
// same time as ever will, adding allocates nothing.
class RunningWrites {
public:
    // Never destroyed, so that a disk destroyed late in the end of the process can still
    // take its spare files off the list.
    static RunningWrites& Instance() {
        static RunningWrites& writes = *new RunningWrites;
        return writes;
    }
    void Add(const std::string& temporary) {
        std::lock_guard guard(_lock);
        for (std::string& slot : _slots)
            if (slot.empty()) {
                slot.assign(temporary);
                return;
            }
        _slots.push_back(temporary);
    }
    void Remove(const std::string& temporary) {
        std::lock_guard guard(_lock);
        for (std::string& slot : _slots)
            if (slot == temporary) {
                slot.clear();
                return;
            }
    }
    bool Contains(const std::string& temporary) const {
        std::lock_guard guard(_lock);
        for (const std::string& slot : _slots)
            if (slot == temporary) return true;
        return false;
    }

private:
    mutable std::mutex _lock;
    std::vector<std::string> _slots;
};

// Whether the name is the target's name, the temporary suffix and mkstemp's six letters or
// digits.
bool IsTemporaryOf(std::string_view name, std::string_view targetName) {
    const std::size_t head = targetName.size() + DiskFileSystem::TemporarySuffix.size();
    if (name.size() != head + 6 || !name.starts_with(targetName) ||
        name.substr(targetName.size(), DiskFileSystem::TemporarySuffix.size()) != DiskFileSystem::TemporarySuffix)
        return false;
    for (char c : name.substr(head))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Six letters or digits, as mkstemp picks them, for a temporary name that mkstemp cannot
// make (a link's). Each thread draws from its own generator.
void AppendRandomName(std::string& name) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
        (static_cast<std::uint64_t>(::getpid()) << 20) ^ std::hash<std::thread::id>{}(std::this_thread::get_id())));
    for (int i = 0; i < 6; ++i) name.push_back(Letters[generator() % (sizeof Letters - 1)]);
}

// Removes the temporary files that earlier, interrupted writes of the target left beside it.
void RemoveLeftovers(const std::string& target) {
    const std::string folder = Path::GetDirectoryName(target);
    const std::string targetName = Path::GetFileName(target);
    std::error_code ec;
    const std::filesystem::path where(folder.empty() ? "." : folder);
    for (std::filesystem::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryOf(name, targetName)) continue;
        // The path as the write that made it spelled it.
        const std::string temporary = target + name.substr(targetName.size());
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || RunningWrites::Instance().Contains(temporary)) continue;
        (void)::unlink(temporary.c_str());
    }
}

}  // namespace

DiskFileSystem::~DiskFileSystem() { RemoveSpares(); }

void DiskFileSystem::RemoveSpares() {
    for (const std::string& spare : _spares.TakeAll()) {
        (void)::unlink(spare.c_str());
        RunningWrites::Instance().Remove(spare);
    }
}

std::optional<std::vector<std::uint8_t>> DiskFileSystem::ReadAllBytes(std::string_view path, FileError* error) {
    Internal::KeptBuffers<std::string>::Lease p(_paths);
    p->assign(path);
    std::vector<std::uint8_t> bytes;
    if (!ReadInto(p->c_str(), path, bytes, error)) return std::nullopt;
    return bytes;
}

std::optional<std::string> DiskFileSystem::WriteTemporary(const std::string& target,
                                                          std::span<const std::uint8_t> bytes, FileError* error) {
    if (std::optional<std::string> spare = WriteIntoSpare(target, bytes)) return spare;
    // A kept buffer, given back by Replace once the write is over.
    std::string temporary = _paths.Take();
    temporary.append(target).append(TemporarySuffix).append("XXXXXX");
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Fail(error, errno, "Cannot create a file beside", target);
        _paths.Give(std::move(temporary));
        return std::nullopt;
    }
    RunningWrites::Instance().Add(temporary);
    const int code = CloseKeeping(fd, WriteAndFlush(fd, bytes));
    if (code != 0) {
        (void)::unlink(temporary.c_str());
        RunningWrites::Instance().Remove(temporary);
        Fail(error, code, "Cannot write", target);
        _paths.Give(std::move(temporary));
        return std::nullopt;
    }
    return temporary;
}

std::optional<std::string> DiskFileSystem::WriteIntoSpare(const std::string& target,
                                                          std::span<const std::uint8_t> bytes) {
    std::optional<std::string> spare = _spares.Take(FolderOf(target));
    if (!spare) return std::nullopt;
    // Written over where it stands, so it must still be a file with no other name; it gets
    // the permissions of a new one.
    const int fd = ::open(spare->c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    int code = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) code = errno;
        else if (!S_ISREG(info.st_mode) || info.st_nlink != 1) code = EMLINK;
        else if ((info.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0) code = errno;
        else if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) code = errno;
        else code = WriteAndFlush(fd, bytes);
        code = CloseKeeping(fd, code);
    }
    if (code == 0) return spare;
    // The write goes into a new file instead.
    (void)::unlink(spare->c_str());
    RunningWrites::Instance().Remove(*spare);
    _paths.Give(std::move(*spare));
    return std::nullopt;
}

bool DiskFileSystem::ReplaceWith(const std::string& temporary, const std::string& target, FileError* error,
                                 bool* keptReplaced) {
    if (keptReplaced) {
        // The two names change files: the target's previous one, when nothing else names it,
        // stays under the temporary name instead of being removed.
        struct stat onto {};
        *keptReplaced = ::lstat(target.c_str(), &onto) == 0 && S_ISREG(onto.st_mode) && onto.st_nlink == 1 &&
                        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
        if (*keptReplaced) return true;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) return Fail(error, errno, "Cannot replace", target);
    return true;
}

bool DiskFileSystem::Replace(std::string_view path, std::span<const std::uint8_t> bytes, FileError* error,
                             FolderSync sync) {
    Internal::KeptBuffers<std::string>::Lease target(_paths);
    target->assign(path);
    std::optional<std::string> temporary = WriteTemporary(*target, bytes, error);
    if (!temporary) return false;
    return PutInPlace(std::move(*temporary), *target, error, sync, false);
}

bool DiskFileSystem::PutInPlace(std::string&& temporary, const std::string& target, FileError* error,
                                FolderSync sync, bool keepReplaced) {
    bool exchanged = false;
    const bool replaced = ReplaceWith(temporary, target, error, keepReplaced ? &exchanged : nullptr);
    // Kept, the temporary name (the target's previous file now) stays a running write's.
    const bool kept = exchanged && _spares.Keep(std::move(temporary));
    if (replaced && sync == FolderSync::Now) SyncFolderOf(target);
    if (!kept) {
        // A failed rename leaves the new file there, an exchange with no room to keep the old one.
        if (!replaced || exchanged) (void)::unlink(temporary.c_str());
        RunningWrites::Instance().Remove(temporary);
        _paths.Give(std::move(temporary));
    }
    if (replaced) SweepOnce(target);
    return replaced;
}

std::optional<std::string> DiskFileSystem::LinkTemporary(const std::string& source, const std::string& target) {
    std::string temporary = _paths.Take();
    // A name already taken is drawn again, as mkstemp does.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary.assign(target).append(TemporarySuffix);
        AppendRandomName(temporary);
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            RunningWrites::Instance().Add(temporary);
            return temporary;
        }
        if (errno != EEXIST) break;
    }
    _paths.Give(std::move(temporary));
    return std::nullopt;
}

std::optional<bool> DiskFileSystem::ShareFile(std::string_view from, std::string_view to, FileError* error,
                                              FolderSync sync) {
    Internal::KeptBuffers<std::string>::Lease source(_paths);
    Internal::KeptBuffers<std::string>::Lease target(_paths);
    source->assign(from);
    target->assign(to);
    struct stat file {}, onto {};
    if (::stat(source->c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    // The target is that file already (a rename between two names of one file does nothing,
    // and would leave the temporary name standing).
    if (::stat(target->c_str(), &onto) == 0 && onto.st_dev == file.st_dev && onto.st_ino == file.st_ino) {
        if (sync == FolderSync::Now) SyncFolderOf(*target);
        return true;
    }
    std::optional<std::string> temporary = LinkTemporary(*source, *target);
    if (!temporary) return std::nullopt;
    return PutInPlace(std::move(*temporary), *target, error, sync, true);
}

void DiskFileSystem::SweepOnce(const std::string& target) {
    {
        std::lock_guard guard(_sweptLock);
        if (_swept.find(std::string_view(target)) != _swept.end()) return;
        _swept.insert(target);
    }
    RemoveLeftovers(target);
}

void DiskFileSystem::SyncFolderOf(std::string_view path) {
    Internal::KeptBuffers<std::string>::Lease folder(_paths);
    folder->assign(FolderOf(path));
    const std::uint64_t before = _spares.Now();
    if (SyncFolderNamed(folder->c_str())) _spares.Settle(*folder, before);
}

bool DiskFileSystem::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes, FileError* error) {
    return Replace(path, bytes, error, FolderSync::Now);
}

bool DiskFileSystem::Copy(std::string_view from, std::string_view to, FileError* error, FolderSync sync,
                          CopyForm form) {
    if (form == CopyForm::SharedFile)
        if (const std::optional<bool> shared = ShareFile(from, to, error, sync)) return *shared;
    Internal::KeptBuffers<std::vector<std::uint8_t>>::Lease bytes(_bytes);
    {
        Internal::KeptBuffers<std::string>::Lease source(_paths);
        source->assign(from);
        if (!ReadInto(source->c_str(), from, *bytes, error)) return false;
    }
    return Replace(to, *bytes, error, sync);
}

bool DiskFileSystem::Delete(std::string_view path, FileError* error) {
    const std::string p(path);
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0) return errno == ENOENT ? true : Fail(error, errno, "Cannot delete", path);
    if (S_ISDIR(info.st_mode)) return Fail(error, EISDIR, "Cannot delete", path);
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) return Fail(error, errno, "Cannot delete", path);
    return true;
}

bool DiskFileSystem::Exists(std::string_view path) {
    Internal::KeptBuffers<std::string>::Lease p(_paths);
    p->assign(path);
    return TypeOf(p->c_str()) == S_IFREG;
}

std::optional<DateTime> DiskFileSystem::LastWriteTime(std::string_view path, FileError* error) {
    const std::string p(path);
    struct stat info {};
    if (::stat(p.c_str(), &info) != 0) {
        Fail(error, errno, "Cannot read the time of", path);
        return std::nullopt;
    }
    const std::int64_t ticks = DateTime::kUnixEpochTicks + static_cast<std::int64_t>(info.st_mtim.tv_sec) * DateTime::kTicksPerSecond +
                               static_cast<std::int64_t>(info.st_mtim.tv_nsec) / 100;
    return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
}

std::vector<std::string> DiskFileSystem::ListFiles(std::string_view folder) { return Directory::ListFiles(folder); }

bool DiskFileSystem::DirectoryExists(std::string_view path) {
    Internal::KeptBuffers<std::string>::Lease p(_paths);
    p->assign(path);
    return TypeOf(p->c_str()) == S_IFDIR;
}

bool DiskFileSystem::CreateDirectory(std::string_view path, FileError* error) {
    std::error_code ec;
    const std::filesystem::path p(std::u8string_view(reinterpret_cast<const char8_t*>(path.data()), path.size()));
    std::filesystem::create_directories(p, ec);
    if (std::filesystem::is_directory(p)) return true;
    return Fail(error, ec ? ec.value() : ENOTDIR, "Cannot create the folder", path);
}

bool DiskFileSystem::Rename(std::string_view from, std::string_view to, FileError* error) {
    const std::string source(from), target(to);
    // renameat2's RENAME_NOREPLACE makes the check and the rename one step; a file system
    // without it gets the check first.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return Fail(error, errno, "Cannot rename " + source + " to", to);
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) return Fail(error, EEXIST, "Cannot rename " + source + " to", to);
        if (::rename(source.c_str(), target.c_str()) != 0) return Fail(error, errno, "Cannot rename " + source + " to", to);
    }
    SyncFolderOf(target);
    return true;
}

}  // namespace Base
