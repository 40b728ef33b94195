/*
 * Checks password-based AES encryption against fixed ciphertexts made by another tool and through
 * round trips. An encrypted form is one length byte, the IV and then the padded ciphertext. The
 * key depends on salt, pass phrase, key size and iteration count, so both sides must set the same
 * four values before a form can be read. Other tests cover the state an object keeps between
 * calls: its cipher context, which is reused and must follow key changes, and its settings, which
 * must survive a refused setter untouched.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/util/RijndaelCryptography.h"
#include "platform/base/Exception.h"
#include "testing/CountingAllocator.h"
#include "tests/core/util/TestBytes.h"

using Framework::RijndaelCryptography;
using Framework::RijndaelCryptographySettings;
using namespace CellblockTest;

namespace {

// These three values are part of the golden data below. If one changes, the blobs no longer
// decrypt and have to be made again.
constexpr const char* SaveSalt = "cellblock-save-salt";
constexpr const char* SavePass = "player-one.sav";
constexpr std::int32_t SaveIterations = 16;

// Configured the way the save system does it: salt, pass phrase, key size, iterations.
RijndaelCryptography Configured(std::int16_t keySize, const char* pass = SavePass, const char* salt = SaveSalt,
                                std::int32_t iterations = SaveIterations) {
    // A default object holds no key yet and refuses to encrypt; it is usable after these setters
    // have run.
    RijndaelCryptography c;
    c.SetSalt(salt);
    c.SetPassPhrase(pass);
    c.SetKeySize(keySize);
    c.SetKeyIteration(iterations);
    return c;
}

// 23 bytes long, padded to 32, so each golden form has 1 + 16 + 32 = 49 bytes.
const std::string Plain = R"({"gold":1200,"level":7})";

// Made with the openssl command-line tool: the key from `openssl kdf ... PBKDF2` (SHA1, the
// salt and pass phrase above, 16 iterations), the ciphertext from `openssl enc -aes-N-cbc`
// under the IV 00 01 ... 0f, behind the length byte 0x10 and the IV.
struct Golden {
    std::int16_t keySize;
    const char* blobHex;
};
// Other tests pick entries by index: 0 has to stay the 128-bit form and 2 the 256-bit one.
const Golden Goldens[] = {
    {128, "10000102030405060708090a0b0c0d0e0fd2a642447a065012ce9f46982b656c91860cb26c152f17b9d59587c8176f94c0"},
    {192, "10000102030405060708090a0b0c0d0e0fb494cdb1c74cfc7a2e47bbabbaa3cebd41f0ca191c1011fbfb44c66a98809b60"},
    {256, "10000102030405060708090a0b0c0d0e0fe34705ba1e318fc5ae5781a8018b99d086dd428d55ee0e8991cc9ea2e67ca6b1"},
};

// Checks the message and the parameter name together. An exception of another type is not caught
// here and fails the test by itself.
template <class Fn>
void ExpectArgumentError(Fn&& fn, const std::string& message, const std::string& param) {
    try {
        fn();
        ADD_FAILURE() << "no error for " << message;
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), message);
        EXPECT_EQ(e.ParamName(), param);
    }
}

}  // namespace

TEST(DeterminismRijndaelCryptography, DecryptsFormsMadeByAnotherToolAtEveryKeySize) {
    for (const auto& g : Goldens) {
        EXPECT_EQ(Configured(g.keySize).Decrypt(FromHex(g.blobHex)), BytesOf(Plain)) << g.keySize;
    }
}

TEST(DeterminismRijndaelCryptography, AnyOtherParameterFailsWithACryptographicError) {
    const auto blob = FromHex(Goldens[2].blobHex);  // 256 bits
    // Each entry differs from the golden settings in a single parameter, so each one is shown to
    // take part in the key. The inputs are fixed, so the outcome is the same on every run.
    const RijndaelCryptography others[] = {
        Configured(256, "player-two.sav"),
        Configured(256, SavePass, "cellblock-save-salt!"),
        Configured(192),
        Configured(256, SavePass, SaveSalt, SaveIterations + 1),
    };
    for (const auto& c : others) {
        EXPECT_THROW(c.Decrypt(blob), Base::CryptographicException) << c.PassPhrase() << " " << c.Salt() << " "
                                                                    << c.KeySize() << " " << c.KeyIteration();
    }
}

TEST(RijndaelCryptography, FormIsLengthByteThenIvThenWholePaddedBlocks) {
    const RijndaelCryptography c = Configured(256);
    // Padding is always added, even to whole blocks: 15 bytes fill up to 16, giving 1 + 16 + 16 =
    // 33, while 16 bytes need a second block and give 49.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 33}, {1, 33}, {15, 33}, {16, 49}, {17, 49}, {32, 65}};
    for (const auto& [n, expected] : lengths) {
        const auto plain = Counting(n);
        const auto form = c.Encrypt(plain);
        ASSERT_EQ(form.size(), expected) << n;
        EXPECT_EQ(form[0], 0x10) << n;
        EXPECT_EQ(c.Decrypt(form), plain) << n;
    }
}

TEST(RijndaelCryptography, RoundTripsAtEveryKeySize) {
    for (std::int16_t keySize : RijndaelCryptography::ValidKeySize) {
        const RijndaelCryptography c = Configured(keySize);
        const auto plain = Counting(100);
        EXPECT_EQ(c.Decrypt(c.Encrypt(plain)), plain) << keySize;
    }
}

TEST(RijndaelCryptography, EncryptingIntoAKeptVectorWritesTheWholeFormEachTime) {
    // One object and one vector through changes of key and length: every form decrypts under
    // an object freshly configured the same way, so the kept cipher context always runs
    // under the key of the moment.
    struct Step {
        std::int16_t keySize;
        const char* pass;
        std::size_t length;
    };
    // Consecutive steps vary the length, the pass phrase and the key size, and the last returns to
    // the first key after others were in use. A context still set up for an earlier key would
    // produce a form that the fresh object can't read.
    const Step steps[] = {{256, SavePass, 100}, {256, SavePass, 3},   {256, "another-pass", 40},
                          {128, "another-pass", 40}, {192, SavePass, 0}, {256, SavePass, 17}};
    RijndaelCryptography kept = Configured(256);
    // Larger than any form below, the longest being 17 + 112 = 129 bytes, so the first call has to
    // shrink the vector, and leftover bytes would show in its size.
    std::vector<std::uint8_t> out(200, 0xAA);
    for (const Step& step : steps) {
        kept.SetKeySize(step.keySize);
        kept.SetPassPhrase(step.pass);
        const auto plain = Counting(step.length);
        kept.EncryptInto(plain, out);
        // Integer division plus one counts the blocks with padding: 40 bytes give 40 / 16 + 1 = 3
        // blocks, so 17 + 48 = 65.
        ASSERT_EQ(out.size(), 17 + 16 * (step.length / 16 + 1)) << step.keySize << " " << step.length;
        EXPECT_EQ(out[0], 0x10);
        EXPECT_EQ(Configured(step.keySize, step.pass).Decrypt(out), plain) << step.keySize << " " << step.pass;
        // Runs a separate encryption and decryption on the same object between steps, so that the
        // next EncryptInto has to cope with whatever they left behind.
        EXPECT_EQ(kept.Decrypt(kept.Encrypt(plain)), plain);
    }
}

TEST(RijndaelCryptography, EncryptingIntoAWarmVectorAllocatesNothing) {
    // The second encryption reuses the vector's storage and the kept cipher context (the
    // count takes in OpenSSL's own allocations outside sanitizer builds).
    const RijndaelCryptography c = Configured(256);
    const auto plain = Counting(300);
    std::vector<std::uint8_t> out;
    // This first call may allocate: it grows the vector to 17 + 304 = 321 bytes and creates the
    // cipher context. The counter is read after it, and nothing but the second call may come
    // before the next reading.
    c.EncryptInto(plain, out);
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    c.EncryptInto(plain, out);
    EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u);
    EXPECT_EQ(c.Decrypt(out), plain);
}

TEST(RijndaelCryptography, EncryptingIntoBeforeAKeyIsDerivedThrowsAndLeavesTheVectorEmpty) {
    const RijndaelCryptography c;
    std::vector<std::uint8_t> out(20, 0xAA);
    EXPECT_THROW(c.EncryptInto(BytesOf(Plain), out), Base::InvalidOperationException);
    // The 20 old bytes must be gone, or a caller that catches the error could take them for an
    // encrypted form.
    EXPECT_TRUE(out.empty());
}

TEST(RijndaelCryptography, ACopyEncryptsOnItsOwn) {
    const RijndaelCryptography original = Configured(256);
    const auto plain = BytesOf(Plain);
    const auto first = original.Encrypt(plain);  // the original's context is made
    // Copied after the original has encrypted once, so that there is a context to deal with. Both
    // must go on working with the same key, in either direction.
    const RijndaelCryptography copy = original;
    EXPECT_EQ(original.Decrypt(copy.Encrypt(plain)), plain);
    EXPECT_EQ(copy.Decrypt(original.Encrypt(plain)), plain);
    EXPECT_EQ(copy.Decrypt(first), plain);
}

TEST(RijndaelCryptography, EveryEncryptionDrawsAFreshIv) {
    const RijndaelCryptography c = Configured(128);
    const auto plain = BytesOf(Plain);
    const auto a = c.Encrypt(plain);
    const auto b = c.Encrypt(plain);
    EXPECT_NE(a, b);
    // Skips the length byte and compares the 16 bytes of the IV. The two forms could differ
    // elsewhere, so the check above alone would not show that the IV is new.
    EXPECT_FALSE(std::equal(a.begin() + 1, a.begin() + 17, b.begin() + 1));
    EXPECT_EQ(c.Decrypt(a), plain);
    EXPECT_EQ(c.Decrypt(b), plain);
}

TEST(RijndaelCryptography, MalformedFormsFailWithACryptographicError) {
    const RijndaelCryptography c = Configured(256);
    // Builds a form whose first byte claims an IV length, whatever the number of bytes that
    // follow. The cases with 8 and 32 are otherwise consistent, with a whole block after the IV,
    // so it is the IV length itself that is refused.
    auto form = [](std::uint8_t ivLength, std::size_t rest) {
        std::vector<std::uint8_t> bytes{ivLength};
        const auto tail = Counting(rest);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"length byte only", form(16, 0)},
        {"shorter than its IV", form(16, 10)},
        {"IV but no ciphertext", form(16, 16)},
        {"ciphertext not whole blocks", form(16, 16 + 15)},
        {"IV of 8 bytes", form(8, 8 + 16)},
        {"IV of 32 bytes", form(32, 32 + 16)},
        {"IV length 0", form(0, 16)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(c.Decrypt(bytes), Base::CryptographicException) << name;
    }
}

TEST(RijndaelCryptography, NothingIsEncryptedBeforeAKeyIsDerived) {
    const RijndaelCryptography c;
    EXPECT_THROW(c.Encrypt(BytesOf(Plain)), Base::InvalidOperationException);
    // The blob is well formed, so the missing key is what is reported, and with a different
    // exception type from that of malformed data.
    EXPECT_THROW(c.Decrypt(FromHex(Goldens[0].blobHex)), Base::InvalidOperationException);
}

TEST(RijndaelCryptography, InvalidKeySizeIsRefusedAndChangesNothing) {
    RijndaelCryptography c = Configured(128);
    const auto blob = FromHex(Goldens[0].blobHex);
    for (std::int16_t size : {std::int16_t{100}, std::int16_t{0}, std::int16_t{-128}, std::int16_t{512}}) {
        ExpectArgumentError([&] { c.SetKeySize(size); }, "Invalid key size", "value");
        EXPECT_EQ(c.KeySize(), 128);
        // Reading the size back would not be enough: the blob still decrypts, which shows that the
        // derived key was left alone too.
        EXPECT_EQ(c.Decrypt(blob), BytesOf(Plain)) << size;
    }
}

TEST(RijndaelCryptography, IterationBelowOneIsRefusedAndChangesNothing) {
    RijndaelCryptography c = Configured(128);
    const auto blob = FromHex(Goldens[0].blobHex);
    for (std::int32_t n : {0, -1, INT_MIN}) {
        ExpectArgumentError([&] { c.SetKeyIteration(n); }, "Iteration must be greater than zero", "value");
        EXPECT_EQ(c.KeyIteration(), SaveIterations);
        EXPECT_EQ(c.Decrypt(blob), BytesOf(Plain)) << n;
    }
    // The lowest accepted count, right next to the refused 0.
    c.SetKeyIteration(1);
    EXPECT_EQ(c.KeyIteration(), 1);
}

// A salt too short for the derivation is refused before it is stored, so the salt that reads
// back is always the one the key in use was derived from.
TEST(RijndaelCryptography, ShortSaltIsRefusedBeforeItIsStored) {
    RijndaelCryptography c = Configured(128);
    const auto blob = FromHex(Goldens[0].blobHex);
    // Seven characters is one short of the minimum; the eight characters used below are accepted.
    for (const char* salt : {"", "1234567"}) {
        ExpectArgumentError([&] { c.SetSalt(salt); }, "Salt is not at least eight bytes.", "value");
        EXPECT_EQ(c.Salt(), SaveSalt);
        EXPECT_EQ(c.Decrypt(blob), BytesOf(Plain)) << salt;
    }
    c.SetSalt("12345678");
    EXPECT_EQ(c.Salt(), "12345678");
    // An accepted salt replaces the key at once, so the blob made under the old one no longer
    // decrypts.
    EXPECT_THROW(c.Decrypt(blob), Base::CryptographicException);
}

TEST(RijndaelCryptography, SaltCharactersOutsideAsciiBecomeQuestionMarks) {
    // "é" (two UTF-8 bytes) and an emoji (one code point, a surrogate pair) each become one "?".
    const RijndaelCryptography wide = Configured(128, SavePass, "salt-\xC3\xA9-x\xF0\x9F\x98\x80y");
    EXPECT_EQ(wide.Salt(), "salt-?-x?y");
    const RijndaelCryptography plain = Configured(128, SavePass, "salt-?-x?y");
    // Both objects end up with the same ten salt bytes and therefore the same key, so different
    // original salts can be interchangeable.
    EXPECT_EQ(plain.Decrypt(wide.Encrypt(BytesOf(Plain))), BytesOf(Plain));
}

TEST(RijndaelCryptography, SettingsGiveTheStartingSaltAndPassPhrase) {
    const RijndaelCryptography byDefault;
    EXPECT_EQ(byDefault.Salt(), "Cellblock.Salt.1");
    EXPECT_EQ(byDefault.PassPhrase(), "");
    EXPECT_EQ(byDefault.KeySize(), 128);
    EXPECT_EQ(byDefault.KeyIteration(), 1);

    RijndaelCryptographySettings settings;
    settings.Salt = BytesOf(SaveSalt);
    settings.PassPhrase = SavePass;
    // Salt and pass phrase come in through the constructor here, key size and iterations through
    // setters. The result must be the same key as with setters alone, which the golden form
    // proves.
    RijndaelCryptography c(settings);
    EXPECT_EQ(c.Salt(), SaveSalt);
    EXPECT_EQ(c.PassPhrase(), SavePass);
    c.SetKeySize(256);
    c.SetKeyIteration(SaveIterations);
    EXPECT_EQ(c.Decrypt(FromHex(Goldens[2].blobHex)), BytesOf(Plain));

    settings.Salt = BytesOf("short");
    // The same rule as in SetSalt, but the error names the constructor's parameter instead of
    // "value".
    ExpectArgumentError([&] { RijndaelCryptography refused(settings); }, "Salt is not at least eight bytes.",
                        "settings");
}
