/*
 * Handles paths, folder listings, searches by rule and changes to files and folders. Listing goes
 * through List, which sorts by name and treats links as files, so the recursive walks built on it
 * do not step through a linked folder. Deletions and created folders are followed by a wait until
 * the file system shows the change, ending in a TimeoutException if it does not. Move, Rename,
 * Copy and CopyDirectory log their exceptions instead of letting them out, while most other calls
 * let them reach the caller.
 */
#include "framework/util/IOUtils.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <set>
#include <system_error>

#include "core/Log.h"
#include "core/internal/TypeName.h"
#include "framework/util/TimeoutException.h"
#include "framework/util/internal/WildcardPattern.h"
#include "platform/base/Culture.h"
#include "platform/base/File.h"
#include "platform/base/Thread.h"
#include "platform/engine/Debug.h"

namespace Framework {
namespace fs = std::filesystem;

namespace {

// The pause between two looks at the file system while waiting for a change.
constexpr int kPollIntervalMs = 5;

// Takes an errno value. The generic category lets a caller compare the resulting code with
// std::errc values, as RegexSearch::Walk does for errors of this type.
[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int error) {
    throw fs::filesystem_error(what, fs::path(path), std::error_code(error, std::generic_category()));
}

// Works in one pass from left to right and does not look again at text it has put in: replacing
// "//" by "/" in "a///b" gives "a//b".
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text is found at every position without moving on, so the loop below would
    // not end.
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Turns each backslash into a slash and leaves the rest, doubled slashes included.
std::string Slashes(std::string_view path) {
    std::string text(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

// The invariant culture keeps the result the same whatever the user's language settings.
std::string LowerText(std::string_view text) { return Base::Culture::Invariant().ToLower(text); }

// The entries directly in a folder, in name order, as full paths: real folders, and every
// other entry (files, links, special files) as files.
struct Listing {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// Throws when the folder is missing or cannot be read; callers that accept a missing folder test
// for it first or catch the error.
Listing List(const std::string& folder) {
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) entries.push_back(e);
    // The order of directory_iterator is unspecified, so sorting is what makes listings
    // repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
    Listing listing;
    for (const fs::directory_entry& e : entries) {
        std::string full = folder + "/" + e.path().filename().string();
        std::error_code ec;
        // symlink_status does not follow links, so a link to a folder is listed as a file. This
        // keeps walks out of link cycles and keeps DeleteDirectory from emptying the folder a link
        // points to. An entry whose status cannot be read also counts as a file.
        if (e.symlink_status(ec).type() == fs::file_type::directory) {
            listing.folders.push_back(std::move(full));
        } else {
            listing.files.push_back(std::move(full));
        }
    }
    return listing;
}

// Whether `inner` is `outer` or lies under it (full paths).
bool IsSameOrInside(const std::string& inner, const std::string& outer) {
    // The slash test keeps names with a common beginning apart: "/a/bc" starts with "/a/b" but has
    // 'c' at index 4, so it is not inside, while "/a/b/c" is.
    return inner == outer || (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
                              (outer == "/" || inner[outer.size()] == '/'));
}

// Looks at the entry itself, so a link whose target is gone still counts as something in the way.
bool SomethingAt(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A name beside `path` that nothing uses yet.
std::string FreeSibling(const std::string& path, std::string_view tag) {
    // The process id keeps names of different processes apart, and the counter those of threads
    // and calls within this one. The result looks like "/a/x.copying-123-0".
    static std::atomic<unsigned> counter{0};
    for (;;) {
        std::string candidate = path + "." + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter.fetch_add(1));
        if (!SomethingAt(candidate)) return candidate;
    }
}

// Moves one file, copying it when the target lies on another device.
void MoveOneFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // A rename replaces an existing target file without a word, so callers that must not overwrite
    // check the target beforehand.
    fs::rename(from, to, ec);
    if (!ec) return;
    if (ec != std::errc::cross_device_link) throw fs::filesystem_error("cannot move file", from, to, ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // Reached only when copy_file has not thrown, so a failed copy leaves the source in place.
    fs::remove(from);
}

void CopyOneFile(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Walk state of the substring rule search.
void SearchSegment(const std::string& start, const std::string& segment, bool caseSensitive,
                 std::vector<std::string>& folders, std::vector<std::string>& files) {
    // A start that is no existing folder contributes no matches instead of an error.
    if (!DirectoryInfo(start).Exists()) return;
    const DirectoryInfo dir(start);
    // When case is ignored, both sides are lowered; the paths put into the results keep their own
    // spelling.
    const std::string needle = caseSensitive ? segment : LowerText(segment);
    const Listing listing = List(dir.FullName());
    for (const std::string& sub : listing.folders) {
        const std::string text = caseSensitive ? sub : LowerText(sub);
        if (text.find(needle) != std::string::npos) {
            // A matching folder is not searched further in this round; GetTargetedFiles uses it as
            // a start for the next segment.
            folders.push_back(sub);
        } else {
            SearchSegment(sub, segment, caseSensitive, folders, files);
        }
    }
    for (const std::string& file : listing.files) {
        const std::string text = caseSensitive ? file : LowerText(file);
        if (text.find(needle) != std::string::npos) files.push_back(file);
    }
}

// Walk state of the wildcard rule search.
struct RegexSearch {
    std::regex pattern;
    std::string begin;  // removed from every candidate before it is tested
    bool caseSensitive;
    std::vector<std::string> folders;
    std::vector<std::string> files;

    // Tests a path with the start folder taken off. The case and the slashes are brought to the
    // form used for the pattern and for begin, or equal paths would not match.
    bool Matches(const std::string& fullPath) const {
        std::string candidate = caseSensitive ? fullPath : LowerText(fullPath);
        candidate = ReplaceAll(Slashes(candidate), begin, "");
        std::smatch match;
        if (!std::regex_search(candidate, match, pattern)) return false;
        // The match has to cover the whole candidate: for "a/b.txt", 7 characters long, a match of
        // length 5 is refused.
        return match.position(0) == 0 && static_cast<std::size_t>(match.length(0)) == candidate.size();
    }

    // Collects matches below a folder. A folder that matches is reported as a whole and not
    // entered, so its contents do not appear separately.
    void Walk(const std::string& folder) {
        Listing listing;
        try {
            listing = List(folder);
        } catch (const fs::filesystem_error& e) {
            // A folder that has vanished or cannot be found is logged and skipped, and the search
            // goes on; other errors, such as denied access, end it.
            if (e.code() != std::errc::no_such_file_or_directory) throw;
            Log::ErrorCategory(IOUtils::logId, folder + " not found. Maybe the file is a deadlink ? (" +
                                                   Internal::TypeShortName<fs::filesystem_error>() + ")");
            return;
        }
        for (const std::string& sub : listing.folders) {
            if (Matches(sub)) {
                folders.push_back(sub);
            } else {
                Walk(sub);
            }
        }
        for (const std::string& file : listing.files)
            if (Matches(file)) files.push_back(file);
    }
};

// Real elapsed time (not the replaceable program clock: a test that freezes that clock
// must not make a wait endless).
template <class State>
void Wait(State isOver, const std::string& fullPath, float timeOutMs) {
    const auto start = std::chrono::steady_clock::now();
    // The condition is tested before the time, so even a time-out of 0 gives it one chance.
    while (!isOver()) {
        const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
        if (waited.count() > timeOutMs) {
            throw TimeoutException("File locked: " + fullPath);
        }
        Base::SleepMs(kPollIntervalMs);
    }
}

void CopyTree(const std::string& from, const std::string& to, bool recursive) {
    // The target folder is made before its contents are copied, so empty folders are copied too.
    IOUtils::EnsureDirectoryExist(to, true);
    const Listing listing = List(DirectoryInfo(from).FullName());
    for (const std::string& file : listing.files) CopyOneFile(file, to + "/" + fs::path(file).filename().string());
    // Without recursive, the files directly in the folder are copied and its subfolders are left
    // out.
    if (!recursive) return;
    for (const std::string& sub : listing.folders) CopyTree(sub, to + "/" + fs::path(sub).filename().string(), true);
}

}  // namespace

// ---- Paths and lists --------------------------------------------------------------------

std::string IOUtils::Normalize(std::string_view path) { return ReplaceAll(Slashes(path), "//", "/"); }

// Turns backslashes in place; unlike the form for one path, it leaves doubled slashes alone.
void IOUtils::Normalize(std::vector<std::string>& pathes) {
    for (std::string& p : pathes) p = Slashes(p);
}

std::string IOUtils::GetFullPath(std::string_view filePath) {
    // A relative path is taken from the working folder. "." and ".." are then resolved in the text
    // alone, without asking the file system about links: "/a/b/../c" becomes "/a/c".
    const fs::path absolute = fs::absolute(fs::path(Slashes(filePath)));
    return Normalize(absolute.lexically_normal().generic_string());
}

bool IOUtils::Exists(std::string_view path) { return FileInfo(path).Exists() || DirectoryInfo(path).Exists(); }

std::vector<std::string> IOUtils::Clean(const std::vector<std::string>& pathes) {
    std::vector<std::string> result;
    // Duplicates are judged by the text as given, before slashes are turned.
    std::set<std::string> seen;
    for (const std::string& p : pathes)
        if (seen.insert(p).second) result.push_back(p);
    std::stable_sort(result.begin(), result.end());
    Normalize(result);
    return result;
}

// Returns entries of comparedPathes that contain an input path as a substring. An entry containing
// two of the inputs appears twice, and the result follows the order of inputPathes.
std::vector<std::string> IOUtils::Intersect(const std::vector<std::string>& inputPathes,
                                            const std::vector<std::string>& comparedPathes) {
    std::vector<std::string> result;
    for (const std::string& input : inputPathes)
        for (const std::string& compared : comparedPathes)
            if (compared.find(input) != std::string::npos) result.push_back(compared);
    return result;
}

// Lists the files around the given ones, without the given ones themselves. With x, y and z in
// folder "/a", the input {"/a/x", "/a/y"} lists the folder once, then removes x and y and leaves
// "/a/z". Files in subfolders are included, as GetFiles goes through the whole tree.
std::vector<std::string> IOUtils::GetNeighbours(const std::vector<std::string>& pathes) {
    std::vector<std::string> result;
    std::set<std::string> listed;
    for (const std::string& path : pathes) {
        const std::string folder = fs::path(path).parent_path().string();
        // Each folder is listed once; a second listing would bring back files already removed for
        // earlier paths.
        if (listed.insert(folder).second) {
            for (std::string file : GetFiles(folder, false)) result.push_back(Slashes(file));
        }
        // The comparison is by text, so a path has to be spelled as the listing spells it to be
        // removed.
        const auto at = std::find(result.begin(), result.end(), path);
        if (at != result.end()) result.erase(at);
    }
    return result;
}

// ---- Listing and search -----------------------------------------------------------------

std::vector<std::string> IOUtils::GetFiles(std::string_view path, bool formatAsLocalPath) {
    const FileInfo file(path);
    // A path that is itself a file gives a list of one: its bare name, or the path just as it was
    // passed in.
    if (file.Exists()) return {formatAsLocalPath ? file.Name() : std::string(path)};
    const DirectoryInfo dir(path);
    if (!dir.Exists()) return {};
    std::vector<std::string> files = EnumerateFiles(dir);
    if (formatAsLocalPath) {
        // The slash belongs to the prefix so that the results do not begin with one:
        // "/data/a/b.txt" under "/data" becomes "a/b.txt".
        const std::string prefix = dir.FullName() + "/";
        for (std::string& f : files) f = ReplaceAll(std::move(f), prefix, "");
    }
    return files;
}

std::vector<std::string>& IOUtils::EnumerateFiles(const DirectoryInfo& dir, std::vector<std::string>& res) {
    if (dir.FullName().empty() || !dir.Exists()) return res;
    const Listing listing = List(dir.FullName());
    // Subfolders come first, so the files of a folder follow those of the folders below it.
    // Results are appended and res is not cleared.
    for (const std::string& sub : listing.folders) EnumerateFiles(DirectoryInfo(sub), res);
    res.insert(res.end(), listing.files.begin(), listing.files.end());
    return res;
}

std::vector<std::string> IOUtils::EnumerateFiles(const DirectoryInfo& dir) {
    std::vector<std::string> res;
    EnumerateFiles(dir, res);
    return res;
}

std::vector<FileInfo> IOUtils::GetFilesInfo(std::string_view path) {
    const FileInfo file(path);
    if (file.Exists()) return {file};
    const DirectoryInfo dir(path);
    if (!dir.Exists()) return {};
    return EnumerateFileInfos(dir);
}

std::vector<FileInfo>& IOUtils::EnumerateFileInfos(const DirectoryInfo& dir, std::vector<FileInfo>& res) {
    // The same walk and order as EnumerateFiles, with FileInfo entries; a missing folder adds
    // nothing.
    if (dir.FullName().empty() || !dir.Exists()) return res;
    const Listing listing = List(dir.FullName());
    for (const std::string& sub : listing.folders) EnumerateFileInfos(DirectoryInfo(sub), res);
    for (const std::string& f : listing.files) res.emplace_back(f);
    return res;
}

std::vector<FileInfo> IOUtils::EnumerateFileInfos(const DirectoryInfo& dir) {
    std::vector<FileInfo> res;
    EnumerateFileInfos(dir, res);
    return res;
}

bool IOUtils::IsDirectoryEmpty(std::string_view path) {
    // Throws for a folder that does not exist, since List does. Links and special files count as
    // content.
    const Listing listing = List(DirectoryInfo(path).FullName());
    return listing.files.empty() && listing.folders.empty();
}

std::int64_t IOUtils::GetDirSize(std::string_view folderPath) { return GetDirSize(DirectoryInfo(folderPath)); }

std::int64_t IOUtils::GetDirSize(const DirectoryInfo& d) {
    std::int64_t total = 0;
    const Listing listing = List(d.FullName());
    for (const std::string& f : listing.files) {
        std::error_code ec;
        // fs::status follows links, so a link to a regular file counts with the size of its
        // target. Links to folders, dead links and special files add nothing.
        if (fs::is_regular_file(fs::status(f, ec))) total += static_cast<std::int64_t>(fs::file_size(f));
    }
    for (const std::string& sub : listing.folders) total += GetDirSize(DirectoryInfo(sub));
    return total;
}

// Resolves a rule whose parts are separated by "**": the first part is the start folder, and each
// further part is a substring to look for below the matches so far. "/a**b**c" is cut into "/a",
// "b" and "c". Folders come before files in the result.
std::vector<std::string> IOUtils::GetTargetedFiles(std::string_view pathRule, bool caseSensitive) {
    // A rule that names something existing is returned as it is, without being split.
    if (Exists(pathRule)) return {std::string(pathRule)};
    std::vector<std::string> segments;
    const std::string rule(pathRule);
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = rule.find("**", start);
        const std::string segment = rule.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Empty parts, as left by a "**" at either end, are dropped.
        if (!segment.empty()) segments.push_back(segment);
        if (at == std::string::npos) break;
        start = at + 2;
    }
    // One part alone gives a start but nothing to look for.
    if (segments.size() < 2) return {};

    std::vector<std::string> starts{segments.front()};
    std::vector<std::string> folders;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        // Both lists start empty in each round, so the result holds the matches of the last
        // segment only.
        folders.clear();
        files.clear();
        for (const std::string& s : starts) SearchSegment(s, segments[i], caseSensitive, folders, files);
        // Only folders can be searched further; files matched by a segment before the last one are
        // dropped.
        starts = folders;
    }
    std::vector<std::string> result = folders;
    result.insert(result.end(), files.begin(), files.end());
    return result;
}

// Resolves a rule with wildcards by walking the tree from the deepest folder known before the
// first "*". For "/data/im*.png", "/data/im" is not a folder, so the start becomes "/data/" and
// the pattern "im*.png". Folders come before files in the result.
std::vector<std::string> IOUtils::GetTargetedFilesRegex(std::string_view pathRule, bool caseSensitive) {
    const std::string rule = Slashes(pathRule);
    if (rule.empty()) return {};
    if (Exists(rule)) return {rule};

    // The start: the text before the first "*", or its folder. A rule without a folder part
    // starts at the working folder.
    std::string begin = rule.substr(0, rule.find('*'));
    // The text before the "*" may end in the middle of a name; it is then cut back to its folder.
    if (!begin.empty() && !DirectoryInfo(begin).Exists()) {
        const std::string parent = fs::path(begin).parent_path().generic_string();
        begin = parent.empty() ? std::string() : parent + "/";
    }
    const DirectoryInfo root(begin.empty() ? std::string_view(".") : std::string_view(begin));

    // The pattern is made relative to the start, as the candidates are in RegexSearch::Matches;
    // both sides must lose the same part.
    std::string patternText = ReplaceAll(rule, begin, "");
    if (!caseSensitive) patternText = LowerText(patternText);

    RegexSearch search;
    search.pattern = std::regex(Internal::WildcardToRegex(patternText));
    search.caseSensitive = caseSensitive;
    // Candidates are full paths: what is removed from them is the full form of the start, so
    // that a relative rule works as well as an absolute one.
    std::string fullBegin = root.FullName();
    // With the closing slash, the part left of a candidate does not begin with a slash and lines
    // up with the pattern.
    if (fullBegin.empty() || fullBegin.back() != '/') fullBegin += "/";
    search.begin = caseSensitive ? fullBegin : LowerText(fullBegin);
    if (!root.Exists()) return {};
    search.Walk(root.FullName());

    std::vector<std::string> result = std::move(search.folders);
    result.insert(result.end(), search.files.begin(), search.files.end());
    return result;
}

std::optional<std::string> IOUtils::MatchPaternInPath(std::string_view sourcePath, std::string_view patern) {
    const std::regex pattern(Internal::WildcardToRegex(patern));
    const std::string source(sourcePath);
    std::smatch match;
    // An empty match counts as none, because a pattern that can match nothing would otherwise
    // succeed on any path. The match may lie anywhere in the path and need not cover it.
    if (!std::regex_search(source, match, pattern) || match.length(0) == 0) return std::nullopt;
    return match.str(0);
}

// ---- Checks -----------------------------------------------------------------------------

bool IOUtils::ContainsSymlink(std::string_view target) {
    // Folders are searched through, a file is tested by itself, and a path with nothing there is
    // an error and not a false.
    if (DirectoryInfo(target).Exists()) return DirectoryContainsSymlink(target);
    if (FileInfo(target).Exists()) return FileIsSymlink(target);
    ThrowIo("cannot find the file", std::string(target), ENOENT);
}

bool IOUtils::DirectoryContainsSymlink(std::string_view targetDir) {
    const DirectoryInfo dir(targetDir);
    // The folder itself is tested before its contents, so a link passed in directly is found
    // without listing it.
    if (dir.IsReparsePoint()) return true;
    const Listing listing = List(dir.FullName());
    for (const std::string& f : listing.files)
        if (FileInfo(f).IsReparsePoint()) return true;
    // Links to folders are already among the files checked above, so the recursion enters real
    // folders only and comes to an end.
    for (const std::string& sub : listing.folders)
        if (DirectoryContainsSymlink(sub)) return true;
    return false;
}

bool IOUtils::FileIsSymlink(std::string_view target) { return FileInfo(target).IsReparsePoint(); }

// Finds out by trying to take the lock without waiting. flock is advisory on Linux, so only
// holders that use flock themselves are noticed. A missing file counts as not locked, which lets
// WaitFileUpdate wait for a deletion.
bool IOUtils::IsFileLocked(const FileInfo& file) {
    if (!file.Exists()) return false;
    const int fd = ::open(file.FullName().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Missing rights are thrown, since waiting would not cure them. Other failures to open
        // count as locked, so that a waiting caller tries again.
        if (error == EACCES || error == EPERM) ThrowIo("access to the file is denied", file.FullName(), error);
        return true;
    }
    // Exclusive use, as a holder that opened the file without sharing would have it.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!locked) ::flock(fd, LOCK_UN);
    ::close(fd);
    return locked;
}

bool IOUtils::FileExistsAndContains(std::string_view filePath, std::string_view occurence) {
    const FileInfo file(filePath);
    if (!file.Exists()) return false;
    const std::optional<std::string> text = Base::File::ReadAllText(file.FullName());
    // A file that exists but cannot be read gives false, the same as one without the text.
    return text.has_value() && text->find(occurence) != std::string::npos;
}

// Reads the whole file into memory and returns the digest as upper-case hex, 40 characters for the
// 20 bytes of SHA-1. The result is also written to the log.
std::string IOUtils::GetFileSHA1(std::string_view filePath) {
    const std::string path(filePath);
    const std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(path);
    // The error code tells a missing file (ENOENT) from one that is there but could not be read
    // (EIO).
    if (!bytes) ThrowIo("cannot read the file", path, SomethingAt(path) ? EIO : ENOENT);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes->data(), bytes->size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        throw Base::CryptographicException("SHA-1 digest failed.");
    }
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first: 0x3A gives index 3 and then 10, so "3A".
        hex.push_back(Digits[digest[i] >> 4]);
        hex.push_back(Digits[digest[i] & 0x0F]);
    }
    Engine::Debug::Log(path + "  FileSHA1: " + hex);
    return hex;
}

