#include "core/util/EasyAesCrypto.h"

#include <algorithm>
#include <array>

#include "core/util/internal/Evp.h"
#include "platform/base/Exception.h"
#include "platform/base/Utf16.h"

namespace Varnok::Crypto {

namespace {

constexpr std::size_t SaltSize = 16;
constexpr std::size_t KeySize = EasyAesCrypto::AesKeySizeInBits / 8;

struct KeyAndIv {
    std::span<const std::uint8_t> key;
    std::span<const std::uint8_t> iv;
};

// Key and IV are the two halves of one derivation.
Evp::Bytes DeriveKeyAndIv(std::string_view password, std::span<const std::uint8_t> salt) {
    return Evp::Pbkdf2HmacSha1(Evp::AsBytes(password), salt, EasyAesCrypto::Rfc2898KeygenIterations, 2 * KeySize);
}

KeyAndIv Split(const Evp::Bytes& derived) {
    const std::span<const std::uint8_t> all(derived);
    return {all.first(KeySize), all.subspan(KeySize, Evp::AesBlockSize)};
}

}  // namespace

std::vector<std::uint8_t> EasyAesCrypto::EncryptBytes(std::span<const std::uint8_t> bytes,
                                                      std::string_view password) {
    std::array<std::uint8_t, SaltSize> salt{};
    Evp::FillRandom(salt);
    const Evp::Bytes derived = DeriveKeyAndIv(password, salt);
    const KeyAndIv k = Split(derived);
    const Evp::Bytes cipher = Evp::AesCbcEncrypt(k.key, k.iv, bytes);

    std::vector<std::uint8_t> out(salt.size() + cipher.size());
    std::copy(cipher.begin(), cipher.end(), std::copy(salt.begin(), salt.end(), out.begin()));
    return out;
}

std::vector<std::uint8_t> EasyAesCrypto::EncryptText(std::string_view text, std::string_view password) {
    return EncryptBytes(Evp::AsBytes(text), password);
}

std::vector<std::uint8_t> EasyAesCrypto::DecryptBytes(std::span<const std::uint8_t> saltedCipherText,
                                                      std::string_view password) {
    if (saltedCipherText.size() < SaltSize) {
        throw Base::CryptographicException("The encrypted data is shorter than its salt.");
    }
    const Evp::Bytes derived = DeriveKeyAndIv(password, saltedCipherText.first(SaltSize));
    const KeyAndIv k = Split(derived);
    return Evp::AesCbcDecrypt(k.key, k.iv, saltedCipherText.subspan(SaltSize));
}

std::string EasyAesCrypto::DecryptText(std::span<const std::uint8_t> cipherText, std::string_view password) {
    const std::vector<std::uint8_t> plain = DecryptBytes(cipherText, password);
    const std::string_view raw(reinterpret_cast<const char*>(plain.data()), plain.size());
    return Base::Utf16::ToUtf8(Base::Utf16::FromUtf8(raw));
}

}  // namespace Varnok::Crypto
