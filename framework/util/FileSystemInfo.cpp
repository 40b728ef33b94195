/*
 * Brings a path into one absolute text form when the object is constructed and answers the later
 * queries from that text. Names and parent folders are cut out of the text alone, while existence
 * and link queries go to the file system through two helpers, one reading the entry itself and one
 * following links.
 */
#include "framework/util/FileSystemInfo.h"

#include <filesystem>
#include <system_error>

namespace Framework {
namespace fs = std::filesystem;

namespace {

// The absolute, lexically normal "/" form without a trailing "/" (the root keeps its own).
std::string FullForm(std::string_view path) {
    if (path.empty()) return {};
    std::string text(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    std::error_code ec;
    // A relative path is tied to the working directory of this moment; changing the directory
    // later does not move the object. If the call fails, the text is kept as given.
    fs::path absolute = fs::absolute(fs::path(text), ec);
    if (ec) absolute = fs::path(text);
    // Normalising works on the text and does not look at links: "/a/b/../c" becomes "/a/c" even if
    // b is a link.
    std::string full = absolute.lexically_normal().generic_string();
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    return full;
}

std::string LastName(const std::string& fullName) {
    const std::size_t slash = fullName.find_last_of('/');
    return slash == std::string::npos ? fullName : fullName.substr(slash + 1);
}

// Failures do not throw: the status returned then counts as neither existing, nor a link, nor a
// folder.
fs::file_status LinkStatus(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec);
}

fs::file_status TargetStatus(const std::string& path) {
    std::error_code ec;
    return fs::status(path, ec);
}

}  // namespace

FileInfo::FileInfo(std::string_view path) : _fullName(FullForm(path)) {}

std::string FileInfo::Name() const { return LastName(_fullName); }

// "/c.txt" gives "/", since cutting at position 0 would leave nothing; an empty path gives an
// empty text.
std::string FileInfo::DirectoryName() const {
    const std::size_t slash = _fullName.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : _fullName.substr(0, slash);
}

bool FileInfo::Exists() const {
    if (_fullName.empty()) return false;
    const fs::file_status entry = LinkStatus(_fullName);
    if (!fs::exists(entry)) return false;
    if (fs::is_symlink(entry)) return true;
    return !fs::is_directory(entry);
}

std::int64_t FileInfo::Length() const { return static_cast<std::int64_t>(fs::file_size(_fullName)); }

bool FileInfo::IsReparsePoint() const { return !_fullName.empty() && fs::is_symlink(LinkStatus(_fullName)); }

DirectoryInfo::DirectoryInfo(std::string_view path) : _fullName(FullForm(path)) {}

std::string DirectoryInfo::Name() const { return LastName(_fullName); }

// Follows links, so for a link to a folder both this and FileInfo::Exists answer true.
bool DirectoryInfo::Exists() const { return !_fullName.empty() && fs::is_directory(TargetStatus(_fullName)); }

bool DirectoryInfo::IsReparsePoint() const { return !_fullName.empty() && fs::is_symlink(LinkStatus(_fullName)); }

}  // namespace Framework
