/*
 * Moves dates between JSON and type-erased values, with the requested type deciding which shape a
 * read returns. Reading sends integers and strings through one text parser and then rebuilds the
 * date from its ticks to set the kind. Writing unwraps either accepted shape into a single
 * optional first, so that null handling and conversion are written once.
 */
#include "framework/util/UnixDateTimeConverterMilliseconds.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"
#include "platform/base/Parse.h"

namespace Framework {

const std::type_index UnixDateTimeConverterMilliseconds::dateTimeType = typeid(Base::DateTime);
const std::type_index UnixDateTimeConverterMilliseconds::nullableDateTimeType = typeid(std::optional<Base::DateTime>);

bool UnixDateTimeConverterMilliseconds::CanConvert(std::type_index objectType) const {
    return objectType == dateTimeType || objectType == nullableDateTimeType;
}

std::any UnixDateTimeConverterMilliseconds::ReadJson(const Json& reader, std::type_index objectType,
                                                     const std::any& /*existingValue*/) const {
    const bool nullable = objectType == nullableDateTimeType;
    // For the optional type the result holds an empty optional, which a caller can still cast to
    // the type it asked for; for the plain type the std::any itself is empty.
    if (reader.is_null()) return nullable ? std::any(std::optional<Base::DateTime>()) : std::any();
    // The token's text as a 64-bit integer: a fraction, a boolean or a structure is refused.
    std::string text;
    if (reader.is_number_integer()) {
        // Numbers and strings meet in the same parser this way: 1500 and "1500" both become 1500.
        text = reader.dump();
    } else if (reader.is_string()) {
        text = reader.get<std::string>();
    } else {
        throw Base::FormatException("Input string was not in a correct format: " + reader.dump());
    }
    const std::int64_t ms = Base::ParseInteger<std::int64_t>(text, Base::Culture::Invariant());
    // Just the ticks of the converted moment are kept: 1500 becomes 1970-01-01 00:00:01.5 with no
    // UTC mark on it.
    const Base::DateTime date(Base::DateTime::FromUnixMs(ms).Ticks(), Base::DateTimeKind::Unspecified);
    if (nullable) return std::any(std::optional<Base::DateTime>(date));
    return std::any(date);
}

void UnixDateTimeConverterMilliseconds::WriteJson(Json& writer, const std::any& value) const {
    std::optional<Base::DateTime> date;
    // The pointer form of any_cast gives nullptr on a type mismatch instead of throwing, so the
    // two shapes can be tried in turn. An empty value matches neither, passes the throw below and
    // ends as null.
    if (const auto* d = std::any_cast<Base::DateTime>(&value)) {
        date = *d;
    } else if (const auto* o = std::any_cast<std::optional<Base::DateTime>>(&value)) {
        date = *o;
    } else if (value.has_value()) {
        throw Base::InvalidCastException("Expected a date-time value.");
    }
    if (!date) {
        writer = nullptr;
        return;
    }
    // ToUnixMs takes a local or unspecified date as local time.
    writer = date->ToUnixMs();
}

}  // namespace Framework
