#pragma once
// The framework's file-system toolbox: paths normalised to "/", recursive listings, rule
// searches, deletions, moves, renames and copies of files and folder trees, folders made on
// demand, file digests and small text-file chores.
//
// Deletions and moves wait (polling with a short sleep) until the file system shows the
// change before they return. Failures:
// - Move, Rename and CopyDirectory never raise: errors go to the engine's log as exceptions
//   and the operation stops at the failing step;
// - Copy never raises either and never loses its target: it copies to a temporary name next
//   to the target and swaps it in only when the whole copy succeeded (false otherwise);
// - every other operation lets the platform's file errors (std::filesystem::filesystem_error)
//   reach the caller; the waits raise TimeoutException "File locked: <full path>".
//
// Listings visit folder entries in name order. Symbolic links are file entries: walks never
// enter them, and deleting a tree removes a link without touching what it points at.
//
// Synchronous, on the caller's thread; no state between calls.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/FileSystemInfo.h"

namespace Framework {

class IOUtils {
public:
    // The log category of the reported errors.
    static constexpr const char* logId = "IOUtils";
    // The limit of the waits for a folder, and of the file waits inside deletions and moves.
    static constexpr float defaultTimeOutMs = 5000;

    // ---- Paths and lists --------------------------------------------------------------

    // Every "\" becomes "/", then every "//" becomes "/" in one left-to-right pass (three
    // slashes in a row become two).
    static std::string Normalize(std::string_view path);
    // In place: every "\" of each entry becomes "/" (no collapsing of "//").
    static void Normalize(std::vector<std::string>& pathes);
    // The absolute form of the path, then Normalize.
    static std::string GetFullPath(std::string_view filePath);
    // A file or a folder is at the path.
    static bool Exists(std::string_view path);
    // The distinct entries (first occurrence kept), sorted, then "\" made "/".
    static std::vector<std::string> Clean(const std::vector<std::string>& pathes);
    // The distinct entries, sorted with the comparison (negative: left first).
    template <class T>
    static std::vector<T> Clean(const std::vector<T>& pathes,
                                const std::function<int(const T&, const T&)>& compFunction) {
        std::vector<T> distinct;
        for (const T& p : pathes)
            if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
        std::stable_sort(distinct.begin(), distinct.end(),
                         [&](const T& a, const T& b) { return compFunction(a, b) < 0; });
        return distinct;
    }
    // For each input path in order, each compared path (in order) that contains it.
    static std::vector<std::string> Intersect(const std::vector<std::string>& inputPathes,
                                              const std::vector<std::string>& comparedPathes);
    // Every file that shares a folder with one of the paths, the given paths excepted.
    static std::vector<std::string> GetNeighbours(const std::vector<std::string>& pathes);

    // ---- Listing and search -----------------------------------------------------------

    // A file: the path itself (its name only when formatAsLocalPath). A folder: every file
    // under it, as full paths (with formatAsLocalPath, relative to the folder). Else empty.
    static std::vector<std::string> GetFiles(std::string_view path, bool formatAsLocalPath);
    // Appends the full paths of every file under the folder: each subfolder's files first
    // (recursively), then the folder's own. A folder that is not there appends nothing.
    static std::vector<std::string>& EnumerateFiles(const DirectoryInfo& dir, std::vector<std::string>& res);
    static std::vector<std::string> EnumerateFiles(const DirectoryInfo& dir);
    static std::vector<FileInfo> GetFilesInfo(std::string_view path);
    static std::vector<FileInfo>& EnumerateFileInfos(const DirectoryInfo& dir, std::vector<FileInfo>& res);
    static std::vector<FileInfo> EnumerateFileInfos(const DirectoryInfo& dir);
    // No files and no subfolders.
    static bool IsDirectoryEmpty(std::string_view path);
    // The sum of the sizes of all regular files under the folder.
    static std::int64_t GetDirSize(std::string_view folderPath);
    static std::int64_t GetDirSize(const DirectoryInfo& d);
    // Rule "start**segment**segment...": from the start folder, the folders (not entered)
    // and files whose full path contains the first segment, then from each of those folders
    // the next segment, and so on; the result is the last segment's folders then its files.
    // A rule naming an existing path gives that path alone.
    static std::vector<std::string> GetTargetedFiles(std::string_view pathRule, bool caseSensitive);
    // Wildcard rule: "**" is any text, "*" any text without "/", everything else literal.
    // The walk starts at the text before the first "*"; paths below it that match the rest
    // of the rule are the result (folders first, matched folders not entered).
    static std::vector<std::string> GetTargetedFilesRegex(std::string_view pathRule, bool caseSensitive);
    // The part of the path matched first by a wildcard pattern; none when empty or missing.
    static std::optional<std::string> MatchPaternInPath(std::string_view sourcePath, std::string_view patern);

