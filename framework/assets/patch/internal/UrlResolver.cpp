/*
 * Resolves a relative address against a base address by text alone. SchemeLength and AuthorityEnd
 * find where scheme and host end, and ResolveUrl keeps that head, from the relative address if it
 * has a scheme and otherwise from the base, then appends a path cleaned of dot segments.
 * IsAbsoluteUrl uses the same two helpers.
 */
#include "framework/assets/patch/internal/UrlResolver.h"

#include <cctype>
#include <vector>

namespace Framework::Patch::Internal {

namespace {

// The length of the scheme and its ":", 0 when the text has none.
std::size_t SchemeLength(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return 0;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':') return i + 1;
        // A character that can't be in a scheme, such as a slash, ends the search, so the colon in
        // "a/b:c" is not taken for the end of a scheme.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return 0;
    }
    return 0;
}

// The length of scheme, "//" and host (with port) at the head of an absolute address.
std::size_t AuthorityEnd(std::string_view url) {
    const std::size_t scheme = SchemeLength(url);
    if (url.substr(scheme, 2) != "//") return scheme;
    const std::size_t end = url.find_first_of("/?#", scheme + 2);
    return end == std::string_view::npos ? url.size() : end;
}

std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> out;
    const bool rooted = !path.empty() && path[0] == '/';
    std::size_t start = rooted ? 1 : 0;
    bool trailingSlash = false;
    // The bound includes path.size() so that a path ending in a slash yields one last empty
    // segment: "/a/" splits into "a" and "", which join to "/a/" again.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        const bool last = end == path.size();
        if (segment == ".") {
            trailingSlash = last;
        } else if (segment == "..") {
            // With nothing left to remove, ".." is dropped, so "/../a" gives "/a" and never climbs
            // above the root.
            if (!out.empty()) out.pop_back();
            // A final dot segment names a folder, so the slash is kept: "/a/b/.." becomes "/a/".
            trailingSlash = last;
        } else {
            out.push_back(segment);
            trailingSlash = false;
        }
        start = end + 1;
    }
    std::string result = rooted ? "/" : "";
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0) result += '/';
        result += out[i];
    }
    if (trailingSlash && !out.empty()) result += '/';
    return result;
}

}  // namespace

bool IsAbsoluteUrl(std::string_view url) {
    const std::size_t scheme = SchemeLength(url);
    return scheme > 0 && url.substr(scheme, 2) == "//" && AuthorityEnd(url) > scheme + 2;
}

std::string ResolveUrl(std::string_view base, std::string_view relative) {
    if (SchemeLength(relative) > 0) {
        const std::size_t head = AuthorityEnd(relative);
        return std::string(relative.substr(0, head)) + RemoveDotSegments(relative.substr(head));
    }
    const std::size_t scheme = SchemeLength(base);
    if (relative.substr(0, 2) == "//") return std::string(base.substr(0, scheme)) + std::string(relative);
    const std::size_t head = AuthorityEnd(base);
    // The query and fragment of the relative address are kept apart from the dot removal.
    const std::size_t tailAt = relative.find_first_of("?#");
    const std::string_view relativePath = relative.substr(0, tailAt);
    const std::string_view tail = tailAt == std::string_view::npos ? std::string_view() : relative.substr(tailAt);
    std::string path;
    if (!relativePath.empty() && relativePath[0] == '/') {
        path = RemoveDotSegments(relativePath);
    } else {
        std::string_view basePath = base.substr(head);
        basePath = basePath.substr(0, basePath.find_first_of("?#"));
        if (relativePath.empty()) {
            path = std::string(basePath);
        } else {
            const std::size_t slash = basePath.rfind('/');
            const std::string merged = slash == std::string_view::npos
                                           ? "/" + std::string(relativePath)
                                           : std::string(basePath.substr(0, slash + 1)) + std::string(relativePath);
            path = RemoveDotSegments(merged);
        }
    }
    return std::string(base.substr(0, head)) + path + std::string(tail);
}

}  // namespace Framework::Patch::Internal
