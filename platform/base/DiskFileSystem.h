#pragma once
// The disk as an IFileSystem.
//
// A write puts the bytes into a new temporary file beside the target (same folder, so the
// rename below never crosses file systems), flushes it to the disk (fsync), renames it over
// the target, then flushes the folder so the rename itself lasts. A failure at any step
// removes the temporary file and leaves the target untouched. A copy reads its source and
// writes it the same way; a copy that shares its source's file links it under a temporary
// name beside the target and renames that over the target, flushing nothing but the folder.
//
// A shared copy over a file that has no other name keeps that file rather than removing it:
// the two swap names, and the old file stays, under the temporary one, as a spare that a
// later write into the same folder writes over instead of making a new file (at most two are
// kept). A spare is written over only after a flush of its folder has made the swap durable,
// so that a power cut never brings its old name back onto half-written content. The disk
// removes the spares it still keeps when it goes, and the installed default one at the
// process's normal end; a process cut short leaves them as the copy's leftovers, which the
// next run's sweep removes.
//
// A write cut short by the end of the process leaves its temporary file behind ("name.tmp-"
// and six letters or digits). The first write or copy onto a target that succeeds through
// this file system removes such leftovers of that target (an earlier run's); later ones do
// not look again, since a write of this process that fails removes its own temporary file.
// The temporary files of writes still running in this process are left alone.
//
// The paths, the temporary names and a copy's bytes live in buffers the file system keeps,
// so that a write or a copy onto a target already written allocates nothing.
//
// The two steps of a write are virtual so a test file system can make either fail.

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/IFileSystem.h"
#include "platform/base/internal/KeptBuffers.h"
#include "platform/base/internal/SpareFiles.h"

namespace Base {

class DiskFileSystem : public IFileSystem {
public:
    DiskFileSystem() = default;
    DiskFileSystem(const DiskFileSystem&) = delete;
    DiskFileSystem& operator=(const DiskFileSystem&) = delete;
    ~DiskFileSystem() override;

    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path, FileError* error = nullptr) override;
    bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes, FileError* error = nullptr) override;
    bool Copy(std::string_view from, std::string_view to, FileError* error = nullptr,
              FolderSync sync = FolderSync::Now, CopyForm form = CopyForm::OwnBytes) override;
    void SyncFolderOf(std::string_view path) override;
    bool Delete(std::string_view path, FileError* error = nullptr) override;
    bool Exists(std::string_view path) override;
    std::optional<DateTime> LastWriteTime(std::string_view path, FileError* error = nullptr) override;
    std::vector<std::string> ListFiles(std::string_view folder) override;
    bool DirectoryExists(std::string_view path) override;
    bool CreateDirectory(std::string_view path, FileError* error = nullptr) override;
    bool Rename(std::string_view from, std::string_view to, FileError* error = nullptr) override;

    // Removes the spares kept so far (a later write makes a new file; later copies may keep
    // new ones).
    void RemoveSpares();

    // The suffix of temporary files before their random part: "name.dat.tmp-Ab12Cd".
    static constexpr std::string_view TemporarySuffix = ".tmp-";

protected:
    // Writes the bytes into a new temporary file beside `target` (or over a spare of its
    // folder), flushed to the disk, and gives its path; nothing (and no file left) on a
    // failure. The file counts as a running write's until Replace has renamed or removed it.
    virtual std::optional<std::string> WriteTemporary(const std::string& target, std::span<const std::uint8_t> bytes,
                                                      FileError* error);
    // Renames the temporary file over the target (the folder is flushed afterwards by the
    // caller). Given `keptReplaced`, the target's previous file, when nothing else names it,
    // is left under the temporary name instead of being removed, and *keptReplaced says so.
    virtual bool ReplaceWith(const std::string& temporary, const std::string& target, FileError* error,
                             bool* keptReplaced);

private:
    // Both steps, then the folder's flush unless it is left for later; the temporary file is
    // removed when the second step fails.
    bool Replace(std::string_view path, std::span<const std::uint8_t> bytes, FileError* error, FolderSync sync);
    // The second step and what follows it, for a temporary file made by the first step or by
    // LinkTemporary; the temporary path's buffer is given back, or kept with the target's
    // previous file as a spare when `keepReplaced` asks for it.
    bool PutInPlace(std::string&& temporary, const std::string& target, FileError* error, FolderSync sync,
                    bool keepReplaced);
    // The bytes written over a spare of the target's folder, flushed, and its path, as the
    // first step gives a temporary file; nothing when there is none or it cannot be written
    // (it is removed then).
    std::optional<std::string> WriteIntoSpare(const std::string& target, std::span<const std::uint8_t> bytes);
    // The source's file linked under a new temporary name beside `target`, counted as a
    // running write's; nothing when the disk cannot link it there.
    std::optional<std::string> LinkTemporary(const std::string& source, const std::string& target);
    // A copy in the shared form: true or false as Copy answers, nothing when the disk cannot
    // share the file (the bytes are copied then, and that copy tells any failure).
    std::optional<bool> ShareFile(std::string_view from, std::string_view to, FileError* error, FolderSync sync);
    // Removes the target's leftovers, the first time only.
    void SweepOnce(const std::string& target);

    Internal::KeptBuffers<std::string> _paths;
    Internal::KeptBuffers<std::vector<std::uint8_t>> _bytes;
    Internal::SpareFiles _spares;
    std::mutex _sweptLock;
    std::set<std::string, std::less<>> _swept;
};

}  // namespace Base
