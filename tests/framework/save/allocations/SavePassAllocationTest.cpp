// Once a storage has saved twice, its save pass allocates nothing: the content and the record
// are written as text into buffers the storage keeps, its record and bytes reuse their storage,
// and the disk reuses its paths and a copy's bytes; a protected storage encodes and encrypts
// into kept buffers with a kept cipher context. The file holds what a first pass writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/StringHelper.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/SystemCore.h"
#include "framework/save/FileStorage.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/SaveInfo.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "platform/base/File.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"
#include "testing/CountingAllocator.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;
using namespace Framework::Save;
using Testing::CountingAllocator;

namespace {

class Progress : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    std::int64_t PlayTime() { return GetProperty<std::int64_t>("PlayTime"); }
    void SetPlayTime(std::int64_t v) { SetProperty("PlayTime", v); }

    static void Reflect(TypeBuilder<Progress>& t) {
        t.Name("SavePassAllocationTests", "Progress").Base<SaveObject>().Constructor<>();
        t.Property("Level", &Progress::Level, &Progress::SetLevel).Property("PlayTime", &Progress::PlayTime, &Progress::SetPlayTime);
    }
};

constexpr const char* Complement = "Quarry";

class SavePassAllocationTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        RegisterSaveModule();
        static const bool registered = [] {
            AddType<Progress>(TypeRegistry::Instance().AddModule("SavePassAllocationTests"));
            return true;
        }();
        (void)registered;
        _temporary.emplace("cellblock-save-alloc-");
        ASSERT_FALSE(_temporary->Path().empty());
        Engine::Application::SetPersistentDataPath(_temporary->Path());
        ASSERT_TRUE(Base::Directory::Create(_temporary->Path() + "/game_save"));
        _complements = SystemCore::config().SavePassPhraseComplements;
        SystemCore::config().SavePassPhraseComplements = {Complement};
        SaveManager::Instance().SetCanSaveLocally(true);
    }
    void TearDown() override {
        SystemCore::config().SavePassPhraseComplements = _complements;
        _temporary.reset();
        UpdateLoopTest::TearDown();
    }

private:
    std::optional<Base::TemporaryFolder> _temporary;
    std::vector<std::string> _complements;
};

// The record text of a save file: behind the byte-order mark, or decrypted with the
// cryptography of the file's name.
std::optional<std::string> RecordOf(const std::vector<std::uint8_t>& bytes, const std::string& file, bool isProtected) {
    if (!isProtected) {
        if (bytes.size() <= 3) return std::nullopt;
        return std::string(bytes.begin() + 3, bytes.end());
    }
    const auto cryptography = FileStorageManager::CreateCryptography(file + Complement);
    return StringHelper::GetString(cryptography->Decrypt(bytes));
}

}  // namespace

TEST_F(SavePassAllocationTest, AWarmStoragesSavePassAllocatesNothing) {
    struct Case {
        const char* storage;
        const char* file;
        bool isProtected;
    };
    for (const Case c : {Case{"SavePassAllocations", "Progress.dat", false},
                         Case{"ProtectedSavePassAllocations", "ProtectedProgress.dat", true}}) {
        SCOPED_TRACE(c.file);
        using Storage = FileStorage<Progress>;
        auto* storage = static_cast<Storage*>(SaveManager::Instance().AddLocalStorage(
            std::make_unique<Storage>(c.storage, c.file, c.isProtected)));
        storage->Initialize();
        storage->LoadSync();
        storage->Enable();
        auto progress = std::make_shared<Progress>();
        progress->SetLevel(3);
        progress->SetStorage(storage->Name());

        // Six passes first: every backup slot has had its first write (the one that sweeps it
        // for leftovers), so the counted pass copies onto a slot written before.
        for (int i = 0; i < 6; ++i) {
            progress->SetPlayTime(1'000'000 + i);
            storage->Save(false);
        }
        progress->SetPlayTime(2'000'000);
        const std::uint64_t before = CountingAllocator::Allocations();
        storage->Save(false);
        const std::uint64_t made = CountingAllocator::Allocations() - before;
        EXPECT_EQ(made, 0u);
        EXPECT_FALSE(storage->IsDirty());

        const std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(storage->FullPath());
        ASSERT_TRUE(bytes.has_value());
        const std::optional<std::string> text = RecordOf(*bytes, c.file, c.isProtected);
        ASSERT_TRUE(text.has_value());
        const std::optional<SaveInfo> record = SaveInfo::FromJson(*text);
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->HasValidDigest());
        EXPECT_EQ(record->Content(), R"([{"Level":3,"PlayTime":2000000}])");
        progress->SetStorage(std::nullopt);
    }
}
