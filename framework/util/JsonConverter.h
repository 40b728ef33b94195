#pragma once
// A converter between one kind of value and its JSON form, for code that serialises values
// of types it does not own (the engine's vectors and colours, dates as Unix milliseconds).
// Values travel as std::any holding the converted type; an empty std::any is "no value".
//
//   UnixDateTimeConverterMilliseconds dates;
//   Json j;
//   dates.WriteJson(j, std::any(Base::DateTime::FromUnixMs(1000)));   // j is 1000
//   auto d = std::any_cast<Base::DateTime>(dates.ReadJson(j, typeid(Base::DateTime), {}));

#include <any>
#include <typeindex>

#include <nlohmann/json.hpp>

namespace Framework {

// The JSON tree of the framework: objects keep their members in the order they were written.
using Json = nlohmann::ordered_json;

class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    // Whether values of the type are converted by this converter.
    virtual bool CanConvert(std::type_index objectType) const = 0;
    // The value of `objectType` read from `reader`; `existingValue` is the value being
    // replaced (empty when there is none).
    virtual std::any ReadJson(const Json& reader, std::type_index objectType, const std::any& existingValue) const = 0;
    // Writes the value's JSON form into `writer`.
    virtual void WriteJson(Json& writer, const std::any& value) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
};

}  // namespace Framework
