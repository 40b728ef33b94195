#pragma once
// Thin file-system functions. Paths are UTF-8 texts with "/" separators. Failures (a missing
// file, no permission, a full disk) are answered by false or nothing, never thrown.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base::File {

// True for an existing regular file (a folder is not a file).
bool Exists(std::string_view path);
// The size in bytes of a regular file.
std::optional<std::int64_t> Size(std::string_view path);
// Deletes a file; true when it is gone afterwards (also when there was none).
bool Delete(std::string_view path);
// Moves (renames) a file, replacing a file already at `to`.
bool Move(std::string_view from, std::string_view to);

std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
// The file as UTF-8 text: a UTF-8 byte-order mark at the start is dropped and malformed
// bytes read as U+FFFD.
std::optional<std::string> ReadAllText(std::string_view path);
// Write the whole file (created or replaced); text as UTF-8 without a byte-order mark.
bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes);
bool WriteAllText(std::string_view path, std::string_view text);

}  // namespace Base::File

namespace Base::Directory {

bool Exists(std::string_view path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool Create(std::string_view path);
// The regular files lying directly in the folder (not in sub-folders), as paths joined to
// `path`, in name order; empty when the folder cannot be read.
std::vector<std::string> ListFiles(std::string_view path);
// Deletes a folder only when it is empty; true when it was deleted.
bool DeleteEmpty(std::string_view path);

}  // namespace Base::Directory

namespace Base::Path {

// `first` and `second` joined by one "/"; `second` alone when it is absolute.
std::string Combine(std::string_view first, std::string_view second);
// "/a/b/c.txt" gives "/a/b"; a bare name gives "".
std::string GetDirectoryName(std::string_view path);
// "/a/b/c.txt" gives "c.txt".
std::string GetFileName(std::string_view path);
// "/a/b/c.txt" gives "c" (a name that starts with its only dot, ".cfg", has no extension).
std::string GetFileNameWithoutExtension(std::string_view path);
// "/a/b/c.txt" gives ".txt"; "" without an extension.
std::string GetExtension(std::string_view path);

}  // namespace Base::Path
