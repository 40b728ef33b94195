#pragma once
// The envelope of every MessagePack answer of the backend: a map of "status" and "data".
// ServiceResponseFormatter writes it as a two-entry map in that order (nil for no envelope)
// and reads the entries in any order, skipping unknown keys whole; absent entries leave
// Status 0 and Data empty, a repeated key takes its last value. DataFormatter is a type with
// static Serialize(writer, const T&) and Deserialize(reader) -> T.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/util/MessagePackException.h"
#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"

namespace Framework::Online {

template <class T>
struct ServiceResponse {
    std::int32_t Status = 0;
    T Data{};
};

template <class T, class DataFormatter>
class ServiceResponseFormatter {
public:
    // The two keys as MessagePack strings, written as raw bytes and matched on their UTF-8 bytes.
    static constexpr std::uint8_t kStatusKey[] = {0xA6, 's', 't', 'a', 't', 'u', 's'};
    static constexpr std::uint8_t kDataKey[] = {0xA4, 'd', 'a', 't', 'a'};

    static void Serialize(Varnok::Serialization::MessagePackWriter& writer, const std::optional<ServiceResponse<T>>& value) {
        if (!value) {
            writer.PackNil();
            return;
        }
        writer.PackMapHeader(2);
        writer.PackRaw(kStatusKey);
        writer.PackInt64(value->Status);
        writer.PackRaw(kDataKey);
        DataFormatter::Serialize(writer, value->Data);
    }

    static std::optional<ServiceResponse<T>> Deserialize(Varnok::Serialization::MessagePackReader& reader) {
        if (reader.PeekIsNil()) {
            reader.Skip();
            return std::nullopt;
        }
        std::int32_t status = 0;
        T data{};
        const std::uint32_t count = reader.ReadMapLength();
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::optional<std::string_view> key = reader.ReadStringView();
            if (!key) throw Varnok::Serialization::MessagePackException("A map key of the answer is not a string.");
            if (*key == "status") {
                const std::int64_t v = reader.ReadInt64();
                if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                    throw Varnok::Serialization::MessagePackException("The answer's status does not fit a 32-bit integer.");
                status = static_cast<std::int32_t>(v);
            } else if (*key == "data") {
                data = DataFormatter::Deserialize(reader);
            } else {
                reader.Skip();
            }
        }
        ServiceResponse<T> response;
        response.Status = status;
        response.Data = std::move(data);
        return response;
    }
};

}  // namespace Framework::Online
