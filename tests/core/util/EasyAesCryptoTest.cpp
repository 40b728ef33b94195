/*
 * Checks the encrypted form, a 16-byte salt followed by padded cipher blocks, from several sides:
 * against a form made by another tool, by its length, by round trips and by malformed input. The
 * tests share one password and one non-ASCII text.
 */
#include <gtest/gtest.h>

#include "core/util/EasyAesCrypto.h"
#include "platform/base/Exception.h"
#include "tests/core/util/TestBytes.h"

using Varnok::Crypto::EasyAesCrypto;
using namespace CellblockTest;

namespace {

const std::string Password = "open-sesame";
// The literal is split before "e" because a hex escape takes in every hex digit that follows, and
// "e" is one.
const std::string PlainText = "Gr\xC3\xBC\xC3\x9F" "e aus der Zelle";  // "Grüße aus der Zelle"

// Made with the openssl command-line tool: 32 bytes from `openssl kdf ... PBKDF2` (SHA1, the
// password, the salt f0 e1 ... 0f, 100 iterations), key = bytes 0-15, IV = bytes 16-31, then
// `openssl enc -aes-128-cbc` of the text behind the salt.
const char* GoldenHex =
    "f0e1d2c3b4a5968778695a4b3c2d1e0f32e9d15f0c9a8b1d6af530d36e04e3484011f8afdba6df24d1baae6a83032ce1";

}  // namespace

TEST(DeterminismEasyAesCrypto, DecryptsAFormMadeByAnotherTool) {
    const auto golden = FromHex(GoldenHex);
    EXPECT_EQ(EasyAesCrypto::DecryptText(golden, Password), PlainText);
    // The form is fixed, so this wrong password has the same outcome on each run. With a fresh
    // salt, a wrong key could by chance leave valid padding and not throw.
    EXPECT_THROW(EasyAesCrypto::DecryptBytes(golden, "open-sesame!"), Base::CryptographicException);
}

TEST(EasyAesCrypto, FormIsSaltThenWholePaddedBlocks) {
    // Padding is added even to whole blocks: 15 bytes give 16 + 16 = 32, but 16 bytes give 16 + 32
    // = 48.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 32}, {15, 32}, {16, 48}, {33, 64}};
    for (const auto& [n, expected] : lengths) {
        const auto plain = Counting(n);
        const auto form = EasyAesCrypto::EncryptBytes(plain, Password);
        EXPECT_EQ(form.size(), expected) << n;
        EXPECT_EQ(EasyAesCrypto::DecryptBytes(form, Password), plain) << n;
    }
}

TEST(EasyAesCrypto, TextRoundTripsThroughUtf8) {
    EXPECT_EQ(EasyAesCrypto::DecryptText(EasyAesCrypto::EncryptText(PlainText, Password), Password), PlainText);
    EXPECT_EQ(EasyAesCrypto::DecryptText(EasyAesCrypto::EncryptText("", ""), ""), "");
}

TEST(EasyAesCrypto, EveryEncryptionDrawsAFreshSalt) {
    const auto a = EasyAesCrypto::EncryptText(PlainText, Password);
    const auto b = EasyAesCrypto::EncryptText(PlainText, Password);
    // Only the first 16 bytes, the salt, are compared.
    EXPECT_FALSE(std::equal(a.begin(), a.begin() + 16, b.begin()));
}

TEST(EasyAesCrypto, MalformedFormsFailWithACryptographicError) {
    // Even an empty text needs one block behind the salt, so 16 bytes alone are too short, and 31
    // leave an incomplete block of 15.
    const std::pair<const char*, std::size_t> cases[] = {
        {"empty", 0}, {"shorter than the salt", 15}, {"salt only", 16}, {"ciphertext not whole blocks", 16 + 15}};
    for (const auto& [name, n] : cases) {
        EXPECT_THROW(EasyAesCrypto::DecryptBytes(Counting(n), Password), Base::CryptographicException) << name;
    }
}
