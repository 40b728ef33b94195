/*
 * Implements the file, folder and path helpers over std::filesystem and file streams. Text paths
 * become fs::path through P, and results return to UTF-8 through Text. The file-system calls take
 * an error_code so that they report failures instead of throwing, and the functions turn these
 * into false, nothing or an empty list. No state is shared between calls.
 */
#include "platform/base/File.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/Encoding.h"

namespace fs = std::filesystem;

namespace Base {
namespace {

// The char8_t view makes fs::path take the bytes as UTF-8 instead of the platform's narrow
// encoding.
fs::path P(std::string_view path) { return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(path.data()), path.size())); }

std::string Text(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

bool WriteBytes(std::string_view path, const char* data, std::size_t size) {
    std::ofstream out(P(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the stream's buffer, so a full disk may show only here; the state is
    // therefore read afterwards.
    out.close();
    return !out.fail();
}

}  // namespace

namespace File {

bool Exists(std::string_view path) {
    std::error_code ec;
    // Follows symbolic links: a link to a regular file counts as one.
    return fs::is_regular_file(P(path), ec);
}

std::optional<std::int64_t> Size(std::string_view path) {
    std::error_code ec;
    if (!fs::is_regular_file(P(path), ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(P(path), ec);
    if (ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

bool Delete(std::string_view path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a folder is removed as a link and the
    // folder stays.
    const fs::file_status status = fs::symlink_status(P(path), ec);
    if (fs::is_directory(status)) return false;
    // For a missing file remove returns false but leaves `ec` clear, so the answer rests on `ec`,
    // not on the returned value.
    fs::remove(P(path), ec);
    return !ec;
}

bool Move(std::string_view from, std::string_view to) {
    std::error_code ec;
    // rename would move folders as well; this limits it to files.
    if (!fs::is_regular_file(P(from), ec)) return false;
    fs::rename(P(from), P(to), ec);
    if (!ec) return true;
    // Across file systems a rename fails: copy, then remove the original.
    ec.clear();
    // overwrite_existing matches rename, which replaces its target. The original is removed only
    // after the copy has succeeded.
    fs::copy_file(P(from), P(to), fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::remove(P(from), ec);
    return !ec;
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path) {
    std::error_code ec;
    if (!fs::is_regular_file(P(path), ec)) return std::nullopt;
    std::ifstream in(P(path), std::ios::binary);
    if (!in) return std::nullopt;
    // The stream-buffer iterators keep whitespace bytes, and the extra parentheses stop this from
    // being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadAllText(std::string_view path) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    std::span<const std::uint8_t> content(*bytes);
    // The size test guards the indexing. A file holding just EF BB BF reads as empty text.
    if (content.size() >= 3 && content[0] == 0xEF && content[1] == 0xBB && content[2] == 0xBF) content = content.subspan(3);
    return Encoding::UTF8.GetString(content);
}

bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
    return WriteBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Malformed bytes are written unchanged; they turn into U+FFFD only when read by ReadAllText.
bool WriteAllText(std::string_view path, std::string_view text) { return WriteBytes(path, text.data(), text.size()); }

}  // namespace File

namespace Directory {

bool Exists(std::string_view path) {
    std::error_code ec;
    return fs::is_directory(P(path), ec);
}

bool Create(std::string_view path) {
    std::error_code ec;
    fs::create_directories(P(path), ec);
    // create_directories returns false for a folder that already existed, so a new check decides.
    return fs::is_directory(P(path), ec);
}

std::vector<std::string> ListFiles(std::string_view path) {
    std::vector<std::string> names;
    std::error_code ec;
    // increment(ec) is used because ++ would throw. An error ends the walk and keeps the names
    // found so far.
    for (fs::directory_iterator it(P(path), ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so that one unreadable entry is skipped without ending the loop.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(Text(it->path().filename()));
    }
    // Directory order is unspecified. Sorting goes by bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) paths.push_back(Path::Combine(path, name));
    return paths;
}

bool DeleteEmpty(std::string_view path) {
    std::error_code ec;
    // A link to a folder is refused, since its own status is not that of a directory.
    if (!fs::is_directory(fs::symlink_status(P(path), ec)) || !fs::is_empty(P(path), ec) || ec) return false;
    // remove fails on a folder that has gained an entry since the check, so no content is lost.
    return fs::remove(P(path), ec) && !ec;
}

}  // namespace Directory

namespace Path {

std::string Combine(std::string_view first, std::string_view second) {
    if (first.empty() || (!second.empty() && second.front() == '/')) return std::string(second);
    if (second.empty()) return std::string(first);
    std::string out(first);
    // `out` cannot be empty here, as back() requires. "/a" and "/a/" both give "/a/b" for "b".
    if (out.back() != '/') out += '/';
    out += second;
    return out;
}

// A trailing slash counts as an empty last name: "/a/b/" gives "/a/b" here and "" from
// GetFileName.
std::string GetDirectoryName(std::string_view path) { return Text(P(path).parent_path()); }

std::string GetFileName(std::string_view path) { return Text(P(path).filename()); }

// Only the last extension is cut: "a.tar.gz" gives "a.tar", and GetExtension gives ".gz".
std::string GetFileNameWithoutExtension(std::string_view path) { return Text(P(path).stem()); }

std::string GetExtension(std::string_view path) { return Text(P(path).extension()); }

}  // namespace Path

}  // namespace Base
