#pragma once
// One-call password encryption of bytes or text. The output starts with a random 16-byte salt;
// key and IV are bytes 0-15 and 16-31 of one PBKDF2-HMAC-SHA1 output over the password and
// that salt:
//
//   offset 0   16 bytes  salt
//   offset 16  rest      AES-128-CBC ciphertext with PKCS#7 padding
//
// so n plain bytes become 16 + 16 * (floor(n / 16) + 1) bytes. Keeps no state between calls;
// any thread may call it. Its form is unrelated to RijndaelCryptography's.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Crypto {

class EasyAesCrypto {
public:
    static constexpr std::int32_t Rfc2898KeygenIterations = 100;
    static constexpr std::int32_t AesKeySizeInBits = 128;

    static std::vector<std::uint8_t> EncryptBytes(std::span<const std::uint8_t> bytes, std::string_view password);
    // EncryptBytes of the text's UTF-8 bytes.
    static std::vector<std::uint8_t> EncryptText(std::string_view text, std::string_view password);
    // The plain bytes. Fewer than 16 bytes, a ciphertext that is not a whole number of blocks,
    // or a padding that does not verify (the usual result of a wrong password) throw
    // CryptographicException.
    static std::vector<std::uint8_t> DecryptBytes(std::span<const std::uint8_t> saltedCipherText,
                                                  std::string_view password);
    // DecryptBytes read as UTF-8 text (malformed sequences become U+FFFD).
    static std::string DecryptText(std::span<const std::uint8_t> cipherText, std::string_view password);

private:
    EasyAesCrypto() = default;
};

}  // namespace Varnok::Crypto
