/*
 * Turns a flag's text into a whole number within the flag's bounds, parsing in 64 bits so that a
 * value just beyond int32_t still meets the range check; `out` is written only on success.
 */
#include "apps/match/ArgumentReader.h"

#include "platform/base/Culture.h"
#include "platform/base/Parse.h"

namespace MatchApp {

std::optional<std::string> ReadInteger(ArgumentReader& reader, const IntegerFlag& flag, int32_t& out) {
    const std::optional<std::string_view> text = reader.Value();
    if (!text) {
        return std::string{std::string(flag.Name) + " needs a value"};
    }
    const std::optional<int64_t> value = Base::TryParseInteger<int64_t>(*text, Base::Culture::Invariant());
    // Digits that fail to parse are too big even for 64 bits: twenty nines pass IsDigits and get
    // the range message below.
    if (!value && !IsDigits(*text)) {
        return std::string{std::string(flag.Name) + ": " + Quoted(*text) + " is not a whole number"};
    }
    if (!value || *value < flag.Min || *value > flag.Max) {
        return std::string{std::string(flag.Name) + " must be " + std::to_string(flag.Min) + " to " +
                            std::to_string(flag.Max) + ", not " + std::string(*text)};
    }
    out = static_cast<int32_t>(*value);
    return std::nullopt;
}

}  // namespace MatchApp
