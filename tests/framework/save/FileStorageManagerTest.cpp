/*
 * Checks how the bytes of a save file are turned back into a record, and which cryptographies are
 * tried for it. Cryptographies are registered per file name in a process-wide list, so each test
 * uses file names of its own. A conversion accepts the protected and the plain form, then compares
 * the content with the digest stored beside it, and each kind of failure makes a different report.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/StringHelper.h"
#include "framework/save/FileStorageManager.h"
#include "tests/core/UpdateLoopFixture.h"

using Framework::StringHelper;
using Framework::Save::FileStorageManager;
using Framework::Save::SaveInfo;

namespace {

class FileStorageManagerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The file's bytes as a storage writes them.
    static std::vector<std::uint8_t> Protected(const SaveInfo& info, const Framework::RijndaelCryptography& c) {
        return c.Encrypt(StringHelper::GetBytes(info.ToJson()));
    }
    // The mark is optional so that the plain form can be tested with and without it.
    static std::vector<std::uint8_t> Plain(const std::string& text, bool bom = true) {
        std::vector<std::uint8_t> bytes;
        if (bom) bytes = {0xEF, 0xBB, 0xBF};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    }
    // Setting the content also sets the digest that goes with it, so the record loads as it
    // stands.
    static SaveInfo Record(const std::string& content) {
        SaveInfo info;
        info.SetContent(content);
        return info;
    }
};

}  // namespace

TEST_F(FileStorageManagerTest, CryptographiesUseTheFixedSaltAndAreRegisteredOncePerPassPhrase) {
    // Each maximal invalid UTF-8 sequence of the salt bytes is one '?': 15 salt bytes.
    const auto c = FileStorageManager::CreateCryptography("pass");
    EXPECT_EQ(c->Salt(), std::string("?K?j/?7??k\x0fLr?Z"));
    EXPECT_EQ(c->KeySize(), 256);
    EXPECT_EQ(c->KeyIteration(), 16);
    EXPECT_EQ(c->PassPhrase(), "pass");

    EXPECT_EQ(FileStorageManager::GetCryptographies("Reg.dat"), nullptr);
    const auto first = FileStorageManager::RegisterCryptography("Reg.dat", "Reg.datA");
    const auto second = FileStorageManager::RegisterCryptography("Reg.dat", "Reg.datB");
    // The same pass phrase gives back the object registered before, so the list keeps two entries,
    // in the order they were first registered.
    EXPECT_EQ(FileStorageManager::RegisterCryptography("Reg.dat", "Reg.datA"), first);
    const auto* list = FileStorageManager::GetCryptographies("Reg.dat");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (FileStorageManager::Cryptographies{first, second}));
}

TEST_F(FileStorageManagerTest, FileBytesDecodeInEitherFormWithTheirDigestChecked) {
    const auto first = FileStorageManager::RegisterCryptography("Dec.dat", "Dec.datA");
    const auto second = FileStorageManager::RegisterCryptography("Dec.dat", "Dec.datB");
    const SaveInfo good = Record(R"([{"Level":3}])");
    SaveInfo tampered = good;
    // The content stays the list with level 3 but now carries the digest of "[]", so it decrypts
    // and parses well and fails at the digest alone.
    tampered.SetContentVersion(Record("[]").ContentVersion());
    std::vector<std::uint8_t> cut = Protected(good, *first);
    // The encrypted part is made of whole 16-byte blocks; five bytes less leaves a broken last
    // block.
    cut.resize(cut.size() - 5);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool loads;
        const char* report;  // the report a failure makes
    };
    // The failures stop at different stages: a wrong key or a cut file does not load, empty input
    // gives no record, and a wrong or absent digest is found after the record has been read.
    const Case cases[] = {
        {"protected with the first", Protected(good, *first), true, ""},
        {"protected with the second", Protected(good, *second), true, ""},
        {"plain with a byte-order mark", Plain(good.ToJson()), true, ""},
        {"plain without one", Plain(good.ToJson(), false), true, ""},
        {"another key", Protected(good, *FileStorageManager::CreateCryptography("other")), false,
         "ReadSaveInfo Failed to load save"},
        {"cut short", cut, false, "ReadSaveInfo Failed to load save"},
        {"empty", {}, false, "ReadSaveInfo could not DeserializeObject"},
        {"changed content", Protected(tampered, *first), false, "ReadSaveInfo Hash failed"},
        {"no digest", Plain(R"({"Content":"[]"})"), false, "ReadSaveInfo Hash failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the counts below must cover this conversion alone.
        logger->entries.clear();
        const std::optional<SaveInfo> info = FileStorageManager::ConvertToSaveInfo(c.bytes, "Dec.dat", false);
        EXPECT_EQ(info.has_value(), c.loads);
        if (c.loads) {
            EXPECT_EQ(info->Content(), good.Content());
            EXPECT_EQ(LoggedWith("ReadSaveInfo"), 0);
        } else {
            EXPECT_EQ(LoggedWith(c.report), 1);
            EXPECT_EQ(LoggedWith("context: Dec.dat"), 1);
        }
    }

    // Bypassing the check takes a changed content; the single-cryptography form reads the
    // protected form only when told the file is protected.
    EXPECT_TRUE(FileStorageManager::ConvertToSaveInfo(Protected(tampered, *first), "Dec.dat", true).has_value());
    const auto bytes = Protected(good, *first);
    EXPECT_TRUE(FileStorageManager::ConvertToSaveInfo(bytes, "Dec.dat", first.get(), true, false).has_value());
    // The same bytes and the same key as the line before: with the protected flag off they are
    // taken as plain text, and the conversion gives nothing.
    EXPECT_FALSE(FileStorageManager::ConvertToSaveInfo(bytes, "Dec.dat", first.get(), false, false).has_value());
    const auto own = FileStorageManager::CreateCryptography("Own.dat");
    // Without a cryptography passed in, a protected file is read with one made from its bare file
    // name as the pass phrase.
    EXPECT_TRUE(FileStorageManager::ConvertToSaveInfo(Protected(good, *own), "Own.dat", nullptr, true, false).has_value());
}
