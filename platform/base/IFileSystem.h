#pragma once
// The file system of the persistent folder, as the save system and the caches use it: whole
// files read and written, copied with replacement, deleted, their existence and last-write
// time, the files of a folder, folders made, renames that replace nothing. Paths are UTF-8 texts with "/" separators;
// joining them and taking their name parts is Base::Path (platform/base/File.h).
//
// Writes and copies replace their target atomically: a reader, or the next start after a
// crash, finds the previous file whole or the new one whole, never a mix. A failure leaves
// the target as it was.
//
// Every operation that can fail answers false or nothing and, when asked, tells why in a
// FileError whose kind callers act upon (an access-denied failure is told to the player, an
// out-of-space one too; other failures are only reported). Nothing is thrown.
//
//   FileError error;
//   if (!FileSystem::Current()->WriteAllBytes(path, bytes, &error)) Report(error);

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"

namespace Base {

enum class FileErrorKind : std::uint8_t {
    AccessDenied = 0,  // no permission, a read-only medium
    OutOfSpace = 1,    // the disk or the quota is full, the file too large
    Other = 2,         // anything else (a missing file or folder among them)
};

// "AccessDenied", "OutOfSpace", "Other".
std::string_view ToString(FileErrorKind kind);

// Whether a write's new name is made to outlast a power cut before the call returns (Now), or
// left to the next write into the same folder (Later; see IFileSystem::Copy).
enum class FolderSync : std::uint8_t { Now, Later };

// How a copy holds its content (see IFileSystem::Copy). OwnBytes: bytes of its own, written
// as a write writes them. SharedFile: where the disk can, the source's file itself under the
// new name too (a hard link), which writes no byte; the copy then keeps the source's
// last-write time, and its content is on the disk as far as the source's is. That form is
// for files that are only ever replaced whole, never changed in place, so that the two names
// cannot differ while both stand. Where the disk cannot share a file (another kind of file
// system), the bytes are copied.
enum class CopyForm : std::uint8_t { OwnBytes, SharedFile };

struct FileError {
    FileErrorKind Kind = FileErrorKind::Other;
    // What failed, on which path, and the system's reason.
    std::string Message;
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // The whole file; nothing when it is missing or cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path,
                                                                  FileError* error = nullptr) = 0;
    // Creates or replaces the whole file, atomically. The folder must exist.
    virtual bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes,
                               FileError* error = nullptr) = 0;
    // Copies a file over `to` (replacing it), atomically. With FolderSync::Later the copy's
    // content is on the disk when the call returns, but its new name may not outlast a power
    // cut until its folder is flushed: by the next write or copy into the same folder made
    // with FolderSync::Now, or by SyncFolderOf. Until then a cut leaves `to` holding its
    // previous file or the copy, either of them whole.
    virtual bool Copy(std::string_view from, std::string_view to, FileError* error = nullptr,
                      FolderSync sync = FolderSync::Now, CopyForm form = CopyForm::OwnBytes) = 0;
    // Makes the names of the files written into the path's folder outlast a power cut.
    virtual void SyncFolderOf(std::string_view path) = 0;
    // True when the file is gone afterwards (also when there was none).
    virtual bool Delete(std::string_view path, FileError* error = nullptr) = 0;
    // True for an existing regular file.
    virtual bool Exists(std::string_view path) = 0;
    // When the file was last written, in local time.
    virtual std::optional<DateTime> LastWriteTime(std::string_view path, FileError* error = nullptr) = 0;
    // The regular files directly in the folder, as paths joined to it, in name order; empty
    // when it cannot be read.
    virtual std::vector<std::string> ListFiles(std::string_view folder) = 0;
    virtual bool DirectoryExists(std::string_view path) = 0;
    // Makes the folder and its missing parents; true when it exists afterwards.
    virtual bool CreateDirectory(std::string_view path, FileError* error = nullptr) = 0;
    // Gives a file or a folder a new name in the same file system; fails, touching nothing,
    // when something already has the new name.
    virtual bool Rename(std::string_view from, std::string_view to, FileError* error = nullptr) = 0;
};

}  // namespace Base
