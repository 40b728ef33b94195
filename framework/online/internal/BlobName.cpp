#include "framework/online/internal/BlobName.h"

#include <algorithm>

#include "core/Log.h"
#include "platform/base/PercentCoding.h"

namespace Framework::Online::Internal {

std::optional<std::string> EncodeBlobName(std::string_view name) {
    std::string encoded;
    encoded.reserve(name.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        encoded += Base::PercentCoding::Encode(segment);
        if (end == name.size()) return encoded;
        encoded += '/';
        start = end + 1;
    }
}

std::optional<std::string> RawBlobPath(std::string_view name) {
    std::optional<std::string> encoded = EncodeBlobName(name);
    if (!encoded) {
        Log::Error("Bad blob name: {0}", name);
        return std::nullopt;
    }
    return "/raw/" + *encoded;
}

bool MayPutPlayerBlob(std::string_view profileId, std::string_view name) {
    if (profileId.empty()) {
        Log::Error("Can't put blob, no profile ID");
        return false;
    }
    if (name.size() <= profileId.size() || !name.starts_with(profileId) || name[profileId.size()] != '/') {
        Log::Error("Bad player blob path for {0}: {1}", profileId, name);
        return false;
    }
    return true;
}

}  // namespace Framework::Online::Internal
