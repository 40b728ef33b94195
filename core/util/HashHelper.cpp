#include "core/util/HashHelper.h"

#include "core/util/internal/Evp.h"

namespace Framework {

std::string HashHelper::ComputeMD5Hash(std::string_view text) {
    namespace Evp = Varnok::Crypto::Evp;
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto digest = Evp::Md5(Evp::AsBytes(text));
    std::string out;
    out.reserve(3 * digest.size() - 1);
    for (std::uint8_t b : digest) {
        if (!out.empty()) out.push_back('-');
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0x0F]);
    }
    return out;
}

std::array<std::uint8_t, 32> HashHelper::ComputeSHA256(std::span<const std::uint8_t> bytes) {
    return Varnok::Crypto::Evp::Sha256(bytes);
}

}  // namespace Framework
