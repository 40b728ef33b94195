/*
 * Produces digests as text or raw bytes; both MD5 forms share one formatting loop, so their text
 * is identical.
 */
#include "core/util/HashHelper.h"

#include "core/util/internal/Evp.h"
#include "core/util/internal/Md5.h"

namespace Framework {

std::string HashHelper::ComputeMD5Hash(std::string_view text) {
    std::string out;
    // Sixteen pairs and 15 dashes: 3 * 16 - 1 = 47 characters.
    out.reserve(3 * Internal::Md5Size - 1);
    WriteMD5Hash(out, text);
    return out;
}

void HashHelper::WriteMD5Hash(std::string& out, std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    // `text` must not view `out`, whose content is gone before the hash reads it.
    out.clear();
    for (std::uint8_t b : Internal::Md5(text)) {
        if (!out.empty()) out.push_back('-');
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0x0F]);
    }
}

std::array<std::uint8_t, 32> HashHelper::ComputeSHA256(std::span<const std::uint8_t> bytes) {
    return Varnok::Crypto::Evp::Sha256(bytes);
}

}  // namespace Framework