// ---- Changes ----------------------------------------------------------------------------

void IOUtils::EnsureDirectoryExist(std::string_view path, bool isDirectory) {
    std::string folder(path);
    // isDirectory matters only when the path is an existing file; its folder is then used.
    // Otherwise the path itself is made as a folder, so a caller with the path of a new file needs
    // EnsureDirectoryExistsForFile.
    if (!isDirectory && FileInfo(path).Exists()) folder = FileInfo(path).DirectoryName();
    if (folder.empty() || DirectoryInfo(folder).Exists()) return;
    fs::create_directories(Slashes(folder));
}

void IOUtils::EnsureDirectoryExistsForFile(std::string_view path, bool /*isDirectory*/) {
    // Works on the text of the path, so the file need not exist. A bare name such as "x.txt" has
    // no parent part, and nothing is created.
    const std::string folder = fs::path(Slashes(path)).parent_path().generic_string();
    if (!folder.empty()) EnsureDirectoryExist(folder, false);
}

DirectoryInfo IOUtils::CreateDirectory(std::string_view target) {
    const DirectoryInfo dir(target);
    // Also creates missing parents, and accepts a folder that is already there.
    fs::create_directories(dir.FullName());
    WaitDirectoryUpdate(dir, true);
    return dir;
}

// Removes whatever is at the path, a file or a whole folder tree, and does nothing when neither
// exists.
void IOUtils::Delete(std::string_view target) {
    const FileInfo file(target);
    if (file.Exists()) fs::remove(file.FullName());
    const DirectoryInfo dir(target);
    if (dir.Exists()) DeleteDirectory(dir.FullName(), false, true);
}

