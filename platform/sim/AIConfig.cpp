/*
 * Looks up a bot setting by key in the list of the requested type; the four finders share one
 * template.
 */
#include "platform/sim/AIConfig.h"

#include <vector>

namespace Lockstep {

namespace {

// Scans from the front and returns the first match. The result type follows the record's Value
// member, so AIValueInt gives an optional int32_t.
template <class V>
auto FindValue(const std::vector<V>& values, std::string_view key) -> std::optional<decltype(V::Value)> {
    for (const V& value : values) {
        if (value.Key == key) {
            return value.Value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<FP> AIConfig::FindFP(std::string_view key) const { return FindValue(FPValues, key); }
std::optional<FPVector2> AIConfig::FindFPVector2(std::string_view key) const { return FindValue(FPVector2Values, key); }
std::optional<int32_t> AIConfig::FindInt(std::string_view key) const { return FindValue(IntValues, key); }
std::optional<bool> AIConfig::FindBool(std::string_view key) const { return FindValue(BoolValues, key); }

}  // namespace Lockstep
