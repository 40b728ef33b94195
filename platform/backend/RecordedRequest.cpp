/*
 * Looks up headers of a received request, ignoring letter case in their names.
 */
#include "platform/backend/RecordedRequest.h"

#include <algorithm>
#include <cctype>

namespace Backend {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    // Passing both ends makes names of different length unequal without reading past the shorter
    // one. The casts are needed because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// For a repeated header the first line wins. An absent header and an empty one both give "";
// HasHeader tells them apart.
std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& line) { return SameName(line.first, name); });
}

}  // namespace Backend