void IOUtils::Delete(const FileInfo& file) { Delete(file.FullName()); }

FileInfo IOUtils::DeleteFile(std::string_view target) {
    const FileInfo file(target);
    // remove reports a missing file by its return value, not by throwing, so deleting one that is
    // already gone is no error.
    fs::remove(file.FullName());
    WaitFileUpdate(file, false, defaultTimeOutMs);
    return file;
}

// Empties the folder from the inside: first its files, then each subfolder by recursion, and last
// the folder itself unless preserveRoot is set. A folder that does not exist is an error, raised
// by List.
DirectoryInfo IOUtils::DeleteDirectory(std::string_view target_dir, bool preserveRoot, bool /*killExplorer*/) {
    // Ending other programs that show the folder is left out on purpose: it would end
    // unrelated processes, and nothing here holds folders open that way.
    const DirectoryInfo dir(target_dir);
    const Listing listing = List(dir.FullName());
    for (const std::string& f : listing.files) {
        std::error_code ec;
        // Changing the rights of a link would change those of its target, which is not being
        // deleted, so links are left out.
        if (!fs::is_symlink(fs::symlink_status(f, ec))) {
            // A failure here is ignored; if the file really cannot be removed, DeleteFile throws.
            fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
        }
        DeleteFile(f);
    }
    // preserveRoot holds for the outermost folder only, so subfolders are removed entirely.
    for (const std::string& sub : listing.folders) DeleteDirectory(sub, false, true);
    if (!dir.Exists() || preserveRoot) return dir;
    fs::remove_all(dir.FullName());
    WaitDirectoryUpdate(dir, false);
    return dir;
}

