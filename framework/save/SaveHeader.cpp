#include "framework/save/SaveHeader.h"

#include <random>

#include "core/util/HashHelper.h"

namespace Framework::Save {

SaveHeader SaveHeader::GenerateForBinary(std::span<const std::uint8_t> binary) {
    SaveHeader header;
    header.ver = 1;
    std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> byte(0, 255);
    header.partB.resize(PSIZE);
    for (std::uint8_t& b : header.partB) b = static_cast<std::uint8_t>(byte(generator));
    header.partA = Doh(binary);
    Xoh(header.partA, header.partB);
    return header;
}

bool SaveHeader::IsValidWith(std::span<const std::uint8_t> binary) const {
    if (partA.size() < static_cast<std::size_t>(PSIZE) || partB.size() < static_cast<std::size_t>(PSIZE)) return false;
    const std::vector<std::uint8_t> digest = Doh(binary);
    for (std::size_t i = 0; i < static_cast<std::size_t>(PSIZE); ++i)
        if (static_cast<std::uint8_t>(partA[i] ^ partB[i]) != digest[i]) return false;
    return true;
}

void SaveHeader::ToMessage(std::ostream& stream) const {
    Varnok::Serialization::MessagePackWriter writer;
    PackToMessage(writer, Varnok::Serialization::PackingOptions{});
    const std::vector<std::uint8_t>& bytes = writer.Bytes();
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SaveHeader::PackToMessage(Varnok::Serialization::MessagePackWriter& writer,
                               const Varnok::Serialization::PackingOptions&) const {
    writer.PackArrayHeader(3);
    writer.PackInt64(ver);
    writer.PackBinary(partA);
    writer.PackBinary(partB);
}

void SaveHeader::UnpackFromMessage(Varnok::Serialization::MessagePackReader& reader) {
    const std::uint32_t n = reader.ReadArrayLength();
    if (n >= 1) ver = static_cast<std::int32_t>(reader.ReadInt64());
    auto readBinary = [&reader](std::vector<std::uint8_t>& into) {
        const auto bytes = reader.ReadBinaryView();
        into = bytes ? std::vector<std::uint8_t>(bytes->begin(), bytes->end()) : std::vector<std::uint8_t>{};
    };
    if (n >= 2) readBinary(partA);
    if (n >= 3) readBinary(partB);
    // Items beyond the three of this version are not ours to read.
    if (n > 3) reader.Skip(n - 3);
}

std::vector<std::uint8_t> SaveHeader::Doh(std::span<const std::uint8_t> binary) {
    const auto digest = HashHelper::ComputeSHA256(binary);
    return std::vector<std::uint8_t>(digest.begin(), digest.end());
}

void SaveHeader::Xoh(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> k) {
    for (std::size_t i = 0; i < bytes.size() && i < k.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ k[i]);
}

}  // namespace Framework::Save
