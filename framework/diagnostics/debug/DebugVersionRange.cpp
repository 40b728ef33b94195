/*
 * Turns two typed version bounds into the list of versions between them. Each bound is parsed to
 * an integer plus its component count, the integers are counted down from the higher one, and each
 * is written back as dotted digits with that same count.
 */
#include "framework/diagnostics/debug/DebugVersionRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Log.h"

namespace Framework::Diagnostics {

namespace {

struct ReadVersion {
    std::int64_t number = 0;
    int components = 0;
};

// One digit per component; the components' digits read as one decimal number, which stays a
// 32-bit integer as the window's bounds always were.
std::optional<ReadVersion> ReadVersionBound(std::string_view text) {
    // For "1.2.0" the number grows 1, 12, 120. An empty text or a trailing dot yields an empty
    // component and is refused, so a returned result has at least one component.
    ReadVersion read;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view component = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        if (component.size() != 1 || component[0] < '0' || component[0] > '9') return std::nullopt;
        read.number = read.number * 10 + (component[0] - '0');
        // Checked after each digit, so the 64-bit number cannot overflow however long the text is.
        if (read.number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        ++read.components;
        if (dot == std::string_view::npos) return read;
        start = dot + 1;
    }
}

// The number's digits, as many as there are components, joined with ".".
std::string VersionText(std::int64_t number, int components) {
    // Starts as all dots and fills the even positions from the right: 98 with three components
    // becomes "0.9.8".
    std::string text(static_cast<std::size_t>(components * 2 - 1), '.');
    for (int i = components - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i * 2)] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return text;
}

}  // namespace

std::optional<std::vector<std::string>> DebugVersionRange::Versions(std::string_view from, std::string_view to) {
    const std::optional<ReadVersion> a = ReadVersionBound(from);
    const std::optional<ReadVersion> b = ReadVersionBound(to);
    if (!a || !b) {
        // When both bounds are unreadable, the warning names the first one.
        Log::WarningCategory(LogId, "Not a version of one-digit components: '{0}'", std::string(a ? to : from));
        return std::nullopt;
    }
    if (a->components != b->components) {
        Log::WarningCategory(LogId, "The bounds '{0}' and '{1}' have different numbers of components",
                             std::string(from), std::string(to));
        return std::nullopt;
    }
    const std::int64_t hi = std::max(a->number, b->number);
    const std::int64_t lo = std::min(a->number, b->number);
    // Both ends count: 120 down to 98 is 23 versions.
    std::int64_t count = hi - lo + 1;
    if (count > MaxRows) {
        Log::WarningCategory(LogId, "{0} versions asked for: the highest {1} are listed", count, MaxRows);
        count = MaxRows;
    }
    std::vector<std::string> versions;
    versions.reserve(static_cast<std::size_t>(count));
    for (std::int64_t n = hi; n > hi - count; --n) versions.push_back(VersionText(n, a->components));
    return versions;
}

}  // namespace Framework::Diagnostics