    // ---- Checks -----------------------------------------------------------------------

    // A folder: DirectoryContainsSymlink; a file: FileIsSymlink; neither: a file-not-found error.
    static bool ContainsSymlink(std::string_view target);
    // The folder itself, a file directly in it, or any subfolder (recursively) is a link.
    static bool DirectoryContainsSymlink(std::string_view targetDir);
    static bool FileIsSymlink(std::string_view target);
    // Whether another holder keeps the file from being opened exclusively (an exclusive
    // lock cannot be had, or opening fails for another reason than permission). False for a
    // missing file; a permission error is raised.
    static bool IsFileLocked(const FileInfo& file);
    // A file is at the path and its whole text contains the occurrence.
    static bool FileExistsAndContains(std::string_view filePath, std::string_view occurence);
    // The SHA-1 of the file's bytes in 40 upper-case hexadecimal digits; the engine's log
    // gets "<path>  FileSHA1: <digest>".
    static std::string GetFileSHA1(std::string_view filePath);

    // ---- Changes ----------------------------------------------------------------------

    // Creates the folder (with its parents) when missing; with isDirectory false, a path that
    // names an existing file stands for that file's folder.
    static void EnsureDirectoryExist(std::string_view path, bool isDirectory);
    // Ensures the folder that holds the path (nothing for a bare name); the flag is unused.
    static void EnsureDirectoryExistsForFile(std::string_view path, bool isDirectory = false);
    // Creates the folder and waits until it is there.
    static DirectoryInfo CreateDirectory(std::string_view target);
    // Deletes whatever is at the path: a file (or link), or a folder with everything in it.
    static void Delete(std::string_view target);
    static void Delete(const FileInfo& file);
    // Deletes the file and waits until it is gone.
    static FileInfo DeleteFile(std::string_view target);
    // Deletes the folder's files and subfolders, then (unless preserveRoot) the folder, and
    // waits until it is gone. killExplorer is kept for callers and does nothing here.
    static DirectoryInfo DeleteDirectory(std::string_view target_dir, bool preserveRoot, bool killExplorer);
    // Deletes the folder's contents; the folder stays.
    static void EmptyDirectory(std::string_view target_dir);
    // A file: moved to `to` (its folder made first). A folder: every file moved to the same
    // place under `to` (merging into an existing tree), then the emptied source deleted.
    static void Move(std::string_view from, std::string_view to);
    // A file or a folder: whatever is at `to` is deleted, then the entry is moved there.
    static void Rename(std::string_view from, std::string_view to);
    // Makes `to` an exact copy of the file or folder tree `from` (files only in an existing
    // target folder are gone afterwards). The copy is made under a temporary name beside
    // `to` and swapped in at the end, so a failed copy leaves the target as it was; false
    // then, with the error in the engine's log. throwException is kept for callers and
    // changes nothing.
    static bool Copy(std::string_view from, std::string_view to, bool throwException = false);
    // Logs "CopyDirectory(<from> => <to>)", then copies the files of `from` into `to`
    // (overwriting) and, when recursive, each subfolder the same way. False, with the error
    // in the engine's log, when a step failed (the steps before it stay done).
    static bool CopyDirectory(std::string_view from, std::string_view to, bool recursive);
    // Makes the file's folder, then writes the whole file (UTF-8 text without byte-order
    // mark, or bytes).
    static void WriteFile(std::string_view filePath, std::string_view content);
    static void WriteFile(std::string_view filePath, std::span<const std::uint8_t> content);
    // Rewrites the file with every line ending in "\r\n", the last line included.
    static void ForceLineEnding(std::string_view filePath);

    // Waits until the file's existence is `fileExists` and it is not locked; raises
    // TimeoutException "File locked: <full path>" once more than timeOutMs have passed.
    static void WaitFileUpdate(std::string_view path, bool fileExists, float timeOutMs);
    static void WaitFileUpdate(const FileInfo& file, bool fileExists, float timeOutMs);
    // Waits (at most 5000 ms) until the folder's existence is `fileExists`.
    static void WaitDirectoryUpdate(const DirectoryInfo& dir, bool fileExists);
};

}  // namespace Framework
