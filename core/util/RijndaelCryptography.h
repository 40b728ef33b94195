#pragma once
// Password-based AES encryption of byte arrays. The key is derived from a pass phrase and a
// salt with PBKDF2-HMAC-SHA1; every encrypted form carries its own random IV in front:
//
//   offset 0      1 byte   IV length L (always 16)
//   offset 1      L bytes  the IV
//   offset 1 + L  rest     AES-CBC ciphertext with PKCS#7 padding
//
// so n plain bytes become 17 + 16 * (floor(n / 16) + 1) bytes. Save files hold this form:
// it must never change.
//
// Not safe for use by two threads at once: property writes replace the key, and encryption
// reuses one kept cipher context.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/internal/Evp.h"

namespace Framework {

// The values a new RijndaelCryptography starts with, until its properties are written.
struct RijndaelCryptographySettings {
    // At least 8 bytes. Keep the default bytes: data encrypted under them must still open.
    std::vector<std::uint8_t> Salt{0x43, 0x65, 0x6C, 0x6C, 0x62, 0x6C, 0x6F, 0x63,
                                   0x6B, 0x2E, 0x53, 0x61, 0x6C, 0x74, 0x2E, 0x31};  // "Cellblock.Salt.1"
    std::string PassPhrase;
};

class RijndaelCryptography final {
public:
    // The accepted key sizes in bits.
    static constexpr std::array<std::int16_t, 3> ValidKeySize{128, 192, 256};

    // Starts from the default settings, 1 iteration and a 128-bit key. Derives no key:
    // Encrypt and Decrypt refuse to work until a property write has derived one.
    RijndaelCryptography();
    // Starts from the given salt and pass phrase. A salt shorter than 8 bytes throws
    // ArgumentException (parameter "settings").
    explicit RijndaelCryptography(const RijndaelCryptographySettings& settings);

    // The salt as ASCII text (a byte above 0x7F reads as "?").
    std::string Salt() const;
    // Sets the salt to the ASCII bytes of the text (a character outside 7-bit ASCII becomes
    // "?") and derives the key again. A salt shorter than 8 bytes throws ArgumentException
    // (parameter "value") and changes nothing.
    void SetSalt(std::string_view value);

    const std::string& PassPhrase() const { return _passPhrase; }
    // Stores the pass phrase and derives the key again.
    void SetPassPhrase(std::string value);

    std::int32_t KeyIteration() const { return _keyIteration; }
    // Below 1 throws ArgumentException("Iteration must be greater than zero", "value") and
    // changes nothing; otherwise stores the count and derives the key again.
    void SetKeyIteration(std::int32_t value);

    std::int16_t KeySize() const { return _keySize; }
    // A size outside ValidKeySize throws ArgumentException("Invalid key size", "value") and
    // changes nothing; otherwise stores the size and derives the key again.
    void SetKeySize(std::int16_t value);

    // The encrypted form of the bytes, under a fresh random IV.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> textBytes) const;
    // Encrypt into a kept vector: `out` is cleared and filled with the encrypted form, keeping
    // its storage; once it has held a form this long, a call allocates nothing. `textBytes`
    // must not lie in `out`. On failure `out` is left empty.
    void EncryptInto(std::span<const std::uint8_t> textBytes, std::vector<std::uint8_t>& out) const;
    // The plain bytes of an encrypted form. A malformed form, or one made under another key
    // (its padding does not verify), throws CryptographicException.
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherTextBytes) const;

private:
    static bool IsValidKeySize(std::int16_t size);
    // The key for the given values. Every property write derives with the new value first
    // and stores value and key only once that succeeded, so the stated parameters and the
    // key in use never differ.
    static std::vector<std::uint8_t> CreateKey(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                               std::int32_t iterations, std::int16_t keySize);
    static void CheckSalt(std::span<const std::uint8_t> salt, const char* paramName);
    const std::vector<std::uint8_t>& KeyInUse() const;

    std::vector<std::uint8_t> _salt;
    std::vector<std::uint8_t> _key;  // empty until the first derivation
    std::int32_t _keyIteration = 1;
    std::int16_t _keySize = 128;
    std::string _passPhrase;
    mutable Varnok::Crypto::Evp::KeptCipher _cipher;  // the encryptions' context, kept between them
};

}  // namespace Framework
