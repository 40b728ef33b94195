/*
 * Splits an absolute address into origin, path and query and turns it into a cache name. Parse
 * resolves dot segments and keeps escapes; LocalPath hashes origin and query into the folder name
 * and decodes the path. IsCacheablePath is meant for the decoded name, because decoding can bring
 * out characters and segments that were still escaped when Parse resolved the path.
 */
#include "framework/assets/download/internal/ExternalUrl.h"

#include <algorithm>
#include <cctype>

#include "core/util/HashHelper.h"
#include "platform/base/PercentCoding.h"
#include "platform/base/Utf16.h"

namespace Framework::AssetManagement::Internal {

namespace {

bool ValidScheme(std::string_view scheme) {
    // The cast keeps the argument in the range isalpha accepts, since a negative char would be
    // undefined behaviour.
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

std::optional<ExternalUrl> ExternalUrl::Parse(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || !ValidScheme(address.substr(0, colon))) return std::nullopt;
    std::string_view rest = address.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return std::nullopt;
    rest.remove_prefix(2);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    if (authorityEnd == 0) return std::nullopt;
    ExternalUrl url;
    url.origin = address.substr(0, colon + 3 + std::min(authorityEnd, rest.size()));
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    // The fragment goes before "?" is looked for, so a "?" inside a fragment does not start a
    // query.
    if (const std::size_t fragment = rest.find('#'); fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    const std::size_t question = rest.find('?');
    if (question != std::string_view::npos) url.query = std::string(rest.substr(question + 1));
    url.path = RemoveDotSegments(rest.substr(0, question));
    if (url.path.empty()) url.path = "/";
    url.pathAndQuery = url.path;
    if (question != std::string_view::npos) url.pathAndQuery += rest.substr(question);
    return url;
}

std::string ExternalUrl::LocalPath() const {
    std::string local = "/" + CacheKey(origin);
    if (query) local += "-" + CacheKey(*query);
    local += Base::PercentCoding::Decode(path);
    // A name ending in "/" would be a folder, so the hash supplies a file name.
    if (local.back() == '/') local += std::to_string(PathHash(pathAndQuery));
    return local;
}

std::string CacheKey(std::string_view text) {
    const auto digest = HashHelper::ComputeSHA256(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    static constexpr char digits[] = "0123456789abcdef";
    std::string key;
    for (std::size_t i = 0; i < 8; ++i) {
        key += digits[digest[i] >> 4];
        key += digits[digest[i] & 0xF];
    }
    return key;
}

std::int32_t PathHash(std::string_view utf8) { return Base::Utf16::StableHash(utf8); }

std::string RemoveDotSegments(std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            // In "/a/b/../c", "/a" and "/b" are copied, then "/../" leaves "/c" as input and cuts
            // the output back to "/a", giving "/a/c". With nothing left to cut, the ".." is just
            // dropped.
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            const std::size_t last = output.rfind('/');
            output.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The search skips a leading slash so that a segment is copied with it, and each pass
            // consumes at least one character.
            const std::size_t next = input.find('/', input[0] == '/' ? 1 : 0);
            const std::size_t length = next == std::string_view::npos ? input.size() : next;
            output += input.substr(0, length);
            input.remove_prefix(length);
        }
    }
    return output;
}

bool IsCacheablePath(std::string_view localPath) {
    if (localPath.empty()) return false;
    if (localPath.find('\\') != std::string_view::npos || localPath.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // With <= the empty segment after a trailing slash is visited too. Whole segments are
    // compared, so "a..b" passes and "a/../b" does not.
    while (start <= localPath.size()) {
        const std::size_t end = std::min(localPath.find('/', start), localPath.size());
        if (localPath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string_view WithoutQuery(std::string_view address) { return address.substr(0, address.find_first_of("?#")); }

}  // namespace Framework::AssetManagement::Internal
