/*
 * Two slots hold the paths, and one lock guards the slots and the clock. Keep fills a free slot
 * unsettled, Settle flips it once a stamp shows it was kept earlier, and Take empties settled
 * slots only. TakeAll empties used slots in either state.
 */
#include "platform/base/internal/SpareFiles.h"

#include <utility>

#include "platform/base/internal/FolderOf.h"

namespace Base::Internal {

std::uint64_t SpareFiles::Now() {
    std::lock_guard guard(_lock);
    return _clock;
}

bool SpareFiles::Keep(std::string&& path) {
    std::lock_guard guard(_lock);
    for (Entry& entry : _entries) {
        if (entry.used) continue;
        entry.path = std::move(path);
        // The old clock value is stored and then advanced. If Now returned 5, the next file kept
        // gets 5, fails 5 < 5 in Settle and waits for a later stamp.
        entry.keptAt = _clock++;
        entry.used = true;
        entry.settled = false;
        return true;
    }
    return false;
}

void SpareFiles::Settle(std::string_view folder, std::uint64_t before) {
    std::lock_guard guard(_lock);
    for (Entry& entry : _entries)
        if (entry.used && entry.keptAt < before && FolderOf(entry.path) == folder) entry.settled = true;
}

std::optional<std::string> SpareFiles::Take(std::string_view folder) {
    std::lock_guard guard(_lock);
    for (Entry& entry : _entries) {
        if (!entry.used || !entry.settled || FolderOf(entry.path) != folder) continue;
        entry.used = false;
        return std::move(entry.path);
    }
    return std::nullopt;
}

std::vector<std::string> SpareFiles::TakeAll() {
    std::lock_guard guard(_lock);
    std::vector<std::string> paths;
    for (Entry& entry : _entries)
        if (std::exchange(entry.used, false)) paths.push_back(std::move(entry.path));
    return paths;
}

}  // namespace Base::Internal
