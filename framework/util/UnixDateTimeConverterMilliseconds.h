#pragma once
// Dates as JSON integers of milliseconds since 1970-01-01 00:00 UTC, for services that send
// dates that way. Converts Base::DateTime and std::optional<Base::DateTime>.
// - Reading: null gives no value (an empty optional for the optional type); an integer (or a
//   text holding one) gives that UTC clock time with unspecified kind; anything else raises
//   Base::FormatException.
// - Writing: no value writes null; a UTC date as it is, a local or unspecified one taken as
//   the device's local time.

#include <any>
#include <typeindex>

#include "framework/util/JsonConverter.h"

namespace Framework {

class UnixDateTimeConverterMilliseconds final : public JsonConverter {
public:
    UnixDateTimeConverterMilliseconds() = default;

    static const std::type_index dateTimeType;
    static const std::type_index nullableDateTimeType;

    bool CanConvert(std::type_index objectType) const override;
    std::any ReadJson(const Json& reader, std::type_index objectType, const std::any& existingValue) const override;
    void WriteJson(Json& writer, const std::any& value) const override;
};

}  // namespace Framework
