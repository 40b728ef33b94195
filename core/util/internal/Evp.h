#pragma once
// A thin layer over OpenSSL's libcrypto (EVP): the primitives the ciphers and digests of this
// library are built from. Every function releases what it allocates on every path and clears
// OpenSSL's error queue when it fails, so one failure never leaks into a later call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;  // OpenSSL's EVP_CIPHER_CTX

namespace Varnok::Crypto::Evp {

using Bytes = std::vector<std::uint8_t>;

// AES works on 128-bit blocks; CBC needs an IV of one block.
inline constexpr std::size_t AesBlockSize = 16;
inline constexpr std::size_t Sha256Size = 32;

// The bytes of a text as they are stored (our texts are UTF-8).
std::span<const std::uint8_t> AsBytes(std::string_view text);

// PBKDF2 (RFC 2898) with HMAC-SHA1: `length` bytes derived from a password and a salt.
// Throws ArgumentException for iterations below 1, CryptographicException if OpenSSL fails.
Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                     int iterations, std::size_t length);

// AES-CBC with PKCS#7 padding; the key length (16, 24 or 32 bytes) picks AES-128, -192 or
// -256. A key or IV of another length throws ArgumentException.
Bytes AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> plain);
// A cipher context kept from one encryption to the next, so a warm caller does not make and
// free one per call: the first run makes it, later runs under a key of the same length only
// start it again with their key and IV. A copy starts without one. One thread at a time.
class KeptCipher {
public:
    KeptCipher() noexcept = default;
    KeptCipher(const KeptCipher&) noexcept {}
    KeptCipher& operator=(const KeptCipher&) noexcept { return *this; }
    KeptCipher(KeptCipher&& other) noexcept;
    KeptCipher& operator=(KeptCipher&& other) noexcept;
    ~KeptCipher();

private:
    friend void AesCbcEncryptAppend(KeptCipher&, std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                    std::span<const std::uint8_t>, Bytes&);
    void Release() noexcept;

    evp_cipher_ctx_st* _ctx = nullptr;
    std::size_t _keyLength = 0;  // the key length it is set up for; 0 until a run succeeded
};

// AesCbcEncrypt on a kept context, the ciphertext appended to `out` (whose storage is kept).
// Throws as AesCbcEncrypt does; `out` then holds what it held before.
void AesCbcEncryptAppend(KeptCipher& kept, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain, Bytes& out);
// The inverse of AesCbcEncrypt. A ciphertext that is empty or not a whole number of blocks,
// or whose padding does not verify (the usual result of a wrong key), throws
// CryptographicException.
Bytes AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> cipher);

// SHA-256 (FIPS 180-4) of the bytes.
std::array<std::uint8_t, Sha256Size> Sha256(std::span<const std::uint8_t> data);

// Fills the bytes from OpenSSL's cryptographically strong generator.
void FillRandom(std::span<std::uint8_t> out);

}  // namespace Varnok::Crypto::Evp
