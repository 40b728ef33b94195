/*
 * Builds the two blob paths and splits downloaded text into the lines that the header's templates
 * decode one by one.
 */
#include "framework/online/StatsStorage.h"

namespace Framework::Online {

std::string StatsStorage::PlayerStatsPath(std::string_view profileId, std::string_view category) {
    return Internal::BlobPath(profileId, "/stats/", category);
}

std::string StatsStorage::SharedStatsPath(std::string_view category) {
    return Internal::BlobPath("stats/", category);
}

void StatsStorage::InitComponent(StatsStorage* instance) {
    ServiceComponent::InitComponent(instance);
    Blobs();
}

// The views point into the given text, which must outlive them. "a\n\nb" gives "a" and "b".
std::vector<std::string_view> StatsStorage::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        // The last line needs no line feed to be kept.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace Framework::Online
