#include "core/util/RijndaelCryptography.h"

#include <algorithm>

#include "core/util/internal/Evp.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exception.h"

namespace Framework {

namespace Evp = Varnok::Crypto::Evp;

namespace {

// PBKDF2 needs a salt of at least 64 bits to be worth its name.
constexpr std::size_t MinSaltSize = 8;

}  // namespace

RijndaelCryptography::RijndaelCryptography() : RijndaelCryptography(RijndaelCryptographySettings{}) {}

RijndaelCryptography::RijndaelCryptography(const RijndaelCryptographySettings& settings)
    : _salt(settings.Salt), _passPhrase(settings.PassPhrase) {
    CheckSalt(_salt, "settings");
}

std::string RijndaelCryptography::Salt() const { return Base::Encoding::ASCII.GetString(_salt); }

void RijndaelCryptography::SetSalt(std::string_view value) {
    // Every character outside 7-bit ASCII (a malformed UTF-8 byte too) becomes '?'.
    std::vector<std::uint8_t> salt = Base::Encoding::ASCII.GetBytes(value);
    CheckSalt(salt, "value");
    _key = CreateKey(_passPhrase, salt, _keyIteration, _keySize);
    _salt = std::move(salt);
}

void RijndaelCryptography::SetPassPhrase(std::string value) {
    _key = CreateKey(value, _salt, _keyIteration, _keySize);
    _passPhrase = std::move(value);
}

void RijndaelCryptography::SetKeyIteration(std::int32_t value) {
    if (value < 1) throw Base::ArgumentException("Iteration must be greater than zero", "value");
    _key = CreateKey(_passPhrase, _salt, value, _keySize);
    _keyIteration = value;
}

void RijndaelCryptography::SetKeySize(std::int16_t value) {
    if (!IsValidKeySize(value)) throw Base::ArgumentException("Invalid key size", "value");
    _key = CreateKey(_passPhrase, _salt, _keyIteration, value);
    _keySize = value;
}

std::vector<std::uint8_t> RijndaelCryptography::Encrypt(std::span<const std::uint8_t> textBytes) const {
    std::vector<std::uint8_t> out;
    EncryptInto(textBytes, out);
    return out;
}

void RijndaelCryptography::EncryptInto(std::span<const std::uint8_t> textBytes, std::vector<std::uint8_t>& out) const {
    out.clear();
    const std::vector<std::uint8_t>& key = KeyInUse();
    std::array<std::uint8_t, Evp::AesBlockSize> iv{};
    Evp::FillRandom(iv);
    out.reserve(1 + iv.size() + textBytes.size() + Evp::AesBlockSize);
    out.push_back(static_cast<std::uint8_t>(iv.size()));
    out.insert(out.end(), iv.begin(), iv.end());
    try {
        Evp::AesCbcEncryptAppend(_cipher, key, iv, textBytes, out);
    } catch (...) {
        out.clear();
        throw;
    }
}

std::vector<std::uint8_t> RijndaelCryptography::Decrypt(std::span<const std::uint8_t> cipherTextBytes) const {
    const std::vector<std::uint8_t>& key = KeyInUse();
    if (cipherTextBytes.empty()) throw Base::CryptographicException("The encrypted data is empty.");
    const std::size_t ivLength = cipherTextBytes[0];
    if (cipherTextBytes.size() < 1 + ivLength) {
        throw Base::CryptographicException("The encrypted data is shorter than its IV.");
    }
    if (ivLength != Evp::AesBlockSize) {
        throw Base::CryptographicException(
            "Specified initialization vector (IV) does not match the block size for this algorithm.");
    }
    return Evp::AesCbcDecrypt(key, cipherTextBytes.subspan(1, ivLength), cipherTextBytes.subspan(1 + ivLength));
}

bool RijndaelCryptography::IsValidKeySize(std::int16_t size) {
    return std::find(ValidKeySize.begin(), ValidKeySize.end(), size) != ValidKeySize.end();
}

std::vector<std::uint8_t> RijndaelCryptography::CreateKey(std::string_view passPhrase,
                                                          std::span<const std::uint8_t> salt,
                                                          std::int32_t iterations, std::int16_t keySize) {
    return Evp::Pbkdf2HmacSha1(Evp::AsBytes(passPhrase), salt, iterations, static_cast<std::size_t>(keySize / 8));
}

void RijndaelCryptography::CheckSalt(std::span<const std::uint8_t> salt, const char* paramName) {
    if (salt.size() < MinSaltSize) throw Base::ArgumentException("Salt is not at least eight bytes.", paramName);
}

const std::vector<std::uint8_t>& RijndaelCryptography::KeyInUse() const {
    if (_key.empty()) {
        throw Base::InvalidOperationException(
            "No key has been derived yet: write the salt, pass phrase, key size or key iteration first.");
    }
    return _key;
}

}  // namespace Framework
