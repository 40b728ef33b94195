#include "core/util/internal/Evp.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/base/Exception.h"

namespace Varnok::Crypto::Evp {

namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// OpenSSL counts lengths in int; longer inputs go through in chunks of this size.
constexpr std::size_t MaxChunk = std::size_t{1} << 30;

[[noreturn]] void Fail(const char* message) {
    ERR_clear_error();
    throw Base::CryptographicException(message);
}

const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw Base::ArgumentException("Specified key is not a valid size for this algorithm.", "key");
    }
}

CipherContext StartCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, bool encrypt) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    if (iv.size() != AesBlockSize) {
        throw Base::ArgumentException("Specified initialization vector (IV) does not match the block size for this algorithm.", "iv");
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail("The cipher could not be created.");
    // Padding is on by default: PKCS#7 on encryption, verified and stripped on decryption.
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        Fail("The cipher could not be initialised.");
    }
    return ctx;
}

// Runs the whole input through the cipher and its final (padding) step.
// `finalError` is the message when the final step fails.
Bytes RunCipher(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> input, const char* finalError) {
    Bytes out(input.size() + AesBlockSize);
    std::size_t written = 0;
    for (std::size_t at = 0; at < input.size(); at += MaxChunk) {
        const std::size_t n = std::min(MaxChunk, input.size() - at);
        int got = 0;
        if (EVP_CipherUpdate(ctx, out.data() + written, &got, input.data() + at, static_cast<int>(n)) != 1) {
            Fail("The cipher failed.");
        }
        written += static_cast<std::size_t>(got);
    }
    int got = 0;
    if (EVP_CipherFinal_ex(ctx, out.data() + written, &got) != 1) Fail(finalError);
    written += static_cast<std::size_t>(got);
    out.resize(written);
    return out;
}

}  // namespace

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                     int iterations, std::size_t length) {
    if (iterations < 1) throw Base::ArgumentException("Iteration must be greater than zero", "iterations");
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) {
        throw Base::ArgumentOutOfRangeException("length");
    }
    // OpenSSL wants non-null buffers even for empty inputs.
    static const std::uint8_t empty = 0;
    const auto* pass = password.empty() ? &empty : password.data();
    const auto* saltBytes = salt.empty() ? &empty : salt.data();
    Bytes out(length);
    if (length == 0) return out;
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(pass), static_cast<int>(password.size()), saltBytes,
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          out.data()) != 1) {
        Fail("The key could not be derived.");
    }
    return out;
}

Bytes AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> plain) {
    CipherContext ctx = StartCipher(key, iv, true);
    return RunCipher(ctx.get(), plain, "The cipher failed.");
}

Bytes AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> cipher) {
    // A padded ciphertext holds at least one whole block.
    if (cipher.empty() || cipher.size() % AesBlockSize != 0) {
        throw Base::CryptographicException("The length of the data to decrypt is invalid.");
    }
    CipherContext ctx = StartCipher(key, iv, false);
    return RunCipher(ctx.get(), cipher, "Padding is invalid and cannot be removed.");
}

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> Digest(std::span<const std::uint8_t> data, const EVP_MD* kind) {
    std::array<std::uint8_t, N> digest{};
    unsigned int size = 0;
    static const std::uint8_t empty = 0;
    if (EVP_Digest(data.empty() ? &empty : data.data(), data.size(), digest.data(), &size, kind, nullptr) != 1 ||
        size != N) {
        Fail("The digest could not be computed.");
    }
    return digest;
}

}  // namespace

std::array<std::uint8_t, Sha256Size> Sha256(std::span<const std::uint8_t> data) {
    return Digest<Sha256Size>(data, EVP_sha256());
}

void FillRandom(std::span<std::uint8_t> out) {
    for (std::size_t at = 0; at < out.size(); at += MaxChunk) {
        const std::size_t n = std::min(MaxChunk, out.size() - at);
        if (RAND_bytes(out.data() + at, static_cast<int>(n)) != 1) Fail("The random source failed.");
    }
}

}  // namespace Varnok::Crypto::Evp
