#pragma once
// The address rules of files fetched by URL: the parts of an absolute address, the name it
// gets in the file cache, and what of it may be logged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::AssetManagement::Internal {

struct ExternalUrl {
    // The path with dot segments resolved, still escaped; "/" when the address has none.
    std::string path;
    // The path, then "?" and the query when the address has one.
    std::string pathAndQuery;

    // "scheme://authority/path?query#fragment"; none for an address without a scheme and
    // an authority.
    static std::optional<ExternalUrl> Parse(std::string_view address);
    // The path with percent escapes decoded (always beginning with "/"); when it ends with
    // "/", followed by the signed decimal PathHash of the path and query.
    std::string LocalPath() const;
};

// The text's stable hash (Base::Utf16::StableHash).
std::int32_t PathHash(std::string_view utf8);
// RFC 3986 remove_dot_segments.
std::string RemoveDotSegments(std::string_view path);
// A decoded local path the file cache may hold: not empty, no ".." segment, no backslash,
// no NUL.
bool IsCacheablePath(std::string_view localPath);
// The address up to its query or fragment, for the log.
std::string_view WithoutQuery(std::string_view address);

}  // namespace Framework::AssetManagement::Internal
