#pragma once
// The object through which backend services encode and decode MessagePack bodies, always
// with the default resolver chain (MessagePackResolver.h, installed by
// MessagePackProtocol::Install). Malformed input is a MessagePackException of the decoding
// call (or the exception of a value's range check); bytes after the value are ignored.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/MessagePackJsonConverter.h"
#include "framework/data/MessagePackProtocol.h"
#include "framework/data/MessagePackResolver.h"
#include "framework/data/ServiceResponse.h"

namespace Framework::Online {

class MessagePackHelper {
public:
    // The label of MessagePack blobs that the object and presence storages keep.
    std::string ContentType;

    MessagePackHelper() : ContentType("application/x-msgpack") {}

    // The MessagePack form of `obj`.
    template <class T>
    std::vector<std::uint8_t> Serialize(const T& obj) const {
        MessagePackProtocol::RequireInstalled();
        Varnok::Serialization::MessagePackWriter& writer = ScratchWriter();
        writer.Clear();
        FormatterOf<T>().Serialize(writer, obj);
        return writer.Bytes();
    }

    // The value of type T decoded from `data`.
    template <class T>
    T Deserialize(std::span<const std::uint8_t> data) const {
        MessagePackProtocol::RequireInstalled();
        Varnok::Serialization::MessagePackReader reader(data);
        return FormatterOf<T>().Deserialize(reader);
    }

    // The data of the answer envelope in `data` (its status is not looked at: services judge
    // success by the HTTP status); a nil envelope gives T's empty value.
    template <class T>
    T DeserializeResponse(std::span<const std::uint8_t> data) const {
        std::optional<ServiceResponse<T>> response = Deserialize<std::optional<ServiceResponse<T>>>(data);
        return response ? std::move(response->Data) : T{};
    }

    // The JSON text of the MessagePack form of `obj`.
    template <class T>
    std::string SerializeJson(const T& obj) const {
        MessagePackProtocol::RequireInstalled();
        Varnok::Serialization::MessagePackWriter& writer = ScratchWriter();
        writer.Clear();
        FormatterOf<T>().Serialize(writer, obj);
        return MessagePackJsonConverter::ToJson(writer.Bytes());
    }
    template <class T>
    void SerializeJson(const T& obj, std::ostream& writer) const {
        writer << SerializeJson(obj);
    }

    // The JSON text converted into its MessagePack form, then decoded as T.
    template <class T>
    T DeserializeJson(std::string_view json) const {
        const std::vector<std::uint8_t> bytes = MessagePackJsonConverter::FromJson(json);
        return Deserialize<T>(bytes);
    }

private:
    // A writer per thread whose buffer is reused, so that an encoding allocates only its result.
    static Varnok::Serialization::MessagePackWriter& ScratchWriter();
};

}  // namespace Framework::Online
