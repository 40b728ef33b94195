/*
 * Puts a rule check in front of the disk's read, write, copy and replace steps, and passes the
 * call on to DiskFileSystem when no rule matches. Fail adds rules; Fires finds a match, uses it up
 * and records the failure. One mutex guards the rules and both records, and it is released before
 * the disk work starts.
 */
#include "platform/base/FaultyFileSystem.h"

namespace Base {

namespace {

std::string_view NameOf(FaultyFileSystem::Operation operation) {
    switch (operation) {
        case FaultyFileSystem::Operation::Read: return "read";
        case FaultyFileSystem::Operation::Write: return "write";
        case FaultyFileSystem::Operation::Copy: return "copy onto";
        case FaultyFileSystem::Operation::Rename: return "replace";
    }
    return "use";
}

}  // namespace

void FaultyFileSystem::Fail(Operation operation, std::string path, FileErrorKind kind, int times) {
    std::lock_guard guard(_lock);
    // A stored zero would never be counted down in Fires and so would act as an endless rule.
    if (times == 0) return;
    _rules.push_back({operation, std::move(path), kind, times});
}

bool FaultyFileSystem::Truncate(std::string_view path, std::size_t length) {
    // The qualified calls bypass this class's ReadAllBytes and WriteAllBytes, so the checks made
    // there neither stop the cut nor use up a rule.
    std::optional<std::vector<std::uint8_t>> bytes = DiskFileSystem::ReadAllBytes(path);
    if (!bytes) return false;
    // Only ever shrinks: a resize to a greater length would pad the file with zeros.
    if (bytes->size() > length) bytes->resize(length);
    return DiskFileSystem::WriteAllBytes(path, *bytes);
}

// The recorded failures and folder flushes stay.
void FaultyFileSystem::Clear() {
    std::lock_guard guard(_lock);
    _rules.clear();
}

std::vector<FileError> FaultyFileSystem::Given() const {
    std::lock_guard guard(_lock);
    return _given;
}

std::vector<std::string> FaultyFileSystem::FolderSyncs() const {
    std::lock_guard guard(_lock);
    return _folderSyncs;
}

void FaultyFileSystem::SyncFolderOf(std::string_view path) {
    {
        // Recorded before the flush, whatever its outcome; the inner scope frees the lock before
        // the disk is touched.
        std::lock_guard guard(_lock);
        _folderSyncs.emplace_back(path);
    }
    DiskFileSystem::SyncFolderOf(path);
}

bool FaultyFileSystem::Fires(Operation operation, std::string_view path, FileError* error) {
    std::lock_guard guard(_lock);
    for (auto it = _rules.begin(); it != _rules.end(); ++it) {
        // Paths are compared as plain text, so "/a/b" and "/a//b" differ. The earliest matching
        // rule wins, and a later one for the same operation and path waits until that one is used
        // up.
        if (it->operation != operation || it->path != path) continue;
        FileError given{it->kind, "Injected failure to " + std::string(NameOf(operation)) + " " + std::string(path) +
                                      " (" + std::string(ToString(it->kind)) + ")"};
        // With times 2, the first match leaves 1 and the second reaches 0 and erases the rule;
        // negative counts are left alone. `given` is built beforehand because erasing invalidates
        // `it`.
        if (it->times > 0 && --it->times == 0) _rules.erase(it);
        if (error) *error = given;
        _given.push_back(std::move(given));
        return true;
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> FaultyFileSystem::ReadAllBytes(std::string_view path, FileError* error) {
    if (Fires(Operation::Read, path, error)) return std::nullopt;
    return DiskFileSystem::ReadAllBytes(path, error);
}

bool FaultyFileSystem::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes, FileError* error) {
    if (Fires(Operation::Write, path, error)) return false;
    return DiskFileSystem::WriteAllBytes(path, bytes, error);
}

// The target's rule is checked first; when it fires, a Read rule on the source is not used up.
bool FaultyFileSystem::Copy(std::string_view from, std::string_view to, FileError* error, FolderSync sync,
                            CopyForm form) {
    // The disk's copy reads its source itself, not through ReadAllBytes; a shared copy reads
    // nothing but stands for a read all the same.
    if (Fires(Operation::Copy, to, error) || Fires(Operation::Read, from, error)) return false;
    return DiskFileSystem::Copy(from, to, error, sync, form);
}

bool FaultyFileSystem::ReplaceWith(const std::string& temporary, const std::string& target, FileError* error,
                                   bool* keptReplaced) {
    // Matched on the final path, so a test need not know the temporary's name.
    if (Fires(Operation::Rename, target, error)) return false;
    return DiskFileSystem::ReplaceWith(temporary, target, error, keptReplaced);
}

}  // namespace Base
