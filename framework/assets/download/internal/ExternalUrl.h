#pragma once
// The address rules of files fetched by URL: the parts of an absolute address, the name it
// gets in the file cache, and what of it may be logged.
//
// Cache names keep addresses apart: "http://one.example/x/b.png" and
// "http://two.example/x/b.png?user=2" are two files. The name is "/", a folder named by the
// key of the scheme and authority ("-" and the key of the query appended when the address has
// a query), then the decoded path; only the folder's name carries the host and the query, so
// a path can never pose as another address.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::AssetManagement::Internal {

struct ExternalUrl {
    // "scheme://authority" as written in the address.
    std::string origin;
    // The query after "?", still escaped; none when the address has no "?".
    std::optional<std::string> query;
    // The path with dot segments resolved, still escaped; "/" when the address has none.
    std::string path;
    // The path, then "?" and the query when the address has one.
    std::string pathAndQuery;

    // "scheme://authority/path?query#fragment"; none for an address without a scheme and
    // an authority.
    static std::optional<ExternalUrl> Parse(std::string_view address);
    // The name in the file cache: "/" + CacheKey(origin) (+ "-" + CacheKey(query) when there
    // is a query), then the path with percent escapes decoded; when the path ends with "/",
    // followed by the signed decimal PathHash of the path and query.
    std::string LocalPath() const;
};

// The first eight bytes of the text's SHA-256 as sixteen lower-case hexadecimal digits.
std::string CacheKey(std::string_view text);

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