void IOUtils::EmptyDirectory(std::string_view target_dir) { DeleteDirectory(target_dir, true, true); }

// Moves a file, or the files of a folder one at a time into the target folder, which may already
// exist. Existing files are not overwritten. Errors are logged and not passed on, so a caller has
// to look at the file system to know whether the move succeeded.
void IOUtils::Move(std::string_view from, std::string_view to) {
    try {
        const FileInfo source(from);
        if (source.Exists()) {
            EnsureDirectoryExist(fs::path(Slashes(to)).parent_path().generic_string(), true);
            // The rename in MoveOneFile would replace an existing file, so the target is checked
            // first.
            if (SomethingAt(FileInfo(to).FullName())) ThrowIo("cannot move file: the target exists", std::string(to), EEXIST);
            MoveOneFile(source.FullName(), FileInfo(to).FullName());
            return;
        }
        const DirectoryInfo sourceDir(from);
        if (!sourceDir.Exists()) return;
        const DirectoryInfo target(to);
        // Moving a tree into itself would end by deleting what was moved.
        if (IsSameOrInside(target.FullName(), sourceDir.FullName())) {
            ThrowIo("cannot move a folder into itself", target.FullName(), EINVAL);
        }
        // The list is complete before anything moves, so the walk is not disturbed by files
        // leaving the tree. It holds files only, so folders without any are not made again at the
        // target.
        const std::vector<FileInfo> files = EnumerateFileInfos(sourceDir);
        if (!target.Exists()) CreateDirectory(target.FullName());
        // One more than the length of the folder's name, to skip the slash: with "/src" the cut is
        // 5, and "/src/a/b" leaves "a/b".
        const std::size_t cut = sourceDir.FullName().size() + 1;
        for (const FileInfo& file : files) {
            const std::string destination = target.FullName() + "/" + file.FullName().substr(cut);
            const DirectoryInfo folder(FileInfo(destination).DirectoryName());
            if (!folder.Exists()) CreateDirectory(folder.FullName());
            // A clash ends the move at this point: files already moved stay at the target, and the
            // rest stay in the source, which is not deleted.
            if (SomethingAt(destination)) ThrowIo("cannot move file: the target exists", destination, EEXIST);
            MoveOneFile(file.FullName(), destination);
            WaitFileUpdate(destination, true, defaultTimeOutMs);
        }
        // By now the files have been moved, so this clears away the folders left behind.
        if (sourceDir.Exists()) DeleteDirectory(sourceDir.FullName(), false, true);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

// Puts a file or folder in place of whatever is at the target, which is deleted first, unlike in
// Move. Errors are logged and not passed on.
void IOUtils::Rename(std::string_view from, std::string_view to) {
    try {
        // Deleting the target first would delete the source itself (or the tree holding it).
        if (IsSameOrInside(FileInfo(from).FullName(), FileInfo(to).FullName()) ||
            IsSameOrInside(FileInfo(to).FullName(), FileInfo(from).FullName())) {
            ThrowIo("cannot rename onto itself, or into or over its own folder", FileInfo(to).FullName(), EINVAL);
        }
        const FileInfo source(from);
        if (source.Exists()) {
            // The target is deleted only once the source is known to exist, so a missing source
            // leaves it untouched.
            Delete(to);
            EnsureDirectoryExistsForFile(to);
            MoveOneFile(source.FullName(), FileInfo(to).FullName());
            return;
        }
        const DirectoryInfo sourceDir(from);
        if (!sourceDir.Exists()) return;
        Delete(to);
        fs::rename(sourceDir.FullName(), DirectoryInfo(to).FullName());
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

// Copies to a temporary name beside the target and then swaps it in, so a failure while copying
// leaves the old target as it was. Returns false after logging an error; the last parameter has no
// effect.
bool IOUtils::Copy(std::string_view from, std::string_view to, bool /*throwException*/) {
    std::string temporary;
    try {
        const bool fromFile = FileInfo(from).Exists();
        // Checked here because CopyDirectory reports success for a source that does not exist.
        if (!fromFile && !DirectoryInfo(from).Exists()) ThrowIo("cannot copy: nothing is there", std::string(from), ENOENT);
        EnsureDirectoryExistsForFile(to);
        const std::string target = FileInfo(to).FullName();
        // The temporary copy sits in the target's own folder, so the closing step can be a plain
        // rename instead of a second copy.
        temporary = FreeSibling(target, "copying");
        if (fromFile) {
            CopyOneFile(FileInfo(from).FullName(), temporary);
        } else if (!CopyDirectory(from, temporary, true)) {
            // CopyDirectory reports failure by its return value and does not throw, so the handler
            // below is not reached and the partial copy has to be removed here.
            Delete(temporary);
            return false;
        }
        // The whole copy is there: swap it in. The old target moves aside first, so that it
        // can be put back if the swap fails.
        if (SomethingAt(target)) {
            const std::string aside = FreeSibling(target, "replaced");
            fs::rename(target, aside);
            try {
                fs::rename(temporary, target);
            } catch (...) {
                // Puts the old target back, then passes the error to the outer handler, which logs
                // it and removes the temporary copy.
                fs::rename(aside, target);
                throw;
            }
            Delete(aside);
        } else {
            fs::rename(temporary, target);
        }
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        // The name is still empty when the failure came before it was chosen, and there is nothing
        // to clean up.
        if (!temporary.empty()) {
            try {
                // Has its own handler so that an error during cleanup is logged too and Copy still
                // returns false.
                Delete(temporary);
            } catch (const std::exception& cleanup) {
                Engine::Debug::LogException(cleanup);
            }
        }
        return false;
    }
}

bool IOUtils::CopyDirectory(std::string_view from, std::string_view to, bool recursive) {
    Engine::Debug::Log("CopyDirectory(" + std::string(from) + " => " + std::string(to) + ")");
    try {
        // A missing source counts as success, with nothing copied and no target made.
        if (!DirectoryInfo(from).Exists()) return true;
        CopyTree(std::string(from), std::string(to), recursive);
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        // What was copied before the error stays at the target; Copy removes it, a direct caller
        // has to do so itself.
        return false;
    }
}

void IOUtils::WriteFile(std::string_view filePath, std::string_view content) {
    // Missing parent folders are made first, so the caller can name a file in a new folder.
    EnsureDirectoryExistsForFile(filePath);
    if (!Base::File::WriteAllText(filePath, content)) ThrowIo("cannot write the file", std::string(filePath), EIO);
}

void IOUtils::WriteFile(std::string_view filePath, std::span<const std::uint8_t> content) {
    EnsureDirectoryExistsForFile(filePath);
    if (!Base::File::WriteAllBytes(filePath, content)) ThrowIo("cannot write the file", std::string(filePath), EIO);
}

// Rewrites the file with "\r\n" line ends and makes sure that it closes with one: "a\nb" becomes
// "a\r\nb\r\n", and an empty file becomes a single "\r\n".
void IOUtils::ForceLineEnding(std::string_view filePath) {
    const std::optional<std::string> text = Base::File::ReadAllText(filePath);
    if (!text) ThrowIo("cannot read the file", std::string(filePath), SomethingAt(std::string(filePath)) ? EIO : ENOENT);
    std::string out;
    // A guess that leaves room for the added '\r' of one line in 16 characters plus a closing line
    // end; longer results just grow the string.
    out.reserve(text->size() + text->size() / 16 + 2);
    for (const char c : *text) {
        // Dropping each '\r' first keeps an existing "\r\n" from becoming "\r\r\n". A '\r'
        // standing alone is lost and makes no line end.
        if (c == '\r') continue;
        if (c == '\n') {
            out += "\r\n";
        } else {
            out.push_back(c);
        }
    }
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
    if (!Base::File::WriteAllText(filePath, out)) ThrowIo("cannot write the file", std::string(filePath), EIO);
}

void IOUtils::WaitFileUpdate(std::string_view path, bool fileExists, float timeOutMs) {
    WaitFileUpdate(FileInfo(path), fileExists, timeOutMs);
}

void IOUtils::WaitFileUpdate(const FileInfo& file, bool fileExists, float timeOutMs) {
    // Waits for the wanted state and for the lock to be free. The lock is tried only once
    // existence fits, and an access error from IsFileLocked ends the wait at once.
    Wait([&] { return file.Exists() == fileExists && !IsFileLocked(file); }, file.FullName(), timeOutMs);
}

void IOUtils::WaitDirectoryUpdate(const DirectoryInfo& dir, bool fileExists) {
    // Folders have no lock test; existence alone decides, within the default time-out.
    Wait([&] { return dir.Exists() == fileExists; }, dir.FullName(), defaultTimeOutMs);
}

}  // namespace Framework
