#pragma once
// A disk file system that fails on cue, for tests. Each rule names an operation, a path and
// the kind of failure to give; a rule applies a number of times, or always until Clear.
//
// - Read: reading the path (also as the source of a copy).
// - Write: writing the whole file at the path; nothing is touched.
// - Copy: copying onto the path; nothing is touched.
// - Rename: the last step of a write or a copy onto the path: the new content was written
//   beside it and is thrown away, the path keeps its previous file.
//
// Truncate cuts a file at once (a file damaged behind the program's back). Every flush of a
// folder is recorded (FolderSyncs), so a test can tell which renames were made durable.
//
//   auto disk = std::make_shared<FaultyFileSystem>();
//   disk->Fail(FaultyFileSystem::Operation::Rename, savePath, FileErrorKind::OutOfSpace, 1);
//   FileSystem::SetCurrent(disk);

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/DiskFileSystem.h"

namespace Base {

class FaultyFileSystem : public DiskFileSystem {
public:
    enum class Operation : std::uint8_t { Read, Write, Copy, Rename };

    // The next `times` operations of that kind on the path fail with the kind; a negative
    // count: every one, until Clear.
    void Fail(Operation operation, std::string path, FileErrorKind kind, int times = -1);
    // Reads of the path fail with access denied, until Clear.
    void MakeUnreadable(std::string path) { Fail(Operation::Read, std::move(path), FileErrorKind::AccessDenied); }
    // Keeps the first `length` bytes of the file; false when there is no such file.
    bool Truncate(std::string_view path, std::size_t length);
    // Drops every rule.
    void Clear();
    // The failures given so far, in order.
    std::vector<FileError> Given() const;
    // The folders flushed so far (each as the path whose folder it is), in order.
    std::vector<std::string> FolderSyncs() const;

    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path, FileError* error = nullptr) override;
    bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes, FileError* error = nullptr) override;
    bool Copy(std::string_view from, std::string_view to, FileError* error = nullptr,
              FolderSync sync = FolderSync::Now, CopyForm form = CopyForm::OwnBytes) override;
    void SyncFolderOf(std::string_view path) override;

protected:
    bool ReplaceWith(const std::string& temporary, const std::string& target, FileError* error,
                     bool* keptReplaced) override;

private:
    struct Rule {
        Operation operation;
        std::string path;
        FileErrorKind kind;
        int times;
    };
    // True (the error filled in and recorded) when a rule fires for the operation on the path.
    bool Fires(Operation operation, std::string_view path, FileError* error);

    mutable std::mutex _lock;
    std::vector<Rule> _rules;
    std::vector<std::string> _folderSyncs;
    std::vector<FileError> _given;
};

}  // namespace Base
