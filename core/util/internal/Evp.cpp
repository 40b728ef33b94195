#include "core/util/internal/Evp.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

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

void CheckIv(std::span<const std::uint8_t> iv) {
    if (iv.size() != AesBlockSize) {
        throw Base::ArgumentException("Specified initialization vector (IV) does not match the block size for this algorithm.", "iv");
    }
}

CipherContext StartCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, bool encrypt) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    CheckIv(iv);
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
// Appends the output to `out`; on failure `out` is cut back to what it held.
void RunCipher(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> input, const char* finalError, Bytes& out) {
    const std::size_t start = out.size();
    out.resize(start + input.size() + AesBlockSize);
    std::size_t written = start;
    const auto fail = [&](const char* message) {
        out.resize(start);
        Fail(message);
    };
    for (std::size_t at = 0; at < input.size(); at += MaxChunk) {
        const std::size_t n = std::min(MaxChunk, input.size() - at);
        int got = 0;
        if (EVP_CipherUpdate(ctx, out.data() + written, &got, input.data() + at, static_cast<int>(n)) != 1) {
            fail("The cipher failed.");
        }
        written += static_cast<std::size_t>(got);
    }
    int got = 0;
    if (EVP_CipherFinal_ex(ctx, out.data() + written, &got) != 1) fail(finalError);
    written += static_cast<std::size_t>(got);
    out.resize(written);
}

Bytes RunCipher(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> input, const char* finalError) {
    Bytes out;
    RunCipher(ctx, input, finalError, out);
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

KeptCipher::KeptCipher(KeptCipher&& other) noexcept
    : _ctx(std::exchange(other._ctx, nullptr)), _keyLength(std::exchange(other._keyLength, 0)) {}

KeptCipher& KeptCipher::operator=(KeptCipher&& other) noexcept {
    if (this != &other) {
        Release();
        _ctx = std::exchange(other._ctx, nullptr);
        _keyLength = std::exchange(other._keyLength, 0);
    }
    return *this;
}

KeptCipher::~KeptCipher() { Release(); }

void KeptCipher::Release() noexcept {
    EVP_CIPHER_CTX_free(_ctx);  // frees the key schedule's memory cleansed
    _ctx = nullptr;
    _keyLength = 0;
}

void AesCbcEncryptAppend(KeptCipher& kept, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain, Bytes& out) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    CheckIv(iv);
    if (!kept._ctx) {
        kept._ctx = EVP_CIPHER_CTX_new();
        if (!kept._ctx) Fail("The cipher could not be created.");
    }
    // Under a key of the length it was set up for, the context's cipher state is started
    // again with the new key and IV (no cipher passed: nothing is fetched or made); otherwise,
    // or after a failure, it is set up from the start.
    const bool warm = kept._keyLength == key.size();
    kept._keyLength = 0;
    if (EVP_CipherInit_ex(kept._ctx, warm ? nullptr : cipher, nullptr, key.data(), iv.data(), 1) != 1) {
        Fail("The cipher could not be initialised.");
    }
    RunCipher(kept._ctx, plain, "The cipher failed.", out);
    kept._keyLength = key.size();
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
