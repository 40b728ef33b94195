/*
 * Both forms come from one pass of the concrete bundle's own packing into a fresh MessagePack
 * writer; the stream gets exactly those bytes, with no length before them.
 */
#include "framework/save/SaveBundle.h"

namespace Framework::Save {

std::vector<std::uint8_t> SaveBundle::ToBytes() const {
    Varnok::Serialization::MessagePackWriter writer;
    PackToMessage(writer, Varnok::Serialization::PackingOptions{});
    return writer.TakeBytes();
}

void SaveBundle::ToStream(std::ostream& stream) const {
    const std::vector<std::uint8_t> bytes = ToBytes();
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Framework::Save
