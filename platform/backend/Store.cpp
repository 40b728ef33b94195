/*
 * Guards one ordered map with one mutex, held for the length of each call. Single calls are
 * therefore atomic but a sequence of them is not: callers that read and then write need a lock of
 * their own.
 */
#include "platform/backend/Store.h"

namespace Backend {

std::optional<std::string> Store::Get(const std::string& key) const {
    std::lock_guard guard(_lock);
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

void Store::Put(const std::string& key, std::string value) {
    std::lock_guard guard(_lock);
    _values[key] = std::move(value);
}

bool Store::Delete(const std::string& key) {
    std::lock_guard guard(_lock);
    return _values.erase(key) > 0;
}

std::vector<std::string> Store::Keys(const std::string& prefix) const {
    std::lock_guard guard(_lock);
    std::vector<std::string> keys;
    // Sorted keys with a common prefix are neighbours, so the scan ends at the first mismatch.
    for (auto it = _values.lower_bound(prefix); it != _values.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        keys.push_back(it->first);
    return keys;
}

void Store::Clear() {
    std::lock_guard guard(_lock);
    _values.clear();
}

}  // namespace Backend
