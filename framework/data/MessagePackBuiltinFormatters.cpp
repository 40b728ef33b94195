#include "framework/data/MessagePackBuiltinFormatters.h"

#include <string>

namespace Framework::Online {

void MessagePackDetail::ThrowIntegerDoesNotFit(const char* target) {
    throw Varnok::Serialization::MessagePackException(std::string("The MessagePack integer does not fit ") + target + ".");
}

std::vector<std::uint8_t> BuiltinFormatter<std::vector<std::uint8_t>>::Deserialize(Varnok::Serialization::MessagePackReader& r) const {
    if (r.PeekIsNil()) {
        r.Skip();
        return {};
    }
    if (r.PeekKind() == Varnok::Serialization::MessagePackItem::Kind::Array) {
        const std::uint32_t n = r.ReadArrayLength();
        std::vector<std::uint8_t> bytes;
        bytes.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint64_t b = r.ReadUInt64();
            if (b > 0xFF) MessagePackDetail::ThrowIntegerDoesNotFit("a byte");
            bytes.push_back(static_cast<std::uint8_t>(b));
        }
        return bytes;
    }
    const std::span<const std::uint8_t> bytes = *r.ReadBinaryView();
    return {bytes.begin(), bytes.end()};
}

}  // namespace Framework::Online
